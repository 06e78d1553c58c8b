#pragma once
#include "engine/core/machine.h"
#include "workbench/main_window/install_folders.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace ondrakite {

inline constexpr const char* program_version_text = "00.00.08.00";
inline constexpr const char* no_project_open_text = "No project is currently open";

// The open project: its path and whether it is open (-1) or not (0).
struct ProjectRecord {
    QString path;
    int16_t is_open = 0;
    QString multimedia_lab;
};

// The main program's state beyond the simulated computer: one in the program, tests make
// their own.
struct WorkbenchState {
    Machine machine;
    std::unique_ptr<QObject> splash_component;  // made at start, used again by About
    QString program_version;
    InstallFolders folders;
    ProjectRecord current_project;
    QString system_eprom_file;      // the system EPROM image power on loads; empty: none
    QString eprom_burn_file;        // the file the next burn of a system EPROM writes; empty: none
    QString load_ram_mode;          // "RAM" or "ROM": which module files Load RAM lists
    QString default_char_rom_path;  // config/default.cro
    QString current_char_rom_path;  // the image the memory-mapped display loads
    QString multimedia_drive;       // from the settings file's cd_drive; empty until read
    QString theatre_folder;
};

}  // namespace ondrakite
