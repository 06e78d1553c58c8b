// Every menu command the help names is where the help says, in the window it names: the
// assembler editor's topics in the editor's menus, every other topic in the main window's.
#include "data/tests/help_content.h"

#include "assembler_editor/editor_window.h"
#include "devices/core/port_map.h"
#include "devices/core/port_tables.h"
#include "platform/program_title.h"
#include "workbench/main_window/main_window.h"
#include "workbench/shell/main_menus.h"
#include "workbench/testing/commands_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <set>
#include <string>

using namespace ondrakite;
using namespace ondrakite::help_content;

namespace {

const QStringList editor_topics = {"The assembler editor", "Assembly language"};

// A caption as the learner reads it: without its "&" marks.
QString shown(const QString& caption) {
    QString text = caption;
    return text.remove('&');
}

QList<QAction*> entries_of(QWidget* menu) {
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action;
    return entries;
}

// The menu item at the end of the path, or nullptr; every caption is matched exactly.
QAction* find_path(QMenuBar& bar, const QStringList& path) {
    QWidget* menu = &bar;
    QAction* found = nullptr;
    for (const QString& caption : path) {
        if (menu == nullptr) return nullptr;
        found = nullptr;
        for (QAction* entry : entries_of(menu))
            if (shown(entry->text()) == caption) found = entry;
        if (found == nullptr) return nullptr;
        menu = found->menu();
    }
    return found;
}

// "**File > Assemble** (Ctrl+A)": the key the help gives right after a path.
QString key_after(const HelpTopic& topic, const QStringList& path) {
    const QRegularExpression pattern(QRegularExpression::escape("**" + path.join(" > ") + "**") +
                                     R"(\s*\((Ctrl\+\w+|F\d+)\))");
    return pattern.match(flat_text(topic)).captured(1);
}

// Each path in the topic's own window; a path whose first menu that window lacks in the
// other one (the editor's topics send the learner to the main window's Load RAM).
void expect_paths_in(QMenuBar& bar, const HelpTopic& topic, QMenuBar* other = nullptr) {
    const QList<QStringList> paths = menu_paths(topic);
    for (const QStringList& path : paths) {
        QMenuBar& owner = other != nullptr && find_path(bar, {path.front()}) == nullptr ? *other : bar;
        const QAction* item = find_path(owner, path);
        EXPECT_NE(item, nullptr) << topic.title.toStdString() << ": " << path.join(" > ").toStdString();
        const QString key = key_after(topic, path);
        if (item != nullptr && !key.isEmpty()) {
            EXPECT_EQ(item->shortcut().toString(), key) << path.join(" > ").toStdString();
        }
    }
    // "the File menu": a menu named in words is one of the window's menus too.
    static const QRegularExpression named(R"(\b(?:the|its) (\w+) menu\b)");
    for (const QRegularExpressionMatch& match : named.globalMatch(flat_text(topic)))
        EXPECT_NE(find_path(bar, {match.captured(1)}), nullptr) << topic.title.toStdString() << ": "
                                                                << match.captured(0).toStdString();
}

}  // namespace

TEST(HelpMenus, EveryPathOfTheWorkbenchTopicsIsInTheMainWindowsMenus) {
    MainWindow window;
    build_main_menus(window, [](const QString&) {});
    int paths = 0;
    for (const HelpTopic& topic : installed_help().topics) {
        if (editor_topics.contains(topic.title)) continue;
        expect_paths_in(*window.menuBar(), topic);
        paths += int(menu_paths(topic).size());
    }
    EXPECT_GT(paths, 30);
    // The road back to a closed LED display, which the first program needs.
    EXPECT_TRUE(help_topic("Your first program").text.contains("**Setup > Output Ports...**"));
}

TEST(HelpMenus, EveryPathOfTheEditorTopicsIsInTheEditorsMenus) {
    set_program_title(editor_caption);
    const QString root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
    Form1 editor(EditorSetup{root + "/bin", root, [](int) {}, [] {}});
    MainWindow workbench;
    build_main_menus(workbench, [](const QString&) {});
    for (const QString& title : editor_topics)
        expect_paths_in(*editor.menuBar(), help_topic(title), workbench.menuBar());
    EXPECT_GT(menu_paths(help_topic("The assembler editor")).size(), 8);
    EXPECT_TRUE(flat_text(help_topic("The assembler editor")).contains("**File > Assemble** (Ctrl+A)"));
}

