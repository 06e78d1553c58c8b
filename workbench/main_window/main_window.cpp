/*
 * Builds the workbench's frame: an MDI area in the centre, a three-panel status bar and a toolbar
 * made on demand. Status texts are written and read by key through panel(), which both accessors
 * share. Newly added child windows are handed to the arrival watcher, and closeEvent takes the
 * other windows down before it ends the program.
 */
#include "workbench/main_window/main_window.h"

#include "platform/program_icon.h"
#include "platform/status_line.h"
#include "workbench/main_window/mdi_arrivals.h"
#include "workbench/main_window/shutdown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace ondrakite {

namespace {

StatusLine* status_panel(const QString& key, QStatusBar* bar, int stretch) {
    auto* label = new StatusLine;
    label->setObjectName(key);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // addWidget makes the bar the label's parent, so the bar deletes it. The stretches 3, 2 and 1
    // share out the spare width in that ratio.
    bar->addWidget(label, stretch);
    return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_area_(new QMdiArea) {
    setObjectName("MDI");
    setWindowTitle(main_window_caption);
    // The child windows take the main window's icon.
    setWindowIcon(program_icon());
    mdi_area_->setObjectName("mdi_area");
    mdi_area_->setBackground(QColor(0x80, 0x80, 0x80));
    // A window that lies partly outside the area (a layout made for a taller screen) can be
    // scrolled into sight.
    mdi_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area is created without a parent; from here the main window owns it.
    setCentralWidget(mdi_area_);
    keep_new_mdi_children_in_front_and_in_sight(*mdi_area_);
    QStatusBar* bar = statusBar();
    bar->setObjectName("statusBar");
    bar->setSizeGripEnabled(true);
    message_panel_ = status_panel("message", bar, 3);
    // The middle panel has no key, so panel("") returns null and set_status_text cannot reach it.
    middle_panel_ = status_panel("", bar, 2);
    mode_panel_ = status_panel("mode_status", bar, 1);
    mode_panel_->setAlignment(Qt::AlignCenter);
    mode_panel_->setMinimumWidth(110);
}

QToolBar* MainWindow::toolbar() {
    if (!toolbar_) {
        toolbar_ = addToolBar("Toolbar");
        toolbar_->setObjectName("Toolbar1");
        toolbar_->setMovable(false);
    }
    return toolbar_;
}

StatusLine* MainWindow::panel(const QString& key) const {
    if (key == "message") return message_panel_;
    if (key == "mode_status") return mode_panel_;
    return nullptr;
}

void MainWindow::set_status_text(const QString& panel_key, const QString& text) {
    if (StatusLine* label = panel(panel_key)) label->set_text(text);
}

QString MainWindow::status_text(const QString& panel_key) const {
    const StatusLine* label = panel(panel_key);
    return label ? label->text() : QString();
}

void MainWindow::enable_main_menus(const int16_t& flag) {
    // Any other flag leaves the menus as they are; nothing here disables them again.
    if (flag != 0) return;
    // The menus are looked up by object name under the menu bar, and one that doesn't exist is
    // skipped.
    for (const char* name : {"mnSetup", "mnDisplay", "mnMemory", "mnTools"})
        if (auto* menu = menuBar()->findChild<QMenu*>(name)) menu->setEnabled(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QList<QMdiSubWindow*> children = mdi_area_->subWindowList(QMdiArea::CreationOrder);
    // CreationOrder lists the oldest child first. The list is a copy, so closing children doesn't
    // disturb the loop over it.
    std::reverse(children.begin(), children.end());
    for (QMdiSubWindow* child : children) child->close();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    // The results of the close() calls are not looked at, so a window that refuses to close
    // doesn't stop the program from ending.
    event->accept();
    end_program();
}

}  // namespace ondrakite
