/*
 * Drives the EPROM windows through their buttons and checks the result in files, machine cells and
 * recorded dialogs. Answers are queued before the click that needs them, because the click runs
 * the whole dialog path. Burned files are read back from disk, not from the window. The legacy
 * swap form writes an image straight into memory, while the Swap ROMs form stores a path that the
 * next power on uses.
 */
#include "workbench/modules/burn_eprom_window.h"
#include "workbench/modules/eprom_swap_window.h"
#include "workbench/modules/module_list.h"
#include "workbench/modules/rom_swap_window.h"
#include "workbench/modules/romdrive_window.h"

#include "common/eprom_file.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/switch_panel.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "workbench/testing/module_tools_fixture.h"

#include <QPushButton>

using namespace ondrakite;

namespace {

// Shared steps for the burner and swap tests. The chip pictures are numbered per form: Picture2 is
// the system EPROM in the Burn a ROM window but the character ROM in Swap ROMs, where the system
// ROM is Picture4.
class EpromToolsTest : public ModuleToolsTest {
protected:
    // The burner as "Burn a ROM...." opens it, the name dialog answered with `name`.
    BurnEpromWindow* open_burner(const QString& name = "system.sro") {
        dialogs.answer_file(data(name));
        RomDriveWindow* chooser = open_romdrive(tools);
        control(chooser, "Picture2")->click();
        return open_burner_form();
    }
    BurnEpromWindow* open_burner_form() {
        auto* burner = qobject_cast<BurnEpromWindow*>(find_mdi_form(*window.mdi_area(), "burnEPROM"));
        // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns
        // a value; on failure the caller still gets the null pointer.
        EXPECT_NE(burner, nullptr);
        return burner;
    }
    EpromFile burned(const QString& name = "system.sro") {
        EpromFile eprom;
        EXPECT_EQ(read_eprom_file(data(name).toStdString(), eprom), ImageFileStatus::loaded);
        return eprom;
    }
    static int32_t burned_at(const EpromFile& eprom, int32_t address) {
        // The values begin at the image's start address, so $1002 in an image from $1000 is index
        // 2; at() throws for an address past the end.
        return eprom.values.at(static_cast<std::size_t>(address - eprom.start_address));
    }
    // A whole-ROM image of `count` values, all `value`.
    void write_whole_rom(const QString& name, int count, int value) {
        // This format has no address lines: the position of a value in the list is its address,
        // counted from 0.
        QByteArray text = "ONDRAKITE EPROM FILE Version 1.0.0.0\r\nSTART OF DATA\r\n";
        for (int i = 0; i < count; ++i) text += " " + QByteArray::number(value) + "\r\n";
        write_data_file(name, text + "END OF DATA\r\n");
    }
    EpromSwapWindow* legacy_swap(const QString& name) {
        EpromSwapWindow* form = open_eprom_swap(tools);
        auto* files = control<QListWidget>(form, "File1");
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        // A name that is not listed leaves the form without a selection, which the no-file test
        // relies on.
        if (!found.isEmpty()) files->setCurrentItem(found[0]);
        return form;
    }
    int32_t cell(int32_t address) const { return state.machine.memory_cells[address].cell_value; }
};

}  // namespace

TEST_F(EpromToolsTest, TheChooserOpensTheCharacterRomBurner) {
    RomDriveWindow* chooser = open_romdrive(tools);
    EXPECT_EQ(chooser->windowTitle(), "Burn a ROM....");
    // The character burner asks for a JEDEC file as it opens, so the cancel has to be queued
    // first.
    dialogs.cancel_file();
    control(chooser, "Picture1")->click();
    EXPECT_TRUE(chooser->closed());
    EXPECT_EQ(open_forms(), QStringList{"burnchar"});
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Load JEDEC file from disc");
}

