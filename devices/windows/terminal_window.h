#pragma once
// The memory-mapped display on output port 8: a page of video RAM as 32 x 16 characters
// from the character ROM image or as 64 x 48 coloured dots. Processor writes into the page
// redraw one character or dot; control codes on the port switch mode, video and page.
#include <QImage>

#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"
#include "engine/panels/view_sinks.h"

class QMdiArea;
class QPainter;

namespace ondrakite {

struct DeviceWindowContext;
class ScreenPicture;

inline constexpr const char* terminal_tag = "Terminal";

class TerminalWindow : public DeviceWindow, public OutputPortDriver, public TerminalSink {
    Q_OBJECT
public:
    explicit TerminalWindow(DeviceWindowContext& context);
    ~TerminalWindow() override;

    // Port 8.
    void output_port_written(int32_t value) override { output_display_control(value); }
    void output_display_control(int32_t value);

    // TerminalSink: the memory bus's hook, power on and power off.
    void memory_written(int32_t address, int32_t value) override;
    void init_text_terminal() override;
    void blank() override;

    void init_graphics_terminal();

    // The character ROM image (rom_char); one that cannot be read or is smaller than the
    // glyph sheet gives blank glyphs. False in that case.
    bool load_char_rom(const QString& path);
    const QImage& char_rom() const { return rom_char_; }

    ScreenPicture& text_screen() { return *text_screen0_; }
    ScreenPicture& graphics_screen() { return *text_screen1_; }

protected:
    void unload() override;

private:
    bool plugged() const;
    void show_text_screen();
    void full_redraw();
    void full_text_redraw();
    void full_graphics_redraw();
    void fill_background();
    // Row 1-16 and column 1-32.
    void draw_text_character(QPainter& painter, int32_t code, int row, int column);
    void draw_dot(QPainter& painter, int32_t value, int row, int column);

    DeviceWindowContext& context_;
    ScreenPicture* text_screen0_ = nullptr;
    ScreenPicture* text_screen1_ = nullptr;
    QImage rom_char_;
};

// The character ROM swap's reload: the open display loads the image at once. False when
// no display is open or the image could not be loaded.
bool reload_terminal_char_rom(QMdiArea& mdi_area, const QString& path);

}  // namespace ondrakite
