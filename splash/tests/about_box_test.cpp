/*
 * Opens the about box through the registered component, by late-bound method name as a calling
 * program does, and checks what it showed. Load_help_about blocks in a modal loop, so a
 * WindowProbe set up beforehand acts from inside that loop: it waits until the box is visible,
 * copies its contents into an AboutSeen and closes it. The checks then work on the copy, since the
 * box is deleted before the call returns.
 */
#include "platform/component_registry.h"
#include "splash/testing/window_probe.h"

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

using testing::build_root;
using testing::WindowProbe;

// What an about box showed, read while it was open.
struct AboutSeen {
    QString caption;
    QString name_line;
    QString version_line;
    QString notice_line;
    QString notice_block;
    QImage picture;
    QImage window_icon;
    QSize size;
    bool on_screen = false;
};

// Labels are found by exact object name, case included: "info_string1" but "Info_string2". A label
// without a picture gives a null image, which is how a box without an icon is recognised.
AboutSeen read_about(QWidget& about) {
    AboutSeen seen;
    seen.caption = about.windowTitle();
    seen.name_line = about.findChild<QLabel*>("info_string1")->text();
    seen.version_line = about.findChild<QLabel*>("Info_string2")->text();
    seen.notice_line = about.findChild<QLabel*>("notice_line")->text();
    seen.notice_block = about.findChild<QLabel*>("notice_block")->text();
    seen.picture = about.findChild<QLabel*>("Icon_picture")->pixmap().toImage();
    seen.window_icon = about.windowIcon().pixmap(32, 32).toImage();
    seen.size = about.size();
    seen.on_screen = about.screen()->availableGeometry().contains(about.frameGeometry());
    return seen;
}

// Shows the about box through the component and closes it with its OK button.
AboutSeen show_about(QObject& splash, const QString& tool, const QString& name, const QString& version) {
    AboutSeen seen;
    // Must exist before call_method, which does not return until the box is closed.
    WindowProbe probe("ABOUT", [&](QWidget& about) {
        // Answering false makes the probe try again on its next tick; the place on the screen is
        // worth reading only once the box is shown.
        if (!about.isVisible()) return false;
        seen = read_about(about);
        about.findChild<QPushButton*>("Command1")->click();
        return true;
    });
    call_method(splash, "Load_help_about", {tool, name, version});
    EXPECT_TRUE(probe.done());
    return seen;
}

TEST(AboutBox, CaptionAndIconFollowTheExactToolKey) {
    struct Case {
        const char* tool;
        const char* caption;
        bool has_icon;
    };
    // Keys match by exact case: "Assembler" finds its program, while "assembler" keeps the caption
    // "Form1" and has no icon, as the empty key does.
    const Case cases[] = {
        {"ondrakite", "About Ondrakite Computer Simulator", true},
        {"Assembler", "About Ondrakite Computer Assembler Editor", true},
        {"Glyfora", "About Ondrakite Character Editor", true},
        {"WEBbrowser", "About Ondrakite Support WEB Browser", true},
        {"assembler", "Form1", false},
        {"Ondrakite", "Form1", false},
        {"", "Form1", false},
    };
    const std::unique_ptr<QObject> splash = create_object("splash.screen", build_root());
    QList<QImage> icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const AboutSeen seen = show_about(*splash, c.tool, "Ondrakite Computer", "1.5");
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.name_line, "Ondrakite Computer");
        EXPECT_EQ(seen.version_line, "Version :1.5");
        EXPECT_FALSE(seen.notice_line.isEmpty());
        EXPECT_FALSE(seen.notice_block.isEmpty());
        EXPECT_EQ(seen.size, QSize(337, 296));
        EXPECT_TRUE(seen.on_screen);  // the test screen is 800 x 600
        EXPECT_EQ(seen.picture.isNull(), !c.has_icon);
        if (!c.has_icon) continue;
        EXPECT_EQ(seen.picture.size(), QSize(32, 32));
        // Images in different pixel formats can compare unequal, so both are brought to one format
        // first.
        EXPECT_EQ(seen.window_icon.convertToFormat(QImage::Format_ARGB32),
                  seen.picture.convertToFormat(QImage::Format_ARGB32));
        // Compares with the icons of earlier rows, so the fourth program's icon is checked against
        // three others.
        for (const QImage& other : icons) EXPECT_NE(seen.picture, other) << "each program has its own icon";
        icons.append(seen.picture);
    }
}

TEST(AboutBox, EachCallShowsAFreshBox) {
    const std::unique_ptr<QObject> splash = create_object("splash.screen", build_root());
    const AboutSeen first = show_about(*splash, "Glyfora", "Glyfora", "2.0");
    // An unknown key right after a known one: a caption or picture left over from the first box
    // would show here.
    const AboutSeen second = show_about(*splash, "assembler", "Quillet", "1.5");
    EXPECT_EQ(first.caption, "About Ondrakite Character Editor");
    EXPECT_EQ(second.caption, "Form1");
    EXPECT_TRUE(second.picture.isNull());
    EXPECT_EQ(second.name_line, "Quillet");
    EXPECT_EQ(second.version_line, "Version :1.5");
}

TEST(AboutBox, CloseBoxEndsTheCallAndUnloadsTheBox) {
    const std::unique_ptr<QObject> splash = create_object("splash.screen", build_root());
    WindowProbe probe("ABOUT", [](QWidget& about) {
        if (!about.isVisible()) return false;
        EXPECT_TRUE(about.isModal());
        about.close();
        return true;
    });
    call_method(*splash, "Load_help_about", {QString("ondrakite"), QString("x"), QString("1.0")});
    EXPECT_TRUE(probe.done());
    // Closing a dialog by itself may merely hide it; finding no such window proves it was deleted
    // too.
    EXPECT_EQ(testing::top_level_named("ABOUT"), nullptr);
}

}  // namespace
}  // namespace ondrakite
