/*
 * Draws a page of video memory into one of two pictures stacked at the same spot, text_screen0_
 * for characters and text_screen1_ for dots, showing one at a time. Port values reach
 * output_display_control, which updates machine.terminal and picks a redraw; memory writes reach
 * memory_written, which draws a single cell. The drawing methods read their settings from
 * machine.terminal, so that state must be set before they run. Once the window is closed or its
 * port unplugged, both entry points return early.
 */
#include "devices/windows/terminal_window.h"

#include <QFile>
#include <QFrame>
#include <QMdiArea>
#include <QPainter>

#include "common/file_paths.h"
#include "devices/core/terminal.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "devices/windows/screen_picture.h"
#include "engine/core/machine.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"
#include "platform/wait_cursor.h"

namespace ondrakite {
namespace {

constexpr int screen_width_twips = 5175;
constexpr int screen_height_twips = 4035;
constexpr int panel_margin_twips = 120;
constexpr int form_width_twips = screen_width_twips + 2 * panel_margin_twips;
constexpr int form_height_twips = screen_height_twips + 2 * panel_margin_twips;

// The graphics screen's scale: 66 units across and 50 down, one unit of margin round the
// dots; its pen is 5 pixels wide.
constexpr double graphics_units_wide = 66;
constexpr double graphics_units_high = 50;
constexpr int dot_pen_width = 5;

constexpr int sheet_width = glyph_width * glyph_sheet_columns;
constexpr int sheet_height = glyph_height * (glyph_count / glyph_sheet_columns);

// Glyphs of the blank sheet: empty cells, white for the codes and black for their inverse
// images, so that both videos show nothing.
QImage blank_glyph_sheet() {
    QImage sheet(sheet_width, sheet_height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // The temporary painter ends with this statement, so the sheet is no longer being painted when
    // it is returned.
    QPainter(&sheet).fillRect(0, sheet_height / 2, sheet_width, sheet_height / 2, Qt::black);
    return sheet;
}

QColor background_of(const TerminalState& state) {
    return terminal_background_is_white(state) ? Qt::white : Qt::black;
}

}  // namespace

TerminalWindow::TerminalWindow(DeviceWindowContext& context)
    : DeviceWindow(terminal_tag, "Text Terminal", form_width_twips, form_height_twips),
      context_(context) {
    QFrame* panel = add_panel(*this, QFrame::Sunken, 0, 0, form_width_twips, form_height_twips);
    const QSize screen(twips_to_pixels(screen_width_twips), twips_to_pixels(screen_height_twips));
    const QPoint at(twips_to_pixels(panel_margin_twips), twips_to_pixels(panel_margin_twips));
    text_screen0_ = new ScreenPicture("text_screen0", screen, panel);
    text_screen1_ = new ScreenPicture("text_screen1", screen, panel);
    text_screen0_->move(at);
    text_screen1_->move(at);
    text_screen1_->clear(Qt::black);
    text_screen1_->hide();

    // Load.
    Machine& machine = context_.machine;
    context_.output_ports.plug(memory_mapped_display_port, *this);
    context_.hooks.terminal.set(this, this);
    machine.terminal.alternate_page = 0;
    machine.terminal.inverse_video = 0;
    machine.terminal.graphics_mode = 0;
    // The glyphs come before init_text_terminal below, whose redraw copies from rom_char_.
    load_char_rom(context_.char_rom_path ? context_.char_rom_path() : QString());
    if (machine.power_on != 1) return;  // the design look until power on
    init_text_terminal();
}

TerminalWindow::~TerminalWindow() { unload_if_open(); }

void TerminalWindow::unload() {
    // The state stays: the memory bus still tests the old window and finds the port unplugged.
    context_.output_ports.unplug(memory_mapped_display_port, *this);
    context_.hooks.terminal.clear(this);
}

bool TerminalWindow::plugged() const {
    return !closed() && context_.machine.output_plugged(memory_mapped_display_port);
}

bool TerminalWindow::load_char_rom(const QString& path) {
    // Only a regular file is opened: a FIFO chosen in a dialog would block the open.
    QImage image = names_regular_file(QFile::encodeName(path).toStdString()) ? QImage(path) : QImage();
    // A larger image passes; a null or smaller one is replaced by the blank sheet, so rom_char_
    // has at least the sheet's size either way. A failed load thus drops the glyphs held before,
    // and characters already on the screen stay until they are drawn again.
    const bool usable = !image.isNull() && image.width() >= sheet_width && image.height() >= sheet_height;
    rom_char_ = usable ? image.convertToFormat(QImage::Format_RGB32) : blank_glyph_sheet();
    return usable;
}

void TerminalWindow::output_display_control(int32_t value) {
    Machine& machine = context_.machine;
    if (!plugged() || machine.power_on != 1) return;
    // The state has already changed when a case runs, so each redraw uses the new settings.
    switch (apply_display_control(machine, value)) {
        case TerminalRedraw::none: break;
        case TerminalRedraw::init_text: init_text_terminal(); break;
        case TerminalRedraw::init_graphics: init_graphics_terminal(); break;
        case TerminalRedraw::background_and_redraw:
            // The background goes first: it also covers the margin, which the cell-by-cell redraw
            // does not touch, and it would wipe the cells if filled last.
            fill_background();
            full_redraw();
            break;
        case TerminalRedraw::redraw: full_redraw(); break;
        case TerminalRedraw::cleared: fill_background(); break;
    }
}

void TerminalWindow::memory_written(int32_t address, int32_t value) {
    if (!plugged()) return;
    const TerminalState& state = context_.machine.terminal;
    // The cell counts from 0, while draw_text_character counts from 1 and draw_dot adds the 1
    // itself: cell row 0, column 5 is text row 1, column 6.
    const ScreenCell cell = terminal_cell_of(state, address);
    if (state.graphics_mode == 1) {
        QPainter painter(&text_screen1_->image());
        draw_dot(painter, value, cell.row, cell.column);
        text_screen1_->refresh();
    } else {
        QPainter painter(&text_screen0_->image());
        draw_text_character(painter, value, cell.row + 1, cell.column + 1);
        text_screen0_->refresh();
    }
}

void TerminalWindow::init_text_terminal() {
    if (closed()) return;
    // Set first, because the redraw below takes its addresses and video from this state.
    set_text_terminal_state(context_.machine.terminal);
    setWindowTitle("Text Terminal");
    show_text_screen();
    text_screen0_->clear(Qt::white);
    full_text_redraw();
}

void TerminalWindow::init_graphics_terminal() {
    set_graphics_terminal_state(context_.machine.terminal);
    setWindowTitle("Graphics Terminal");
    text_screen0_->hide();
    text_screen1_->show();
    text_screen1_->clear(Qt::black);
    full_graphics_redraw();
}

// Puts a black graphics screen in place of the text and leaves machine.terminal as it is;
// init_text_terminal brings the text screen back.
void TerminalWindow::blank() {
    if (closed()) return;
    text_screen0_->hide();
    text_screen1_->clear(Qt::black);
    text_screen1_->show();
}

void TerminalWindow::show_text_screen() {
    text_screen1_->hide();
    text_screen0_->show();
}

// Clears the picture of the current mode, which need not be the visible one: after blank in text
// mode it is the hidden text_screen0_.
void TerminalWindow::fill_background() {
    const TerminalState& state = context_.machine.terminal;
    ScreenPicture& screen = state.graphics_mode == 1 ? *text_screen1_ : *text_screen0_;
    screen.clear(background_of(state));
}

void TerminalWindow::full_redraw() {
    if (context_.machine.terminal.graphics_mode == 1)
        full_graphics_redraw();
    else
        full_text_redraw();
}

// Both redraws draw into the screen's image and repaint it once; no events run meanwhile.
void TerminalWindow::full_text_redraw() {
    const ScreenWaitCursor wait;  // an hourglass while a whole page is drawn
    const Machine& machine = context_.machine;
    QPainter painter(&text_screen0_->image());
    for (int row = 0; row < terminal_text_rows; ++row)
        for (int column = 0; column < terminal_text_columns; ++column)
            draw_text_character(painter, machine.memory_cells.value_at(terminal_address_of(machine.terminal, row, column)),
                                row + 1, column + 1);
    // This only schedules the paint, which runs from the event loop after painter has gone.
    text_screen0_->refresh();
}

void TerminalWindow::full_graphics_redraw() {
    const ScreenWaitCursor wait;  // an hourglass while a whole page is drawn
    const Machine& machine = context_.machine;
    QPainter painter(&text_screen1_->image());
    for (int row = 0; row < terminal_dot_rows; ++row)
        for (int column = 0; column < terminal_dot_columns; ++column)
            draw_dot(painter, machine.memory_cells.value_at(terminal_address_of(machine.terminal, row, column)), row,
                     column);
    text_screen1_->refresh();
}

void TerminalWindow::draw_text_character(QPainter& painter, int32_t code, int row, int column) {
    // Counting from 1 leaves a margin one glyph wide at the left and one glyph high at the top.
    const GlyphOrigin origin = glyph_origin(code, context_.machine.terminal.inverse_video == 1);
    painter.drawImage(QPoint(glyph_width * column, glyph_height * row), rom_char_,
                      QRect(origin.x, origin.y, glyph_width, glyph_height));
}

void TerminalWindow::draw_dot(QPainter& painter, int32_t value, int row, int column) {
    const DotColour colour = dot_colour(value, context_.machine.terminal.inverse_video == 1);
    const QImage& image = text_screen1_->image();
    // The product is an integer and the divisor a double, so nothing is cut off before rounding.
    // On an image 330 pixels wide, column 0 lands at 5 and column 63 at 64 * 330 / 66 = 320.
    const int x = qRound((column + 1) * image.width() / graphics_units_wide);
    const int y = qRound((row + 1) * image.height() / graphics_units_high);
    // dot_pen_width / 2 is 2 in integers, so the square covers x - 2 to x + 2 and is centred on
    // the point.
    painter.fillRect(x - dot_pen_width / 2, y - dot_pen_width / 2, dot_pen_width, dot_pen_width,
                     QColor(colour.red, colour.green, colour.blue));
}

bool reload_terminal_char_rom(QMdiArea& mdi_area, const QString& path) {
    // qobject_cast gives null both when no window is found and when it is of another type, so
    // either case ends as false.
    auto* terminal = qobject_cast<TerminalWindow*>(find_device_window(terminal_tag, mdi_area));
    return terminal != nullptr && terminal->load_char_rom(path);
}

}  // namespace ondrakite
