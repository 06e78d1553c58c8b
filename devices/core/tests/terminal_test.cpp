/*
 * Checks the arithmetic behind the terminal screen and the control codes that steer it. The first
 * tests are pure mappings: mode and page to an address window, address to row and column,
 * character code to a place on the glyph sheet, and dot value to a colour. The DisplayControl
 * tests then send codes to a machine and check the redraw that is asked for, the changed state and
 * the memory cleared.
 */
#include "devices/core/terminal.h"

#include <gtest/gtest.h>

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

TEST(TerminalPages, WindowsOfEachModeAndPage) {
    struct Case { int16_t graphics; int16_t page; int32_t start; int32_t end; };
    // A text page is 512 cells, 32 columns by 16 rows; a graphics page is 3072 cells, 64 by 48. In
    // both modes the alternate page lies directly below the main one.
    const Case cases[] = {
        {0, 0, 0xEE00, 0xEFFF}, {0, 1, 0xEC00, 0xEDFF}, {1, 0, 0xE400, 0xEFFF}, {1, 1, 0xD800, 0xE3FF}};
    for (const Case& c : cases) {
        const TerminalPage page = terminal_page(c.graphics, c.page);
        EXPECT_EQ(page.start, c.start);
        EXPECT_EQ(page.end, c.end);
    }
}

