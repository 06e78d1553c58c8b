/*
 * Checks the terminal window pixel by pixel against a character ROM sheet of noise that the
 * fixture saves and hands to the window by path. Stores into video RAM must draw a glyph or a dot
 * at once if the address is on the page shown; codes stored at $F028 switch mode, page and inverse
 * video or clear the page. The expected picture is worked out from `machine.memory_cells` and
 * `machine.terminal`, so most tests power on through the switch panel first, which sets up the
 * video window and draws the page.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiSubWindow>

#include "common/testing/special_files.h"
#include "devices/core/terminal.h"
#include "devices/windows/screen_picture.h"
#include "devices/windows/terminal_window.h"
#include "devices/windows/testing/device_test_fixture.h"

namespace ondrakite {
namespace {

// A character ROM sheet of noise: every glyph differs from every other.
QImage noise_sheet() {
    QImage sheet(640, 125, QImage::Format_RGB32);
    // The fixed seed gives the same sheet on each run, so a failure repeats.
    uint32_t seed = 12345;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            // The arithmetic is unsigned, so overflow simply wraps. Bit 16 is taken because the
            // low bits of such a generator repeat quickly: bit 0 just alternates, while bit 16
            // repeats after 131072 steps, more than the sheet's 80000 pixels.
            seed = seed * 1103515245u + 12345u;
            sheet.setPixel(x, y, (seed >> 16) & 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return sheet;
}

class TerminalTest : public DeviceTest {
protected:
    TerminalTest() {
        // `sheet` is already filled here, as members are initialised before the constructor's
        // body. BMP keeps the pixels exact, which the image comparisons rely on.
        sheet_path = folder("data") + "/noise.cro";
        sheet.save(sheet_path, "BMP");
        // The path is looked up at each call, so a test can point `char_rom` at another file
        // before it opens a terminal.
        devices.char_rom_path = [this] { return char_rom; };
        char_rom = sheet_path;
    }
    TerminalWindow* open_terminal() { return open<TerminalWindow>("Terminal"); }
    // The 10 x 15 cell of the text screen at row and column 1-based.
    QImage screen_cell(TerminalWindow* terminal, int row, int column) const {
        // Counting from 1 leaves a margin one cell wide: the first cell starts at (10, 15), the
        // last, row 16 and column 32, at (320, 240). Pixel (5, 5) is therefore margin.
        return terminal->text_screen().image().copy(10 * column, 15 * row, 10, 15);
    }
    // The origin comes from the same `glyph_origin` the device code offers, so some tests also
    // give sheet positions as plain numbers.
    QImage glyph(int32_t code, bool inverse) const {
        const GlyphOrigin origin = glyph_origin(code, inverse);
        return sheet.copy(origin.x, origin.y, 10, 15);
    }
    // Every character of the page shown matches its glyph.
    void expect_page_drawn(TerminalWindow* terminal) {
        const TerminalState& state = machine.terminal;
        // Wrong cells are counted so that a bad page gives one failure, not up to 512. Rows and
        // columns count from 0 in the address and from 1 on the screen.
        int wrong = 0;
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 32; ++column) {
                const int32_t code = machine.memory_cells[terminal_address_of(state, row, column)].cell_value;
                if (screen_cell(terminal, row + 1, column + 1) != glyph(code, state.inverse_video == 1)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
    QColor dot(TerminalWindow* terminal, int row, int column) const {
        const QImage& image = terminal->graphics_screen().image();
        // The 64 x 48 dots sit in a grid of 66 x 50 steps with a margin around them. Dot (0, 0) is
        // sampled one step in from the left and top, dot (47, 63) two steps from the right and
        // bottom.
        return image.pixelColor(qRound((column + 1) * image.width() / 66.0), qRound((row + 1) * image.height() / 50.0));
    }

    QImage sheet = noise_sheet();
    QString sheet_path;
    QString char_rom;
};

TEST_F(TerminalTest, PowerOnShowsTheRandomVideoRamAsText) {
    TerminalWindow* terminal = open_terminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(machine.output_plugged(8));
    EXPECT_EQ(terminal->size(), QSize(361, 285));
    auto* frame = qobject_cast<QMdiSubWindow*>(terminal->parentWidget());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(machine.terminal.video_window_end, 0);  // left as it was until power on

    power_on_switch_panel();
    EXPECT_EQ(terminal->windowTitle(), "Text Terminal");
    EXPECT_EQ(machine.terminal.video_window_start, 0xEE00);
    // $EE00 to $EFFF is 512 cells, one for each place in 16 rows of 32.
    EXPECT_EQ(machine.terminal.video_window_end, 0xEFFF);
    EXPECT_FALSE(terminal->text_screen().isHidden());
    EXPECT_TRUE(terminal->graphics_screen().isHidden());
    expect_page_drawn(terminal);
    EXPECT_EQ(terminal->text_screen().image().pixelColor(5, 5), QColor(Qt::white));  // the margin
}

TEST_F(TerminalTest, AStoreDrawsItsGlyphAndInverseVideoRedrawsThePage) {
    TerminalWindow* terminal = open_terminal();
    power_on_switch_panel();
    store(0xEE00, 65);
    // The sheet is 640 pixels wide, 64 glyphs to a row, so code 65 is the second glyph of the
    // second row, at (10, 15).
    EXPECT_EQ(screen_cell(terminal, 1, 1), sheet.copy(10, 15, 10, 15));
    // Glyph 256 opens the fifth row, at (0, 60); cut down to a byte it would be glyph 0 at (0, 0).
    store(0xEFFF, 256);  // a marker value is glyph 256, not a cut-down code
    EXPECT_EQ(screen_cell(terminal, 16, 32), sheet.copy(0, 60, 10, 15));

    store(0xF028, 5);
    EXPECT_EQ(machine.terminal.inverse_video, 1);
    // The inverse glyph of 65 lies 60 pixels, or four glyph rows, below the normal one.
    EXPECT_EQ(screen_cell(terminal, 1, 1), sheet.copy(10, 75, 10, 15));
    expect_page_drawn(terminal);
    EXPECT_EQ(terminal->text_screen().image().pixelColor(5, 5), QColor(Qt::black));
    const QImage inverse = terminal->text_screen().image();
    // Code 5 sets inverse video and does not toggle it, so a second one changes nothing.
    store(0xF028, 5);
    EXPECT_EQ(terminal->text_screen().image(), inverse);
    store(0xF028, 4);
    EXPECT_EQ(terminal->text_screen().image().pixelColor(5, 5), QColor(Qt::white));
    expect_page_drawn(terminal);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(TerminalTest, PageOneStoresShowOnlyAfterCode9AndCode8GoesBack) {
    TerminalWindow* terminal = open_terminal();
    power_on_switch_panel();
    const QImage page0 = terminal->text_screen().image();
    // $EC00 is the first cell of page 1, which is not shown: the value reaches memory but not the
    // picture. Code 9 then has to draw it from memory.
    store(0xEC00, 65);
    EXPECT_EQ(machine.memory_cells[0xEC00].cell_value, 65);
    EXPECT_EQ(terminal->text_screen().image(), page0);
    store(0xF028, 9);
    EXPECT_EQ(machine.terminal.video_window_start, 0xEC00);
    EXPECT_EQ(screen_cell(terminal, 1, 1), glyph(65, false));
    expect_page_drawn(terminal);
    store(0xF028, 8);
    EXPECT_EQ(terminal->text_screen().image(), page0);
}

TEST_F(TerminalTest, GraphicsDotsTakeTheirColourAndInverseVideoInvertsThem) {
    TerminalWindow* terminal = open_terminal();
    power_on_switch_panel();
    store(0xF028, 2);  // text mode already: nothing
    EXPECT_EQ(machine.terminal.graphics_mode, 0);
    store(0xF028, 3);
    EXPECT_EQ(terminal->windowTitle(), "Graphics Terminal");
    EXPECT_TRUE(terminal->text_screen().isHidden());
    EXPECT_FALSE(terminal->graphics_screen().isHidden());
    // A graphics page is 64 x 48 = 3072 cells, here $E400 to $EFFF, so it covers the memory of
    // both text pages.
    EXPECT_EQ(machine.terminal.video_window_start, 0xE400);
    for (int row = 0; row < 48; row += 7)
        for (int column = 0; column < 64; column += 9) {
            const DotColour c = dot_colour(machine.memory_cells[0xE400 + 64 * row + column].cell_value, false);
            ASSERT_EQ(dot(terminal, row, column), QColor(c.red, c.green, c.blue)) << row << " " << column;
        }
    store(0xE400, 9);
    EXPECT_EQ(dot(terminal, 0, 0), QColor(128, 0, 0));
    store(0xEFFF, 65536 + 4);  // 32-bit values keep their low bits
    EXPECT_EQ(dot(terminal, 47, 63), QColor(0, 0, 128));
    EXPECT_EQ(terminal->graphics_screen().image().pixelColor(0, 0), QColor(Qt::black));

    store(0xF028, 5);
    // Inverse video swaps which colours are lit and keeps their level: dark red (128, 0, 0)
    // becomes (0, 128, 128), not the 8-bit complement (127, 255, 255).
    EXPECT_EQ(dot(terminal, 0, 0), QColor(0, 128, 128));
    EXPECT_EQ(terminal->graphics_screen().image().pixelColor(0, 0), QColor(Qt::white));
    store(0xF028, 258);  // code 2: back to text, normal video, page 0
    EXPECT_EQ(terminal->windowTitle(), "Text Terminal");
    EXPECT_EQ(machine.terminal.inverse_video, 0);
    // The last text cell and the last dot share $EFFF, so the page drawn now includes the value
    // stored there as a dot.
    expect_page_drawn(terminal);
}

TEST_F(TerminalTest, ClearSetsThePageInMemoryAndEmptiesTheScreen) {
    TerminalWindow* terminal = open_terminal();
    power_on_switch_panel();
    store(0xF028, 16);
    for (int32_t address : {0xEE00, 0xEF10, 0xEFFF}) EXPECT_EQ(machine.memory_cells[address].cell_value, 32);
    // The noise sheet's glyph for 32 is not blank, so an all-white screen shows that a clear
    // empties the picture and does not draw 512 spaces.
    QImage white(terminal->text_screen().image().size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(terminal->text_screen().image(), white);

    store(0xF028, 3);
    // Code 9 in graphics mode selects the page at $D800, whose 3072 cells end at $E3FF. Its cells
    // clear to 0, a black dot, where text clears to 32.
    store(0xF028, 9);
    store(0xF028, 16);
    for (int32_t address : {0xD800, 0xE3FF}) EXPECT_EQ(machine.memory_cells[address].cell_value, 0);
    EXPECT_EQ(dot(terminal, 10, 10), QColor(Qt::black));
}

TEST_F(TerminalTest, ClosedOrUnpoweredItIgnoresCodesAndStores) {
    TerminalWindow* terminal = open_terminal();
    store(0xF028, 3);  // power off: nothing, no device error
    EXPECT_EQ(machine.terminal.graphics_mode, 0);
    EXPECT_EQ(terminal->windowTitle(), "Text Terminal");

    SwitchPanel* panel = power_on_switch_panel();
    control(panel, "Power_Switch")->click();  // power off blanks the display
    EXPECT_TRUE(terminal->text_screen().isHidden());
    EXPECT_FALSE(terminal->graphics_screen().isHidden());
    EXPECT_EQ(dot(terminal, 0, 0), QColor(Qt::black));
    control(panel, "Power_Switch")->click();

    terminal->close_form();
    settle();
    EXPECT_FALSE(machine.output_plugged(8));
    // With the window closed, stores still reach memory, but the code is ignored: the video window
    // stays at $EE00 and no device error is reported.
    store(0xEE00, 66);
    store(0xF028, 3);
    EXPECT_EQ(machine.memory_cells[0xEE00].cell_value, 66);
    EXPECT_EQ(machine.terminal.video_window_start, 0xEE00);
    EXPECT_EQ(find_device_window("Terminal", area), nullptr);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(TerminalTest, AnUnreadableCharacterRomGivesBlankGlyphsAndASwapReloads) {
    // A FIFO holding the start of a good image is never opened: the open would wait for a writer.
    QFile good(sheet_path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const testing_support::FilledFifo fifo((folder("data") + "/pipe.cro").toStdString(), good.read(4096).toStdString());
    ASSERT_TRUE(fifo.ok());
    // No path, a missing file, an image too small for the glyphs and a FIFO must all end the same
    // way: blank glyphs and a working window.
    for (const QString& bad : {QString(), folder("data") + "/none.cro", folder("data") + "/small.cro",
                               QString::fromStdString(fifo.path())}) {
        SCOPED_TRACE(bad.toStdString());
        QImage small(64, 12, QImage::Format_RGB32);
        small.fill(Qt::black);
        small.save(folder("data") + "/small.cro", "BMP");
        char_rom = bad;
        TerminalWindow* terminal = open_terminal();
        power_on_switch_panel();
        QImage white(terminal->text_screen().image().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        // The video RAM holds random codes here, so a plain white page means that the glyphs
        // themselves are blank; inverse video makes the same page plain black.
        EXPECT_EQ(terminal->text_screen().image(), white);
        store(0xF028, 5);
        QImage black = white;
        black.fill(Qt::black);
        EXPECT_EQ(terminal->text_screen().image(), black);

        // A reload reaches the open terminal and reports whether the sheet was taken, so the same
        // window accepts the good file and refuses the bad one.
        EXPECT_TRUE(reload_terminal_char_rom(area, sheet_path));
        EXPECT_EQ(terminal->char_rom(), sheet);
        EXPECT_FALSE(reload_terminal_char_rom(area, bad));
        area.closeAllSubWindows();
        settle();
        // The next pass opens a new terminal and has to power on afresh.
        machine.power_on = 0;
    }
    EXPECT_FALSE(reload_terminal_char_rom(area, sheet_path));  // no display open
}

}  // namespace
}  // namespace ondrakite
