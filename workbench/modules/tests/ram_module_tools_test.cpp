/*
 * Runs the save, load and purge windows against the fixture's machine with recorded dialogs,
 * checking cells, files and message boxes. Many tests switch the power on and put known values in
 * cells first, some of them one cell beyond each end of the range, to show that nothing outside is
 * touched. Queued dialog answers are used up in the order they were given. Refusals are checked by
 * what stays: fields, cells and whether the form is still open.
 */
#include "workbench/modules/load_ram_window.h"
#include "workbench/modules/module_list.h"
#include "workbench/modules/purge_ram_window.h"
#include "workbench/modules/save_ram_window.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "workbench/testing/module_tools_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

using namespace ondrakite;

namespace {

// The form helpers open a window and fill its fields but leave the Apply press to the test, which
// may have to queue dialog answers first. Addresses are typed as hexadecimal text without a
// prefix. cell() and set_cell() go past the windows, straight to the machine's cells.
class RamToolsTest : public ModuleToolsTest {
protected:
    SaveRamWindow* save_ram(const char* start, const char* end) {
        SaveRamWindow* form = open_save_ram(tools);
        control<QLineEdit>(form, "start_add")->setText(start);
        control<QLineEdit>(form, "end_add")->setText(end);
        return form;
    }
    PurgeRamWindow* purge_ram(const char* start, const char* end, bool all = false) {
        PurgeRamWindow* form = show_purge_ram(tools);
        control<QLineEdit>(form, "start_add")->setText(start);
        // Object names are case sensitive: the purge form has End_add, the save form end_add.
        control<QLineEdit>(form, "End_add")->setText(end);
        control<QCheckBox>(form, "purge_all")->setChecked(all);
        return form;
    }
    int32_t cell(int32_t address) const { return state.machine.memory_cells[address].cell_value; }
    void set_cell(int32_t address, int32_t value) { state.machine.memory_cells[address].cell_value = value; }
};

}  // namespace

TEST_F(RamToolsTest, SaveRamAndLoadRamRoundTripARangeByteForByte) {
    power_on();
    // Values run from 0 to 257, so the two that do not fit in a byte are saved and loaded as well.
    // $4000 is 16384, times 7 is 114688, which leaves 136. As 7 and 258 share no factor, the 512
    // cells take in all 258 values.
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) set_cell(address, (address * 7) % 258);
    std::vector<int32_t> saved;
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) saved.push_back(cell(address));

    SaveRamWindow* saver = save_ram("4000", "41ff");
    control<QLineEdit>(saver, "comment_string")->setText("my, \"first\" module");
    dialogs.answer_file(data("round.ram"));
    control(saver, "Apply_Command")->click();
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const FileDialogRequest& asked = dialogs.file_dialogs[0];
    EXPECT_EQ(asked.kind, FileDialogKind::save);
    EXPECT_EQ(asked.title, " Save RAM to file");
    EXPECT_EQ(asked.filter, "RAM file(*.ram)|*.ram");
    EXPECT_EQ(asked.flags, ofn::hide_read_only | ofn::overwrite_prompt);  // asks before it replaces a file
    EXPECT_EQ(asked.initial_name, "");
    EXPECT_EQ(asked.initial_folder, state.folders.data_folder);
    EXPECT_TRUE(message_texts().isEmpty());
    EXPECT_EQ(open_forms(), QStringList{"Save_Ram"});  // stays open after saving

    // Wipes the range and one cell on either side, so that the values compared below can come only
    // from the file and a spill at either end would show.
    for (int32_t address = 0x3FFF; address <= 0x4200; ++address) set_cell(address, 0);
    state.load_ram_mode = "RAM";
    LoadRamWindow* loader = open_load_ram(tools);
    add_listed_file(loader, "round.ram");
    EXPECT_EQ(rows(loader, "Detail_List"), QStringList{"$4000  $41FF    round.ram"});
    watch_memory_views();
    control(loader, "Load_Command")->click();
    std::vector<int32_t> loaded;
    for (int32_t address = 0x4000; address <= 0x41FF; ++address) loaded.push_back(cell(address));
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(cell(0x3FFF), 0);
    EXPECT_EQ(cell(0x4200), 0);
    EXPECT_EQ(views.refreshes, 1);
    EXPECT_TRUE(loader->closed());
    EXPECT_TRUE(message_texts().isEmpty());
}