TEST_F(EpromToolsTest, TheSystemEpromPickNamesTheFileInTheDataFolderThenOpensTheBurner) {
    BurnEpromWindow* burner = open_burner("first.sro");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const FileDialogRequest& asked = dialogs.file_dialogs[0];
    EXPECT_EQ(asked.kind, FileDialogKind::save);
    EXPECT_EQ(asked.title, " Name Your System EPROM file");
    EXPECT_EQ(asked.filter, "System ROM file(*.sro)|*.sro");
    EXPECT_EQ(asked.flags, ofn::hide_read_only | ofn::overwrite_prompt);
    EXPECT_EQ(asked.initial_name, "");
    EXPECT_EQ(asked.initial_folder, state.folders.data_folder);
    EXPECT_EQ(QDir::currentPath(), state.folders.data_folder);
    EXPECT_EQ(state.eprom_burn_file, data("first.sro"));
    EXPECT_EQ(open_forms(), QStringList{"burnEPROM"});
    EXPECT_EQ(burner->windowTitle(), "Burn a System EPROM");
    EXPECT_TRUE(control(burner, "Burn_Command")->isEnabled());
    burner->close_form();

    // A cancelled name keeps the one before.
    dialogs.cancel_file();
    control(open_romdrive(tools), "Picture2")->click();
    EXPECT_EQ(state.eprom_burn_file, data("first.sro"));
}

TEST_F(EpromToolsTest, BurningIsPossibleOnlyOnceAFileNameIsChosen) {
    // The name is cancelled with none stored before, and the burner still opens.
    dialogs.cancel_file();
    control(open_romdrive(tools), "Picture2")->click();
    BurnEpromWindow* burner = open_burner_form();
    ASSERT_NE(burner, nullptr);
    EXPECT_FALSE(control(burner, "Burn_Command")->isEnabled());
    // Called directly, since click() on a disabled button does nothing and would not reach the
    // method's own check.
    EXPECT_FALSE(burner->burn_system_eprom());
    EXPECT_FALSE(burner->closed());
}

TEST_F(EpromToolsTest, AnEmptyListBurnsTwelveKilobytesOfEmptyRom) {
    BurnEpromWindow* burner = open_burner();
    control(burner, "Burn_Command")->click();
    const EpromFile eprom = burned();
    EXPECT_EQ(eprom.start_address, 0x1000);
    EXPECT_EQ(eprom.end_address, 0x3FFF);
    // $1000 to $3FFF is 0x3000, or 12288, cells; 257 marks a cell that no module filled.
    EXPECT_EQ(eprom.values, std::vector<int32_t>(12288, 257));
    EXPECT_TRUE(burner->closed());
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(EpromToolsTest, TheBurnerTakesEveryValueAndTheLowerRowWins) {
    write_module("first.rom", 0x1000, {1, 2, 3, 4});
    write_module("over.rom", 0x1002, {9, 9, 9});
    write_module("low.rom", 0x0800, {5});  // in the image, not in the file
    write_module("elsewhere.ram", 0x1000, {7});
    BurnEpromWindow* burner = open_burner();
    EXPECT_EQ(rows(burner, "File1"), QStringList({"first.rom", "low.rom", "over.rom"}));
    // Rows follow the order of adding, not the sorted file list. first.rom covers $1000-$1003 and
    // over.rom, one row below, $1002-$1004, so $1002 ends as 9, not 3, and $1005 stays empty.
    for (const char* name : {"first.rom", "over.rom", "low.rom"}) add_listed_file(burner, name);
    EXPECT_EQ(rows(burner, "Detail_List")[0], "$1000  $1003    first.rom");
    control(burner, "Burn_Command")->click();
    const EpromFile eprom = burned();
    EXPECT_EQ(burned_at(eprom, 0x1000), 1);
    EXPECT_EQ(burned_at(eprom, 0x1001), 2);
    EXPECT_EQ(burned_at(eprom, 0x1002), 9);
    EXPECT_EQ(burned_at(eprom, 0x1004), 9);
    EXPECT_EQ(burned_at(eprom, 0x1005), 257);
    EXPECT_EQ(eprom.values.size(), 12288u);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(EpromToolsTest, ModulesOutsideTheImageOrDamagedAreNamedAndLeftOut) {
    // good.rom ends exactly on the last image address, $3FFF. zero.rom starts one below the first,
    // $0001, and ram.rom runs from $3FFF to $4000, one past the end.
    write_module("good.rom", 0x3FFE, {1, 2});
    write_module("zero.rom", 0x0000, {6, 6});
    write_module("ram.rom", 0x3FFF, {6, 6});
    write_data_file("bad.rom", "ROM\r\n 4096 \r\n 4096 \r\ntag\r\n \r\nno data\r\n 6\r\n");
    BurnEpromWindow* burner = open_burner();
    for (const char* name : {"zero.rom", "good.rom", "bad.rom", "ram.rom"}) add_listed_file(burner, name);
    control(burner, "Burn_Command")->click();
    const EpromFile eprom = burned();
    EXPECT_EQ(burned_at(eprom, 0x1000), 257);
    EXPECT_EQ(burned_at(eprom, 0x3FFE), 1);
    // ram.rom is a lower row and also holds $3FFF, so a 6 here would mean that part of it was
    // copied although the module is refused.
    EXPECT_EQ(burned_at(eprom, 0x3FFF), 2);
    const QStringList texts = message_texts();
    // Damaged modules share one box and modules outside the image another, in that order; inside a
    // box the names keep their row order.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].endsWith("\n\nbad.rom"));
    EXPECT_TRUE(texts[1].contains("$0001-$3FFF"));
    EXPECT_TRUE(texts[1].endsWith("\n\nzero.rom\nram.rom"));
    EXPECT_TRUE(burner->closed());
}

TEST_F(EpromToolsTest, AFailedBurnIsReportedAndTheBurnerStaysOpen) {
    // The name is not empty, so the burn button is enabled; the missing folder makes the write
    // fail.
    BurnEpromWindow* burner = open_burner("no such folder/system.sro");
    control(burner, "Burn_Command")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "The system EPROM could not be written to " + data("no such folder/system.sro"));
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::critical);
    EXPECT_FALSE(burner->closed());
}

