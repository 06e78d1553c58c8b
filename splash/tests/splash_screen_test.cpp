/*
 * Checks the splash window as a caller of the component meets it: loaded but hidden during the
 * greeting, then modal and centred, and unloaded by its timer or by another object of the class.
 * Load_splash_Screen returns only when the splash is gone, so the checks run in a WindowProbe
 * callback during that call.
 */
#include "platform/component_registry.h"
#include "splash/testing/window_probe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

using testing::build_root;
using testing::tick;
using testing::WindowProbe;

QTimer& timer_of(QWidget& form) {
    auto* timer = form.findChild<QTimer*>("Timer1");
    EXPECT_NE(timer, nullptr);
    return *timer;
}

// While the greeting plays the window is loaded but not yet shown: end the greeting's wait.
bool end_greeting_if_playing(QWidget& form) {
    // False means the window is visible and can be checked. On true the caller returns false to
    // its probe, so that it meets the window again later.
    if (form.isVisible()) return false;
    EXPECT_TRUE(timer_of(form).isActive()) << "the timer runs from loading, the greeting's time included";
    if (auto* bound = form.findChild<QTimer*>("wave_bound")) tick(*bound);
    return true;
}

TEST(SplashScreen, ShowsAfterTheGreetingAndUnloadsAtItsTimersFirstTick) {
    const std::unique_ptr<QObject> splash = create_object("splash.screen", build_root());
    // Set only on the pass that finds the window visible, since the callback also runs while it is
    // hidden.
    bool shown = false;
    WindowProbe probe("splash_form", [&](QWidget& form) {
        if (end_greeting_if_playing(form)) return false;
        EXPECT_EQ(form.findChild<QTimer*>("wave_bound"), nullptr) << "shown only once the greeting is over";
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(form.size(), QSize(517, 305));
        EXPECT_EQ(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        EXPECT_FALSE(form.findChild<QLabel*>("Picture1")->pixmap().isNull());
        QTimer& timer = timer_of(form);
        EXPECT_EQ(timer.interval(), 7000);
        EXPECT_TRUE(timer.isActive());
        shown = true;
        // Comes after the checks because the tick unloads the form; firing it by hand saves the
        // 7000 ms.
        tick(timer);
        return true;
    });
    call_method(*splash, "Load_splash_Screen");
    EXPECT_TRUE(shown);
    EXPECT_EQ(testing::top_level_named("splash_form"), nullptr);
}

TEST(SplashScreen, AnyObjectOfTheClassUnloadsTheSplash) {
    // Two separate objects, so the test shows that the loaded splash is shared by the class and
    // not tied to the object that showed it.
    const std::unique_ptr<QObject> shower = create_object("splash.screen", build_root());
    const std::unique_ptr<QObject> closer = create_object("splash.Screen", build_root());
    WindowProbe probe("splash_form", [&](QWidget& form) {
        if (end_greeting_if_playing(form)) return false;
        // Runs while the other object's Load_splash_Screen is still waiting; the unloading is what
        // lets that call return.
        call_method(*closer, "unload_splash_Screen");
        return true;
    });
    call_method(*shower, "Load_splash_Screen");
    EXPECT_TRUE(probe.done());
    EXPECT_EQ(testing::top_level_named("splash_form"), nullptr);
    call_method(*closer, "unload_splash_Screen");  // with no splash loaded it does nothing
}

}  // namespace
}  // namespace ondrakite
