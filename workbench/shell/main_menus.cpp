/*
 * Holds the menus and the toolbar as tables and builds the Qt objects from them. build_main_menus
 * walks both tables in order, so their order is the order on the screen, and connects each item to
 * a function that sends a command word. A menu action carries its word directly, while a toolbar
 * button carries its key and finds the word through toolbar_word when pressed. The words must
 * match the keys of the dispatcher's table exactly, letter case included; one that does not match
 * ends in the dispatcher's unknown-command box.
 */
#include "workbench/shell/main_menus.h"

#include "workbench/main_window/main_window.h"
#include "workbench/shell/toolbar_pictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace ondrakite {

namespace {

// A menu item: its control name, caption and word; a separator has no name.
struct MenuItem {
    // Becomes the object name of the action. It is also what marks a separator, so an item without
    // a name would lose its caption and word.
    const char* name;
    const char* caption;
    const char* word;
};

// One top-level menu with its items in display order. In the captions "&" marks the access key:
// "Set&up" is reached with U.
struct MenuDesign {
    const char* name;
    const char* caption;
    bool enabled_at_start;
    std::vector<MenuItem> items;
};

const MenuItem separator{nullptr, nullptr, nullptr};

// Built on the first call and kept until the program ends, so the returned reference and the text
// pointers in it stay valid.
const std::vector<MenuDesign>& menu_designs() {
    static const std::vector<MenuDesign> menus = {
        {"mnFile",
         "&File",
         true,
         {{"mnNew_Project", "&New Project...", "New Project"},
          {"mnOpen_Project", "&Open Project...", "Open Project"},
          {"mnClose_project", "&Close Project...", "Close Project"},
          {"mnSave_Project", "&Save Project...", "Save Project"},
          {"mn_Save_Project_As", "Save Project &As...", "Save Project As"},
          separator,
          {"mnPrint_setup", "&Printer Setup...", "Printer Setup"},
          separator,
          {"mnExit", "&Exit", "Exit"}}},
        {"mnSetup",
         "Set&up",
         false,
         {{"mnSwitch_Panel", "&Switch Panel", "Switch Panel"},
          {"mnHex_Keyboard", "&Hex Keyboard", "Hex Keyboard"},
          separator,
          {"mnInput_Ports", "&Input Ports...", "Input Ports"},
          {"mnOutput_Ports", "&Output Ports...", "Output Ports"},
          separator,
          {"mnSwap_Eprom", "&Swap EPROM..", "Swap Eprom"},
          {"mnSystem_Clock", "System &Clock...", "System Clock"}}},
        {"mnDisplay",
         "&Display",
         false,
         {{"mnDisplay_Mem_Map", "Memory &Walker", "Display Memory Map"},
          {"mnDisplay_CPU_Reg", "&CPU Registers", "Display CPU registers"},
          {"mnDisplay_Message_Sys", "&Message System", "Display Message System"},
          {"mnPort_status", "&Port Map Status", "port_status"}}},
        {"mnMemory",
         "&Memory",
         false,
         {{"mnSave_Ram", "&Save RAM...", "Save RAM"},
          {"mnLoad_RAN", "&Load RAM...", "Load RAM"},
          {"mnPurge_RAM", "&Purge RAM...", "Purge RAM"}}},
        {"mnTools",
         "&Tools",
         false,
         {{"mnAssembler", "&Assembler", "Assembler"},
          {"mnEprom_Burner", "EPROM &Burner", "EPROM Burner"},
          {"mnCalculator", "&Calculator", "calculator"},
          {"mncharEdit", "Character &Editor", "CharEditor"},
          {"mnMultimedia", "&Multimedia", "Video Help"},
          {"mnWEB", "&WEB Access", "WEB Browser"},
          {"mnInterupt", "&Interupt", "Interrupt"}}},
        {"mnHelp",
         "&Help",
         true,
         {{"mnSearch_On_Help", "&Search on Help Contents", "Search on Help"},
          {"mnHelp_About", "&About...", "About"},
          {"mncredits", "&Credits...", "Credits"}}},
    };
    return menus;
}

}  // namespace

// The key selects the picture and names the button, so changing one means changing what
// toolbar_picture is asked for. Several keys differ from their words: "Notepad" sends "editor" and
// "Video" sends "Video Help".
const std::vector<ToolbarPosition>& toolbar_positions() {
    static const std::vector<ToolbarPosition> positions = {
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
    return positions;
}

// The first position with an equal key wins, so keys must not repeat. Separators are skipped by
// their null key. "Hex_Keypad" gives "Hex Keyboard", while "hex_keypad" gives an empty text.
QString toolbar_word(const QString& key) {
    for (const ToolbarPosition& position : toolbar_positions())
        if (position.key != nullptr && key == position.key) return position.word;
    return {};
}

// Nothing is cleared first, so a second call would add every menu and button again. The pointers
// returned are borrowed: the menu bar owns the menu, and the menu owns its separator.
MainMenus build_main_menus(MainWindow& window, const CommandSender& send) {
    MainMenus built;
    for (const MenuDesign& design : menu_designs()) {
        QMenu* menu = window.menuBar()->addMenu(design.caption);
        menu->setObjectName(design.name);
        // The menu and the action that stands for it on the menu bar share one name, so either can
        // be looked up by its type and that name.
        menu->menuAction()->setObjectName(design.name);
        // This switches the menu as a whole and leaves its items alone, so enabling the menu later
        // is enough to make them usable.
        menu->setEnabled(design.enabled_at_start);
        for (const MenuItem& item : design.items) {
            if (item.name == nullptr) {
                QAction* line = menu->addSeparator();
                // The File menu has two separators and the later one overwrites the earlier, which
                // leaves the one just before Exit. A separator added after Exit would be kept
                // instead, and the recent files would then land below Exit.
                if (QString(design.name) == "mnFile") built.exit_separator = line;
                continue;
            }
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            const QString word = item.word;
            // The lambda holds its own copies of the word and of `send`, so neither the table nor
            // the caller's function object is needed later. What `send` itself refers to must
            // still live as long as the menu, whose deletion ends the connection.
            QObject::connect(action, &QAction::triggered, menu, [send, word] { send(word); });
        }
        if (QString(design.name) == "mnFile") built.file = menu;
    }

    QToolBar* toolbar = window.toolbar();
    toolbar->setIconSize(QSize(toolbar_picture_size, toolbar_picture_size));
    for (const ToolbarPosition& position : toolbar_positions()) {
        if (position.key == nullptr) {
            toolbar->addSeparator();
            continue;
        }
        const QString key = position.key;
        QAction* button = toolbar->addAction(toolbar_picture(key), position.tooltip);
        button->setObjectName(key);
        // The key is stored as data as well, so code that is handed the action can tell which
        // button it is.
        button->setData(key);
        // The same string already serves as the action's text; set separately, the tooltip stays
        // even if that text is changed.
        button->setToolTip(position.tooltip);
        QObject::connect(button, &QAction::triggered, toolbar, [send, key] {
            // An empty word is not sent, since the dispatcher would answer it with its
            // unknown-command box.
            if (const QString word = toolbar_word(key); !word.isEmpty()) send(word);
        });
    }
    return built;
}

}  // namespace ondrakite
