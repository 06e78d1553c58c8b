#include "platform/input_held_wait.h"
#include "platform/testing/painted_texts.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// A text set just before the wait is painted during it. The wait is ended by the paint itself,
// so the test takes no longer than the paint; without one it would run its whole bound.
TEST(InputHeldWait, TheWindowsPaintDuringTheWait) {
    QLabel label("before");
    label.show();
    testing_support::PaintedTexts watch(label);
    label.setText("Waiting now");
    bool inside = true;
    wait_with_input_held(10000, [&](QEventLoop& loop) {
        watch.on_paint = [&] {
            if (inside) loop.quit();
        };
    });
    inside = false;
    ASSERT_FALSE(watch.texts.empty());
    EXPECT_EQ(watch.texts.back(), "Waiting now");
}

TEST(InputHeldWait, TimersRunAndTheBoundEndsIt) {
    bool fired_inside = false;
    bool inside = true;
    QTimer::singleShot(0, [&] { fired_inside = inside; });
    wait_with_input_held(20);
    inside = false;
    EXPECT_TRUE(fired_inside);
    wait_with_input_held(0);   // no wait at all
    wait_with_input_held(-5);  // a negative length is none either
}

}  // namespace
}  // namespace ondrakite
