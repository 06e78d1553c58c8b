/*
 * Builds the real menus and toolbar on a main window and checks their names, captions, order and
 * the command word each entry sends. The callback given to build_main_menus only records the words
 * in sent, so triggering an entry never runs its command. Menu items are found by object name,
 * toolbar buttons by their position. The expected tables are compared exactly, so a change to a
 * caption, a tooltip or the order in the builder has to be made here too.
 */
#include "workbench/shell/main_menus.h"

#include "workbench/main_window/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

class MainMenusTest : public ::testing::Test {
protected:
    // The menus are built in the constructor body, when window and sent already exist; the
    // callback reaches sent through this.
    MainMenusTest() { menus = build_main_menus(window, [this](const QString& word) { sent << word; }); }

    // Finds a menu item by its object name. A miss is reported but does not stop the test, because
    // ASSERT cannot be used in a function that returns a value, so the caller may receive nullptr.
    QAction* item(const char* name) {
        auto* action = window.menuBar()->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    MainWindow window;
    QStringList sent;
    MainMenus menus;
};

// One expected entry, used for both tables. For a toolbar button, name is the key kept in the
// action's data and caption is the tooltip; a row of null pointers stands for a separator.
struct ItemCase {
    const char* name;
    const char* caption;
    const char* word;
};

}  // namespace

TEST_F(MainMenusTest, EveryItemSendsItsWord) {
    // Names are matched letter for letter, so mnLoad_RAN and mncharEdit stand here just as the
    // builder sets them. Caption and word often differ: "Memory &Walker" sends "Display Memory
    // Map".
    const std::vector<ItemCase> cases = {
        {"mnNew_Project", "&New Project...", "New Project"},
        {"mnOpen_Project", "&Open Project...", "Open Project"},
        {"mnClose_project", "&Close Project...", "Close Project"},
        {"mnSave_Project", "&Save Project...", "Save Project"},
        {"mn_Save_Project_As", "Save Project &As...", "Save Project As"},
        {"mnPrint_setup", "&Printer Setup...", "Printer Setup"},
        {"mnExit", "&Exit", "Exit"},
        {"mnSwitch_Panel", "&Switch Panel", "Switch Panel"},
        {"mnHex_Keyboard", "&Hex Keyboard", "Hex Keyboard"},
        {"mnInput_Ports", "&Input Ports...", "Input Ports"},
        {"mnOutput_Ports", "&Output Ports...", "Output Ports"},
        {"mnSwap_Eprom", "&Swap EPROM..", "Swap Eprom"},
        {"mnSystem_Clock", "System &Clock...", "System Clock"},
        {"mnDisplay_Mem_Map", "Memory &Walker", "Display Memory Map"},
        {"mnDisplay_CPU_Reg", "&CPU Registers", "Display CPU registers"},
        {"mnDisplay_Message_Sys", "&Message System", "Display Message System"},
        {"mnPort_status", "&Port Map Status", "port_status"},
        {"mnSave_Ram", "&Save RAM...", "Save RAM"},
        {"mnLoad_RAN", "&Load RAM...", "Load RAM"},
        {"mnPurge_RAM", "&Purge RAM...", "Purge RAM"},
        {"mnAssembler", "&Assembler", "Assembler"},
        {"mnEprom_Burner", "EPROM &Burner", "EPROM Burner"},
        {"mnCalculator", "&Calculator", "calculator"},
        {"mncharEdit", "Character &Editor", "CharEditor"},
        {"mnMultimedia", "&Multimedia", "Video Help"},
        {"mnWEB", "&WEB Access", "WEB Browser"},
        {"mnInterupt", "&Interupt", "Interrupt"},
        {"mnSearch_On_Help", "&Search on Help Contents", "Search on Help"},
        {"mnHelp_About", "&About...", "About"},
        {"mncredits", "&Credits...", "Credits"},
    };
    for (const ItemCase& c : cases) {
        // Emptied for each item, so the comparison with a one-word list also shows that a trigger
        // sends its word once and not twice.
        sent.clear();
        QAction* action = item(c.name);
        // item() has already reported the miss; going on lets the remaining rows be checked in the
        // same run.
        if (action == nullptr) continue;
        EXPECT_EQ(action->text(), c.caption);
        action->trigger();
        EXPECT_EQ(sent, QStringList({c.word})) << c.name;
    }
}

TEST_F(MainMenusTest, MenusInOrderWithTheRecentFilesPlace) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
    // The ampersands that mark the shortcut letters are part of the text and must match as well.
    EXPECT_EQ(titles, QStringList({"&File", "Set&up", "&Display", "&Memory", "&Tools", "&Help"}));
    // These four menus start disabled and are opened up by enable_main_menus(0), which the
    // start-up sequence calls. File and Help are not in this list.
    for (const char* name : {"mnSetup", "mnDisplay", "mnMemory", "mnTools"})
        EXPECT_FALSE(window.menuBar()->findChild<QMenu*>(name)->isEnabled()) << name;
    window.enable_main_menus(0);
    EXPECT_TRUE(window.menuBar()->findChild<QMenu*>("mnTools")->isEnabled());

    const QList<QAction*> file = menus.file->actions();
    const qsizetype exit = file.indexOf(item("mnExit"));
    // Exit is at index 8 of the File menu, so its separator must be at 7 and Printer Setup at 6.
    // The separator is handed out in menus to mark this place.
    EXPECT_EQ(file[exit - 1], menus.exit_separator);
    EXPECT_EQ(file[exit - 2], item("mnPrint_setup"));
}

