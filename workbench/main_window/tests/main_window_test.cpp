/*
 * Drives the main window and exit_application() through their public calls and compares what the
 * widgets and the scripted dialogs then hold. The window tests look at the status panels, the
 * toolbar, the main menus and the order in which MDI children close. The exit tests put a
 * ScriptedDialogs object in place before the call, so that the question is answered from the
 * script and recorded for the checks.
 */
#include "workbench/main_window/main_window.h"

#include "platform/message_box.h"
#include "platform/scripted_dialogs.h"
#include "workbench/main_window/shutdown.h"
#include "workbench/main_window/workbench_state.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

// A child window that notes its close in a shared log.
class LoggingChild : public QWidget {
public:
    LoggingChild(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
protected:
    // Leaves the event accepted, as Qt hands it over, so the close goes on after the name is
    // logged.
    void closeEvent(QCloseEvent*) override { log_ << name_; }
private:
    QString name_;
    // Refers to the test's list, which must outlive the child; hence the test declares its log
    // before its window.
    QStringList& log_;
};

}  // namespace

TEST(MainWindow, CaptionStatusPanelsAndMdiArea) {
    MainWindow window;
    EXPECT_EQ(window.objectName(), "MDI");
    EXPECT_EQ(window.windowTitle(), "Ondrakite Computer");
    EXPECT_EQ(window.centralWidget(), window.mdi_area());
    EXPECT_EQ(window.statusBar()->objectName(), "statusBar");
    const auto panels = window.statusBar()->findChildren<QLabel*>();
    // Stops the test on a wrong count, since panels[0] to panels[2] are indexed below.
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->objectName(), "message");
    EXPECT_EQ(panels[1]->objectName(), "");
    EXPECT_EQ(panels[2]->objectName(), "mode_status");

    window.set_status_text("mode_status", "RUN");
    window.set_status_text("message", "INTERRUPT REQUESTED");
    // An unknown key is ignored on writing and reads back as an empty string.
    window.set_status_text("no such panel", "x");
    EXPECT_EQ(panels[2]->text(), "RUN");
    EXPECT_EQ(window.status_text("message"), "INTERRUPT REQUESTED");
    EXPECT_EQ(window.status_text("no such panel"), "");
    EXPECT_EQ(panels[1]->text(), "");
}

// However long a panel's text, the main window keeps its width and the panels their places;
// the text is kept whole in the panel's tooltip.
TEST(MainWindow, ALongStatusTextLeavesTheWindowAndThePanelsAsTheyWere) {
    MainWindow window;
    window.resize(640, 480);
    window.show();
    QApplication::processEvents();
    const auto panels = window.statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    const auto places = [&] {
        QList<QRect> rects;
        for (const QLabel* panel : panels) rects << panel->geometry();
        return rects;
    };
    const QList<QRect> before = places();
    const QString long_text = QString("SERVICING INTERRUPT ").repeated(20);
    for (const char* key : {"message", "mode_status"}) {
        window.set_status_text(key, long_text);
        // Size changes asked for by a layout arrive as posted events, and handling one may post
        // another, so a single pass could compare too early.
        for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();  // the layout's requests
        EXPECT_EQ(window.width(), 640) << key;
        EXPECT_EQ(places(), before) << key;
        EXPECT_EQ(window.status_text(key), long_text) << key;
        EXPECT_EQ(window.findChild<QLabel*>(key)->toolTip(), long_text) << key;
    }
}

TEST(MainWindow, ToolbarIsMadeOnceWhenAskedFor) {
    MainWindow window;
    // No toolbar exists until toolbar() is first called; the second call must hand back the same
    // pointer, not a second bar.
    EXPECT_EQ(window.findChild<QToolBar*>(), nullptr);
    QToolBar* bar = window.toolbar();
    EXPECT_EQ(bar->objectName(), "Toolbar1");
    EXPECT_EQ(window.toolbar(), bar);
}

TEST(MainWindow, EnableMainMenusOnlyForZero) {
    MainWindow window;
    QList<QMenu*> menus;
    for (const char* name : {"mnFile", "mnSetup", "mnDisplay", "mnMemory", "mnTools", "mnHelp"}) {
        QMenu* menu = window.menuBar()->addMenu(name);
        menu->setObjectName(name);
        // All six start disabled, so a menu found enabled later was enabled by the call under
        // test.
        menu->setEnabled(false);
        menus << menu;
    }
    window.enable_main_menus(1);
    for (QMenu* menu : menus) EXPECT_FALSE(menu->isEnabled());
    window.enable_main_menus(0);
    QStringList enabled;
    for (QMenu* menu : menus)
        if (menu->isEnabled()) enabled << menu->objectName();
    // mnFile and mnHelp stay disabled even for 0.
    EXPECT_EQ(enabled, QStringList({"mnSetup", "mnDisplay", "mnMemory", "mnTools"}));
}

// That the close and Exit end the machine's waits is the workbench program's test.
TEST(MainWindow, CloseUnloadsEveryChildMostRecentFirstWithoutAQuestion) {
    ScriptedDialogs dialogs;
    QStringList log;
    MainWindow window;
    window.show();
    for (const char* name : {"first", "second", "third"}) window.mdi_area()->addSubWindow(new LoggingChild(name, log))->show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(log, QStringList({"third", "second", "first"}));
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST(ExitApplication, WithoutAProjectEndsAtOnce) {
    ScriptedDialogs dialogs;
    WorkbenchState state;
    bool saved = false;
    // The callback would set saved if it ran, so saved still being false shows that no save was
    // tried.
    EXPECT_TRUE(exit_application(state, [&] { return saved = true; }));
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_FALSE(saved);
}

TEST(ExitApplication, WithAProjectAsksAndFollowsTheAnswer) {
    // In the Cancel and No rows save_succeeds has no effect, as the callback is not reached; the
    // last row reaches it, gets false and so expects saved to be true but the program not to end.
    const struct { int answer; bool save_succeeds; bool ends; bool saves; } cases[] = {
        {id_cancel, true, false, false},
        {id_no, true, true, false},
        {id_yes, true, true, true},
        {id_yes, false, false, true},  // a failed save keeps the program running
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answer_message_box(c.answer);
        WorkbenchState state;
        state.current_project = {"/p/lab.prj", -1, {}};
        bool saved = false;
        EXPECT_EQ(exit_application(state, [&] { saved = true; return c.save_succeeds; }), c.ends) << c.answer;
        EXPECT_EQ(saved, c.saves) << c.answer;
        ASSERT_EQ(dialogs.message_boxes.size(), 1u);
        EXPECT_EQ(dialogs.message_boxes[0].text,
                  "I am just about to exit the application. Do you wish to save the currently open project?");
        EXPECT_EQ(dialogs.message_boxes[0].title, "Exit Application");
        EXPECT_EQ(dialogs.message_boxes[0].style, 291);
        // The state is passed as const: even after a successful save and exit the project stays
        // marked open.
        EXPECT_EQ(state.current_project.is_open, -1);
    }
}
