/*
 * Checks that showing the splash screen leaves its component in the workbench state on success,
 * and that a component which cannot be made gives one message box and a false result.
 */
#include "workbench/shell/program_entry.h"

#include "platform/component_registry.h"
#include "platform/scripted_dialogs.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/testing/workbench_fixture.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace ondrakite;

TEST(ProgramEntry, SplashComponentIsMadeShownAndKept) {
    ScriptedDialogs dialogs;
    WorkbenchState state;
    // The splash closes on its own timer; here it is unloaded as soon as its modal loop runs.
    QTimer::singleShot(0, [&] { call_method(*state.splash_component, "unload_splash_Screen"); });
    // The timer's callback reads state.splash_component only when it runs, so the component must
    // be stored there before the splash enters its loop.
    ASSERT_TRUE(show_splash_screen(state, qEnvironmentVariable("ONDRAKITE_BUILD_ROOT")));
    ASSERT_NE(state.splash_component, nullptr);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST(ProgramEntry, MissingComponentIsReportedAndEndsTheProgram) {
    InstallRootFixture install;  // no bin/components
    ScriptedDialogs dialogs;
    WorkbenchState state;
    EXPECT_FALSE(show_splash_screen(state, install.root));
    // A false result must leave no component behind.
    EXPECT_EQ(state.splash_component, nullptr);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.startsWith("Component can't create object"));
    EXPECT_EQ(dialogs.message_boxes[0].style, 16);
}
