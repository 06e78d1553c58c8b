/*
 * Turns the command line into a lab name and decides, before any window exists, whether the viewer
 * goes on. A missing name, a running copy and a malformed name are tested in that order, and the
 * first that applies ends the start.
 */
#include "accessories/cinebox/viewer_start.h"

#include "accessories/cinebox/cinebox_window.h"
#include "accessories/cinebox/lab_video_config.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"

namespace ondrakite {

QString lab_name_from_arguments(const QStringList& arguments) { return arguments.mid(1).join(u' '); }

bool may_start_viewer(const QString& lab_name, SingleInstance& instance) {
    if (lab_name.isEmpty()) {
        message_box(no_lab_text, mb::ok_only);
        return false;
    }
    // Tested before the name's form, so with a copy running a malformed name raises that copy and
    // shows no message.
    if (instance.another_instance_running()) {
        instance.activate_previous_instance();
        return false;
    }
    if (!is_plain_lab_name(lab_name)) {
        message_box("The lab name \"" + lab_name + "\" is not the name of a folder in the Theatre folder.",
                    mb::exclamation);
        return false;
    }
    return true;
}

}  // namespace ondrakite
