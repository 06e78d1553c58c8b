/*
 * Maps the terminal's video memory to screen cells, glyphs and colours, and carries out display
 * control values. The mode and page flags in TerminalState choose the video window, whose start
 * and end must change along with them. apply_display_control changes state or memory and returns
 * what has to be redrawn; it does no drawing itself.
 */
#include "devices/core/terminal.h"

#include "engine/core/machine.h"

namespace ondrakite {
namespace {

constexpr int32_t text_page0 = 0xEE00;
constexpr int32_t text_page1 = 0xEC00;
constexpr int32_t graphics_page0 = 0xE400;
constexpr int32_t graphics_page1 = 0xD800;
constexpr int32_t text_page_size = terminal_text_columns * terminal_text_rows;
constexpr int32_t graphics_page_size = terminal_dot_columns * terminal_dot_rows;

constexpr int32_t text_blank = 32;
constexpr int32_t graphics_blank = 0;

constexpr DotColour palette[8] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
};

int columns_of(const TerminalState& state) {
    return state.graphics_mode == 1 ? terminal_dot_columns : terminal_text_columns;
}

// Entering a mode also returns to page 0 and normal video, then recomputes the window so that it
// agrees with the new flags.
void set_state(TerminalState& state, int16_t graphics_mode) {
    state.graphics_mode = graphics_mode;
    state.alternate_page = 0;
    state.inverse_video = 0;
    const TerminalPage page = terminal_page(graphics_mode, 0);
    state.video_window_start = page.start;
    state.video_window_end = page.end;
}

// Unlike set_state, this keeps the mode and inverse video.
void show_page(TerminalState& state, int16_t alternate_page) {
    state.alternate_page = alternate_page;
    const TerminalPage page = terminal_page(state.graphics_mode, alternate_page);
    state.video_window_start = page.start;
    state.video_window_end = page.end;
}

// Blanks the page now in the window; the other page keeps its contents. Text is filled with spaces
// and graphics with zeros.
void clear_page(Machine& machine) {
    const TerminalState& state = machine.terminal;
    const int32_t blank = state.graphics_mode == 1 ? graphics_blank : text_blank;
    for (int32_t address = state.video_window_start; address <= state.video_window_end; ++address)
        machine.memory_cells[address].cell_value = blank;
}

}  // namespace

TerminalPage terminal_page(int16_t graphics_mode, int16_t alternate_page) {
    const bool graphics = graphics_mode == 1;
    const bool second = alternate_page == 1;
    const int32_t start = graphics ? (second ? graphics_page1 : graphics_page0)
                                   : (second ? text_page1 : text_page0);
    // The end is the last cell of the page, not one past it, hence the - 1; clear_page relies on
    // this.
    return {start, start + (graphics ? graphics_page_size : text_page_size) - 1};
}

void set_text_terminal_state(TerminalState& state) { set_state(state, 0); }
void set_graphics_terminal_state(TerminalState& state) { set_state(state, 1); }

// The page is found from the address, not from the page flag, so cells of the hidden page map too.
// This works because page 1 lies below page 0 in both modes: in text mode $EC00 and $EE00 both
// give row 0, column 0.
ScreenCell terminal_cell_of(const TerminalState& state, int32_t address) {
    int32_t offset;
    if (state.graphics_mode == 1)
        offset = address - (address >= graphics_page0 ? graphics_page0 : graphics_page1);
    else
        offset = address - (address >= text_page0 ? text_page0 : text_page1);
    const int columns = columns_of(state);
    return {static_cast<int>(offset / columns), static_cast<int>(offset % columns)};
}

// Counts from the visible page, so it reverses terminal_cell_of only for addresses on that page.
int32_t terminal_address_of(const TerminalState& state, int row, int column) {
    return state.video_window_start + row * columns_of(state) + column;
}

GlyphOrigin glyph_origin(int32_t code, bool inverse_video) {
    // Widened to 64 bits so that adding the offset to a large code cannot overflow. Codes outside
    // the glyph sheet fall back to the default origin.
    const int64_t glyph = static_cast<int64_t>(code) + (inverse_video ? inverse_glyph_offset : 0);
    if (glyph < 0 || glyph >= glyph_count) return {};
    const int k = static_cast<int>(glyph);
    return {glyph_width * (k % glyph_sheet_columns), glyph_height * (k / glyph_sheet_columns)};
}

DotColour dot_colour(int32_t value, bool inverse_video) {
    // Only the low three bits choose a colour. Value 1 gives {128, 0, 0}; inverted, its low bits
    // are 6, giving {0, 128, 128}.
    const int32_t bits = inverse_video ? ~value : value;
    return palette[bits & 7];
}

TerminalRedraw apply_display_control(Machine& machine, int32_t value) {
    TerminalState& state = machine.terminal;
    // Only the low byte is the command, so $0102 acts like 2. A command that asks for the state
    // already in force returns none and costs no redraw.
    switch (value & 0xFF) {
        case 2:
            // A mode change is only requested here and in the next case; the flags and window stay
            // as they are until a set_..._terminal_state call.
            return state.graphics_mode == 1 ? TerminalRedraw::init_text : TerminalRedraw::none;
        case 3:
            return state.graphics_mode == 0 ? TerminalRedraw::init_graphics : TerminalRedraw::none;
        case 4:
            if (state.inverse_video != 1) return TerminalRedraw::none;
            state.inverse_video = 0;
            return TerminalRedraw::background_and_redraw;
        case 5:
            if (state.inverse_video != 0) return TerminalRedraw::none;
            state.inverse_video = 1;
            return TerminalRedraw::background_and_redraw;
        case 8:
            if (state.alternate_page != 1) return TerminalRedraw::none;
            show_page(state, 0);
            return TerminalRedraw::redraw;
        case 9:
            if (state.alternate_page != 0) return TerminalRedraw::none;
            show_page(state, 1);
            return TerminalRedraw::redraw;
        case 16:
            clear_page(machine);
            return TerminalRedraw::cleared;
        default: return TerminalRedraw::none;
    }
}

bool terminal_background_is_white(const TerminalState& state) {
    const bool inverse = state.inverse_video == 1;
    // The two modes are opposites: normal text has a white background, normal graphics does not,
    // and inverse video swaps each.
    return state.graphics_mode == 1 ? inverse : !inverse;
}

}  // namespace ondrakite