TEST_F(MainMenusTest, EachMenuHoldsItsItemsInOrder) {
    // This table hides the fixture's member of the same name, so the menus are fetched from the
    // menu bar by object name. A "-" stands for a separator.
    const std::vector<std::pair<const char*, QStringList>> menus = {
        {"mnFile",
         {"mnNew_Project", "mnOpen_Project", "mnClose_project", "mnSave_Project", "mn_Save_Project_As", "-",
          "mnPrint_setup", "-", "mnExit"}},
        {"mnSetup",
         {"mnSwitch_Panel", "mnHex_Keyboard", "-", "mnInput_Ports", "mnOutput_Ports", "-", "mnSwap_Eprom",
          "mnSystem_Clock"}},
        {"mnDisplay", {"mnDisplay_Mem_Map", "mnDisplay_CPU_Reg", "mnDisplay_Message_Sys", "mnPort_status"}},
        {"mnMemory", {"mnSave_Ram", "mnLoad_RAN", "mnPurge_RAM"}},
        {"mnTools",
         {"mnAssembler", "mnEprom_Burner", "mnCalculator", "mncharEdit", "mnMultimedia", "mnWEB", "mnInterupt"}},
        {"mnHelp", {"mnSearch_On_Help", "mnHelp_About", "mncredits"}},
    };
    for (const auto& [name, expected] : menus) {
        QStringList items;
        for (QAction* action : window.menuBar()->findChild<QMenu*>(name)->actions())
            items << (action->isSeparator() ? QString("-") : action->objectName());
        EXPECT_EQ(items, expected) << name;
    }
}

TEST_F(MainMenusTest, TwentyFivePositionsWithTheirKeysTooltipsAndWords) {
    const QList<QAction*> positions = window.toolbar()->actions();
    // Separators count as positions: 19 buttons and 6 separators make 25. A wrong count must end
    // the test here, as the loop below indexes all 25.
    ASSERT_EQ(positions.size(), 25);
    // The key need not be the word that is sent: Notepad sends "editor" and Mem sends "Display
    // Memory Map".
    const std::vector<ItemCase> buttons = {
        {"Open", "Open a Project", "Open Project"},
        {"Close", "Close a Project", "Close Project"},
        {"Exit", "Exit Ondrakite", "Exit"},
        {nullptr, nullptr, nullptr},
        {"Switch_Panel", "Master Device = Switch Panel", "Switch Panel"},
        {"Hex_Keypad", "Master Device = Hex Keypad", "Hex Keyboard"},
        {nullptr, nullptr, nullptr},
        {"Input", "Setup Input Ports", "Input Ports"},
        {"Output", "Setup Output Ports", "Output Ports"},
        {nullptr, nullptr, nullptr},
        {"Mem", "Memory Walker Display", "Display Memory Map"},
        {"Reg", "CPU Register Display", "Display CPU registers"},
        {"Message", "Message Display", "Display Message System"},
        {nullptr, nullptr, nullptr},
        {"Assembler", "Assembler / Editor", "Assembler"},
        {"EPROM Burner", "Burn an  EPROM", "EPROM Burner"},
        {nullptr, nullptr, nullptr},
        {"calculator", "Calculator", "calculator"},
        {"Notepad", "Notepad Editor", "editor"},
        {"CharEditor", "Character Editor", "CharEditor"},
        {nullptr, nullptr, nullptr},
        {"Video", "Multimedia Introduction", "Video Help"},
        {"WEB", "Connect to the WWW", "WEB Browser"},
        {"Interrupt", "Generate an Interrupt", "Interrupt"},
        {"Help", "Help", "Help Button"},
    };
    for (int i = 0; i < 25; ++i) {
        QAction* position = positions[i];
        const ItemCase& c = buttons[static_cast<std::size_t>(i)];
        if (c.name == nullptr) {
            EXPECT_TRUE(position->isSeparator()) << i + 1;
            continue;
        }
        // Failure messages count positions from 1, so the Open button at index 0 is reported as 1.
        EXPECT_EQ(position->data().toString(), c.name) << i + 1;
        EXPECT_EQ(position->toolTip(), c.caption) << i + 1;
        EXPECT_FALSE(position->icon().isNull()) << c.name;
        sent.clear();
        position->trigger();
        EXPECT_EQ(sent, QStringList({c.word})) << c.name;
    }
    // toolbar_word turns a button's key into its command word. The lookup is case-sensitive, and
    // an unknown or empty key gives an empty string.
    EXPECT_EQ(toolbar_word("Notepad"), "editor");
    EXPECT_EQ(toolbar_word("notepad"), "");
    EXPECT_EQ(toolbar_word(""), "");
}
