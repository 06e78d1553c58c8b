/*
 * Checks where a burnt image is written and how swapping the character ROM behaves. Each swap test
 * sets up the workbench state, lets ScriptedDialogs stand in for the user's answers, and passes
 * two callbacks that record whether the swap window was closed and which path was reloaded. The
 * outcome is then read from the result, the state and those records together.
 */
#include "workbench/char_rom/char_rom_tools.h"

#include "platform/scripted_dialogs.h"
#include "workbench/main_window/workbench_state.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace ondrakite;

TEST(CharRomTools, OutputPathIsTheNameCutAfterItsFirstDotInTheDataFolder) {
    // The name keeps its first dot and "cro" follows it: "a.b.jed" gives "a." and so "a.cro". A
    // name without a dot keeps nothing, which leaves "cro" alone. Both kinds of slash end the
    // folder part.
    const struct { const char* jedec; const char* output; } cases[] = {
        {"/home/learner/font.jed", "/r/data/font.cro"},
        {"/elsewhere/a.b.jed", "/r/data/a.cro"},
        {"/elsewhere/noname", "/r/data/cro"},
        {" ", "/r/data/cro"},  // the cancelled dialog's name
        {"C:\\glyphs\\Big.JED", "/r/data/Big.cro"},
    };
    for (const auto& c : cases) EXPECT_EQ(char_rom_output_path("/r/data", c.jedec), c.output) << c.jedec;
}

TEST(CharRomTools, SwapWithPowerOnWarnsAndChangesNothing) {
    ScriptedDialogs dialogs;
    WorkbenchState state;
    state.machine.power_on = 1;
    state.current_char_rom_path = "/r/config/default.cro";
    int closed = 0;
    // The reload callback is left empty here and in the cancel test, as neither path gets as far
    // as calling it.
    EXPECT_EQ(swap_char_rom(state, [&] { ++closed; }, {}), SwapResult::power_on_warning);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    EXPECT_EQ(state.current_char_rom_path, "/r/config/default.cro");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text,
              " It is normal to switch the computer off before you remove any components, otherwise damage may result.");
    EXPECT_EQ(dialogs.message_boxes[0].title, "Swap System EPROMs");
    EXPECT_EQ(dialogs.message_boxes[0].style, 16);
}

TEST(CharRomTools, SwapCancelKeepsTheRomAndTheWindow) {
    ScriptedDialogs dialogs;
    dialogs.cancel_file();
    WorkbenchState state;
    state.current_char_rom_path = "/r/config/default.cro";
    int closed = 0;
    EXPECT_EQ(swap_char_rom(state, [&] { ++closed; }, {}), SwapResult::cancelled);
    // Unlike the power warning, a cancel leaves the window open for another try.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(state.current_char_rom_path, "/r/config/default.cro");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Load a Character ROM file from disc");
    EXPECT_EQ(dialogs.file_dialogs[0].filter, "Character ROM file(*.cro)|*.cro");
    EXPECT_EQ(dialogs.file_dialogs[0].initial_name, " ");
}

TEST(CharRomTools, SwapMakesTheChosenImageCurrentAndReloadsAPluggedDisplay) {
    // A picture the open display cannot load keeps "Swap ROMs" open.
    const struct { int16_t plugged; bool loads; SwapResult result; int closed; } cases[] = {
        {0, false, SwapResult::swapped, 1},
        {1, true, SwapResult::swapped, 1},
        {1, false, SwapResult::display_load_failed, 0},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answer_file("/r/data/mine.cro");
        WorkbenchState state;
        // Port 8 is where the swap looks for the display; unplugged, the reload callback must not
        // run, so the first case succeeds although its loads value is false.
        state.machine.output_ports[8].plugged = c.plugged;
        int closed = 0;
        QStringList reloaded;
        EXPECT_EQ(swap_char_rom(state, [&] { ++closed; }, [&](const QString& p) { reloaded << p; return c.loads; }),
                  c.result) << c.plugged << c.loads;
        // Holds in the failing case too: the chosen path stays current even when the open display
        // could not load it.
        EXPECT_EQ(state.current_char_rom_path, "/r/data/mine.cro");
        EXPECT_EQ(closed, c.closed) << c.plugged << c.loads;
        EXPECT_EQ(reloaded, c.plugged ? QStringList{"/r/data/mine.cro"} : QStringList{}) << c.plugged;
    }
}
