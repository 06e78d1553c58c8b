#include "platform/profile.h"

#include "common/text_numbers.h"
#include "platform/file_names.h"
#include "platform/whole_file.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace ondrakite {

namespace {

// One line of the file: its text without the line end, and where the next line starts.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

enum class LineKind { other, section, key };

struct ParsedLine {
    LineKind kind = LineKind::other;
    QString name;   // section or key name, trimmed
    QString value;  // key value, trimmed
    qsizetype equals = -1;  // byte offset of "=" in a key line
};

std::vector<Line> split_lines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', begin);
        Line line;
        line.begin = begin;
        if (newline < 0) {
            line.end = line.next = bytes.size();
        } else {
            line.end = (newline > begin && bytes[newline - 1] == '\r') ? newline - 1 : newline;
            line.next = newline + 1;
        }
        lines.push_back(line);
        begin = line.next;
    }
    return lines;
}

// The blanks a reader trims from names and values: the ASCII white space. The 8-bit
// characters (the no-break blank $A0 among them) are text like any other.
bool is_blank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

QString trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

// The files are 8-bit text: one character per byte, both ways.
QString text_of(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

bool fits_eight_bits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

ParsedLine parse_line(const QByteArray& bytes, const Line& line) {
    const QByteArray raw = bytes.mid(line.begin, line.end - line.begin);
    const QString text = trimmed(text_of(raw));
    ParsedLine parsed;
    if (text.startsWith(u'[')) {
        parsed.kind = LineKind::section;
        const qsizetype close = text.indexOf(u']');
        parsed.name = trimmed(close < 0 ? text.mid(1) : text.mid(1, close - 1));
    } else if (!text.startsWith(u';')) {
        const qsizetype equals = raw.indexOf('=');
        if (equals >= 0) {
            parsed.kind = LineKind::key;
            parsed.name = trimmed(text_of(raw.left(equals)));
            parsed.value = trimmed(text_of(raw.mid(equals + 1)));
            parsed.equals = line.begin + equals;
        }
    }
    return parsed;
}

// Names match without regard to case; lookups and the writer fold them alike.
QString folded(const QString& name) { return name.toCaseFolded(); }

bool same_name(const QString& a, const QString& b) { return folded(a) == folded(b); }

// Where a section and a key stand in the file.
struct Location {
    std::optional<std::size_t> section;   // index of the header line
    std::size_t last_key_or_header = 0;   // the line a new key goes after
    std::optional<std::size_t> key;       // index of the key line
    ParsedLine key_line;
};

Location locate(const QByteArray& bytes, const std::vector<Line>& lines, const QString& section,
                const QString& key) {
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parse_line(bytes, lines[i]);
        if (parsed.kind == LineKind::section) {
            if (where.section)
                break;  // the end of our section; later sections of the same name are not read
            if (same_name(parsed.name, section)) {
                where.section = i;
                where.last_key_or_header = i;
            }
        } else if (where.section && parsed.kind == LineKind::key) {
            where.last_key_or_header = i;
            if (!where.key && same_name(parsed.name, key)) {
                where.key = i;
                where.key_line = parsed;
            }
        }
    }
    return where;
}