TEST_F(RamToolsTest, SaveRamWritesTheNineLinesOfAThreeByteModule) {
    power_on();
    set_cell(0x4000, 1);
    set_cell(0x4001, 255);
    dialogs.answer_file(data("three.ram"));
    control(save_ram("4000", "4002"), "Apply_Command")->click();
    // $4000 and $4002 appear in decimal, 16384 and 16386. The blank line is the untouched comment
    // field, and 256 is what $4002 holds after power on, since no value was set there.
    EXPECT_EQ(read_all(data("three.ram")),
              "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 16384 \r\n 16386 \r\nondrakite\r\n \r\nSTART OF DATA\r\n"
              " 1\r\n 255\r\n 256\r\nEND OF DATA\r\n");
}

// A second line pasted into the comment becomes a blank, so that the file keeps its lines:
// a comment "c", CR LF, "START OF DATA" would load the values one line late, 0 and 1.
TEST_F(RamToolsTest, SaveRamsCommentTakesNoLineBreak) {
    // CR LF counts as one break and gives one blank; a lone CR or LF gives one too, also at the
    // end of the text.
    const struct { const char* pasted; const char* comment; } cases[] = {
        {"c\r\nSTART OF DATA", "c START OF DATA"},
        {"two\nlines", "two lines"},
        {"two\rlines\n", "two lines "},
    };
    power_on();
    set_cell(0x4000, 1);
    set_cell(0x4001, 2);
    for (const auto& c : cases) {
        SaveRamWindow* form = save_ram("4000", "4001");
        auto* comment = control<QLineEdit>(form, "comment_string");
        // The field starts with a blank in it, which would otherwise stand in front of the pasted
        // text.
        comment->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        comment->paste();
        EXPECT_EQ(comment->text(), QString(c.comment)) << c.pasted;
        dialogs.answer_file(data("pasted.ram"));
        control(form, "Apply_Command")->click();
        EXPECT_TRUE(message_texts().isEmpty()) << c.pasted;
        MemoryImageFile saved;
        ASSERT_EQ(read_memory_image_file(data("pasted.ram").toStdString(), saved), ImageFileStatus::loaded)
            << c.pasted;
        EXPECT_EQ(saved.comment, c.comment) << c.pasted;
        EXPECT_EQ(saved.values, (std::vector<int32_t>{1, 2})) << c.pasted;
        form->close_form();
    }
}

TEST_F(RamToolsTest, SaveRamRefusesAddressesAndBlanksBothFields) {
    const QString order = "The Start Address must be lower than the End Address";
    const QString rom = "The Start Address can not be in the ROM area, remember you are saving the RAM.";
    const QString beyond = "The End Address can not be above $10000, the last address of memory.";
    const QString digits = "An address has at most 8 hexadecimal digits.";
    struct Case { const char* start; const char* end; QStringList boxes; };
    // Several rows sit at a limit: $3FFF is the last ROM address, $4000 the first of RAM, $10001
    // one past the last. A pair that breaks two rules gets two boxes, the one about the order
    // first. Empty fields count as an address in the ROM area. FFFFFFFF gets the message for too
    // high an address, so it is not taken for -1, which would lie below $4000.
    const std::vector<Case> cases = {
        {"3FFF", "4000", {rom}},          {"4000", "3FFF", {order}},
        {"3000", "2000", {order, rom}},   {"4000", "10001", {beyond}},
        {"123456789", "4000", {digits}},  {"", "", {rom}},
        {"FFFFFFFF", "FFFFFFFF", {beyond}},
    };
    power_on();
    for (const Case& c : cases) {
        dialogs.message_boxes.clear();
        SaveRamWindow* form = save_ram(c.start, c.end);
        control(form, "Apply_Command")->click();
        EXPECT_EQ(message_texts(), c.boxes) << c.start << " " << c.end;
        for (const MessageBoxRequest& box : dialogs.message_boxes) {
            EXPECT_EQ(box.title, " Save RAM");
            EXPECT_EQ(box.style, mb::information);
        }
        EXPECT_EQ(control<QLineEdit>(form, "start_add")->text(), " ");
        EXPECT_EQ(control<QLineEdit>(form, "end_add")->text(), " ");
        form->close_form();
    }
    EXPECT_TRUE(dialogs.file_dialogs.empty());
}

