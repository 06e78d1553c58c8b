#pragma once
// The project file: which windows are open, where they stand and how large they are, the
// character ROM image in use and the multimedia lab. An INI-shaped text with CR LF line
// ends, read through the private-profile functions.
#include "common/port_tables.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace ondrakite {

inline constexpr const char* main_window_tag = "MDI";

// A loaded window as a project records it: its tag (empty for the untagged windows) and its
// place and outer size in twips inside the main window's client area.
struct ProjectWindow {
    QString tag;
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ProjectWindow&) const = default;
};

// The tag a form saves under: its form name, except for the windows that carry none.
QString project_tag_of(const QString& form_name);

// The three writers: which windows each takes, in which order, under which header.
enum class ProjectWriter {
    save,            // Save Project and Save Project As
    prompted_save,   // Yes to the save question of Exit, Open Project and a recent file
    new_project,     // New Project's save of the open project
};

// What follows the window sections: [Character ROM] name and [Multimedia] Lab, each
// written when it has a value. Both are names in the file system's bytes, held here as the
// file holds them (profile_value_of_file_name gives them, file_name_of_profile_value reads
// them), so a reading and a save keep every byte.
struct ProjectTail {
    std::optional<QString> char_rom;
    std::optional<QString> multimedia_lab;
};

// A number as the project file writes it: a blank and the digits for 0 or more, the minus
// sign and the digits below 0. Values beyond the signed 16-bit range are clamped to it.
QString project_number(int value);

// The whole file one writer makes of the windows given in load order (the main window,
// tagged "MDI", first). New Project's header names the program's version. Text values are
// written as the profile writer writes them, so each reads back as it was; std::nullopt when
// one could not be (a line feed, a character beyond the file's 8 bits).
std::optional<QByteArray> project_file_text(ProjectWriter writer, const std::vector<ProjectWindow>& loaded,
                                            const ProjectTail& tail, const QString& program_version = {});

// The two lines of a new, empty project file.
QByteArray new_project_file_text(const QString& program_version);

// What a project file asks to be restored: its lab (as the file holds it), then each section
// naming a window of the restore table with its measures (twips, within the signed 16 bits a
// save writes; a missing or empty measure keeps the value of the section before, 0 in the
// first).
struct RestorePlan {
    QString multimedia_lab;
    std::vector<ProjectWindow> windows;
};
RestorePlan read_restore_plan(const QString& project_path);

// The [Character ROM] name and [Multimedia] Lab a project file holds (empty: none).
ProjectTail read_project_tail(const QString& project_path);

// Both from one reading of the file, as an opening takes them. A Count beyond the window
// sections present restores what is there; a file that is not a regular one reads as empty.
struct ProjectContents {
    ProjectTail tail;
    RestorePlan plan;
};
ProjectContents read_project_contents(const QString& project_path);

// Where a restored window plugs its device in, if it has one.
struct RestorePlug {
    PortSide side = PortSide::none;
    int port = 0;
};

// The window names a project file may restore; std::nullopt for any other name.
std::optional<RestorePlug> restore_table_entry(const QString& name);

}  // namespace ondrakite
