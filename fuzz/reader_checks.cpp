/*
 * Feeds arbitrary bytes to the readers of the program's file formats and answers an empty string
 * when every rule held, or a sentence naming the first one broken. The image checks share a
 * pattern: the target starts as a recognisable sentinel, a refused input must leave it untouched,
 * and a loaded one must have a consistent size. Where the format has a writer, the result is also
 * written out and must read back equal. The profile and project checks work on a scratch file,
 * because their readers take a path, and the assembler check also follows its output into a memory
 * image. A table at the end pairs each check with a name.
 */
#include "fuzz/reader_checks.h"

#include "assembler_editor/asm/output_files.h"
#include "common/assembler_errors.h"
#include "common/eprom_file.h"
#include "common/image_lines.h"
#include "common/jedec_file.h"
#include "common/memory_image_file.h"
#include "common/whole_rom_file.h"
#include "platform/profile.h"
#include "workbench/projects/project_file.h"
#include "workbench/projects/recent_files.h"
#include "workbench/settings/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace ondrakite::fuzz {

namespace {

// Both ends of the table count as inside.
bool in_table(int32_t address) { return address >= image_lowest_address && address <= image_highest_address; }

// What is wrong with a stretch a reader loaded: it must lie inside the cell table and hold
// one value per address read (none when end < start).
std::string stretch_fault(const std::string& kind, int32_t start, int32_t end, std::size_t values,
                          ImageValueRange range) {
    // Tested before the count, so that a stretch beyond the table is reported as such and not as a
    // wrong number of values.
    if (!in_table(start) || !in_table(end)) return kind + " outside the cell table was loaded";
    // From 5 to 7 there are three values when the end address is included and two when it is not.
    // The subtraction is done in 64 bits, so it cannot overflow.
    const int64_t count = int64_t{end} - start + (range == ImageValueRange::through_end ? 1 : 0);
    // A reversed stretch such as 7 to 5 gives -1, which is raised to 0 before the cast; as an
    // unsigned size it would turn into a huge count.
    if (values != static_cast<std::size_t>(std::max<int64_t>(count, 0))) return kind + " loaded the wrong count of values";
    return {};
}

// A file of this process for the readers that take a path.
class ScratchFile {
public:
    // The process id keeps fuzzers running side by side apart. Two objects with the same extension
    // in one process would share a path, so a check creates one and lends it to its helpers by
    // reference.
    explicit ScratchFile(const char* extension)
        : path_((std::filesystem::temp_directory_path() /
                 ("ondrakite_fuzz_" + std::to_string(::getpid()) + extension))
                    .string()) {}
    ~ScratchFile() {
        // The overload taking an error code does not throw on failure, which suits a destructor,
        // and the file may never have been written.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // A copy would remove the file in its destructor while the other object still uses the path.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the whole content. The stream is a temporary that closes at the end of its
    // statement, so the bytes are out before the path is returned. Binary mode keeps line ends as
    // they are.
    const std::string& write(std::string_view bytes) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        return path_;
    }
    // A file that does not exist reads as an empty string, so it cannot be told from an empty file
    // here.
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    QString qpath() const { return QString::fromStdString(path_); }

private:
    std::string path_;
};

// The writer refuses exactly the images whose header, tag or comment holds a line break,
// and one put into any of them.
std::string text_line_fault(const MemoryImageFile& image) {
    // All three texts have to fit on a line; a single one that does not must make the writer
    // refuse the whole image.
    const bool on_their_lines = fits_one_line(image.header) && fits_one_line(image.tag) && fits_one_line(image.comment);
    if (format_memory_image(image).has_value() != on_their_lines)
        return "the memory image writer took a text line with a line break, or refused one without";
    // Tries each of the three text fields with each of three line breaks. The first break carries
    // a line that looks like the format's own data marker, which a reader could take for the start
    // of the values.
    for (std::string MemoryImageFile::*line : {&MemoryImageFile::header, &MemoryImageFile::tag, &MemoryImageFile::comment}) {
        for (const char* line_break : {"\r\nSTART OF DATA", "\n", "\r"}) {
            // A fresh copy each time, so a break added to one field does not carry over to the
            // next trial.
            MemoryImageFile broken = image;
            broken.*line += line_break;
            if (format_memory_image(broken)) return "the memory image writer took a text line with a line break";
        }
    }
    return {};
}

}  // namespace