TEST_F(RamToolsTest, SaveRamWithThePowerOffSaysSoAndAsksForNoFile) {
    SaveRamWindow* form = save_ram("4000", "4010");
    control(form, "Apply_Command")->click();
    EXPECT_EQ(message_texts(), QStringList{"You only have data in your RAM when you have power on !"});
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    // The address pair passed its check, so the power refusal does not blank it.
    EXPECT_EQ(control<QLineEdit>(form, "start_add")->text(), "4000");
}

TEST_F(RamToolsTest, SaveRamCancelledWritesNothingAndAFailedWriteIsReported) {
    power_on();
    SaveRamWindow* form = save_ram("4000", "4010");
    // Three ways to give no file, one for each press below: a cancel, an empty name and a name of
    // one blank in the data folder.
    dialogs.cancel_file();
    dialogs.answer_file("");
    dialogs.answer_file(data(" "));
    for (int press = 0; press < 3; ++press) control(form, "Apply_Command")->click();
    EXPECT_TRUE(message_texts().isEmpty());
    EXPECT_TRUE(QDir(state.folders.data_folder).isEmpty());

    // The folder does not exist, so this time the write itself fails and is reported, with the
    // form kept open for another try.
    const QString unwritable = install.root + "/no such folder/x.ram";
    dialogs.answer_file(unwritable);
    control(form, "Apply_Command")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "The RAM file could not be written to " + unwritable);
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::critical);
    EXPECT_FALSE(form->closed());
}

TEST_F(RamToolsTest, LoadRamWithThePowerOffSaysSoAndClosesWithoutLoading) {
    set_cell(0x4000, 0);
    write_module("a.ram", 0x4000, {1, 2});
    LoadRamWindow* loader = open_load_ram(tools);
    add_listed_file(loader, "a.ram");
    control(loader, "Load_Command")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Memory Module Load Error");
    EXPECT_EQ(dialogs.message_boxes[0].text,
              " You are trying to write to memory and the Ondrakite is not switched on. Try applying power first !");
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::information);
    EXPECT_EQ(cell(0x4000), 0);
    // Load closes on this refusal, whereas Save and Purge stay open.
    EXPECT_TRUE(loader->closed());
}

TEST_F(RamToolsTest, LoadRamLoadsInListOrderAndNamesTheModulesThatFailTheirCheck) {
    power_on();
    // $10000, 65536 in decimal, is the last address. outside.ram begins there and ends one past
    // it, so a 0 left in this cell shows that no part of that module was loaded.
    set_cell(0x10000, 0);
    write_module("low.ram", 0x4000, {1, 1, 1, 1});
    write_module("high.ram", 0x4002, {2, 2, 2});
    write_module("ports.ram", 0xF000, {9});  // any address of memory, ports included
    write_data_file("bad.ram", "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 16384 \r\n 16384 \r\nondrakite\r\n \r\n"
                               "DATA\r\n 5\r\nEND OF DATA\r\n");
    write_data_file("outside.ram", "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 65536 \r\n 65537 \r\nondrakite\r\n \r\n"
                                   "START OF DATA\r\n 5\r\n 5\r\nEND OF DATA\r\n");
    LoadRamWindow* loader = open_load_ram(tools);
    // high.ram covers $4002-$4004 and is added before low.ram, $4000-$4003. The overlap at $4002
    // ends as 1, and $4004, outside low.ram, keeps its 2. The two bad files do not stop the
    // modules after them.
    for (const char* name : {"high.ram", "bad.ram", "low.ram", "outside.ram", "ports.ram"}) add_listed_file(loader, name);
    control(loader, "Load_Command")->click();
    EXPECT_EQ(cell(0x4000), 1);
    EXPECT_EQ(cell(0x4002), 1);  // the lower row wins
    EXPECT_EQ(cell(0x4004), 2);
    EXPECT_EQ(cell(0xF000), 9);
    EXPECT_EQ(cell(0x10000), 0);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.endsWith("\n\nbad.ram\noutside.ram"));
    EXPECT_TRUE(loader->closed());
}

