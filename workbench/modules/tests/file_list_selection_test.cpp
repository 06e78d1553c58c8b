// The file lists of Load RAM, Load ROM, the EPROM burner and the legacy swap take the
// highlighted file, however the highlight moved: mouse, arrow keys, Home and End.
#include "workbench/modules/burn_eprom_window.h"
#include "workbench/modules/eprom_swap_window.h"
#include "workbench/modules/load_ram_window.h"

#include "workbench/testing/module_tools_fixture.h"

#include <QTest>
#include <functional>

using namespace ondrakite;

namespace {

// Gives the three kinds of list the same five names, so that a key press leads to a known row:
// calc, clear, clock, count, echo. The .ram and .rom files are readable modules, because adding a
// row takes their addresses from the file; the .epr files hold just an x, which is enough for
// listing.
class FileListSelection : public ModuleToolsTest {
protected:
    // Shown, so that clicks land on the items.
    FileListSelection() {
        window.show();
        state.eprom_burn_file = data("system.sro");
        for (const char* stem : {"calc", "clear", "clock", "count", "echo"}) {
            write_module(QString(stem) + ".ram", 0x4000, {1});
            write_module(QString(stem) + ".rom", 0x1000, {1});
            write_data_file(QString(stem) + ".epr", "x");
        }
    }

    static QListWidget* files(QWidget* form) { return control<QListWidget>(form, "File1"); }
    static void click(QWidget* form, const QString& name) {
        QListWidget* list = files(form);
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A fatal assertion leaves just this helper; the calling test goes on after it.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // visualItemRect() is in viewport coordinates, so the item has to be scrolled into view
        // first and the click goes to the viewport, not the list.
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
    static void press(QWidget* form, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(files(form), key);
    }
    // The file of the last row ">" added; empty when it added none.
    static QString last_added(QWidget* form) {
        // A row has two blanks between the addresses and four before the name, as in "$4000  $4001
        // a.ram", so what follows the first run of four is the file name.
        const QStringList listed = rows(form, "Detail_List");
        return listed.isEmpty() ? QString() : listed.last().section("    ", 1);
    }
};

TEST_F(FileListSelection, TheAddButtonTakesTheHighlightedModule) {
    struct Case {
        const char* what;
        const char* mode;
        std::function<QWidget*(ModuleToolsContext&)> open;
        const char* extension;
    };
    // The burner runs with the mode set to RAM and still lists .rom files, so its list does not
    // depend on the mode.
    const Case cases[] = {
        {"Load RAM", "RAM", [](ModuleToolsContext& c) { return open_load_ram(c); }, ".ram"},
        {"Load ROM", "ROM", [](ModuleToolsContext& c) { return open_load_ram(c); }, ".rom"},
        {"the burner", "RAM", [](ModuleToolsContext& c) { return open_burn_eprom(c); }, ".rom"},
    };
    for (const Case& c : cases) {
        state.load_ram_mode = c.mode;
        QWidget* form = c.open(tools);
        const auto added_after = [&](const std::function<void()>& move) {
            move();
            control(form, "ADD_Command")->click();
            return last_added(form);
        };
        const auto name = [&](const char* stem) { return QString(stem) + c.extension; };
        files(form)->setFocus(Qt::TabFocusReason);  // a focus frame is no choice
        EXPECT_EQ(added_after([] {}), "") << c.what;
        // The highlight carries over from step to step: calc is row 0, three steps down reach
        // count in row 3, one up gives clock, then End and Home jump to echo and calc.
        EXPECT_EQ(added_after([&] { click(form, name("calc")); }), name("calc")) << c.what;
        EXPECT_EQ(added_after([&] { press(form, Qt::Key_Down, 3); }), name("count")) << c.what;
        EXPECT_EQ(added_after([&] { press(form, Qt::Key_Up); }), name("clock")) << c.what;
        EXPECT_EQ(added_after([&] { press(form, Qt::Key_End); }), name("echo")) << c.what;
        EXPECT_EQ(added_after([&] { press(form, Qt::Key_Home); }), name("calc")) << c.what;
        EXPECT_EQ(added_after([&] { click(form, name("clear")); }), name("clear")) << c.what;
        // Seven presses of ADD, the first with nothing selected, make six rows; calc is there
        // twice.
        EXPECT_EQ(rows(form, "Detail_List").size(), 6) << c.what;
        control(form, "Cancel_Command")->click();
        settle();
    }
}

TEST_F(FileListSelection, TheLegacySwapTakesTheHighlightedImage) {
    EpromSwapWindow* swap = open_eprom_swap(tools);
    click(swap, "calc.epr");
    press(swap, Qt::Key_Down, 3);
    EXPECT_EQ(swap->selected_file_name(), "count.epr");
    press(swap, Qt::Key_End);
    EXPECT_EQ(swap->selected_file_name(), "echo.epr");
    click(swap, "clear.epr");
    EXPECT_EQ(swap->selected_file_name(), "clear.epr");
    // No answer is queued, since the file is refused before the question about swapping.
    control(swap, "Swap_Command")->click();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.contains("clear.epr"));  // the damaged image it read
}

}  // namespace
