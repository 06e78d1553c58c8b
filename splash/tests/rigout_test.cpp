/*
 * Drives the harness form by clicking its buttons and inspecting the windows they open. A click
 * returns only after the opened window has closed, so a WindowProbe is set up before it: the
 * probe's callback gets the window while the click is still under way, checks it and closes it. A
 * callback that returns false is asked again, and one that returns true ends the probe.
 */
#include "platform/component_registry.h"
#include "splash/rigout_form.h"
#include "splash/testing/window_probe.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

using testing::build_root;
using testing::tick;
using testing::WindowProbe;

// The form passed in decides which button is meant: the harness and the about box both have a
// "Command1".
QPushButton& button(QWidget& form, const char* name) {
    auto* found = form.findChild<QPushButton*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

TEST(Rigout, HarnessWindow) {
    RigoutForm form(build_root());
    EXPECT_EQ(form.windowTitle(), "Test harness for splash.dll");
    EXPECT_EQ(form.size(), QSize(296, 136));
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "About Boxes");
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Splash Screen");
    EXPECT_EQ(button(form, "Command5").text(), "Splash");
}

TEST(Rigout, EachAboutButtonShowsItsBoxAgainAndAgain) {
    struct Case {
        const char* button;
        const char* caption;
        const char* about_caption;
    };
    const Case cases[] = {
        {"Command1", "Ondrakite", "About Ondrakite Computer Simulator"},
        {"Command2", "Assembler", "About Ondrakite Computer Assembler Editor"},
        {"Command3", "Char Edt", "About Ondrakite Character Editor"},
        {"Command4", "WEB", "About Ondrakite Support WEB Browser"},
    };
    RigoutForm form(build_root());
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(button(form, c.button).text(), c.caption);
        QPointer<QWidget> previous;
        // The second press shows that a box can be opened again after it was closed.
        for (int press = 0; press < 2; ++press) {
            // A QPointer turns null when its widget is destroyed, which tells an unloaded box from
            // a hidden one. It would also be null if the box had never been met, so probe.done()
            // is checked too.
            QPointer<QWidget> shown;
            WindowProbe probe("ABOUT", [&](QWidget& about) {
                // The box can exist before it is visible; false makes the probe try again.
                if (!about.isVisible()) return false;
                shown = &about;
                EXPECT_EQ(about.windowTitle(), c.about_caption);
                EXPECT_EQ(about.findChild<QLabel*>("info_string1")->text(), "rigout");
                EXPECT_EQ(about.findChild<QLabel*>("Info_string2")->text(), "Version :0");
                button(about, "Command1").click();
                return true;
            });
            button(form, c.button).click();
            EXPECT_TRUE(probe.done());
            EXPECT_TRUE(shown.isNull()) << "the box is unloaded when it closes";
        }
    }
}

TEST(Rigout, SplashButtonShowsTheSplashAgainAndAgain) {
    RigoutForm form(build_root());
    form.show();
    for (int press = 0; press < 2; ++press) {
        WindowProbe probe("splash_form", [](QWidget& splash) {
            if (!splash.isVisible()) {  // still greeting
                // Firing the timer ends the greeting without waiting for the length of the wave.
                // The timer is absent when no sound is being waited for, as on a machine without
                // an audio device.
                if (auto* bound = splash.findChild<QTimer*>("wave_bound")) tick(*bound);
                return false;
            }
            // The splash unloads at the first tick of this timer, so firing it by hand saves the
            // wait and lets the click return.
            tick(*splash.findChild<QTimer*>("Timer1"));
            return true;
        });
        button(form, "Command5").click();
        EXPECT_TRUE(probe.done());
    }
}

TEST(Rigout, WithoutTheComponentTheHarnessCannotStart) {
    QTemporaryDir root_without_component;
    // The component is needed as early as the constructor, so its absence shows here and not at
    // the first button press.
    EXPECT_THROW(RigoutForm form(root_without_component.path()), ComponentError);
}

}  // namespace
}  // namespace ondrakite
