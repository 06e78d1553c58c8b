// The device topics against the devices: the paper tape's dialogs and what punch and read
// do with a file, and the cards' numbers against the configuration the install root ships.
#include "data/tests/help_content.h"

#include "common/memory_image_file.h"
#include "devices/windows/paper_tape_window.h"
#include "devices/windows/testing/device_test_fixture.h"

#include <QFile>
#include <QRegularExpression>

using namespace ondrakite;
using namespace ondrakite::help_content;

namespace {

// The quoted texts of the topic, in order ("Set the Paper Tape Label Name", ...).
QStringList quoted_texts(const HelpTopic& topic) {
    static const QRegularExpression quoted(R"re("([^"]+)")re");
    QStringList texts;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(flat_text(topic).simplified()))
        texts << match.captured(1);
    return texts;
}

class HelpPaperTape : public DeviceTest {
protected:
    HelpPaperTape() {
        open<PaperTapeWindow>("PaperT");
        power_on_bare();
    }
    // The trap at an entry point, as the run loop calls it before an instruction.
    void call(int32_t address) {
        machine.cpu.program_counter = address;
        machine.machine_mode = MachineMode::run;
        hooks.trap_paper_tape_calls();
        EXPECT_EQ(machine.machine_mode, MachineMode::reset);
    }
    const QStringList said = quoted_texts(help_topic("Paper tape"));
};

// A quoted text the help gives, the program's own with its blanks around it.
void expect_said(const QStringList& said, const QString& text) {
    EXPECT_TRUE(said.contains(text.trimmed())) << text.toStdString();
}

}  // namespace

TEST_F(HelpPaperTape, ThePunchAsksForItsFileAndWritesTheFirst512BytesOfRam) {
    for (int32_t address = 0x4000; address <= 0x41FF; ++address)
        machine.memory_cells[address].cell_value = address & 0xFF;
    const QString tape = folder("data") + "/lesson.pta";
    dialogs.answer_file(tape);
    call(0x0030);
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].kind, FileDialogKind::save);
    expect_said(said, dialogs.file_dialogs[0].title);
    MemoryImageFile punched;
    ASSERT_EQ(read_memory_image_file(tape.toStdString(), punched), ImageFileStatus::loaded);
    EXPECT_EQ(punched.start_address, 0x4000);
    EXPECT_EQ(punched.end_address, 0x41FF);
    ASSERT_EQ(punched.values.size(), 512u);
    EXPECT_EQ(punched.values[0x1A5], 0xA5);

    dialogs.cancel_file();
    call(0x0030);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    expect_said(said, dialogs.message_boxes[0].text);
}

TEST_F(HelpPaperTape, TheReaderAsksForItsFileAndPutsTheBytesBack) {
    const QString tape = folder("data") + "/lesson.pta";
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 0x5A;
    dialogs.answer_file(tape);
    call(0x0030);
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) machine.memory_cells[address].cell_value = 0;
    dialogs.answer_file(tape);
    call(0x0050);
    ASSERT_EQ(dialogs.file_dialogs.size(), 2u);
    EXPECT_EQ(dialogs.file_dialogs[1].kind, FileDialogKind::open);
    expect_said(said, dialogs.file_dialogs[1].title);
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, 0x5A);
    EXPECT_EQ(machine.memory_cells[0x41FF].cell_value, 0x5A);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    expect_said(said, dialogs.message_boxes[0].text);

    // Cancelled, nothing is read.
    machine.memory_cells[0x4000].cell_value = 0;
    dialogs.cancel_file();
    call(0x0050);
    EXPECT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_EQ(machine.memory_cells[0x4000].cell_value, 0);
}

// The cards' table gives every number the shipped configuration lists, with its file, and the
// file is in the install root.
TEST(HelpCards, TheTableGivesEveryNumberOfTheShippedConfiguration) {
    const HelpTopic& topic = help_topic("The sound card and the video card");
    const QString root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
    const struct {
        const char* card;
        const char* file;
        const char* section;
        const char* folder;
    } cards[] = {{"sound card", "sound.cfg", "[Wave_files]", "sound"}, {"video card", "video.cfg", "[video_files]", "video"}};
    const QList<QStringList> rows = table_rows(topic, "card");
    for (const auto& card : cards) {
        SCOPED_TRACE(card.card);
        EXPECT_TRUE(flat_text(topic).simplified().contains(QString(card.file) + " (section " + card.section + ")"));
        std::map<int, QString> shipped;  // number -> file, as the section lists them
        QFile config(root + "/config/" + card.file);
        ASSERT_TRUE(config.open(QIODevice::ReadOnly | QIODevice::Text));
        bool in_section = false;
        for (const QByteArray& line : config.readAll().split('\n')) {
            const QString entry = QString::fromLatin1(line).trimmed();
            if (entry.startsWith('[')) in_section = entry.compare(card.section, Qt::CaseInsensitive) == 0;
            else if (in_section && entry.contains('=')) shipped[entry.section('=', 0, 0).toInt()] = entry.section('=', 1);
        }
        ASSERT_FALSE(shipped.empty());
        std::map<int, QString> listed;
        for (const QStringList& row : rows)
            if (row.value(0) == card.card) listed[row.value(1).toInt()] = row.value(2).section(',', 0, 0);
        EXPECT_EQ(listed, shipped);
        for (const auto& [number, file] : shipped)
            EXPECT_TRUE(QFile::exists(root + "/" + card.folder + "/" + file)) << file.toStdString();
    }
}
