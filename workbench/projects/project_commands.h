#pragma once
// The project commands: the one open project (current_project), its opening at start-up, by
// Open Project, by a recent file and by New Project, its closing, and its saves.
#include "platform/dialog_provider.h"
#include "workbench/projects/project_file.h"

#include <QString>
#include <cstdint>
#include <functional>

class QMainWindow;
class QMdiArea;

namespace ondrakite {

struct WorkbenchState;
class WindowRegistry;

class ProjectCommands {
public:
    ProjectCommands(WorkbenchState& state, QMainWindow& main_window, WindowRegistry& registry,
                    std::function<void()> refresh_recent_files_menu);

    // flag -1: start-up's opening of the default project; anything else: Open Project.
    void open_project(int16_t flag);
    // A recent-file item: the project at `file`.
    void open_recent_file(const QString& file);
    void close_project();
    void new_project();
    void save_project();
    void save_project_as();
    // Yes to a save question: writes the open project without asking more. False when the
    // file could not be written (the old file stays whole and the caller goes no further).
    bool prompted_save();

    // The project file at current_project.path: its windows, and its character ROM image.
    void restore_project_windows();
    void get_char_rom_name();

    QString default_project_path() const;

private:
    // The last steps of every opening, with current_project.path set.
    void take_into_use(bool at_startup);
    // What a closing does to theatre_folder: Close Project and Open Project mark the viewer
    // unusable; a recent file and New Project leave it as it is.
    enum class Theatre { not_used, kept };
    // Marks no project open with `path_text`; the closed project's lab goes with it.
    void forget_project(const QString& path_text, Theatre theatre);
    // Unloads the project's windows, then forgets the project.
    void close_windows_and_forget(const QString& path_text, Theatre theatre);
    // Asks the save question of Open Project and a recent file, saving and closing on Yes,
    // closing on No. False on Cancel (or when the save failed): the command goes no further.
    bool ask_to_save_before_opening(Theatre theatre);
    std::optional<QString> choose_project(FileDialogKind kind, const QString& title) const;
    // Writes the window part by the writer's rule to current_project.path (or to path), then
    // the tail. False, after saying so, when the file could not be written.
    bool write_project(ProjectWriter writer, const ProjectTail& tail);
    bool write_project_to(const QString& path, ProjectWriter writer, const ProjectTail& tail);
    // The two steps of an opening, from what was read of the file.
    void take_char_rom_name(const ProjectTail& tail);
    void restore_windows_of(const RestorePlan& plan);
    // The entries of the open project's file that every save keeps.
    ProjectTail kept_entries() const;
    QMdiArea& mdi_area() const;

    WorkbenchState& state_;
    QMainWindow& main_window_;
    WindowRegistry& registry_;
    std::function<void()> refresh_recent_files_menu_;
};

}  // namespace ondrakite