TEST(TerminalCells, AddressesLandOnTheirRowAndColumn) {
    TerminalState state;
    set_text_terminal_state(state);
    struct Case { int16_t graphics; int32_t address; int row; int column; };
    // 0xEE21 is 33 cells into its page, 1 * 32 + 1, so row 1, column 1; in graphics 0xE441 is 65
    // cells in, 1 * 64 + 1.
    const Case cases[] = {
        {0, 0xEE00, 0, 0}, {0, 0xEE21, 1, 1}, {0, 0xEFFF, 15, 31}, {0, 0xEC00, 0, 0}, {0, 0xEDFF, 15, 31},
        {1, 0xE400, 0, 0}, {1, 0xE441, 1, 1}, {1, 0xEFFF, 47, 63}, {1, 0xD800, 0, 0}, {1, 0xE3FF, 47, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Only the mode changes between rows, not the window, so addresses of the page that is not
        // shown must be placed correctly too.
        state.graphics_mode = c.graphics;
        const ScreenCell cell = terminal_cell_of(state, c.address);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_EQ(cell.column, c.column);
    }
    set_graphics_terminal_state(state);
    EXPECT_EQ(terminal_address_of(state, 47, 63), 0xEFFF);
}

TEST(TerminalGlyphs, CodeAndInverseChooseTheSheetCell) {
    struct Case { int32_t code; bool inverse; int x; int y; };
    // Glyphs are 10 by 15 with 64 to a row: code 65 is row 1, column 1, at (10, 15). Inverse moves
    // down four rows, as if 256 were added, giving y = 75. Codes 256 to 511 reach those rows
    // directly, and whatever falls outside 0 to 511 gets the origin. INT32_MAX with inverse is
    // there because adding 256 to it would overflow.
    const Case cases[] = {
        {65, false, 10, 15},  {65, true, 10, 75},   {0, false, 0, 0},     {255, true, 630, 105},
        {256, false, 0, 60},  {257, true, 0, 0},    {511, false, 630, 105}, {512, false, 0, 0},
        {-1, false, 0, 0},    {65536 + 65, false, 0, 0}, {INT32_MAX, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const GlyphOrigin origin = glyph_origin(c.code, c.inverse);
        EXPECT_EQ(origin.x, c.x);
        EXPECT_EQ(origin.y, c.y);
    }
}

TEST(TerminalDots, LowBitsChooseThePaletteColour) {
    // The low three bits switch red, green and blue, and inverse flips them: 9 leaves 1, dark red,
    // and inverted 6, green with blue. For -3 the low bits are 101, red with blue.
    EXPECT_EQ(dot_colour(9, false), (DotColour{128, 0, 0}));
    EXPECT_EQ(dot_colour(9, true), (DotColour{0, 128, 128}));
    EXPECT_EQ(dot_colour(7, false), (DotColour{192, 192, 192}));
    EXPECT_EQ(dot_colour(0, true), (DotColour{192, 192, 192}));
    EXPECT_EQ(dot_colour(256, false), (DotColour{0, 0, 0}));
    EXPECT_EQ(dot_colour(-3, false), (DotColour{128, 0, 128}));
}

class DisplayControl : public ::testing::Test {
protected:
    DisplayControl() { set_text_terminal_state(machine.terminal); }
    TerminalRedraw code(int32_t value) { return apply_display_control(machine, value); }
    Machine machine;
    // A reference into `machine`, so it has to be declared after it.
    TerminalState& state = machine.terminal;
};

TEST_F(DisplayControl, ModeCodesOnlyActFromTheOtherMode) {
    EXPECT_EQ(code(2), TerminalRedraw::none);
    EXPECT_EQ(code(3), TerminalRedraw::init_graphics);
    // The test sets graphics mode itself, since a mode code only returns a request. That also
    // shows below, where a second code 2 is answered with init_text again because the first left
    // the mode alone.
    set_graphics_terminal_state(state);
    EXPECT_EQ(code(3), TerminalRedraw::none);
    EXPECT_EQ(code(258), TerminalRedraw::init_text);  // the low byte is code 2
    EXPECT_EQ(code(65538), TerminalRedraw::init_text);
    EXPECT_EQ(code(1), TerminalRedraw::none);
    EXPECT_EQ(code(17), TerminalRedraw::none);
}

TEST_F(DisplayControl, VideoAndPageCodesChangeStateOnce) {
    EXPECT_EQ(code(4), TerminalRedraw::none);
    EXPECT_EQ(code(5), TerminalRedraw::background_and_redraw);
    EXPECT_EQ(state.inverse_video, 1);
    // Repeating a code that is already in effect asks for no redraw.
    EXPECT_EQ(code(5), TerminalRedraw::none);
    EXPECT_EQ(code(8), TerminalRedraw::none);
    EXPECT_EQ(code(9), TerminalRedraw::redraw);
    EXPECT_EQ(state.alternate_page, 1);
    EXPECT_EQ(state.video_window_start, 0xEC00);
    EXPECT_EQ(state.video_window_end, 0xEDFF);
    EXPECT_EQ(state.inverse_video, 1);  // kept across the page change
    EXPECT_EQ(code(9), TerminalRedraw::none);
    EXPECT_EQ(code(8), TerminalRedraw::redraw);
    EXPECT_EQ(state.video_window_start, 0xEE00);
    EXPECT_EQ(code(4), TerminalRedraw::background_and_redraw);
    EXPECT_EQ(state.inverse_video, 0);
}

TEST_F(DisplayControl, ClearFillsOnlyThePageShown) {
    // Fills one cell beyond the terminal memory at each end, so a clear that runs over by one is
    // caught.
    for (int32_t address = 0xD7FF; address <= 0xF000; ++address) machine.memory_cells[address].cell_value = 7;
    EXPECT_EQ(code(16), TerminalRedraw::cleared);
    // Text pages are cleared with 32, the space character, and graphics pages with 0.
    EXPECT_EQ(machine.memory_cells[0xEE00].cell_value, 32);
    EXPECT_EQ(machine.memory_cells[0xEFFF].cell_value, 32);
    EXPECT_EQ(machine.memory_cells[0xEDFF].cell_value, 7);
    EXPECT_EQ(machine.memory_cells[0xF000].cell_value, 7);

    set_graphics_terminal_state(state);
    EXPECT_EQ(code(9), TerminalRedraw::redraw);
    EXPECT_EQ(code(16), TerminalRedraw::cleared);
    EXPECT_EQ(machine.memory_cells[0xD800].cell_value, 0);
    EXPECT_EQ(machine.memory_cells[0xE3FF].cell_value, 0);
    EXPECT_EQ(machine.memory_cells[0xD7FF].cell_value, 7);
    EXPECT_EQ(machine.memory_cells[0xE400].cell_value, 7);
}

// The background is white when the graphics and inverse flags are equal, both off or both on.
TEST(TerminalBackground, WhiteForNormalTextAndInverseGraphics) {
    TerminalState state;
    EXPECT_TRUE(terminal_background_is_white(state));
    state.inverse_video = 1;
    EXPECT_FALSE(terminal_background_is_white(state));
    state.graphics_mode = 1;
    EXPECT_TRUE(terminal_background_is_white(state));
    state.inverse_video = 0;
    EXPECT_FALSE(terminal_background_is_white(state));
}

}  // namespace
}  // namespace ondrakite