TEST_F(EpromToolsTest, TheSystemRomSwapWaitsForThePowerToBeOff) {
    power_on();
    RomSwapWindow* swap = open_rom_swap(tools);
    EXPECT_EQ(swap->windowTitle(), "Swap ROMs");
    control(swap, "Picture4")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Swap System EPROM");
    EXPECT_EQ(dialogs.message_boxes[0].text, " STOP! It is necessary to power-down the Ondrakite before you insert or "
                                             "remove any components, otherwise damage may result");
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::critical);
    EXPECT_TRUE(dialogs.file_dialogs.empty());

    state.machine.power_on = 0;
    dialogs.cancel_file();
    control(swap, "Picture4")->click();
    // A name of one blank counts as no choice, like the cancel before it.
    dialogs.answer_file(" ");
    control(swap, "Picture4")->click();
    EXPECT_EQ(state.system_eprom_file, "");
    dialogs.answer_file(data("chosen.sro"));
    control(swap, "Picture4")->click();
    EXPECT_EQ(state.system_eprom_file, data("chosen.sro"));
    // The three dialogs are the cancel, the blank and the real name; the refusal under power added
    // none.
    ASSERT_EQ(dialogs.file_dialogs.size(), 3u);
    EXPECT_EQ(dialogs.file_dialogs[2].kind, FileDialogKind::open);
    EXPECT_EQ(dialogs.file_dialogs[2].title, " Select your new System EPROM");
    EXPECT_EQ(dialogs.file_dialogs[2].filter, "System ROM file(*.sro)|*.sro");
    EXPECT_EQ(dialogs.file_dialogs[2].initial_name, "");
    EXPECT_EQ(dialogs.file_dialogs[2].initial_folder, state.folders.data_folder);
    EXPECT_FALSE(swap->closed());
}

TEST_F(EpromToolsTest, TheCharacterRomPickOfTheSwapWindowChangesTheCharacterRom) {
    RomSwapWindow* swap = open_rom_swap(tools);
    // The power has not been switched on here. Unlike the system pick, a chosen character ROM
    // closes the window.
    dialogs.answer_file(data("font.cro"));
    control(swap, "Picture2")->click();
    EXPECT_EQ(state.current_char_rom_path, data("font.cro"));
    EXPECT_TRUE(swap->closed());
}

