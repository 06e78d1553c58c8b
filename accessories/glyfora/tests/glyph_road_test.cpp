// The whole road of a glyph: drawn in Glyfora and saved, burned into a character ROM by the
// workbench's burner, made the current character ROM through "Swap ROMs", and shown by the
// memory-mapped display when a program stores its code in video RAM. Every step is the
// learner's: a press in the editor, a word of the workbench, a button of its windows.
#include "accessories/glyfora/char_editor_window.h"
#include "accessories/glyfora/tests/editor_pointer.h"
#include "devices/windows/device_window_factory.h"
#include "devices/windows/screen_picture.h"
#include "devices/windows/terminal_window.h"
#include "engine/core/memory_bus.h"
#include "workbench/testing/program_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace ondrakite {
namespace {

constexpr int drawn_code = 0x5A;
constexpr int32_t video_ram_cell = 0xEE00 + 5 * 32 + 10;  // text row 5, column 10 of page 0
constexpr int32_t display_control = 0xF028;               // output port 8
constexpr int32_t inverse_video_code = 5;

// A "Z" whose corners tell every mirror and shift apart.
std::set<std::pair<int, int>> drawn_cells() {
    std::set<std::pair<int, int>> cells;  // (column, row)
    for (int column = 1; column <= 8; ++column) {
        cells.insert({column, 1});
        cells.insert({column, 13});
    }
    for (int row = 2; row <= 12; ++row) cells.insert({8 - (row - 2) * 7 / 10, row});
    cells.insert({0, 0});
    return cells;
}

enum class DisplayOpened { before_the_swap, after_the_swap };

class GlyphRoadTest : public WorkbenchProgramTest, public ::testing::WithParamInterface<DisplayOpened> {
protected:
    QWidget* form(const char* name) const {
        QWidget* found = window.mdi_area()->findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget* form, const char* control) {
        ASSERT_NE(form, nullptr);
        auto* button = form->findChild<QAbstractButton*>(control);
        ASSERT_NE(button, nullptr) << control;
        button->click();
    }
    // The display plugged in as a learner does: its row in the output port map.
    TerminalWindow* open_display() {
        program.run_command("Output Ports");
        click(form("Out_Port_Map"), "port_8_select");
        return qobject_cast<TerminalWindow*>(find_device_window(terminal_tag, *window.mdi_area()));
    }
    void store(int32_t address, int32_t value) {
        state.machine.cpu.address_register = address;
        write_memory(state.machine, program.hooks(), BusMode::via_address_register, value);
    }
    // The cell that the store drew, as the display's screen paints it.
    static QImage shown_cell(TerminalWindow& display) {
        const int row = (video_ram_cell - 0xEE00) / 32 + 1;
        const int column = (video_ram_cell - 0xEE00) % 32 + 1;
        return display.text_screen().grab(QRect(10 * column, 15 * row, 10, 15)).toImage();
    }
    // The cell as rows of "#" (ink) and "." (paper), so that a failure shows both pictures.
    static std::string picture_of(const QImage& cell) {
        std::string rows;
        for (int row = 0; row < 15; ++row) {
            for (int column = 0; column < 10; ++column) rows += qGray(cell.pixel(column, row)) < 128 ? '#' : '.';
            rows += '\n';
        }
        return rows;
    }
    // What Glyfora drew: ink where the pointer was pressed, or the reverse in inverse video.
    static std::string drawn_picture(bool inverse) {
        const std::set<std::pair<int, int>> drawn = drawn_cells();
        std::string rows;
        for (int row = 0; row < 15; ++row) {
            for (int column = 0; column < 10; ++column) rows += (drawn.count({column, row}) != 0) != inverse ? '#' : '.';
            rows += '\n';
        }
        return rows;
    }
};

TEST_P(GlyphRoadTest, AGlyphDrawnAndSavedShowsOnTheDisplayAfterBurningAndSwapping) {
    ASSERT_EQ(start(), StartupResult::running);
    ASSERT_EQ(state.machine.power_on, 0);
    const QString jedec = state.folders.data_folder + "/road.jed";
    const QString rom = state.folders.data_folder + "/road.cro";

    // Glyfora: the glyph drawn and saved as a new file.
    {
        CharEditorWindow editor(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT"));
        editor.show();
        choose_glyph(editor, drawn_code);
        for (const auto& [column, row] : drawn_cells()) press_glyph_cell(editor, column, row);
        dialogs.answer_file(jedec);
        editor.run_char_editor_command("SAVE");
        ASSERT_EQ(editor.jedec_path(), jedec);
        ASSERT_FALSE(editor.editor().modified());
    }

    // The workbench's burner: "EPROM Burner", the character ROM's chip, the glyph file, Burn.
    program.run_command("EPROM Burner");
    dialogs.answer_file(jedec);
    click(form("romdrive"), "Picture1");
    click(form("burnchar"), "burn_button");
    settle();
    ASSERT_TRUE(QFile::exists(rom));
    EXPECT_TRUE(dialogs.message_boxes.empty());

    TerminalWindow* display = nullptr;
    if (GetParam() == DisplayOpened::before_the_swap) display = open_display();

    // "Swap ROMs": the character ROM's chip and the burned image.
    program.run_command("Swap Eprom");
    dialogs.answer_file(rom);
    click(form("RomSwap"), "Picture2");
    EXPECT_EQ(state.current_char_rom_path, rom);
    settle();

    if (GetParam() == DisplayOpened::after_the_swap) display = open_display();
    ASSERT_NE(display, nullptr);

    // Power on through the switch panel, then a processor store of the code.
    click(program.windows().frame("CPU_Panel")->widget(), "Power_Switch");
    ASSERT_EQ(state.machine.power_on, 1);
    store(video_ram_cell, drawn_code);
    EXPECT_EQ(picture_of(shown_cell(*display)), drawn_picture(false));
    // The same cell in inverse video shows the inverse image that Glyfora wrote.
    store(display_control, inverse_video_code);
    ASSERT_EQ(state.machine.terminal.inverse_video, 1);
    EXPECT_EQ(picture_of(shown_cell(*display)), drawn_picture(true));
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Roads, GlyphRoadTest,
                         ::testing::Values(DisplayOpened::before_the_swap, DisplayOpened::after_the_swap),
                         [](const ::testing::TestParamInfo<DisplayOpened>& info) {
                             return info.param == DisplayOpened::before_the_swap ? std::string("DisplayOpenAtTheSwap")
                                                                                 : std::string("DisplayOpenedAfter");
                         });

}  // namespace
}  // namespace ondrakite
