/*
 * Checks how a list of windows, a character ROM name and a lab become project file text, and how
 * such text becomes a restore plan. The writer tests build text in memory and compare it whole,
 * while the reader tests put handmade text in a temporary directory through write_project and read
 * it back by path. The round-trip tests join the two halves by saving what was read and reading it
 * again. The halves are not mirror images: a window comes back only if the restore table holds its
 * exact name, and a measure left out of a section is carried over from an earlier one.
 */
#include "workbench/projects/project_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/special_files.h"
#include "platform/testing/file_name_cases.h"

using namespace ondrakite;

namespace {

// Loaded in this order: the main window, the walker, the port monitor (untagged), the
// memory-mapped display dragged partly off the area.
const std::vector<ProjectWindow> loaded = {
    {"MDI", 1260, 1680, 12000, 9000},
    {"mDisplay", 0, 0, 4500, 6000},
    {"", 300, 4800, 3000, 1500},
    {"Terminal", 2400, -120, 9000, 7200},
};

// The sections list Height before Width, while a ProjectWindow holds width before height:
// Terminal's {2400, -120, 9000, 7200} becomes Height= 7200, then Width= 9000. The blank after the
// equals sign is the place of the sign, so Left=-120 has none.
const QByteArray terminal_section = "Name=Terminal\r\nTop= 2400\r\nLeft=-120\r\nHeight= 7200\r\nWidth= 9000\r\n";
const QByteArray walker_section = "Name=mDisplay\r\nTop= 0\r\nLeft= 0\r\nHeight= 6000\r\nWidth= 4500\r\n";
// An untagged window still gets its Name= line, with nothing after it.
const QByteArray monitor_section = "Name=\r\nTop= 300\r\nLeft= 4800\r\nHeight= 1500\r\nWidth= 3000\r\n";

// One writer run over the shared window list. The expected text is held as bytes, so line ends and
// sign blanks count in the comparison.
struct WriterCase {
    const char* name;
    ProjectWriter writer;
    ProjectTail tail;
    QByteArray expected;
};

}  // namespace

// The three writers differ in which windows they take and in what order. From the same four
// windows, save takes Terminal and mDisplay, the prompted save adds the untagged one between them,
// and New Project's save takes all four in loading order. Sections are numbered by their place in
// the output, so mDisplay is Menu 2 in the first and last of these and Menu 3 in the prompted
// save.
TEST(ProjectFile, EachWriterWritesItsWindowsInItsOrderByteForByte) {
    const std::vector<WriterCase> cases = {
        {"save: tagged windows, most recent first, the character ROM last",
         ProjectWriter::save,
         {"/r/config/default.cro", std::nullopt},
         " ZeLkoComputer Project File\r\n[Menu 1]\r\n" + terminal_section + "[Menu 2]\r\n" + walker_section +
             "[No_of_Menus]\r\nCount= 2\r\n[Character ROM]\r\nname=/r/config/default.cro\r\n"},
        {"save keeping a lab",
         ProjectWriter::save,
         {"/r/data/font.cro", "Lab 1"},
         " ZeLkoComputer Project File\r\n[Menu 1]\r\n" + terminal_section + "[Menu 2]\r\n" + walker_section +
             "[No_of_Menus]\r\nCount= 2\r\n[Character ROM]\r\nname=/r/data/font.cro\r\n[Multimedia]\r\nLab=Lab 1\r\n"},
        {"prompted save: untagged windows too, nothing after the count",
         ProjectWriter::prompted_save,
         {},
         " ZeLkoComputer Project File\r\n[Menu 1]\r\n" + terminal_section + "[Menu 2]\r\n" + monitor_section +
             "[Menu 3]\r\n" + walker_section + "[No_of_Menus]\r\nCount= 3\r\n"},
        {"New Project's save: every window, the main window first, under the version header",
         ProjectWriter::new_project,
         {},
         "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n[Menu 1]\r\nName=MDI\r\nTop= 1260\r\nLeft= 1680\r\n"
         "Height= 9000\r\nWidth= 12000\r\n[Menu 2]\r\n" +
             walker_section + "[Menu 3]\r\n" + monitor_section + "[Menu 4]\r\n" + terminal_section +
             "[No_of_Menus]\r\nCount= 4\r\n"},
    };
    for (const WriterCase& c : cases)
        EXPECT_EQ(project_file_text(c.writer, loaded, c.tail, "00.00.08.00"), c.expected) << c.name;
}

// The main window does not count as a window for the prompted save, so a list holding just MDI
// gives Count= 0 and no Menu section. The text of a fresh project stops after the version line and
// has no count at all.
TEST(ProjectFile, NoWindowsStillWritesTheCount) {
    EXPECT_EQ(project_file_text(ProjectWriter::prompted_save, {{"MDI", 0, 0, 0, 0}}, {}),
              " ZeLkoComputer Project File\r\n[No_of_Menus]\r\nCount= 0\r\n");
    EXPECT_EQ(new_project_file_text("00.00.08.00"), "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n");
}

