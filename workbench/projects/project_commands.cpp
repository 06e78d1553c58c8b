/*
 * Opens, creates, saves and closes the single project that current_project in the shared
 * WorkbenchState describes. There is_open holds -1 for an open project and 0 for none, and the
 * path beside it decides which file a plain save writes. An opening deals with the old project,
 * sets the path and ends in take_into_use, which reads the file and brings back its character ROM
 * and windows. Saves collect the entries to keep and go through write_project_to, which builds the
 * whole text before it writes and reports a failure.
 */
#include "workbench/projects/project_commands.h"

#include "common/file_paths.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/save_question.h"
#include "platform/wait_cursor.h"
#include "platform/whole_file.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/projects/project_windows.h"
#include "workbench/projects/recent_files.h"
#include "workbench/settings/settings_file.h"

#include <QFileInfo>
#include <QMainWindow>

namespace ondrakite {

namespace {

const QString project_filter = QStringLiteral("Project file(*.prj)|*.prj");
const QString open_project_title = QStringLiteral("Open Project");
const QString save_project_title = QStringLiteral("Save Project");

bool exists(const QString& path) { return file_exists(path.toStdString()) == -1; }

}  // namespace

// The state, the main window and the registry are kept by reference and must outlive this object.
// The callback may be empty.
ProjectCommands::ProjectCommands(WorkbenchState& state, QMainWindow& main_window, WindowRegistry& registry,
                                 std::function<void()> refresh_recent_files_menu)
    : state_(state),
      main_window_(main_window),
      registry_(registry),
      refresh_recent_files_menu_(std::move(refresh_recent_files_menu)) {}

QMdiArea& ProjectCommands::mdi_area() const { return registry_.area(); }

QString ProjectCommands::default_project_path() const { return state_.folders.project_folder + "/default.prj"; }

void ProjectCommands::take_into_use(bool at_startup) {
    // One read serves both steps below, so the ROM name and the window plan come from the same
    // state of the file.
    const ProjectContents contents = read_project_contents(state_.current_project.path);
    take_char_rom_name(contents.tail);
    restore_windows_of(contents.plan);
    // Start-up's default project stays out of the recent files; a project the user picked is
    // entered, and the menu is refreshed after that.
    if (!at_startup) {
        add_recent_file(settings_file_path(state_.folders.config_folder), state_.current_project.path);
        if (refresh_recent_files_menu_) refresh_recent_files_menu_();
    }
    state_.current_project.is_open = -1;
}

// Only the record changes here; no window is touched. Theatre::kept leaves theatre_folder alone
// even when it was copied from the lab name cleared below.
void ProjectCommands::forget_project(const QString& path_text, Theatre theatre) {
    state_.current_project.path = path_text;
    state_.current_project.is_open = 0;
    // A closed project's lab goes with it: the viewer is not started for it any more.
    state_.current_project.multimedia_lab.clear();
    if (theatre == Theatre::not_used) state_.theatre_folder = not_used_text;
}

void ProjectCommands::close_windows_and_forget(const QString& path_text, Theatre theatre) {
    close_project_windows(mdi_area());
    forget_project(path_text, theatre);
}

std::optional<QString> ProjectCommands::choose_project(FileDialogKind kind, const QString& title) const {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = project_filter;
    request.flags = ofn::hide_read_only;
    request.initial_name = " ";
    return show_file_dialog(request);
}

void ProjectCommands::open_project(int16_t flag) {
    ProjectRecord& project = state_.current_project;
    if (flag == -1) {
        project.path = default_project_path();
        if (exists(project.path)) {
            take_into_use(true);
        } else {
            message_box("I tried to load the 'default.prj' file It appears to be missing. You may need to reload "
                        "your software",
                        mb::critical, open_project_title);
            // The path still names the missing default file, but is_open 0 makes save_project
            // refuse to write there.
            project.is_open = 0;
        }
        return;
    }
    if (project.is_open == -1 && project.path.contains("default.prj")) {
        // The default project is left without a question; its windows make way for the
        // chosen project's once one is chosen.
        const std::optional<QString> chosen = choose_project(FileDialogKind::open, " Open Project");
        if (!chosen) return;
        close_windows_and_forget(QString(), Theatre::not_used);
        project.path = *chosen;
        take_into_use(false);
        return;
    }
    if (project.is_open == -1) {
        if (!ask_to_save_before_opening(Theatre::not_used)) return;
    } else {
        // Nothing is open, so there is nothing to save or close; only a leftover path is dropped.
        project.path.clear();
    }
    const std::optional<QString> chosen = choose_project(FileDialogKind::open, " Open Project");
    // An old project has been closed by now, so a cancel here ends with none open, unlike the
    // cancel in the default project's branch.
    if (!chosen) return;
    project.path = *chosen;
    take_into_use(false);
}

bool ProjectCommands::ask_to_save_before_opening(Theatre theatre) {
    if (!ask_to_save_first(
            "I am just about to open a new project File. Do you wish to save the currently open project?",
            mb::yes_no_cancel | mb::question | mb::default_button2, open_project_title,
            [this] { return prompted_save(); }))
        return false;
    // The closing has to follow the save: it wipes the path that write_project uses and unloads
    // the windows that a save lists.
    close_windows_and_forget(QString(), theatre);
    return true;
}

void ProjectCommands::open_recent_file(const QString& file) {
    // Checked before the save question, so an item whose file has gone does not cost the user the
    // open project.
    if (!exists(file)) {
        message_box("I am unable to find the project file " + file +
                        " It may have been moved or deleted. The open project is left as it is.",
                    mb::exclamation, open_project_title);
        return;
    }
    if (state_.current_project.is_open == -1 && !ask_to_save_before_opening(Theatre::kept)) return;
    // The path changes only after the question above. prompted_save writes to
    // current_project.path, so an earlier change would send the old project's text into the newly
    // chosen file.
    state_.current_project.path = file;
    take_into_use(false);
}

void ProjectCommands::close_project() {
    const int answer = message_box("I am just about to close the current project Do you want to continue?",
                                   mb::yes_no | mb::critical | mb::default_button2, QString("Close Project"));
    if (answer != id_yes) return;
    // The project is forgotten before its windows go, so a failure while they unload still
    // leaves no project open.
    forget_project(" ", Theatre::not_used);
    close_project_windows(mdi_area());
}

void ProjectCommands::new_project() {
    ProjectRecord& project = state_.current_project;
    if (project.is_open == -1) {
        const int style = mb::yes_no | mb::critical | mb::default_button2;
        const int answer = message_box(
            "I am just about to create a new project File Do you wish to save the currently open project?", style,
            QString("New Project"));
        if (answer == id_yes) {
            // The default project gets a second question. No to it skips the save but still goes
            // on to close the project and create the new one.
            const bool is_default = project.path == default_project_path();
            const bool save =
                !is_default ||
                message_box("You have just asked to save the current project However the current project is also "
                            "the MASTER DEFAULT project Do you still want to save the open project?",
                            style, open_project_title) == id_yes;
            if (save && !write_project(ProjectWriter::new_project, kept_entries())) return;
        }
        // From here on no project is open, and cancelling the dialog below or refusing the
        // replacement does not bring the old one back.
        close_windows_and_forget(no_project_open_text, Theatre::kept);
    }
    // A save dialog: it names a file to be made, and a name typed without ".prj" gets it.
    // Replacing an existing file is asked below, so the dialog itself does not ask.
    const std::optional<QString> chosen = choose_project(FileDialogKind::save, " Create a New Project");
    if (!chosen) return;
    if (QFileInfo::exists(*chosen) &&
        message_box("The project file " + *chosen + " already exists. Do you want to replace it with a new, empty "
                    "project?",
                    mb::yes_no | mb::exclamation | mb::default_button2, QString("New Project")) != id_yes)
        return;
    if (!write_file_whole(*chosen, new_project_file_text(state_.program_version))) {
        message_box("I was unable to create the project file " + *chosen, mb::critical, QString("New Project"));
        return;
    }
    // take_into_use is not called: the file just written holds only its heading lines, with no
    // window, ROM or lab to restore. So this command adds no recent file, and the character ROM in
    // use stays as it was.
    project.path = *chosen;
    project.is_open = -1;
}

void ProjectCommands::save_project() {
    const ProjectRecord& project = state_.current_project;
    if (project.is_open == 0) {
        message_box("You do not currently have a project definedYou will need to define a new project or open an "
                    "existing one before you can save it",
                    mb::ok_cancel | mb::critical, save_project_title);
        return;
    }
    if (project.path == default_project_path() &&
        message_box("You have just asked to save the current project However the current project is also the "
                    "MASTER DEFAULT project.  Do you still want to save the open project?",
                    mb::yes_no | mb::critical | mb::default_button2, save_project_title) != id_yes)
        return;
    const ScreenWaitCursor hourglass;
    // The tail is read before the write replaces the file, which carries the Multimedia entry
    // over. The ROM entry is then set to the ROM in use now, which may differ from the one the
    // file named.
    ProjectTail tail = kept_entries();
    tail.char_rom = profile_value_of_file_name(state_.current_char_rom_path);
    write_project(ProjectWriter::save, tail);
}

void ProjectCommands::save_project_as() {
    FileDialogRequest request;
    request.kind = FileDialogKind::save;
    request.title = " Save Project As";
    request.filter = project_filter;
    request.flags = ofn::overwrite_prompt | ofn::hide_read_only | ofn::path_must_exist;
    request.initial_name = " ";
    const std::optional<QString> chosen = show_file_dialog(request);
    if (!chosen) return;
    // A name the save refuses leaves the project where it was.
    if (chosen->size() < 3) return;
    ProjectTail tail = kept_entries();
    tail.char_rom = profile_value_of_file_name(state_.current_char_rom_path);
    // The project moves to the new path only after a successful write; otherwise later saves still
    // go to the old file.
    if (write_project_to(*chosen, ProjectWriter::save, tail)) state_.current_project.path = *chosen;
}

bool ProjectCommands::prompted_save() { return write_project(ProjectWriter::prompted_save, kept_entries()); }

ProjectTail ProjectCommands::kept_entries() const {
    // Without an open project the path may be blank or left over, so an empty tail is returned and
    // no file is read.
    if (state_.current_project.is_open != -1) return {};
    return read_project_tail(state_.current_project.path);
}

bool ProjectCommands::write_project(ProjectWriter writer, const ProjectTail& tail) {
    return write_project_to(state_.current_project.path, writer, tail);
}

bool ProjectCommands::write_project_to(const QString& path, ProjectWriter writer, const ProjectTail& tail) {
    const std::optional<QByteArray> text =
        project_file_text(writer, loaded_project_windows(main_window_, mdi_area()), tail, state_.program_version);
    // text has no value when some entry cannot be written as a profile line. The write is then
    // skipped, and the user gets the same message as for a failed write.
    if (text && write_file_whole(path, *text)) return true;
    message_box("I was unable to save the project file " + path + " The file was left as it was before the save.",
                mb::critical, save_project_title);
    return false;
}

void ProjectCommands::restore_project_windows() { restore_windows_of(read_restore_plan(state_.current_project.path)); }

void ProjectCommands::restore_windows_of(const RestorePlan& plan) {
    // A file without a Lab entry changes neither field, so theatre_folder keeps what the closing
    // left in it, such as not_used_text after Open Project.
    if (!plan.multimedia_lab.isEmpty()) {
        state_.current_project.multimedia_lab = file_name_of_profile_value(plan.multimedia_lab);
        state_.theatre_folder = state_.current_project.multimedia_lab;
    }
    restore_windows(plan, registry_, state_.machine);
}

void ProjectCommands::get_char_rom_name() { take_char_rom_name(read_project_tail(state_.current_project.path)); }

void ProjectCommands::take_char_rom_name(const ProjectTail& tail) {
    // No entry selects the default silently, an entry whose file exists is used, and one whose
    // file is missing gives a message and then the default. Each route sets the path, so the
    // previous project's ROM cannot linger.
    if (!tail.char_rom) {
        state_.current_char_rom_path = state_.default_char_rom_path;
    } else if (const QString named = file_name_of_profile_value(*tail.char_rom); exists(named)) {
        state_.current_char_rom_path = named;
    } else {
        message_box("I am unable to find the character ROM that is referenced in your project.I will use the system "
                    "default",
                    mb::ok_only, QString("Init Character ROM"));
        state_.current_char_rom_path = state_.default_char_rom_path;
    }
}

}  // namespace ondrakite