TEST_F(RamToolsTest, LoadRamListsTheDataFolderByItsMode) {
    // The contents are not valid modules, which does not matter for listing: the files are picked
    // by extension, in either case.
    for (const char* name : {"b.ram", "A.RAM", "c.rom", "d.txt"}) write_data_file(name, "x");
    QDir().mkpath(data("folder.ram"));
    // The working directory is not the data folder here, so the list has to come from the folder
    // setting itself.
    QDir::setCurrent(install.root);
    struct Case { const char* mode; const char* caption; QStringList files; };
    for (const Case& c : {Case{"RAM", "Load RAM Modules", {"A.RAM", "b.ram"}},
                          Case{"ROM", "Load ROM Modules", {"c.rom"}},
                          Case{"", "Load RAM Modules", {"A.RAM", "b.ram"}}}) {
        state.load_ram_mode = c.mode;
        LoadRamWindow* loader = open_load_ram(tools);
        EXPECT_EQ(loader->windowTitle(), c.caption) << c.mode;
        EXPECT_EQ(rows(loader, "File1"), c.files) << c.mode;
        EXPECT_TRUE(rows(loader, "Detail_List").isEmpty());
        loader->close_form();
    }
}

TEST_F(RamToolsTest, TheModuleListAddsAndRemovesRows) {
    write_module("a.ram", 0x4000, {1, 2});
    // 0x1800 values from $D800 end at $EFFF.
    write_module("b.ram", 0xD800, std::vector<int32_t>(0x1800, 3));
    write_data_file("short.ram", "ONDRAKITE RAM FILE Version 1.0.0.0\r\n 16384 \r\n 16384 \r\n");
    LoadRamWindow* loader = open_load_ram(tools);
    ModuleList& list = loader->modules();
    control(loader, "ADD_Command")->click();  // nothing selected yet
    EXPECT_TRUE(rows(loader, "Detail_List").isEmpty());

    add_listed_file(loader, "a.ram");
    add_listed_file(loader, "b.ram");
    // The selection survives an add, so a second call takes b.ram again; duplicates are kept as
    // rows of their own.
    list.add_module();  // the same file again
    EXPECT_EQ(rows(loader, "Detail_List"),
              QStringList({"$4000  $4001    a.ram", "$D800  $EFFF    b.ram", "$D800  $EFFF    b.ram"}));
    const QStringList names = rows(loader, "File_list");
    ASSERT_EQ(names.size(), 3);
    // File_list holds the names padded to 255 characters, while module_names() gives them without
    // the padding.
    EXPECT_EQ(names[0], QString("a.ram").leftJustified(255));
    EXPECT_EQ(list.module_names(), QStringList({"a.ram", "b.ram", "b.ram"}));

    // short.ram stops after its address lines. It is refused when added, not at load, so no row
    // appears.
    add_listed_file(loader, "short.ram");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.contains("short.ram"));
    EXPECT_EQ(list.module_names().size(), 3);

    control(loader, "REMOVE_Command")->click();  // no row selected
    EXPECT_EQ(list.module_names().size(), 3);
    // Takes out one of the two b.ram rows; the next press finds no selection and must not remove
    // the other.
    control<QListWidget>(loader, "Detail_List")->setCurrentRow(1);
    control(loader, "REMOVE_Command")->click();
    control(loader, "REMOVE_Command")->click();  // the selection went with the row
    EXPECT_EQ(list.module_names(), QStringList({"a.ram", "b.ram"}));
    EXPECT_EQ(rows(loader, "Detail_List"), QStringList({"$4000  $4001    a.ram", "$D800  $EFFF    b.ram"}));
}

