#pragma once
// The memory-mapped display's logic: its pages in video RAM, where a written byte lands on
// the screen, which glyph and colour it shows, and what a control code on output port 8
// changes. The window draws; this decides.
#include <cstdint>
#include <optional>

#include "common/terminal_state.h"

namespace ondrakite {

struct Machine;

inline constexpr int terminal_text_columns = 32;
inline constexpr int terminal_text_rows = 16;
inline constexpr int terminal_dot_columns = 64;
inline constexpr int terminal_dot_rows = 48;

// The character ROM sheet: 64 x 8 cells of 10 x 15 pixels; glyphs 256-511 are the inverse
// images of 0-255.
inline constexpr int glyph_width = 10;
inline constexpr int glyph_height = 15;
inline constexpr int glyph_sheet_columns = 64;
inline constexpr int glyph_count = 512;
inline constexpr int inverse_glyph_offset = 256;

struct TerminalPage {
    int32_t start = 0;
    int32_t end = 0;
};

// Text pages $EE00-$EFFF and $EC00-$EDFF, graphics pages $E400-$EFFF and $D800-$E3FF.
TerminalPage terminal_page(int16_t graphics_mode, int16_t alternate_page);

// Text mode (or graphics mode), page 0, normal video, the page's window.
void set_text_terminal_state(TerminalState& state);
void set_graphics_terminal_state(TerminalState& state);

// A place on the screen, both counted from 0.
struct ScreenCell {
    int row = 0;
    int column = 0;
};

// Where a processor write to video RAM lands in the mode shown (the caller has checked that
// the address lies in the window).
ScreenCell terminal_cell_of(const TerminalState& state, int32_t address);

// The address of a cell of the page shown.
int32_t terminal_address_of(const TerminalState& state, int row, int column);

// Top-left pixel of a glyph in the sheet: the code (plus 256 in inverse video) when it is a
// glyph 0-511, else the sheet's first cell. Markers (256, 257) and any 32-bit value keep
// their value, so a value beyond the table never shows a cut-down glyph.
struct GlyphOrigin {
    int x = 0;
    int y = 0;
};
GlyphOrigin glyph_origin(int32_t code, bool inverse_video);

// Red, green and blue of a dot: bits 0-2 of the value (of NOT value in inverse video)
// choose one of the first eight colours of the standard palette.
struct DotColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const DotColour&, const DotColour&) = default;
};
DotColour dot_colour(int32_t value, bool inverse_video);

// What the screen does after a control code.
enum class TerminalRedraw {
    none,
    init_text,               // the text screen at page 0 in normal video, fully drawn
    init_graphics,           // the same for graphics
    background_and_redraw,   // video changed: the background of the mode, then a full redraw
    redraw,                  // page changed: a full redraw over the current background
    cleared,                 // the page was cleared in memory: background only
};

// Applies a value written to port 8 to the state (the code is its low byte; the value is
// never cut to 16 bits first): codes 4, 5, 8 and 9 change the state here, code 16 clears the
// page shown in memory (32 in text, 0 in graphics, straight into the cells). The caller
// tests plug and power before.
TerminalRedraw apply_display_control(Machine& machine, int32_t value);

// The screen's background: the text screen white in normal and black in inverse video, the
// graphics screen the other way round.
bool terminal_background_is_white(const TerminalState& state);

}  // namespace ondrakite
