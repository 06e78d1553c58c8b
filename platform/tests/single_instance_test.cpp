/*
 * Plays several copies of a program inside one process by making SingleInstance objects with the
 * same name. The first one holds the name; a later one finds it and asks it to bring its window
 * back. Each test has names of its own, so the tests don't find each other's objects.
 */
#include "platform/single_instance.h"

#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(SingleInstance, SecondCopyFindsTheFirstAndRaisesIt) {
    SingleInstance first("single_instance_test");
    EXPECT_FALSE(first.another_instance_running());
    EXPECT_FALSE(first.activate_previous_instance());  // nobody to raise
    QSignalSpy raised(&first, &SingleInstance::activation_requested);

    // The first copy's window comes back in its normal state, from minimised or maximised.
    for (const Qt::WindowState shown : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowNoState}) {
        QWidget window;
        window.setWindowState(shown);
        window.show();
        first.set_main_window(&window);
        raised.clear();

        SingleInstance second("single_instance_test");
        EXPECT_TRUE(second.another_instance_running());
        ASSERT_TRUE(second.activate_previous_instance());
        // Waiting runs the event loop, in which the first copy gets the request. The 5000 ms are
        // an upper limit, not a delay.
        ASSERT_TRUE(raised.wait(5000));
        // The mask leaves out the active flag, which depends on the window system.
        EXPECT_EQ(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState) << shown;
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(SingleInstance, OtherProgramsAreOtherInstances) {
    SingleInstance zelko("single_instance_test_a");
    SingleInstance quillet("single_instance_test_b");
    EXPECT_FALSE(quillet.another_instance_running());
}

TEST(SingleInstance, TheNextCopyStartsFirstWhenTheFirstHasEnded) {
    { SingleInstance first("single_instance_test_c"); }
    // The first object was destroyed at the end of its block, so the name must be free again.
    SingleInstance next("single_instance_test_c");
    EXPECT_FALSE(next.another_instance_running());
}

TEST(SingleInstance, ASocketLeftByACrashedCopyIsTakenOver) {
    const QString key = SingleInstance::key_for("single_instance_test_d");
    ASSERT_TRUE(key.startsWith('/'));  // the test main gives us a runtime folder
    // An ordinary file takes the place of the dead socket: the path exists, but nobody listens
    // there.
    QFile left_over(key);
    ASSERT_TRUE(left_over.open(QIODevice::WriteOnly));
    left_over.close();
    SingleInstance first("single_instance_test_d");
    EXPECT_FALSE(first.another_instance_running());
    // Shows that the takeover leaves a working listener behind.
    SingleInstance second("single_instance_test_d");
    EXPECT_TRUE(second.another_instance_running());
}

}  // namespace
}  // namespace ondrakite
