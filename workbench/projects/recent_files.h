#pragma once
// The four most recently opened project files, kept in the settings file's
// [Recent Files] section as RecentFile1 (the most recent) to RecentFile4.
#include <QString>
#include <QStringList>

namespace ondrakite {

inline constexpr int recent_file_slots = 4;

// The key of a slot (1 to 4): "RecentFile1" ...
QString recent_file_key(int slot);

// Moves the list down one slot and puts `path` at its head. Paths are stored in the file
// system's bytes, kept as given (blanks at their ends too) and compared exactly (on Linux two
// spellings are two files); an entry equal to `path` is not copied down, so its slot keeps
// "Not Used". A path the settings file cannot hold (a line feed) leaves the list as it was.
// Entries are read whole, however long.
void add_recent_file(const QString& settings_path, const QString& path);

// The filled slots in slot order, without gaps: what the recent-files menu shows.
QStringList recent_files_menu_entries(const QString& settings_path);

}  // namespace ondrakite
