/*
 * Turns the windows on screen into the list a project saves, and such a list back into placed
 * windows with their devices plugged in. Saving measures pixels and records twips; restoring hands
 * the twips on to the registry as they are. Hidden children and children without a widget count as
 * not loaded, both when recording and when closing.
 */
#include "workbench/projects/project_windows.h"

#include "engine/core/machine.h"
#include "engine/panels/mdi_child.h"
#include "platform/units.h"
#include "workbench/main_window/window_registry.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ondrakite {

namespace {

ProjectWindow project_window(const QString& tag, const QRect& pixels) {
    return {tag, pixels_to_twips(pixels.top()), pixels_to_twips(pixels.left()), pixels_to_twips(pixels.width()),
            pixels_to_twips(pixels.height())};
}

// A form's project tag: the one it set itself, else the rule by its name.
QString tag_of(const QWidget& form) {
    const QVariant tag = form.property(form_tag_property);
    return tag.isValid() ? tag.toString() : project_tag_of(form.objectName());
}

QList<QMdiSubWindow*> open_children(const QMdiArea& area) {
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder))
        if (!child->isHidden() && child->widget() != nullptr) children << child;
    return children;
}

}  // namespace

std::vector<ProjectWindow> loaded_project_windows(const QMainWindow& main_window, const QMdiArea& area) {
    std::vector<ProjectWindow> windows;
    windows.push_back(project_window(main_window_tag, main_window.frameGeometry()));
    for (const QMdiSubWindow* child : open_children(area))
        windows.push_back(project_window(tag_of(*child->widget()), child->geometry()));
    return windows;
}

void close_project_windows(QMdiArea& area) {
    // Guarded pointers, because the events run between closes, or one window's own close, may
    // delete a child further down the list. Prepending turns creation order round.
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : open_children(area)) children.prepend(child);
    for (const QPointer<QMdiSubWindow>& child : children) {
        QCoreApplication::processEvents();
        if (child && !child->isHidden()) child->close();
    }
}

void restore_windows(const RestorePlan& plan, WindowRegistry& registry, Machine& machine) {
    for (const ProjectWindow& window : plan.windows) {
        // A window that cannot be opened is skipped before its port is touched, so no device is
        // left plugged in without a window.
        if (!registry.open(window.tag)) continue;
        registry.place(window.tag, QRect(window.left, window.top, window.width, window.height));
        // The plan must name only windows of the restore table, since the entry is used without a
        // test.
        const std::optional<RestorePlug> plug = restore_table_entry(window.tag);
        if (plug->side == PortSide::input) machine.input_ports[plug->port].plugged = 1;
        if (plug->side == PortSide::output) machine.output_ports[plug->port].plugged = 1;
    }
}

}  // namespace ondrakite