// Only a regular file is opened: a FIFO would block the open until a writer came.
bool names_other_than_regular_file(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

std::optional<QByteArray> read_file(const QString& path) {
    if (names_other_than_regular_file(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The one unquoting rule, which the writer mirrors: a pair of like quotes around the value
// is taken off once.
QString without_quotes(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QByteArray line_end_of(const QByteArray& bytes) {
    const qsizetype newline = bytes.indexOf('\n');
    if (newline > 0 && bytes[newline - 1] != '\r')
        return "\n";
    return "\r\n";
}

bool breaks_lines(const QString& text) { return text.contains(u'\n') || text.contains(u'\r'); }

// A name the parser would not give back as written: a reader trims the blanks around it,
// and a key line beginning with "[" or ";" reads as a section or a comment.
bool unsafe_name(const QString& section, const QString& key) {
    return breaks_lines(section) || breaks_lines(key) || key.contains(u'=') || section.contains(u']') ||
           key.isEmpty() || section != trimmed(section) || key != trimmed(key) || key.startsWith(u'[') ||
           key.startsWith(u';') || !fits_eight_bits(section) || !fits_eight_bits(key);
}

}  // namespace

ProfileSnapshot ProfileSnapshot::read(const QString& file) {
    const std::optional<QByteArray> bytes = read_file(resolve_path_no_case(file));
    return bytes ? parse(*bytes) : ProfileSnapshot();
}

ProfileSnapshot ProfileSnapshot::parse(const QByteArray& bytes) {
    ProfileSnapshot snapshot;
    Section* current = nullptr;  // lines before the first section, or in a repeated one, hold no key
    for (const Line& line : split_lines(bytes)) {
        const ParsedLine parsed = parse_line(bytes, line);
        if (parsed.kind == LineKind::section) {
            current = nullptr;
            const QString name = folded(parsed.name);
            if (snapshot.section_index_.contains(name))
                continue;  // later sections of the same name are not read
            snapshot.section_index_.insert(name, snapshot.sections_.size());
            snapshot.sections_.push_back({parsed.name, {}});
            current = &snapshot.sections_.back();
        } else if (current && parsed.kind == LineKind::key) {
            const QString name = folded(parsed.name);
            if (!current->values.contains(name))
                current->values.insert(name, without_quotes(parsed.value));
        }
    }
    return snapshot;
}

std::optional<QString> ProfileSnapshot::value(const QString& section, const QString& key) const {
    const auto found = section_index_.constFind(folded(section));
    if (found == section_index_.constEnd())
        return std::nullopt;
    const QHash<QString, QString>& values = sections_[*found].values;
    const auto entry = values.constFind(folded(key));
    if (entry == values.constEnd())
        return std::nullopt;
    return *entry;
}

QString ProfileSnapshot::get_string(const QString& section, const QString& key, const QString& default_value,
                                    int buffer_size) const {
    if (buffer_size < 1)
        return {};
    QString value;
    if (const std::optional<QString> found = this->value(section, key)) {
        value = *found;
    } else {
        value = default_value;
        while (!value.isEmpty() && value.back() == u' ')
            value.chop(1);
    }
    value.truncate(buffer_size - 1);
    return value;
}

int ProfileSnapshot::get_int(const QString& section, const QString& key, int default_value) const {
    const std::optional<QString> value = this->value(section, key);
    if (!value || value->isEmpty())
        return default_value;
    const QByteArray bytes = value->toLatin1();
    return leading_number_wrapped(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QStringList ProfileSnapshot::section_names() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(sections_.size()));
    for (const Section& section : sections_)
        names << section.name;
    return names;
}

std::optional<QByteArray> profile_value_bytes(const QString& value) {
    // Only a line feed ends a line for the reader: a carriage return inside a value is read
    // back as it stands, and at either end the quotes keep it.
    if (value.contains(u'\n') || !fits_eight_bits(value))
        return std::nullopt;
    const QByteArray bytes = value.toLatin1();
    if (trimmed(value) != value || without_quotes(value) != value)
        return '"' + bytes + '"';
    return bytes;
}

QString profile_value_of_file_name(const QString& name) { return QString::fromLatin1(QFile::encodeName(name)); }

QString file_name_of_profile_value(const QString& value) { return QFile::decodeName(value.toLatin1()); }

QString get_private_profile_string(const QString& section, const QString& key,
                                   const QString& default_value, int buffer_size,
                                   const QString& file) {
    return ProfileSnapshot::read(file).get_string(section, key, default_value, buffer_size);
}

int get_private_profile_int(const QString& section, const QString& key, int default_value,
                            const QString& file) {
    return ProfileSnapshot::read(file).get_int(section, key, default_value);
}

bool write_private_profile_string(const QString& section, const QString& key,
                                  const QString& value, const QString& file) {
    const std::optional<QByteArray> value_bytes = profile_value_bytes(value);
    if (unsafe_name(section, key) || !value_bytes)
        return false;
    const QString path = resolve_path_no_case(file);
    if (names_other_than_regular_file(path))
        return false;
    QByteArray bytes;
    if (QFile::exists(path)) {
        const std::optional<QByteArray> existing = read_file(path);
        if (!existing)
            return false;
        bytes = *existing;
    }
    const QByteArray original = bytes;
    const QByteArray eol = line_end_of(bytes);
    const std::vector<Line> lines = split_lines(bytes);
    const Location where = locate(bytes, lines, section, key);
    const QByteArray entry = key.toLatin1() + '=' + *value_bytes;

    if (where.key) {
        const Line& line = lines[*where.key];
        // Keep the key as the file spells it; only what follows "=" changes.
        bytes.replace(where.key_line.equals + 1, line.end - where.key_line.equals - 1, *value_bytes);
    } else if (where.section) {
        const Line& after = lines[where.last_key_or_header];
        QByteArray insert = entry + eol;
        if (after.next == after.end)
            insert.prepend(eol);  // the last line of the file had no line end
        bytes.insert(after.next, insert);
    } else {
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += eol;
        bytes += '[' + section.toLatin1() + ']' + eol + entry + eol;
    }

    if (bytes == original && QFile::exists(path))
        return true;
    return write_file_whole(path, bytes);
}

}  // namespace ondrakite
