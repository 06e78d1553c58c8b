/*
 * Finds the default character ROM, names the image a burn produces and swaps the image in use. The
 * paths found or chosen are kept in WorkbenchState. Work on windows is passed in as callbacks,
 * which may be left empty.
 */
#include "workbench/char_rom/char_rom_tools.h"

#include "common/file_paths.h"
#include "common/port_tables.h"
#include "platform/file_dialog.h"
#include "platform/file_names.h"
#include "platform/message_box.h"
#include "workbench/main_window/workbench_state.h"

namespace ondrakite {

bool locate_default_char_rom(WorkbenchState& state) {
    // Stored before the check, so the path stays in the state, and appears in the message, even
    // when the file is not found.
    state.default_char_rom_path = find_file_no_case(state.folders.config_folder, "default.cro");
    // -1 is the answer for a file that is there.
    if (file_exists(state.default_char_rom_path.toStdString()) == -1) return true;
    message_box("I am unable to find the default character ROM at the following location" +
                    state.default_char_rom_path,
                mb::ok_only, QString("Init Character ROM"));
    return false;
}

QString char_rom_output_path(const QString& data_folder, const QString& jedec_path) {
    std::string name;
    // The folder part is removed first, so that a dot in a folder's name is not taken for the one
    // that ends the file's name.
    file_name_part(jedec_path.toStdString(), name);
    const std::size_t dot = name.find('.');
    // The dot itself is kept because only "cro" is added below: "elsewhere.font.jed" has its first
    // dot at 9, is cut to the 10 characters "elsewhere." and becomes "elsewhere.cro".
    name = dot == std::string::npos ? std::string() : name.substr(0, dot + 1);
    return data_folder + "/" + QString::fromStdString(name) + "cro";
}

SwapResult swap_char_rom(WorkbenchState& state, const std::function<void()>& close_swap_window,
                         const std::function<bool(const QString&)>& reload_display_picture) {
    // Tested before the dialog opens, so with the power on the current ROM path is left unchanged.
    if (state.machine.power_on == 1) {
        message_box(" It is normal to switch the computer off before you remove any components, "
                    "otherwise damage may result.",
                    mb::critical, QString("Swap System EPROMs"));
        if (close_swap_window) close_swap_window();
        return SwapResult::power_on_warning;
    }
    const auto chosen = show_open_dialog(" Load a Character ROM file from disc",
                                         "Character ROM file(*.cro)|*.cro", ofn::hide_read_only, " ");
    if (!chosen) return SwapResult::cancelled;
    state.current_char_rom_path = *chosen;
    // With the display unplugged or no callback given, nothing is reloaded and the swap counts as
    // done.
    if (state.machine.output_plugged(memory_mapped_display_port) && reload_display_picture &&
        !reload_display_picture(*chosen))
        return SwapResult::display_load_failed;
    if (close_swap_window) close_swap_window();
    return SwapResult::swapped;
}

}  // namespace ondrakite
