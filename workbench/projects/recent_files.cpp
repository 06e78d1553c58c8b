#include "workbench/projects/recent_files.h"

#include "platform/profile.h"
#include "workbench/settings/settings_file.h"

namespace ondrakite {

namespace {
const QString recent_section = QStringLiteral("Recent Files");

// A slot's value as the file holds it: a path in the file system's bytes, or "Not Used".
QString read_slot(const ProfileSnapshot& settings, int slot) {
    return settings.get_string(recent_section, recent_file_key(slot), not_used_text, whole_value_buffer);
}

void write_slot(const QString& settings_path, int slot, const QString& value) {
    // A failed write leaves the list as it was on disk; nobody is told.
    write_private_profile_string(recent_section, recent_file_key(slot), value, settings_path);
}
}  // namespace

QString recent_file_key(int slot) { return QStringLiteral("RecentFile%1").arg(slot); }

void add_recent_file(const QString& settings_path, const QString& path) {
    // Each pass reads slot i before it writes i + 1 and i, so the file as it stood before the
    // first write answers every read.
    // The values are moved as the file holds them, so a name that is no name in the file
    // system's encoding keeps its bytes. The reader has taken the blanks around a value off;
    // blanks it kept were quoted, and belong to the path.
    const QString added = profile_value_of_file_name(path);
    // A name no line can hold is not entered: the list is not moved down for it.
    if (!profile_value_bytes(added))
        return;
    const ProfileSnapshot settings = ProfileSnapshot::read(settings_path);
    for (int slot = recent_file_slots - 1; slot >= 1; --slot) {
        const QString value = read_slot(settings, slot);
        if (value.isEmpty())
            continue;  // present but empty: nothing to move
        if (value != added)
            write_slot(settings_path, slot + 1, value);
        write_slot(settings_path, slot, not_used_text);
    }
    write_slot(settings_path, 1, added);
}

QStringList recent_files_menu_entries(const QString& settings_path) {
    QStringList entries;
    const ProfileSnapshot settings = ProfileSnapshot::read(settings_path);
    for (int slot = 1; slot <= recent_file_slots; ++slot) {
        const QString value = read_slot(settings, slot);
        if (!value.isEmpty() && !value.startsWith(not_used_text))
            entries << file_name_of_profile_value(value);
    }
    return entries;
}

}  // namespace ondrakite