TEST_F(RamToolsTest, PurgeRamSetsTheRangeUnsetAfterYesAndCloses) {
    power_on();
    // $4FFF and $5100 lie just outside the range and must keep their 7.
    for (int32_t address = 0x4FFF; address <= 0x5100; ++address) set_cell(address, 7);
    watch_memory_views();
    PurgeRamWindow* form = purge_ram("5000", "50FF");
    EXPECT_TRUE(form->isWindow());
    dialogs.answer_message_box(id_no);
    control(form, "Apply_Command")->click();
    EXPECT_EQ(cell(0x5000), 7);
    EXPECT_FALSE(form->closed());

    dialogs.answer_message_box(id_yes);
    control(form, "Apply_Command")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_EQ(dialogs.message_boxes[1].title, "Purge RAM");
    EXPECT_EQ(dialogs.message_boxes[1].text, "I am just about to purge your RAM... Do you want to continue?");
    EXPECT_EQ(dialogs.message_boxes[1].style, mb::yes_no | mb::critical | mb::default_button2);
    EXPECT_EQ(cell(0x4FFF), 7);
    EXPECT_EQ(cell(0x5000), ram_unset_value);
    EXPECT_EQ(cell(0x50FF), ram_unset_value);
    EXPECT_EQ(cell(0x5100), 7);
    EXPECT_EQ(views.refreshes, 1);
    EXPECT_TRUE(form->closed());
}

TEST_F(RamToolsTest, PurgeAllGivesThePowerOnImageWhateverTheFields) {
    power_on();
    // 300 is a marker: a checked cell that still holds it was not written by the purge.
    for (int32_t address = 0x3FFF; address <= 0x10000; ++address) set_cell(address, 300);
    dialogs.answer_message_box(id_yes);
    control(purge_ram("", "zz", true), "Apply_Command")->click();
    EXPECT_EQ(cell(0x3FFF), 300);
    // The power-on image by area: unset from $4000 to $D7FF, noise of 1 to 255 from $D800 to
    // $EFFF, zero from $F000 to $F03F. $3FFF below and $F040 above still hold the marker.
    EXPECT_EQ(cell(0x4000), ram_unset_value);
    EXPECT_EQ(cell(0xD7FF), ram_unset_value);
    for (int32_t address = 0xD800; address <= 0xEFFF; ++address) {
        // Fatal, so the first wrong cell ends the test instead of filling the output with up to
        // 6144 reports.
        ASSERT_GE(cell(address), 1) << address;
        ASSERT_LE(cell(address), 255) << address;
    }
    EXPECT_EQ(cell(0xF000), 0);
    EXPECT_EQ(cell(0xF03F), 0);
    EXPECT_EQ(cell(0xF040), 300);
}

TEST_F(RamToolsTest, PurgeRamRefusalsLeaveTheWindowAsItIs) {
    PurgeRamWindow* form = purge_ram("5000", "50FF");
    // The power is checked before the addresses and the question, so a good range gets this one
    // box.
    control(form, "Apply_Command")->click();  // power off
    EXPECT_EQ(message_texts(), QStringList{"You only have data in your RAM when you have power on !"});
    power_on();
    set_cell(0x3000, 7);
    struct Case { const char* start; const char* end; QStringList boxes; };
    // Start above end and start in ROM are both reported. 1000000 has seven digits, within the
    // limit of eight, and fails for being past $10000.
    for (const Case& c : {Case{"3000", "2000", {"The Start Address must be lower than the End Address",
                                                "The Start Address cannot be in the ROM area, remember you are "
                                                "purging the RAM."}},
                          Case{"4000", "1000000", {"The End Address can not be above $10000, the last address of "
                                                   "memory."}}}) {
        dialogs.message_boxes.clear();
        control<QLineEdit>(form, "start_add")->setText(c.start);
        control<QLineEdit>(form, "End_add")->setText(c.end);
        control(form, "Apply_Command")->click();
        EXPECT_EQ(message_texts(), c.boxes);
        EXPECT_EQ(control<QLineEdit>(form, "start_add")->text(), c.start);
        EXPECT_FALSE(form->closed());
    }
    EXPECT_EQ(cell(0x3000), 7);
    EXPECT_EQ(show_purge_ram(tools), form);  // one window at a time
}

TEST_F(RamToolsTest, PurgeRamOpensOverTheMainWindow) {
    // A known place and size, large enough for the whole form to fit over it.
    window.setGeometry(200, 150, 800, 600);
    PurgeRamWindow* form = show_purge_ram(tools);
    EXPECT_TRUE(window.frameGeometry().contains(form->frameGeometry()));
}
