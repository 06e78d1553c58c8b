/*
 * Leaves the Qt event loop with an exit code, and for the Exit command first puts the save
 * question when a project is open.
 */
#include "workbench/main_window/shutdown.h"

#include "platform/message_box.h"
#include "platform/save_question.h"
#include "workbench/main_window/workbench_state.h"

#include <QCoreApplication>

namespace ondrakite {

void end_program(int exit_code) { QCoreApplication::exit(exit_code); }

bool exit_application(const WorkbenchState& state, const std::function<bool()>& save_open_project) {
    // Only -1 counts as open; an empty save callback makes the lambda report a failed save.
    if (state.current_project.is_open == -1 &&
        !ask_to_save_first(
            "I am just about to exit the application. Do you wish to save the currently open project?",
            mb::yes_no_cancel | mb::question | mb::default_button2, QString("Exit Application"),
            [&] { return save_open_project && save_open_project(); }))
        return false;
    end_program();
    return true;
}

}  // namespace ondrakite
