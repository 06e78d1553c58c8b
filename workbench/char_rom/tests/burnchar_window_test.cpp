/*
 * Runs the burner window on a temporary install root, with scripted dialogs that answer for the
 * user and record what was shown. The dialog's answer is set before open_burnchar, because that
 * call already asks for the file. The tests then burn or cancel and look at the data folder and
 * the list of MDI child windows.
 */
#include "workbench/char_rom/burnchar_window.h"

#include "platform/file_dialog.h"
#include "platform/scripted_dialogs.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/testing/workbench_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>

using namespace ondrakite;

namespace {

// Counts pixels darker than middle grey, whatever the image's format or palette. An image that
// could not be read has no pixels and counts 0, so the first test checks the size before the
// count.
int black_pixel_count(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
}

// Members are destroyed in reverse order, so the main window, with any burner in it that refers to
// the state, goes before the state.
struct BurnerFixture {
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    WorkbenchState state;
    MainWindow window;
    BurnerFixture() { state.folders = install_folders_of(install.root); }
};

}  // namespace

TEST(BurnCharWindow, BurnsTheChosenGlyphFileIntoTheDataFolderAndCloses) {
    BurnerFixture f;
    GlyphTable table{};
    table[0x41][0] = 1;
    // The file lies outside the data folder and has two dots in its name: the output must still go
    // to the data folder, under the part before the first dot.
    const QString jedec = f.install.dir.path() + "/elsewhere.font.jed";
    ASSERT_TRUE(write_jedec_file(jedec.toStdString(), table));
    f.dialogs.answer_file(jedec);

    BurnCharWindow* burner = open_burnchar(f.window, f.state);
    ASSERT_EQ(f.dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(f.dialogs.file_dialogs[0].title, " Load JEDEC file from disc");
    EXPECT_EQ(f.dialogs.file_dialogs[0].filter, "JEDEC file(*.jed)|*.jed");
    EXPECT_EQ(f.dialogs.file_dialogs[0].flags & ofn::hide_read_only, ofn::hide_read_only);
    EXPECT_EQ(burner->output_path(), f.install.root + "/data/elsewhere.cro");
    EXPECT_EQ(f.window.mdi_area()->subWindowList().size(), 1);

    // click() runs the burn directly, so the image is already saved when it returns.
    burner->findChild<QPushButton*>("burn_button")->click();
    const QImage image(f.install.root + "/data/elsewhere.cro");
    ASSERT_EQ(image.size(), QSize(640, 125));
    EXPECT_EQ(black_pixel_count(image), 1);
    // Glyph 0x41 is 65 = 64 * 1 + 1, so it lies in column 1 of row 1, counted from 0. With cells
    // of 10 x 15 its corner is at (10, 15), and the value 1 in its first row inks just that corner
    // pixel.
    EXPECT_LT(qGray(image.pixel(10, 15)), 128);
    // The closed frame is deleted through a deferred delete and no event loop runs here, so the
    // event is sent by hand. From here on burner must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.window.mdi_area()->subWindowList().isEmpty());
}

TEST(BurnCharWindow, CancelledDialogBurnsABlankSheetNamedCro) {
    BurnerFixture f;
    f.dialogs.cancel_file();
    BurnCharWindow* burner = open_burnchar(f.window, f.state);
    EXPECT_EQ(burner->output_path(), f.install.root + "/data/cro");
    ASSERT_TRUE(burner->burn());
    // The file has no suffix, so QImage has to recognise the bitmap by its content.
    EXPECT_EQ(black_pixel_count(QImage(f.install.root + "/data/cro")), 0);
}

TEST(BurnCharWindow, AGlyphFileItCannotReadIsRefusedAndNothingIsBurned) {
    std::string whole;
    {
        std::ostringstream out;
        GlyphTable table{};
        table.fill(GlyphRows{});
        // One inked glyph gives the file something other than blank rows.
        table[0x41].fill(full_glyph_row);
        write_jedec(out, table);
        whole = out.str();
    }
    const struct {
        const char* why;
        // Built at run time by halving the valid file, so it has a proper beginning and fails only
        // because the rest is absent.
        std::string bytes;
        const char* says;
    } cases[] = {
        {"no header", "SOME OTHER FILE\r\n 1023 \r\n", "is not a JEDEC glyph file"},
        {"cut short", whole.substr(0, whole.size() / 2), "is cut short"},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so the counts of message boxes and windows start at zero.
        BurnerFixture f;
        const QString jedec = f.install.dir.path() + "/refused.jed";
        QFile file(jedec);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        // Closing writes out what QFile still buffers, before the burner reads the file.
        file.close();
        f.dialogs.answer_file(jedec);
        // The refusal happens inside this call. The returned window is closed but not yet deleted,
        // so it can be questioned until the deferred deletes are sent below.
        BurnCharWindow* burner = open_burnchar(f.window, f.state);
        ASSERT_EQ(f.dialogs.message_boxes.size(), 1u) << c.why;
        EXPECT_TRUE(f.dialogs.message_boxes[0].text.contains(c.says)) << f.dialogs.message_boxes[0].text.toStdString();
        EXPECT_TRUE(f.dialogs.message_boxes[0].text.contains(jedec)) << c.why;
        // Glyphs read before the refusal must not remain in the table.
        EXPECT_EQ(burner->glyphs(), GlyphTable{}) << c.why;
        EXPECT_FALSE(burner->burn()) << c.why;
        EXPECT_FALSE(QFile::exists(f.install.root + "/data/refused.cro")) << c.why;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.window.mdi_area()->subWindowList().isEmpty()) << c.why;
    }
}

TEST(BurnCharWindow, CancelButtonClosesWithoutWriting) {
    BurnerFixture f;
    f.dialogs.cancel_file();
    BurnCharWindow* burner = open_burnchar(f.window, f.state);
    burner->findChild<QPushButton*>("cancel_button")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.window.mdi_area()->subWindowList().isEmpty());
    // After the cancelled dialog the output path is data/cro, so that is the file a burn would
    // have left.
    EXPECT_FALSE(QFile::exists(f.install.root + "/data/cro"));
}

TEST(BurnCharWindow, UnwritableOutputIsReportedAndTheWindowStays) {
    BurnerFixture f;
    // Set before the window opens, since load() builds the output path from it. Saving does not
    // create folders, so the write fails.
    f.state.folders.data_folder = f.install.root + "/no such folder";
    f.dialogs.cancel_file();
    BurnCharWindow* burner = open_burnchar(f.window, f.state);
    EXPECT_FALSE(burner->burn());
    ASSERT_EQ(f.dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(f.window.mdi_area()->subWindowList().size(), 1);
}
