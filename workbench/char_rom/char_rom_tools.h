#pragma once
#include <QString>
#include <functional>

namespace ondrakite {

struct WorkbenchState;

// default_char_rom_path := config/default.cro (its name matched without regard to case).
// When that file cannot be read, shows "Init Character ROM" and answers false: the
// program ends.
bool locate_default_char_rom(WorkbenchState& state);

// The burner's output for a glyph file: data_folder/ + the file's name cut after its first
// "." + "cro" (font.jed -> font.cro, a.b.jed -> a.cro, a bare name -> cro).
QString char_rom_output_path(const QString& data_folder, const QString& jedec_path);

enum class SwapResult { power_on_warning, cancelled, swapped, display_load_failed };

// The Character ROM picture of "Swap ROMs": with the power off, an Open dialog chooses the
// image that becomes current_char_rom_path; reload_display_picture runs for it while the
// memory-mapped display is plugged in and answers whether the picture loaded.
// close_swap_window runs unless the dialog was cancelled or the display could not load
// the picture (the path stays chosen: the display tries it again when it next opens).
SwapResult swap_char_rom(WorkbenchState& state, const std::function<void()>& close_swap_window,
                         const std::function<bool(const QString&)>& reload_display_picture);

}  // namespace ondrakite