std::string check_memory_image(std::string_view input) {
    // Every field differs from a default-made image, so a reader that resets or half fills its
    // target before refusing is noticed.
    const MemoryImageFile sentinel{"sentinel", 1, 2, "tag", "comment", {7, 8}};
    for (const ImageValueRange range : {ImageValueRange::through_end, ImageValueRange::before_end}) {
        // Each range gets its own stream and its own sentinel, since the first reading uses up the
        // one and may overwrite the other.
        std::istringstream in{std::string(input)};
        MemoryImageFile image = sentinel;
        if (read_memory_image(in, image, range) != ImageFileStatus::loaded) {
            if (image != sentinel) return "a refused memory image changed the caller's image";
            continue;
        }
        const std::string fault =
            stretch_fault("a memory image", image.start_address, image.end_address, image.values.size(), range);
        if (!fault.empty()) return fault;
        // Only the reading that includes the end address goes on to the round trip; the same
        // values under the other meaning of the end would not match what is written and read
        // below.
        if (range == ImageValueRange::before_end) continue;
        if (const std::string refusal = text_line_fault(image); !refusal.empty()) return refusal;
        const std::optional<std::string> written = format_memory_image(image);
        if (!written) continue;  // a text line holds a CR, which the reader keeps inside a line
        std::istringstream again(*written);
        // Starts from a default image instead of the loaded one, so a field the reader leaves out
        // shows as a difference.
        MemoryImageFile back;
        if (read_memory_image(again, back) != ImageFileStatus::loaded || back != image)
            return "a loaded memory image does not read back as written";
    }
    return {};
}

std::string check_eprom(std::string_view input) {
    const EpromFile sentinel{"sentinel", 1, 2, {7, 8}};
    std::istringstream in{std::string(input)};
    EpromFile eprom = sentinel;
    // A refusal ends the check: all that is asked of it is that the target still equals the
    // sentinel.
    if (read_eprom(in, eprom) != ImageFileStatus::loaded)
        return eprom == sentinel ? std::string() : "a refused EPROM file changed the caller's image";
    const std::string fault = stretch_fault("an EPROM file", eprom.start_address, eprom.end_address,
                                            eprom.values.size(), ImageValueRange::through_end);
    if (!fault.empty()) return fault;
    const std::optional<std::string> written = format_eprom_file(eprom);
    if (written.has_value() != fits_one_line(eprom.header))
        return "the EPROM writer took a header with a line break, or refused one without";
    // Tested before the early return below, so it also covers a loaded header that already holds a
    // carriage return.
    EpromFile broken = eprom;
    broken.header += "\r\nSTART OF DATA";
    if (format_eprom_file(broken)) return "the EPROM writer took a header with a line break";
    // A header that cannot be written gives no text to read back; the agreement of writer and
    // fits_one_line has been checked above.
    if (!written) return {};
    std::istringstream again(*written);
    EpromFile back;
    if (read_eprom(again, back) != ImageFileStatus::loaded || back != eprom)
        return "a loaded EPROM file does not read back as written";
    return {};
}

// This format yields a bare list of values with no addresses, so a fixed count takes the place of
// the stretch test, and there is no round trip.
std::string check_whole_rom(std::string_view input) {
    const std::vector<int32_t> sentinel{7, 8};
    std::istringstream in{std::string(input)};
    std::vector<int32_t> values = sentinel;
    if (read_whole_rom(in, values) != ImageFileStatus::loaded)
        return values == sentinel ? std::string() : "a refused whole-ROM image changed the caller's values";
    if (values.size() != std::size_t(whole_rom_value_count)) return "a whole-ROM image loaded the wrong count of values";
    return {};
}

std::string check_glyph_file(std::string_view input) {
    GlyphTable sentinel;
    // Fills every cell with -7, so a single overwritten cell makes the tables differ.
    for (auto& glyph : sentinel) glyph.fill(-7);

    // The lenient reader only tells whether it found the header and may leave a partly filled
    // table; the strict one loads all or nothing. Without a header even the lenient one must not
    // touch the table.
    GlyphTable lenient = sentinel;
    std::istringstream lenient_in{std::string(input)};
    const bool has_header = read_jedec(lenient_in, lenient);
    if (!has_header && lenient != sentinel) return "a glyph file without its header changed the table";

    GlyphTable strict = sentinel;
    std::istringstream strict_in{std::string(input)};
    const GlyphFileStatus status = load_glyph_file(strict_in, strict);
    if (status != GlyphFileStatus::loaded)
        return strict == sentinel ? std::string() : "a refused glyph file changed the table";
    // A file the strict reader accepts is whole, so the lenient one must have found its header and
    // filled the same cells. The reverse is not asked for, as a file with a header may still be
    // refused.
    if (!has_header || strict != lenient) return "the strict and the lenient reading differ on a whole file";
    std::ostringstream out;
    write_jedec(out, strict);
    std::istringstream again(out.str());
    GlyphTable back{};
    if (load_glyph_file(again, back) != GlyphFileStatus::loaded || back != strict)
        return "a loaded glyph file does not read back as written";
    return {};
}

