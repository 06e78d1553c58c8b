#pragma once
// INI files with the semantics of the Windows private-profile functions: one key read or
// written at a time, section and key names matched without regard to case, the caller's
// default for a missing file, section or key, and writes that leave every other line of
// the file as it was. The file's own name is matched without regard to case in its folder.
#include <QString>

namespace ondrakite {

// The value of `key` in `section`, blanks around it and one pair of enclosing quotes
// removed, or `default_value` with its trailing blanks removed; either way cut to
// buffer_size - 1 characters (nothing for a buffer_size below 1). The length of the
// result is the count the Windows function returns.
QString get_private_profile_string(const QString& section, const QString& key,
                                   const QString& default_value, int buffer_size,
                                   const QString& file);

// The leading decimal number of the value (blanks in front skipped, sign allowed), 0 for
// a value that does not start with one, `default_value` when the key is missing or empty.
int get_private_profile_int(const QString& section, const QString& key, int default_value,
                            const QString& file);

// Sets `key` in `section` to `value`, creating the file, the section (appended at the end)
// or the key (after the section's last key) when missing. Other lines keep their bytes.
// New lines end like the file's first line (CR LF in a new file). False when the file
// cannot be written, or when a name or the value would break the file's lines (a line
// break anywhere, "=" in the key, "]" in the section).
bool write_private_profile_string(const QString& section, const QString& key,
                                  const QString& value, const QString& file);

}  // namespace ondrakite
