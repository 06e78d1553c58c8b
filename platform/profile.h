#pragma once
// INI files with the semantics of the Windows private-profile functions: one key read or
// written at a time, section and key names matched without regard to case, the caller's
// default for a missing file, section or key, and writes that leave every other line of
// the file as it was. The file's own name is matched without regard to case in its folder.
// The files are 8-bit text: each byte is one character (Latin-1), read and written as it is.
// Blanks are the ASCII white space (space, tab, and the line and page controls).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace ondrakite {

// A profile file read and parsed once, for a series of lookups (a project's windows, the
// narration texts of one step): each answers as the function of the same name below would
// for the file as it stood when read. A missing file, or one that is not a regular file (a
// FIFO would block the open), reads as an empty one.
class ProfileSnapshot {
public:
    ProfileSnapshot() = default;
    static ProfileSnapshot read(const QString& file);
    static ProfileSnapshot parse(const QByteArray& bytes);

    QString get_string(const QString& section, const QString& key, const QString& default_value,
                       int buffer_size) const;
    int get_int(const QString& section, const QString& key, int default_value) const;
    // The sections a lookup can find, in file order, spelled as the file spells them.
    QStringList section_names() const;

private:
    struct Section {
        QString name;
        QHash<QString, QString> values;  // by case-folded key; the first line of a key counts
    };
    std::optional<QString> value(const QString& section, const QString& key) const;

    std::vector<Section> sections_;
    QHash<QString, std::size_t> section_index_;  // by case-folded name; the first section counts
};

// The buffer of every read of a name or path the program writes: no value fills it, so
// they read back whole (paths run to 4,096 bytes, and a cut one names another file).
inline constexpr int whole_value_buffer = std::numeric_limits<int>::max();

// The value of `key` in `section`, blanks around it and one pair of enclosing quotes
// removed, or `default_value` with its trailing blanks removed; either way cut to
// buffer_size - 1 characters (nothing for a buffer_size below 1). The length of the
// result is the count the Windows function returns.
QString get_private_profile_string(const QString& section, const QString& key,
                                   const QString& default_value, int buffer_size,
                                   const QString& file);

// The leading whole number of the value as a 32-bit integer wraps: an optional sign and the
// digits, of which the low 32 bits count, the sign taken first (42949672961 gives 1,
// 4294967295 gives -1, -2147483649 gives 2147483647); 0 for a value that does not start
// with a digit or a sign and digits; `default_value` when the key is missing or empty.
// The rule is common's `leading_number_wrapped`.
int get_private_profile_int(const QString& section, const QString& key, int default_value,
                            const QString& file);

// The text after "=" that gives `value` back to a reader: the value as it stands, or in a
// pair of double quotes when the reader would otherwise take blanks or a pair of quotes
// off it (' "q" ' is written " "q" "). std::nullopt for a value no line can hold: a line
// feed, or a character beyond 8 bits.
std::optional<QByteArray> profile_value_bytes(const QString& value);

// File names and paths in these files are the bytes that QFile::encodeName gives (UTF-8),
// each byte one character of the 8-bit text; an ASCII name keeps the bytes it always had.
// A name reaches us already decoded (from a dialog, a folder listing, a file): one whose
// bytes are no UTF-8 (... FF FE ...) has become U+FFFD characters by then and is stored as
// their bytes (EF BF BD each), not as its own. The value that stores `name`:
QString profile_value_of_file_name(const QString& name);
// The file name a value of the 8-bit text holds: its characters taken as bytes and decoded as
// the file system decodes names (QFile::decodeName). Bytes that are no name in the file
// system's encoding decode as that decoding gives them.
QString file_name_of_profile_value(const QString& value);

// Sets `key` in `section` to `value`, creating the file, the section (appended at the end)
// or the key (after the section's last key) when missing. Other lines keep their bytes.
// New lines end like the file's first line (CR LF in a new file). False when the file
// cannot be written, when the path names something other than a regular file, when a name
// or the value would break the file's lines (a line break in a name, a line feed in the
// value, "=" in the key, "]" in the section), when a name could not be found again (blanks
// around it, which a reader trims, an empty key, a key beginning with "[" or ";", which
// reads as a section or a comment), or when a name or the value holds a character beyond
// 8 bits. The value is written as `profile_value_bytes` gives it, so a successful write
// reads back as written.
bool write_private_profile_string(const QString& section, const QString& key,
                                  const QString& value, const QString& file);

}  // namespace ondrakite
