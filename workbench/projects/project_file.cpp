/*
 * Turns the list of loaded windows into the text of a project file, and reads such a file back
 * into a restore plan and a tail of kept entries. The text has heading lines, numbered Menu
 * sections, a count, then optional ROM and Multimedia sections. Writing only builds bytes and
 * returns no value when an entry cannot be spelled, so the caller can leave the old file alone.
 * Reading works from a ProfileSnapshot, and the restore table decides which recorded names come
 * back as windows.
 */
#include "workbench/projects/project_file.h"

#include "common/text_numbers.h"
#include "platform/profile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace ondrakite {

namespace {

// The measures keep the file's 128-character reads; names and paths are read whole.
constexpr int measure_buffer = 128;
const QByteArray eol = "\r\n";

// Windows whose tag is empty: projects record them without a name and never restore them.
const std::array<const char*, 8> untagged_forms = {"RomSwap", "breakp",  "burnEPROM",    "burnchar",
                                                   "credits", "port_monitor", "purgeram", "romdrive"};

// The names that may be restored, each with its plug; {} stands for a default-built one. Lookups
// are case-sensitive, so "terminal" does not find "Terminal".
const std::map<QString, RestorePlug>& restore_table() {
    static const std::map<QString, RestorePlug> table = {
        {"Light_panel", {}},
        {"CPU_Panel", {}},
        {"epromswp", {}},
        {"Hex_Key_Pad", {}},
        {"In_Port_Map", {}},
        {"Keyboard", {PortSide::input, 8}},
        {"led1_display", {PortSide::output, 0}},
        {"LoadRAM", {}},
        {"mDisplay", {}},
        {"message", {}},
        {"Out_Port_Map", {}},
        {"rdisplay", {}},
        {"Save_Ram", {}},
        {"switch_8", {PortSide::input, 0}},
        {"switch_8A", {PortSide::input, 1}},
        {"System_clock", {}},
        {"Terminal", {PortSide::output, 8}},
        {"big_red", {PortSide::input, 2}},
        {"d8segdec", {PortSide::output, 3}},
        {"PaperT", {PortSide::output, 10}},
        {"seg7", {PortSide::output, 1}},
        {"seg7dec", {PortSide::output, 2}},
        {"Sound_card", {PortSide::output, 5}},
        {"Video_Card", {PortSide::output, 6}},
        {"calc", {PortSide::output, 7}},
    };
    return table;
}

// The names and numbers the writers spell are ASCII; text values go through the profile
// writer's rule, so that each reads back as written.
QByteArray number_line(const QString& key, int value) { return (key + "=" + project_number(value)).toLatin1() + eol; }

std::optional<QByteArray> text_line(const QString& key, const QString& value) {
    const std::optional<QByteArray> bytes = profile_value_bytes(value);
    if (!bytes) return std::nullopt;
    return key.toLatin1() + '=' + *bytes + eol;
}

QByteArray section_line(const QString& name) { return ("[" + name + "]").toLatin1() + eol; }

QString strip_leading_blanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return text.mid(i);
}

std::optional<QByteArray> window_section(int n, const ProjectWindow& window) {
    const std::optional<QByteArray> name = text_line("Name", strip_leading_blanks(window.tag));
    if (!name) return std::nullopt;
    // project_number puts a blank before a number that is not negative, so "Menu" and 1 give [Menu
    // 1], the spelling menu_section_prefix expects on reading.
    return section_line("Menu" + project_number(n)) + *name + number_line("Top", window.top) +
           number_line("Left", window.left) + number_line("Height", window.height) +
           number_line("Width", window.width);
}

// A section of one text key, when the value has one; false when no line can hold it.
bool add_text_section(QByteArray& text, const QString& section, const QString& key,
                      const std::optional<QString>& value) {
    if (!value) return true;
    // The line is built before the section header is added, so a refused value leaves text
    // unchanged.
    const std::optional<QByteArray> line = text_line(key, *value);
    if (!line) return false;
    text += section_line(section) + *line;
    return true;
}

QString read_name(const ProfileSnapshot& file, const QString& section, const QString& key) {
    return file.get_string(section, key, QString(), whole_value_buffer);
}

QString read_measure_text(const ProfileSnapshot& file, const QString& section, const QString& key) {
    return file.get_string(section, key, QString(), measure_buffer);
}

// A measure's text read as its leading number, taken into the signed 16 bits a save writes
// (so sums of measures cannot overflow); empty or unreadable keeps the value before.
void read_measure(const QString& text, int& measure) {
    if (text.isEmpty()) return;
    if (const auto number = leading_number(text.toLatin1().toStdString()))
        measure = std::clamp(int{*number}, int{INT16_MIN}, int{INT16_MAX});
}

const QString menu_section_prefix = QStringLiteral("Menu ");

// The highest n of the "Menu n" sections the file holds, spelled as a lookup of n finds it.
int highest_menu_section(const ProfileSnapshot& file) {
    int highest = 0;
    for (const QString& name : file.section_names()) {
        if (!name.startsWith(menu_section_prefix, Qt::CaseInsensitive)) continue;
        bool number = false;
        const int n = name.mid(menu_section_prefix.size()).toInt(&number);
        // Spelling the number again rejects names that parse but would not be looked up: "Menu
        // 007" gives 7, yet the lookup asks for "Menu 7". Case may differ, so "MENU 7" counts.
        if (number && n > highest && name.compare(menu_section_prefix + QString::number(n), Qt::CaseInsensitive) == 0)
            highest = n;
    }
    return highest;
}