namespace {

// The input cut at its first `parts - 1` NULs; std::nullopt when it holds fewer.
std::optional<std::vector<std::string_view>> split_at_nuls(std::string_view input, std::size_t parts) {
    // With three parts, "a\0b\0c\0d" gives "a", "b" and "c\0d": the last piece keeps any further
    // NULs. The pieces are views into the input and live no longer than its buffer.
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < parts) {
        const auto nul = input.find('\0');
        if (nul == std::string_view::npos) return std::nullopt;
        pieces.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    pieces.push_back(input);
    return pieces;
}

// The length is passed along, so a NUL inside the bytes does not end the string. Bytes that are
// not valid UTF-8 become replacement characters, and for that reason later comparisons use the
// converted string and not the raw bytes.
QString from_utf8(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

// The value taken as the path of a project just opened: entered in the recent files, it is
// listed whole at their head; one the file cannot hold leaves the file as it was.
std::string recent_file_fault(const ScratchFile& file, const QString& path) {
    // Taken before the call, as the comparison for a path that cannot be stored.
    const std::string before = file.read();
    add_recent_file(file.qpath(), path);
    if (!profile_value_bytes(profile_value_of_file_name(path)))
        return file.read() == before ? std::string() : "a recent file that cannot be stored changed the list";
    if (path.isEmpty() || path.startsWith(not_used_text)) return {};  // the menu shows no such entry
    const QStringList listed = recent_files_menu_entries(file.qpath());
    // The whole path is compared, so an entry that was cut short fails just like one in the wrong
    // place.
    if (listed.isEmpty() || listed.front() != path) return "a recent file is not listed whole at the head";
    return {};
}

}  // namespace

std::string check_profile(std::string_view input) {
    // Defaults for an input with too few NULs: all of it then becomes the file's content, and a
    // fixed key and value are written into it.
    std::string_view section = "S", key = "k", bytes = input;
    QString value = QStringLiteral("fuzz value");
    // Four pieces are tried first, because an input with three NULs would split into three pieces
    // as well. With exactly two NULs the section and key come from the input and the value stays
    // the default.
    if (const auto four = split_at_nuls(input, 4)) {
        section = (*four)[0];
        key = (*four)[1];
        value = from_utf8((*four)[2]);
        bytes = (*four)[3];
    } else if (const auto three = split_at_nuls(input, 3)) {
        section = (*three)[0];
        key = (*three)[1];
        bytes = (*three)[2];
    }
    const QString section_name = from_utf8(section);
    const QString key_name = from_utf8(key);
    const ScratchFile file(".ini");
    file.write(bytes);
    // A refused write must leave the file byte for byte as it was. The value is then still tried
    // as a recent file, which follows its own rule for what can be stored.
    if (!write_private_profile_string(section_name, key_name, value, file.qpath()))
        return file.read() == bytes ? recent_file_fault(file, value) : "a refused write changed the settings file";
    // The buffer that just holds the value, and the one of names and paths: nothing is cut.
    for (const int buffer : {int(value.size()) + 1, whole_value_buffer})
        if (get_private_profile_string(section_name, key_name, "<missing>", buffer, file.qpath()) != value)
            return "a write reported success for a value that does not read back as written";
    // Writing the same value once more must succeed and change no byte, so repeated saves cannot
    // make the file grow.
    const std::string written = file.read();
    if (!write_private_profile_string(section_name, key_name, value, file.qpath()) || file.read() != written)
        return "writing the same key and value again changed the file";
    // Comes last because it adds an entry to the file that the comparisons above depend on.
    return recent_file_fault(file, value);
}

namespace {

// Every name a save writes reads back whole, however long: the input's bytes as the character
// ROM path and the lab. Only a name no line can hold (one with a line feed) is refused; the
// input without its line feeds is saved and read back.
std::string long_name_fault(const ScratchFile& file, const std::vector<ProjectWindow>& loaded, std::string_view input) {
    // Latin-1 turns each byte into exactly one character, so no input is lost or merged and the
    // name is as long as the input.
    QString name = QString::fromLatin1(input.data(), qsizetype(input.size()));
    if (name.contains(u'\n') && project_file_text(ProjectWriter::save, loaded, {name, name}))
        return "a save took a name holding a line feed";
    // The rest of the check uses the name without line feeds; an input made up of line feeds alone
    // therefore tests the empty name.
    name.remove(u'\n');
    const std::optional<QByteArray> saved = project_file_text(ProjectWriter::save, loaded, {name, name});
    if (!saved) return "a save refused a name that a line can hold";
    file.write(std::string_view(saved->constData(), std::size_t(saved->size())));
    const ProjectContents read = read_project_contents(file.qpath());
    // An empty name counts as absent in the tail, while the plan gives it as an empty string; that
    // is why the two are compared differently below.
    const std::optional<QString> expected = name.isEmpty() ? std::nullopt : std::optional(name);
    if (read.tail.char_rom != expected || read.tail.multimedia_lab != expected ||
        read.plan.multimedia_lab != name)
        return "a name a save wrote does not read back whole";
    return {};
}

}  // namespace

std::string check_project(std::string_view input) {
    const ScratchFile file(".prj");
    file.write(input);
    // Everything needed from the input is read into contents here, since the scratch file is
    // overwritten further down.
    const ProjectContents contents = read_project_contents(file.qpath());
    for (const ProjectWindow& window : contents.plan.windows)
        if (!restore_table_entry(window.tag)) return "a project restores a name outside the restore table";
    // Each restored window needs a section of its own, so the number of sections is an upper
    // bound.
    if (contents.plan.windows.size() > std::size_t(ProfileSnapshot::read(file.qpath()).section_names().size()))
        return "a project restores more windows than it has sections";
    for (const ProjectWindow& window : contents.plan.windows)
        for (const int measure : {window.top, window.left, window.width, window.height})
            if (measure < INT16_MIN || measure > INT16_MAX) return "a project restores a measure beyond 16 bits";
    // Saved (the windows loaded in the order that Save writes them back in) and read again,
    // the project restores the same windows and keeps its character ROM name and lab.
    std::vector<ProjectWindow> loaded = {{main_window_tag, 0, 0, 0, 0}};
    loaded.insert(loaded.end(), contents.plan.windows.rbegin(), contents.plan.windows.rend());
    const std::optional<QByteArray> saved = project_file_text(ProjectWriter::save, loaded, contents.tail);
    if (!saved) return "a project that was read could not be saved";
    file.write(std::string_view(saved->constData(), std::size_t(saved->size())));
    const ProjectContents again = read_project_contents(file.qpath());
    // Compares order as well as content, so the reversal above has to be undone exactly by the
    // save.
    if (again.plan.windows != contents.plan.windows) return "a saved project restores other windows";
    if (again.tail.char_rom != contents.tail.char_rom || again.tail.multimedia_lab != contents.tail.multimedia_lab)
        return "a saved project's character ROM name or lab reads back otherwise";
    // Reuses the scratch file and the window list, now with the raw input as a name.
    return long_name_fault(file, loaded, input);
}

std::string check_assembly_source(std::string_view input) {
    using namespace assembler;
    const Assembly assembly = assemble_source(input);
    // Code 0 means no error; anything outside 0 to asm_last_error counts as unknown.
    if (assembly.error < 0 || assembly.error > asm_last_error) return "an assembly answered an unknown error code";
    // Error lines count from 1 and may point one past the last line: a source of three lines
    // allows 1 to 4.
    if (assembly.error != 0 &&
        (assembly.error_line < 1 || std::size_t(assembly.error_line) > assembly.lines.size() + 1))
        return "an assembly's error names a line outside the source";
    if (assembly.listed.size() > assembly.lines.size()) return "an assembly listed more lines than the source has";
    if (assembly.memory.size() != 0x10000) return "an assembly's memory is not 65,536 cells";
    // The bounds are examined only when code was produced. Equal bounds are fine and mean a single
    // occupied address.
    if (assembly.has_code() &&
        (assembly.lowest < 0 || assembly.lowest > assembly.highest || assembly.highest > 0xFFFF))
        return "an assembly's code lies outside memory";
    // The result is dropped; the call is there to run the formatter on this input. It stands
    // before the return below so that assemblies with errors are listed too.
    format_listing(assembly, "fuzz.asm", "");
    // Only an assembly that succeeded and produced code has a module to write and read back.
    if (assembly.error != 0 || !assembly.has_code()) return {};
    // A source's name may hold line breaks; its module is written all the same.
    const MemoryImageFile module = module_image(assembly, "fuzz\r\nsource\r.asm\n");
    const std::optional<std::string> written = format_memory_image(module);
    if (!written) return "an assembled module could not be written";
    std::istringstream again(*written);
    MemoryImageFile back;
    if (read_memory_image(again, back) != ImageFileStatus::loaded || back != module)
        return "an assembled module does not read back as written";
    return {};
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A check is reachable by name only if it has an entry here.
const std::vector<NamedCheck>& reader_checks() {
    static const std::vector<NamedCheck> checks = {
        {"memory_image", check_memory_image}, {"eprom", check_eprom},     {"whole_rom", check_whole_rom},
        {"glyph_file", check_glyph_file},
        {"profile", check_profile},           {"project", check_project},
        {"assembly_source", check_assembly_source},
    };
    return checks;
}

}  // namespace ondrakite::fuzz