// "row Port 7, "Calculator Keyboard"": each port map row the help names is a row of a map,
// and one with a box to tick unless the help says it has none; every row with a box, so
// every device window, is named.
TEST(HelpMenus, EveryPortMapRowTheHelpNamesOpensItsDevice) {
    PortTable input_ports, output_ports;
    init_input_port_table(input_ports);
    init_output_port_table(output_ports);
    const auto input = port_map_page(input_ports, PortSide::input);
    const auto output = port_map_page(output_ports, PortSide::output);
    static const QRegularExpression row_named(R"re(Port (\d+), "([^"]+)"(.{0,12}))re");
    std::set<std::pair<int, std::string>> named_rows;
    for (const HelpTopic& topic : installed_help().topics) {
        for (const QRegularExpressionMatch& match : row_named.globalMatch(flat_text(topic))) {
            const int port = match.captured(1).toInt();
            const std::string device = match.captured(2).toStdString();
            named_rows.insert({port, device});
            ASSERT_LT(port, port_map_rows) << match.captured(0).toStdString();
            bool named = false, with_box = false;
            for (const auto* page : {&input, &output}) {
                const PortMapRow& row = (*page)[static_cast<std::size_t>(port)];
                if (row.device != device) continue;
                named = true;
                with_box = with_box || row.check_box;
            }
            EXPECT_TRUE(named) << topic.title.toStdString() << ": " << match.captured(0).toStdString();
            if (named && !with_box) {
                EXPECT_TRUE(match.captured(3).contains("has no box")) << match.captured(0).toStdString();
            }
        }
    }
    for (const auto* page : {&input, &output})
        for (int port = 0; port < port_map_rows; ++port) {
            const PortMapRow& row = (*page)[static_cast<std::size_t>(port)];
            if (row.check_box) {
                EXPECT_EQ(named_rows.count({port, row.device}), 1u) << row.label << " " << row.device;
            }
        }
}

// The refusal the shell shows has a topic of its own, found by the refusal's words, that
// quotes the box as it stands.
TEST_F(CommandsTest, TheRefusalOfASecondPrimaryDeviceHasAHelpTopic) {
    state.machine.primary_input_devices[switch_panel_entry].plugged = 1;
    dispatcher.run_command("Hex Keyboard");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    const HelpTopic& topic = help_topic("Only one primary device");
    EXPECT_TRUE(flat_text(topic).contains('"' + dialogs.message_boxes[0].text + '"'));
    EXPECT_TRUE(flat_text(topic).contains('"' + dialogs.message_boxes[0].title + '"'));
    for (const char* typed : {"Sorry", "Switch Panel is active", "primary device", "Configure Main"})
        EXPECT_EQ(topics_found_by(typed).value(0), topic.title) << typed;
    // The whole sentence of either box, as a learner pastes it, finds it too.
    state.machine.primary_input_devices[switch_panel_entry].plugged = 0;
    state.machine.primary_input_devices[keypad_entry].plugged = 1;
    dispatcher.run_command("Switch Panel");
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    for (const MessageBoxRequest& box : dialogs.message_boxes) {
        EXPECT_EQ(topics_found_by(box.text).value(0), topic.title) << box.text.toStdString();
        EXPECT_EQ(topics_found_by(box.title).value(0), topic.title) << box.title.toStdString();
    }
}

// The keypad's topic says where it is and what each key does.
TEST(HelpMenus, TheKeypadTopicOpensItAndNamesEveryCommandKey) {
    EXPECT_EQ(topics_found_by("Hex Keyboard").value(0), "The hexadecimal keypad");
    const HelpTopic& topic = help_topic("The hexadecimal keypad");
    EXPECT_TRUE(topic.text.contains("**Setup > Hex Keyboard**"));
    QStringList keys;
    for (const QStringList& row : table_rows(topic, "key")) keys << row.value(0);
    EXPECT_EQ(keys, QStringList({"ON", "0-F", "Ad", "Da", "Clr", "Ent", "Rst", "Stp", "Ru"}));
}