RestorePlan restore_plan_of(const ProfileSnapshot& file) {
    RestorePlan plan;
    plan.multimedia_lab = read_name(file, "Multimedia", "Lab");
    // Count is a signed 16-bit number; the loop goes no further than the sections present.
    const int count =
        std::min({file.get_int("No_Of_Menus", "Count", 0), int{INT16_MAX}, highest_menu_section(file)});
    // Declared outside the loop, so a measure missing from one section keeps the value before it.
    // If Menu 1 has a Top of 100 and Menu 2 has none, Menu 2 also gets 100.
    ProjectWindow measures;
    // A Count of 500 with Menu 4 as the highest section gives four rounds, and a Count of 2 stops
    // after two. Zero or a negative Count restores nothing.
    for (int n = 1; n <= count; ++n) {
        const QString section = menu_section_prefix + QString::number(n);
        const QString name = read_name(file, section, "Name");
        read_measure(read_measure_text(file, section, "Top"), measures.top);
        read_measure(read_measure_text(file, section, "Left"), measures.left);
        read_measure(read_measure_text(file, section, "Width"), measures.width);
        read_measure(read_measure_text(file, section, "Height"), measures.height);
        // The measures were read before this test, so a section skipped for its name still passes
        // them on to the next.
        if (name.isEmpty() || !restore_table_entry(name)) continue;
        measures.tag = name;
        plan.windows.push_back(measures);
    }
    return plan;
}

ProjectTail tail_of(const ProfileSnapshot& file) {
    ProjectTail tail;
    // An empty value counts as an absent entry, so the tail holds nothing for it.
    if (const QString rom = read_name(file, "Character ROM", "Name"); !rom.isEmpty()) tail.char_rom = rom;
    if (const QString lab = read_name(file, "Multimedia", "Lab"); !lab.isEmpty()) tail.multimedia_lab = lab;
    return tail;
}

}  // namespace

QString project_tag_of(const QString& form_name) {
    const bool untagged = std::any_of(untagged_forms.begin(), untagged_forms.end(),
                                      [&](const char* name) { return form_name == name; });
    return untagged ? QString() : form_name;
}

QString project_number(int value) {
    // Values beyond 16 bits are clamped, and a blank stands where a minus sign would: 5 gives "
    // 5", -5 gives "-5" and 40000 gives " 32767".
    const int clamped = std::clamp(value, int{INT16_MIN}, int{INT16_MAX});
    return clamped < 0 ? QString::number(clamped) : " " + QString::number(clamped);
}

std::optional<QByteArray> project_file_text(ProjectWriter writer, const std::vector<ProjectWindow>& loaded,
                                            const ProjectTail& tail, const QString& program_version) {
    QByteArray text;
    std::vector<ProjectWindow> selected;
    // The writers select differently. With A, the main window, an untagged window and B loaded in
    // that order, new_project records all four as they stand, save records B and A, and
    // prompted_save records B, the untagged one and A.
    if (writer == ProjectWriter::new_project) {
        text = new_project_file_text(program_version);
        selected = loaded;
    } else {
        text = " ZeLkoComputer Project File" + eol;
        for (auto window = loaded.rbegin(); window != loaded.rend(); ++window) {
            if (window->tag == main_window_tag) continue;
            if (writer == ProjectWriter::save && window->tag.isEmpty()) continue;
            selected.push_back(*window);
        }
    }
    int n = 0;
    for (const ProjectWindow& window : selected) {
        // n rises only for selected windows, so the sections run from 1 without gaps and the Count
        // written below equals the last number.
        const std::optional<QByteArray> section = window_section(++n, window);
        if (!section) return std::nullopt;
        text += *section;
    }
    text += section_line("No_of_Menus") + number_line("Count", n);
    if (!add_text_section(text, "Character ROM", "name", tail.char_rom) ||
        !add_text_section(text, "Multimedia", "Lab", tail.multimedia_lab))
        return std::nullopt;
    return text;
}

QByteArray new_project_file_text(const QString& program_version) {
    // There is no No_of_Menus section here, so the count reads as 0 and a project holding only
    // these lines restores no windows.
    return "ZeLkoComputer Project File" + eol + ("Version:" + program_version).toLatin1() + eol;
}

RestorePlan read_restore_plan(const QString& project_path) {
    return restore_plan_of(ProfileSnapshot::read(project_path));
}

ProjectTail read_project_tail(const QString& project_path) { return tail_of(ProfileSnapshot::read(project_path)); }

ProjectContents read_project_contents(const QString& project_path) {
    const ProfileSnapshot file = ProfileSnapshot::read(project_path);
    return {tail_of(file), restore_plan_of(file)};
}

std::optional<RestorePlug> restore_table_entry(const QString& name) {
    const auto entry = restore_table().find(name);
    // No value means the name cannot be restored, which differs from finding {}: "Light_panel" is
    // found, "credits" is not.
    if (entry == restore_table().end()) return std::nullopt;
    return entry->second;
}

}  // namespace ondrakite