// A value that is not negative gets a blank where the minus would stand. Values outside the signed
// 16 bits are clamped, not wrapped: 40000 gives 32767, where wrapping would give -25536.
TEST(ProjectFile, NumbersCarryASignPlaceAndStayInSixteenBits) {
    const std::vector<std::pair<int, QString>> cases = {
        {0, " 0"}, {2400, " 2400"}, {-120, "-120"}, {32767, " 32767"}, {40000, " 32767"}, {-40000, "-32768"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(project_number(value), text) << value;
}

// An empty tag decides what a window gets in the file: save leaves it out and the prompted save
// writes an empty Name, as the port monitor in the shared list shows. find_add has a tag but no
// entry in the restore table, so having a tag does not mean that a window is restored.
TEST(ProjectFile, TagsOfTheWindowsProjectsDoNotName) {
    EXPECT_EQ(project_tag_of("Terminal"), "Terminal");
    EXPECT_EQ(project_tag_of("find_add"), "find_add");
    for (const char* untagged : {"RomSwap", "breakp", "burnEPROM", "burnchar", "credits", "port_monitor",
                                 "purgeram", "romdrive"})
        EXPECT_EQ(project_tag_of(untagged), "") << untagged;
}

namespace {

// Writes the bytes unchanged, as the file is opened without text translation, and returns the
// path. The QFile closes when it goes out of scope, so the data is on file before a caller reads
// it. The name is fixed: a second call with the same directory replaces the first project.
// ASSERT_TRUE cannot be used here, because it needs a function that returns void.
QString write_project(QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.path() + "/p.prj";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

}  // namespace

// Measures carry from section to section even when the section itself restores nothing. CPU_Panel
// has only a Height, so it takes Top 5 from the nameless Menu 2, Left 7 from MDI's Menu 3 and
// Width 400 from Terminal. Its own 1234.6 is rounded to 1235, which then carries on to switch_8A.
// An empty Left= counts as missing, so switch_8A keeps 7. Section names match in either case,
// window names do not, and the count of 8 runs one past the last section without effect.
TEST(ProjectFile, RestorePlanTakesTableNamesAndCarriesMissingMeasures) {
    QTemporaryDir dir;
    const QString path = write_project(
        dir,
        " ZeLkoComputer Project File\r\n"
        "[menu 1]\r\nName=Terminal\r\nTop= 100\r\nLeft= 200\r\nHeight= 300\r\nWidth= 400\r\n"
        "[Menu 2]\r\nName=\r\nTop= 5\r\n"                        // empty name: nothing, but its Top carries
        "[Menu 3]\r\nName=MDI\r\nLeft= 7\r\n"                    // the main window: nothing
        "[Menu 4]\r\nName=CPU_Panel\r\nHeight=  1234.6 twips\r\n"  // leading number, rounded
        "[Menu 5]\r\nName=find_add\r\n"
        "[Menu 6]\r\nName=terminal\r\n"                           // names match exactly
        "[Menu 7]\r\nName=switch_8A\r\nTop=-45\r\nLeft=\r\n"
        "[NO_OF_MENUS]\r\nCount= 8\r\n"
        "[Multimedia]\r\nLab=Binary Numbers\r\n");
    const RestorePlan plan = read_restore_plan(path);
    EXPECT_EQ(plan.multimedia_lab, "Binary Numbers");
    const std::vector<ProjectWindow> expected = {
        {"Terminal", 100, 200, 400, 300},
        {"CPU_Panel", 5, 7, 400, 1235},
        {"switch_8A", -45, 7, 400, 1235},
    };
    EXPECT_EQ(plan.windows, expected);
}

// No count, a count of zero and a missing file end alike, with an empty plan. The second text has
// a seg7 section that could be restored, which shows that the count governs and not the sections
// present.
TEST(ProjectFile, AFileWithoutCountRestoresNothing) {
    QTemporaryDir dir;
    EXPECT_TRUE(read_restore_plan(write_project(dir, "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n"))
                    .windows.empty());
    EXPECT_TRUE(read_restore_plan(write_project(dir, "[Menu 1]\r\nName=seg7\r\n[No_of_Menus]\r\nCount= 0\r\n"))
                    .windows.empty());
    EXPECT_TRUE(read_restore_plan(dir.path() + "/missing.prj").windows.empty());
}

// The count is an upper limit, not a promise. Gaps in the numbering are passed over, so Menu 9 is
// still reached after Menu 3. Top 15 carries from seg7 to the later windows, and measures that no
// section has given yet start at 0.
TEST(ProjectFile, ACountBeyondTheSectionsPresentRestoresWhatIsThere) {
    QTemporaryDir dir;
    // The tiny file that once took seconds: every lookup of a missing section read it again.
    EXPECT_TRUE(read_restore_plan(write_project(dir, "[No_of_Menus]\r\nCount=32767\r\n")).windows.empty());
    const ProjectContents contents = read_project_contents(write_project(
        dir,
        "[Menu 1]\r\nName=seg7\r\nTop= 15\r\n"
        "[Menu 3]\r\nName=rdisplay\r\n"   // Menu 2 is missing: it restores nothing and carries
        "[Menu 03]\r\nName=calc\r\n"      // not a spelling the lookup of 3 finds
        "[Menu 9]\r\nName=big_red\r\n"    // the last section present
        "[No_of_Menus]\r\nCount= 99999\r\n"
        "[Character ROM]\r\nname=/r/font.cro\r\n"));
    const std::vector<ProjectWindow> expected = {{"seg7", 15, 0, 0, 0}, {"rdisplay", 15, 0, 0, 0},
                                                 {"big_red", 15, 0, 0, 0}};
    EXPECT_EQ(contents.plan.windows, expected);
    // The plan and the tail come from one call, and the oversized count does not keep the sections
    // after it from being read.
    EXPECT_EQ(contents.tail.char_rom, QString("/r/font.cro"));
}

TEST(ProjectFile, AFifoReadsAsAnEmptyProjectWithoutBeingOpened) {
    QTemporaryDir dir;
    // The pipe is filled with a project that would restore seg7 from a plain file, so an empty
    // plan cannot be put down to empty contents.
    const testing_support::FilledFifo fifo(dir.filePath("pipe.prj").toStdString(),
                                           "[Menu 1]\r\nName=seg7\r\n[No_of_Menus]\r\nCount= 1\r\n");
    ASSERT_TRUE(fifo.ok());
    const ProjectContents contents = read_project_contents(QString::fromStdString(fifo.path()));
    EXPECT_TRUE(contents.plan.windows.empty());
    EXPECT_FALSE(contents.tail.char_rom);
}

// Input and output ports are numbered apart, so a number alone does not identify a device: port 8
// is the Keyboard on the input side and the Terminal on the output side. mDisplay has an entry
// without a port, which is different from having no entry, since an entry is what lets a window be
// restored.
TEST(ProjectFile, RestoreTablePlugsTheDevicePorts) {
    const std::vector<std::tuple<const char*, PortSide, int>> cases = {
        {"Keyboard", PortSide::input, 8},    {"led1_display", PortSide::output, 0},
        {"switch_8", PortSide::input, 0},    {"switch_8A", PortSide::input, 1},
        {"Terminal", PortSide::output, 8},   {"big_red", PortSide::input, 2},
        {"d8segdec", PortSide::output, 3},   {"PaperT", PortSide::output, 10},
        {"seg7", PortSide::output, 1},       {"seg7dec", PortSide::output, 2},
        {"Sound_card", PortSide::output, 5}, {"Video_Card", PortSide::output, 6},
        {"calc", PortSide::output, 7},       {"mDisplay", PortSide::none, 0},
    };
    for (const auto& [name, side, port] : cases) {
        const auto entry = restore_table_entry(name);
        // Ends the test before the entry is dereferenced below.
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->side, side) << name;
        EXPECT_EQ(entry->port, port) << name;
    }
    // cpu_panel differs only in case from the CPU_Panel that a restore plan accepts.
    for (const char* other : {"MDI", "find_add", "", "port_monitor", "breakp", "cpu_panel"})
        EXPECT_FALSE(restore_table_entry(other)) << other;
}

// Measures are read into the signed 16 bits the writer clamps them to.
TEST(ProjectFile, MeasuresAreReadIntoTheRangeTheyAreWrittenIn) {
    // The first pair are the limits of a 32-bit int, far past the 16-bit range. 32767.6 would
    // round up to 32768, one too many, and must still give 32767.
    const struct {
        const char* text;
        int measure;
    } cases[] = {
        {"2147483647", 32767}, {"-2147483648", -32768}, {"40000", 32767},  {"-40000", -32768},
        {" 32767", 32767},     {"-32768", -32768},       {"32767.6", 32767}, {"-120", -120},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // A QByteArray is needed for the + below, since two plain C strings cannot be added. The
        // same text goes into all four measures, so each is checked for the limit.
        const QByteArray measure = c.text;
        const RestorePlan plan = read_restore_plan(write_project(
            dir, "[Menu 1]\r\nName=calc\r\nTop=" + measure + "\r\nLeft=" + measure + "\r\nWidth=" + measure +
                     "\r\nHeight=" + measure + "\r\n[No_of_Menus]\r\nCount= 1\r\n"));
        const std::vector<ProjectWindow> expected = {{"calc", c.measure, c.measure, c.measure, c.measure}};
        EXPECT_EQ(plan.windows, expected) << c.text;
    }
}

// Read, saved and read again, the character ROM name and the lab are what they were, and
// the file holds the same bytes for them: one pair of quotes taken off at each reading is
// put back at each writing, a long name is read whole, 8-bit bytes stay bytes.
TEST(ProjectFile, TheCharacterRomNameAndLabReadBackAfterASave) {
    // The blank is character 127 of 137, so a read cut off at that length would end on it and lose
    // the ten letters after it.
    const QByteArray blank_at_127 = QByteArray(126, 'a') + " " + QByteArray(10, 'b');
    // The bytes written can differ from those first read, but the name must not. "/r/a b.cro" in
    // quotes is read without them and written bare, as nothing would be taken off it next time. A
    // name that itself begins and ends with double quotes needs a further pair, or the next
    // reading would strip its own.
    const struct {
        const char* why;
        QByteArray value;        // as the file holds it
        QString read;            // what a reading gives
        QByteArray written;      // as a save writes it back
    } cases[] = {
        {"quoted twice", "\"\"x.cro\"\"", "\"x.cro\"", "\"\"x.cro\"\""},
        {"quoted once", "\"/r/a b.cro\"", "/r/a b.cro", "/r/a b.cro"},
        {"a blank at the 127th character", blank_at_127, QString::fromLatin1(blank_at_127), blank_at_127},
        {"an 8-bit byte", "/r/caf\xE9.cro", QString::fromLatin1("/r/caf\xE9.cro"), "/r/caf\xE9.cro"},
        {"single quotes inside", "'q' and 'r'", "q' and 'r", "q' and 'r"},
        {"double quotes inside single ones", "'\"q\"'", "\"q\"", "\"\"q\"\""},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = write_project(
            dir, " ZeLkoComputer Project File\r\n[No_of_Menus]\r\nCount= 0\r\n[Character ROM]\r\nname=" + c.value +
                     "\r\n[Multimedia]\r\nLab=" + c.value + "\r\n");
        const ProjectTail tail = read_project_tail(path);
        EXPECT_EQ(tail.char_rom, c.read) << c.why;
        EXPECT_EQ(tail.multimedia_lab, c.read) << c.why;
        const auto saved = project_file_text(ProjectWriter::save, {}, tail);
        ASSERT_TRUE(saved) << c.why;
        EXPECT_EQ(*saved, " ZeLkoComputer Project File\r\n[No_of_Menus]\r\nCount= 0\r\n[Character ROM]\r\nname=" +
                              c.written + "\r\n[Multimedia]\r\nLab=" + c.written + "\r\n")
            << c.why;
        // This overwrites the project read above, whose tail is already held in memory.
        const ProjectTail again = read_project_tail(write_project(dir, *saved));
        EXPECT_EQ(again.char_rom, tail.char_rom) << c.why;
        EXPECT_EQ(again.multimedia_lab, tail.multimedia_lab) << c.why;
    }
}

// Paths run to 4,096 bytes: the character ROM name and the lab a save writes are read back
// whole, however long (the 128-character reads gave back 127 characters, another file).
TEST(ProjectFile, LongNamesAreReadBackWhole) {
    // The name stands in for both the ROM and the lab, and the lab is checked twice because the
    // tail and the plan each hold it.
    for (const int length : long_name_lengths) {
        QTemporaryDir dir;
        const QString name = path_of_length("/r", length);
        const auto saved = project_file_text(ProjectWriter::save, {}, {name, name});
        ASSERT_TRUE(saved) << length;
        const ProjectContents read = read_project_contents(write_project(dir, *saved));
        EXPECT_EQ(read.tail.char_rom, name) << length;
        EXPECT_EQ(read.tail.multimedia_lab, name) << length;
        EXPECT_EQ(read.plan.multimedia_lab, name) << length;
    }
}

// A name no project line can hold back is refused, and the save with it.
TEST(ProjectFile, ASaveOfANameTheFileCannotHoldIsRefused) {
    // A line feed would end the line early, and U+0159 lies above 255, so it does not fit in the
    // single byte a character gets here. Each name is tried as ROM and as lab, because either one
    // must stop the whole save.
    for (const QString& name : {QStringLiteral("/r/two\nlines.cro"), QStringLiteral("/r/\u0159.cro")}) {
        EXPECT_FALSE(project_file_text(ProjectWriter::save, {}, {name, std::nullopt}));
        EXPECT_FALSE(project_file_text(ProjectWriter::save, {}, {std::nullopt, name}));
    }
}
