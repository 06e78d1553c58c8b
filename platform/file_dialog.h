#pragma once
// Open and save dialogs with common dialog filter strings and flags.
#include "platform/dialog_provider.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace ondrakite {

namespace ofn {
inline constexpr int read_only = 0x1;
inline constexpr int overwrite_prompt = 0x2;
inline constexpr int hide_read_only = 0x4;
inline constexpr int no_change_dir = 0x8;
inline constexpr int path_must_exist = 0x800;
inline constexpr int file_must_exist = 0x1000;
}  // namespace ofn

// "Desc(*.x)|*.x|All files|*.*" as Qt name filters ("Desc(*.x)", "All files (*.*)");
// patterns separated by ";" become blank-separated.
QStringList qt_name_filters(const QString& filter);

// The extension of the filter pair at the 1-based index when that pair names exactly one
// "*.ext" pattern ("prj" for "Project(*.prj)|*.prj"); empty otherwise.
QString single_filter_extension(const QString& filter, int filter_index);

// A saved name without an extension gets the chosen filter's single one, so that the file
// is found again through that filter ("lesson1" is saved as "lesson1.prj").
QString with_filter_extension(const QString& path, const QString& filter, int filter_index);

// The chosen full path, std::nullopt on cancel. A save dialog's name gets the filter's
// extension as `with_filter_extension` gives it.
std::optional<QString> show_file_dialog(const FileDialogRequest& request);
std::optional<QString> show_open_dialog(const QString& title, const QString& filter, int flags = 0,
                                        const QString& initial_name = {});
std::optional<QString> show_save_dialog(const QString& title, const QString& filter, int flags = 0,
                                        const QString& initial_name = {});

}  // namespace ondrakite