TEST_F(EpromToolsTest, TwoBurnedModulesReachMemoryAtTheNextPowerOn) {
    write_module("monitor.rom", 0x1000, {0x10, 0x20, 0x30});
    write_module("tables.rom", 0x3FF0, std::vector<int32_t>(16, 0xAB));
    BurnEpromWindow* burner = open_burner("mine.sro");
    add_listed_file(burner, "monitor.rom");
    add_listed_file(burner, "tables.rom");
    control(burner, "Burn_Command")->click();
    ASSERT_TRUE(burner->closed());

    SwitchPanel* panel = open_switch_panel(panels);
    RomSwapWindow* swap = open_rom_swap(tools);
    dialogs.answer_file(data("mine.sro"));
    control(swap, "Picture4")->click();
    // Up to here the swap has changed just the stored path; this click brings the file into
    // memory. $1003 lies right after monitor.rom and comes up as 257, the value burned for an
    // empty cell.
    control(panel, "Power_Switch")->click();
    ASSERT_EQ(state.machine.power_on, 1);
    EXPECT_EQ(cell(0x1000), 0x10);
    EXPECT_EQ(cell(0x1001), 0x20);
    EXPECT_EQ(cell(0x1002), 0x30);
    EXPECT_EQ(cell(0x1003), 257);
    EXPECT_EQ(cell(0x3FF0), 0xAB);
    EXPECT_EQ(cell(0x3FFF), 0xAB);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(EpromToolsTest, TheLegacySwapFillsTheWholeRomAfterYesWhateverThePower) {
    // 16383 values fill $0000 to $3FFE, so $3FFF has to keep what it held; its value is noted
    // below before the swap.
    write_whole_rom("whole.epr", 16383, 0x55);
    write_data_file("other.txt", "x");
    watch_memory_views();
    EpromSwapWindow* swap = legacy_swap("whole.epr");
    EXPECT_EQ(swap->windowTitle(), "Swap EPROM's");
    EXPECT_EQ(rows(swap, "File1"), QStringList{"whole.epr"});
    const int32_t after_rom = cell(0x3FFF);
    dialogs.answer_message_box(id_no);
    control(swap, "Swap_Command")->click();
    EXPECT_EQ(cell(0x0000), 0);
    // No closes this form as well, unlike the purge window, which stays open.
    EXPECT_TRUE(swap->closed());
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Swap EPROM");
    EXPECT_EQ(dialogs.message_boxes[0].text, "I am just about to swap your EPROM Do you want to CONTinue?");
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::yes_no | mb::information | mb::default_button2);

    dialogs.answer_message_box(id_yes);
    swap = legacy_swap("whole.epr");
    control(swap, "Swap_Command")->click();
    EXPECT_EQ(cell(0x0000), 0x55);
    EXPECT_EQ(cell(0x3FFE), 0x55);
    EXPECT_EQ(cell(0x3FFF), after_rom);
    // One refresh in all: the answer No did not touch the views.
    EXPECT_EQ(views.refreshes, 1);
    EXPECT_TRUE(swap->closed());
}

TEST_F(EpromToolsTest, TheLegacySwapChangesNothingForAShortOrDamagedFile) {
    // One value short of a whole image. The second file has a tag line where START OF DATA
    // belongs.
    write_whole_rom("short.epr", 16382, 0x55);
    write_data_file("tagged.epr", "ONDRAKITE EPROM FILE Version 1.0.0.0\r\nondrakite\r\n 1\r\n");
    for (const char* name : {"short.epr", "tagged.epr"}) {
        // Cleared per file, so the count of one below belongs to this file. That box is the error;
        // the question about swapping is not asked.
        dialogs.message_boxes.clear();
        EpromSwapWindow* swap = legacy_swap(name);
        control(swap, "Swap_Command")->click();
        ASSERT_EQ(dialogs.message_boxes.size(), 1u) << name;
        EXPECT_TRUE(dialogs.message_boxes[0].text.contains(name)) << name;
        EXPECT_EQ(cell(0x0000), 0) << name;
        EXPECT_TRUE(swap->closed()) << name;
    }
}

TEST_F(EpromToolsTest, TheLegacySwapWithNoFileSelectedDoesNothing) {
    write_whole_rom("whole.epr", 16383, 0x55);
    EpromSwapWindow* swap = legacy_swap("none");
    EXPECT_EQ(swap->selected_file_name(), "");
    control(swap, "Swap_Command")->click();
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(cell(0x0000), 0);
    EXPECT_FALSE(swap->closed());
}
