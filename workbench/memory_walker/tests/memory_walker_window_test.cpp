/*
 * Drives the walker inside a real QMdiArea: opening, scrolling, editing, repainting, closing, and
 * the dialogs its toolbar opens. A test usually changes the Machine's cells directly, calls
 * refresh_memory_views and then looks at the model's signals, the painted region or the screen
 * image. Processing events between these steps matters, because a refresh compares memory with
 * what was last painted. Closing unloads the window at once but leaves the object to deferred
 * deletion, which some tests rely on and others flush.
 */
#include "workbench/memory_walker/memory_walker_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

#include "engine/core/testing/recording_hooks.h"
#include "engine/panels/breakpoint_window.h"
#include "engine/panels/clock_window.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/scripted_dialogs.h"
#include "platform/units.h"
#include "workbench/memory_walker/find_address_dialog.h"

namespace ondrakite {
namespace {

// Common fixture for the walker tests. The area is declared last and so destroyed first: the
// walker inside it holds references to the machine and the hooks, which must outlive it.
class MemoryWalkerTest : public ::testing::Test {
protected:
    MemoryWalkerTest() {
        area.resize(900, 700);
        area.show();
    }

    MemoryWalkerWindow& open_walker() {
        MemoryWalkerWindow* walker = open_memory_walker(area, machine, hooks);
        // Delivers the pending layout and paint events, so the visible cells have been painted
        // once before a test alters memory.
        QApplication::processEvents();
        return *walker;
    }
    // Powered on, with room for a few dozen rows.
    MemoryWalkerWindow& open_tall_walker() {
        // Must be set before the walker opens, since loading picks the white or grey background
        // from it.
        machine.power_on = 1;
        MemoryWalkerWindow& walker = open_walker();
        // Keeps the present width, as the frame lets its height alone be changed.
        walker.parentWidget()->resize(walker.parentWidget()->width(), 500);
        QApplication::processEvents();
        return walker;
    }
    QTableView& grid(MemoryWalkerWindow& walker) { return *walker.findChild<QTableView*>("map"); }
    QAbstractItemModel& model(MemoryWalkerWindow& walker) { return *grid(walker).model(); }
    // Reads the text through the model, so it tells what the grid would paint now and not what is
    // on the screen.
    QString shown(MemoryWalkerWindow& walker, int row, int column) {
        return model(walker).index(row, column).data().toString();
    }

    Machine machine;
    RecordingHooks hooks{machine};
    QMdiArea area;
};

// The cells a model reported as changed, as (row, column); a report of more than one cell
// is kept as (-1, -1).
struct ChangedCells {
    // The lambda holds this object's address and the connection lasts as long as the model, so the
    // object must stay in place and outlive the last change reported.
    explicit ChangedCells(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                             if (top_left == bottom_right)
                                 cells.emplace_back(top_left.row(), top_left.column());
                             else
                                 cells.emplace_back(-1, -1);
                         });
    }
    std::vector<std::pair<int, int>> cells;
};

// The region a widget's paint events have covered.
struct PaintedRegion : QObject {
    // The filter returns false for each event, so the widget still paints as usual. The region
    // keeps growing until a test resets it.
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// What the grid's viewport shows on the screen, as painted so far.
QImage on_screen(QTableView& map) {
    QWidget* viewport = map.viewport();
    QWidget* window = viewport->window();
    const QPoint at = viewport->mapTo(window, QPoint(0, 0));
    return viewport->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), viewport->width(), viewport->height())
        .toImage();
}

TEST_F(MemoryWalkerTest, LoadShowsRamAndMarksItselfOpen) {
    MemoryWalkerWindow& walker = open_walker();
    EXPECT_EQ(walker.windowTitle(), "Memory Walker");
    // The open mark is -1 while the walker is loaded and goes back to 0 when it is closed.
    EXPECT_EQ(machine.windows.memory_walker_open, -1);
    EXPECT_EQ(walker.first_visible_row(), 0x4000);
    // One row for each address from 0 to 0xFFFF, which makes 0x10000 = 65536.
    EXPECT_EQ(model(walker).rowCount(), 65536);
    QStringList captions;
    for (int column = 0; column < 4; ++column) {
        captions << model(walker).headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(captions, (QStringList{"BP", "Step", "Address", "Data"}));
    EXPECT_EQ(shown(walker, 0x4000, 2), "$4000");
    EXPECT_EQ(shown(walker, 0x4000, 3), "$XX");
    EXPECT_EQ(walker.background(), walker_grey);  // powered off
}

TEST_F(MemoryWalkerTest, LoadWithPowerOnIsWhite) {
    machine.power_on = 1;
    EXPECT_EQ(open_walker().background(), walker_white);
}

TEST_F(MemoryWalkerTest, OpeningAgainKeepsTheOpenWalker) {
    MemoryWalkerWindow& walker = open_walker();
    // Leaves the opening row 0x4000, so a walker that was loaded again, or scrolled back, would be
    // noticed.
    walker.set_first_visible_row(0x100);
    EXPECT_EQ(open_memory_walker(area, machine, hooks), &walker);
    EXPECT_EQ(walker.first_visible_row(), 0x100);
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(MemoryWalkerTest, OnlyTheHeightCanChange) {
    MemoryWalkerWindow& walker = open_walker();
    QWidget& frame = *walker.parentWidget();
    // Asks for a new width and a new height together; the frame must take the 400 and keep its own
    // width.
    frame.resize(600, 400);
    EXPECT_EQ(frame.width(), twips_to_pixels(4200));
    EXPECT_EQ(frame.height(), 400);
    EXPECT_FALSE(frame.isHidden());
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MemoryWalkerTest, DataEditsGoStraightIntoTheCell) {
    MemoryWalkerWindow& walker = open_walker();
    MemoryCellTable& cells = machine.memory_cells;
    cells[0x4000].cell_value = 0x12;
    struct Case { int row; const char* typed; bool accepted; int32_t stored; const char* shown; };
    // The rows cover RAM, ROM at 0x0100 and the output ports at 0xF020: edits are accepted in each
    // of them.
    for (Case c : {Case{0x4000, "$3f", true, 63, "$3F"}, {0x4000, "$XX", true, 256, "$XX"},
                   {0x4000, "$##", true, 257, "$##"}, {0x0100, "$A5", true, 0xA5, "$A5"},
                   {0xF020, "$01", true, 1, "$01"},
                   // refused edits keep the byte
                   {0x4001, "$1234", false, 0x12, "$12"}, {0x4001, "zz", false, 0x12, "$12"},
                   {0x4001, "$G1", false, 0x12, "$12"}}) {
        SCOPED_TRACE(c.typed);
        // Gives the refused cases a known byte, so that finding 0x12 and "$12" afterwards proves
        // the edit left the cell alone.
        if (!c.accepted) cells[c.row].cell_value = 0x12;
        EXPECT_EQ(model(walker).setData(model(walker).index(c.row, 3), c.typed), c.accepted);
        EXPECT_EQ(cells[c.row].cell_value, c.stored);
        EXPECT_EQ(shown(walker, c.row, 3), c.shown);
    }
    // No device, display or other view hears of an edit.
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(MemoryWalkerTest, OnlyTheDataColumnIsEditable) {
    MemoryWalkerWindow& walker = open_walker();
    for (int column = 0; column < 3; ++column) {
        const QModelIndex index = model(walker).index(0x4000, column);
        EXPECT_FALSE(model(walker).flags(index) & Qt::ItemIsEditable);
        // "$01" would be accepted in the Data column, so the refusal here comes from the column
        // and not from the text.
        EXPECT_FALSE(model(walker).setData(index, "$01"));
    }
    EXPECT_TRUE(model(walker).flags(model(walker).index(0x4000, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model(walker).removeRows(0, 1));
    EXPECT_EQ(model(walker).rowCount(), 65536);
}

TEST_F(MemoryWalkerTest, TypingIntoTheGrid) {
    MemoryWalkerWindow& walker = open_walker();
    QTableView& map = grid(walker);
    const QModelIndex index = model(walker).index(0x4002, 3);
    map.setCurrentIndex(index);
    map.edit(index);
    // The line edit exists as a child of the grid while a cell is being edited. It starts with the
    // cell's displayed text, here the mark of an unset byte.
    auto* editor = map.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "$XX");
    editor->setText("$7e");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();  // the delegate commits from a queued call
    // The typed "$7e" is stored as the number 7 * 16 + 14 = 126, and the text is made again from
    // that number, hence the capital in "$7E".
    EXPECT_EQ(machine.memory_cells[0x4002].cell_value, 0x7E);
    EXPECT_EQ(shown(walker, 0x4002, 3), "$7E");
}

TEST_F(MemoryWalkerTest, ToolbarJumps) {
    MemoryWalkerWindow& walker = open_walker();
    auto* toolbar = walker.findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    struct Case { const char* key; const char* tooltip; int first_row; };
    // Starts away from the four targets. The walker opens at 0x4000, so without this the RAM jump
    // could pass without moving anything.
    walker.set_first_visible_row(0x1234);
    // The order matters: the unknown key comes last and expects the row left by OUT, 0xF020, to
    // stay.
    for (Case c : {Case{"RAM", "Goto top of RAM", 0x4000}, {"ROM", "Goto top of ROM", 0},
                   {"IN", "Goto first Input port", 0xF000}, {"OUT", "Goto first Output port", 0xF020},
                   {"NONE", nullptr, 0xF020}}) {
        SCOPED_TRACE(c.key);
        if (c.tooltip != nullptr) {
            auto* action = toolbar->findChild<QAction*>(c.key);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->toolTip(), c.tooltip);
            action->trigger();
        } else {
            // No action is looked up for the unknown key, so it goes straight to the handler the
            // toolbar keys share.
            walker.toolbar_button_click(c.key);
        }
        EXPECT_EQ(walker.first_visible_row(), c.first_row);
    }
}

TEST_F(MemoryWalkerTest, BreakButtonOpensTheBreakpointWindowUnderTheWalker) {
    MemoryWalkerWindow& walker = open_walker();
    // A position other than the corner shows that the breakpoint window is placed relative to the
    // walker: same left edge, 750 twips further down.
    walker.parentWidget()->move(40, 20);
    auto* action = walker.findChild<QAction*>("BREAK");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip(), "Set/Clear Breakpoints");
    action->trigger();
    QMdiSubWindow* breakpoints = find_mdi_child(area, breakpoint_window_name);
    ASSERT_NE(breakpoints, nullptr);
    EXPECT_EQ(breakpoints->pos(), QPoint(40, 20 + twips_to_pixels(750)));
    EXPECT_EQ(area.activeSubWindow(), breakpoints);

    action->trigger();  // a second press brings the same window forward
    // The two are the walker and one breakpoint window; a second press that opened another would
    // make three.
    EXPECT_EQ(area.subWindowList().size(), 2);
}

// Repeats the same change at three places in the grid and expects a report of single cells,
// followed by one call to the port monitor.
TEST_F(MemoryWalkerTest, RefreshReportsTheVisibleCellsWhoseTextChangedThenThePortMonitor) {
    MemoryWalkerWindow& walker = open_walker();
    MemoryCellTable& cells = machine.memory_cells;
    ChangedCells changed(model(walker));
    struct Case { int first_row; int row; };
    // RAM as opened, the last page (its bottom rows are past the grid), and ROM.
    for (Case c : {Case{0x4000, 0x4003}, {0xFFFF, 0xFFFF}, {0, 0x0002}}) {
        SCOPED_TRACE(c.row);
        walker.set_first_visible_row(c.first_row);
        // Paints the page just scrolled to. Cells not yet painted count as changed and would
        // otherwise swell the report below.
        QApplication::processEvents();
        changed.cells.clear();
        hooks.clear_log();
        cells[c.row].pc_marker = pc_marker_set;
        cells[c.row].cell_value = 0x3C;
        // Uses the row above, so the report has to name cells in two rows and leave the unchanged
        // columns of both out.
        cells[c.row - 1].breakpoint_flag = breakpoint_set;
        cells[0x8000].cell_value = 0x3C;  // out of view
        walker.refresh_memory_views();
        // For row 0x4003 this reads: the breakpoint column of 0x4002, then the marker and data
        // columns of 0x4003. Row 0x8000 changed as well but is not visible, so it is absent.
        EXPECT_EQ(changed.cells, (std::vector<std::pair<int, int>>{
                                     {c.row - 1, 0}, {c.row, 1}, {c.row, 3}}));
        EXPECT_EQ(shown(walker, c.row, 1), ">>");
        EXPECT_EQ(hooks.calls, std::vector<std::string>{"refresh_port_monitor()"});

        // Once painted, nothing is reported again.
        QApplication::processEvents();
        changed.cells.clear();
        walker.refresh_memory_views();
        EXPECT_TRUE(changed.cells.empty());
    }
}

// Checks the painted area itself, since a report of single cells would be of little use if the
// view still repainted the whole grid.
TEST_F(MemoryWalkerTest, AStepRepaintsOnlyTheCellsItChanged) {
    MemoryWalkerWindow& walker = open_tall_walker();
    QTableView& map = grid(walker);
    MemoryCellTable& cells = machine.memory_cells;
    PaintedRegion painted(*map.viewport());
    // Sets the first marker and has it painted before the region is emptied, so only the step that
    // follows is measured.
    cells[0x4000].pc_marker = pc_marker_set;
    walker.refresh_memory_views();
    QApplication::processEvents();
    painted.region = QRegion();

    // As the run loop steps: the instruction stores a byte, the marker leaves it, then moves.
    cells[0x4010].cell_value = 0x42;
    cells[0x4000].pc_marker = 0;
    walker.refresh_memory_views();
    cells[0x4002].pc_marker = pc_marker_set;
    walker.refresh_memory_views();
    // The grid is white already because the power is on. Setting the same colour again must not
    // cause a full repaint, which would cover the kept cells below.
    walker.set_background(walker_white);
    QApplication::processEvents();
    // visualRect gives viewport coordinates, the same ones the collected paint region uses.
    const auto cell = [&](int row, int column) {
        return map.visualRect(model(walker).index(row, column));
    };
    for (QRect repainted : {cell(0x4000, 1), cell(0x4002, 1), cell(0x4010, 3)})
        EXPECT_TRUE(painted.region.contains(repainted)) << repainted.y();
    // These lie beside or between the changed cells: 0x4001 sits between the two marker rows, so
    // repainting one rectangle around both would be caught. Not even a partial overlap is allowed.
    for (QRect kept : {cell(0x4001, 1), cell(0x4000, 3), cell(0x4002, 2), cell(0x4010, 0)})
        EXPECT_FALSE(painted.region.intersects(kept)) << kept.y();
}

// Whatever happened, the cells painted since match the whole grid painted afresh.
TEST_F(MemoryWalkerTest, TheScreenMatchesTheGridPaintedAfresh) {
    MemoryWalkerWindow& walker = open_tall_walker();
    QTableView& map = grid(walker);
    MemoryCellTable& cells = machine.memory_cells;
    const auto refresh = [&] { walker.refresh_memory_views(); };
    // One thing that can happen to the grid. The cases run in order on the same walker, each
    // starting from the memory and scroll position the one before left.
    struct Case {
        const char* what;
        std::function<void()> happen;
        bool shows_a_change;
    };
    // The first two cases refresh twice, once after the old marker goes or the byte is stored and
    // again after the new marker is set, so both refreshes may be pending in one paint.
    const Case cases[] = {
        {"a step stores a byte and moves the marker",
         [&] {
             cells[0x4010].cell_value = 0x42;
             refresh();
             cells[0x4001].pc_marker = pc_marker_set;
             refresh();
         },
         true},
        {"the next step", [&] {
             cells[0x4001].pc_marker = 0;
             refresh();
             cells[0x4003].pc_marker = pc_marker_set;
             refresh();
         },
         true},
        {"a breakpoint is set", [&] { cells[0x4005].breakpoint_flag = breakpoint_set; refresh(); },
         true},
        // An uncovered grid paints a byte a run has changed, the run puts the byte back and
        // stops at a breakpoint.
        {"a byte shown while running, then put back",
         [&] {
             // Memory ends as it began, but the forced repaint has put 0x11 on the screen in
             // between. The refresh must compare with the painted text, not with an earlier copy
             // of memory, or the 0x11 would stay visible.
             const int32_t kept = cells[0x4006].cell_value;
             cells[0x4006].cell_value = 0x11;
             map.viewport()->repaint();
             cells[0x4006].cell_value = kept;
             refresh();
         },
         false},
        {"the run greys the grid", [&] { walker.set_background(walker_grey); }, true},
        {"the learner edits a byte",
         [&] { model(walker).setData(model(walker).index(0x4007, 3), "$7e"); }, true},
        {"a jump, then a byte changes there",
         [&] {
             walker.set_first_visible_row(0xF000);
             // Shows the new page before the byte changes, so that the change is found by the
             // refresh and not simply painted along with the jump.
             QApplication::processEvents();
             cells[0xF002].cell_value = 0x99;
             refresh();
         },
         true},
    };
    // Finishes the opening paints, so the first image taken in the loop is a complete grid.
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage before = on_screen(map);
        c.happen();
        QApplication::processEvents();
        const QImage after = on_screen(map);
        ASSERT_FALSE(after.isNull());
        // Guards against an empty pass: equal images below would mean little if the event had
        // never reached the screen. The byte put back is the one case where before and after must
        // agree.
        EXPECT_EQ(before != after, c.shows_a_change);
        // Paints the whole viewport at once, whatever was marked as changed. A stale cell in the
        // earlier image would now differ from it.
        map.viewport()->repaint();
        EXPECT_TRUE(on_screen(map) == after);
    }
}

TEST_F(MemoryWalkerTest, BackgroundGreysAndWhitens) {
    MemoryWalkerWindow& walker = open_walker();
    // White comes first because a walker opened with the power off is already grey, so both calls
    // really change the colour.
    walker.set_background(walker_white);
    EXPECT_EQ(walker.background(), walker_white);
    walker.set_background(walker_grey);
    EXPECT_EQ(walker.background(), walker_grey);
}

TEST_F(MemoryWalkerTest, ClosedWalkerRefreshesNothing) {
    MemoryWalkerWindow& walker = open_walker();
    ChangedCells changed(model(walker));
    // Changes a visible cell before closing, so a refresh that still worked would have something
    // to report.
    machine.memory_cells[0x4003].pc_marker = pc_marker_set;
    ASSERT_TRUE(close_memory_walker(area));
    EXPECT_EQ(machine.windows.memory_walker_open, 0);
    EXPECT_EQ(find_mdi_child(area, memory_walker_tag), nullptr);
    // The form may still be alive below a nested loop; it must stay quiet.
    walker.refresh_memory_views();
    walker.set_background(walker_white);
    EXPECT_TRUE(changed.cells.empty());
    EXPECT_TRUE(hooks.calls.empty());
    // With no walker in the area there is nothing to close, and the call says so by returning
    // false.
    EXPECT_FALSE(close_memory_walker(area));
}

TEST_F(MemoryWalkerTest, ReopenedWalkerStartsAtRamAgain) {
    open_walker().set_first_visible_row(0x100);
    close_memory_walker(area);
    // Carries out the posted deletion, so the old walker is really gone before the next one opens
    // and its scroll position of 0x100 cannot carry over.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open_walker().first_visible_row(), 0x4000);
}

TEST_F(MemoryWalkerTest, FormNamesAndProjectTags) {
    MemoryWalkerWindow& walker = open_walker();
    walker.toolbar_button_click("BREAK");
    walker.toolbar_button_click("FIND");
    open_clock_window(area, machine);
    struct Case { const char* name; const char* tag; };
    // Forms are looked up by name and the tag is checked separately, because the two can differ:
    // the breakpoint window has a name but an empty tag.
    for (Case c : {Case{"mDisplay", "mDisplay"}, {"breakp", ""}, {"find_add", "find_add"},
                   {"System_clock", "System_clock"}}) {
        QWidget* form = find_mdi_form(area, c.name);
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(form->property(form_tag_property).toString(), c.tag) << c.name;
    }
}

TEST_F(MemoryWalkerTest, TheSeamReachesTheWalkerWhileItIsOpen) {
    // The seam is local and goes before the fixture's area does, while the walker keeps a
    // reference to it. Closing the walker within the test takes it out of the slot in time.
    QtEngineHooks seam(machine);
    MemoryWalkerWindow* walker = open_memory_walker(area, machine, seam, &seam.memory_views);
    EXPECT_EQ(seam.memory_views.get(), walker);
    QApplication::processEvents();
    ChangedCells changed(model(*walker));
    seam.set_memory_walker_background(walker_white);
    EXPECT_EQ(walker->background(), walker_white);
    machine.memory_cells[0x4003].pc_marker = pc_marker_set;
    seam.refresh_memory_views();
    // Only the marker column of 0x4003 has changed, so one cell is reported, and the count must
    // stay at one after the close.
    EXPECT_EQ(changed.cells.size(), 1u);

    close_memory_walker(area);
    EXPECT_EQ(seam.memory_views.get(), nullptr);
    machine.memory_cells[0x4004].pc_marker = pc_marker_set;
    // With the slot empty the seam's calls reach no walker: the new marker is not reported, and
    // the background stays white although grey is asked for.
    seam.refresh_memory_views();
    seam.set_memory_walker_background(walker_grey);
    EXPECT_EQ(changed.cells.size(), 1u);
    EXPECT_EQ(walker->background(), walker_white);
}

// Adds the find dialog, which is opened through the walker's FIND action and worked through its
// own text field and buttons.
class FindAddressTest : public MemoryWalkerTest {
protected:
    FindAddressDialog& open_find(MemoryWalkerWindow& walker) {
        walker.findChild<QAction*>("FIND")->trigger();
        auto* dialog = qobject_cast<FindAddressDialog*>(find_mdi_form(area, find_address_tag));
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void find(FindAddressDialog& dialog, const QString& text) {
        dialog.findChild<QLineEdit*>("Address_string")->setText(text);
        dialog.findChild<QPushButton*>("Find_Command")->click();
    }

    // Records the message boxes that are raised, so a test can count them and read their text,
    // title and style.
    ScriptedDialogs dialogs;
};

TEST_F(FindAddressTest, OpensUnderTheWalkerWithOneBlank) {
    MemoryWalkerWindow& walker = open_walker();
    EXPECT_EQ(walker.findChild<QAction*>("FIND")->toolTip(), "Find what address ?");
    walker.parentWidget()->move(30, 10);
    FindAddressDialog& dialog = open_find(walker);
    EXPECT_EQ(dialog.windowTitle(), "Find Address ?");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Address_string")->text(), " ");
    // The dialog keeps the walker's left edge and sits 500 twips below its top, a smaller offset
    // than the breakpoint window's 750.
    EXPECT_EQ(dialog.parentWidget()->pos(), QPoint(30, 10 + twips_to_pixels(500)));
}

TEST_F(FindAddressTest, MovesTheWalker) {
    MemoryWalkerWindow& walker = open_walker();
    FindAddressDialog& dialog = open_find(walker);
    struct Case { const char* text; int first_row; };
    // Text is read as hex without a prefix. Blanks are dropped, so "4 1 0 0" gives 0x4100; the g
    // in "f02g" adds no digit, leaving 0xF02; text with no hex digit gives 0. Both zero cases
    // follow a non-zero row, so the move can be seen.
    for (Case c : {Case{"F000", 0xF000}, {"", 0}, {"4 1 0 0", 0x4100}, {"f02g", 0xF02},
                   {"zz", 0}, {"1234", 0x1234}}) {
        find(dialog, c.text);
        EXPECT_EQ(walker.first_visible_row(), c.first_row) << c.text;
    }
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_NE(find_mdi_child(area, find_address_tag), nullptr);  // stays open
}

TEST_F(FindAddressTest, LastAddressShowsTheLastRows) {
    MemoryWalkerWindow& walker = open_walker();
    // 0x10000 is one past the last row yet still accepted, and the grid stops at its last page.
    // Which row is then first depends on the window's height, so the test looks for the last row
    // instead.
    find(open_find(walker), "10000");
    QTableView& map = grid(walker);
    const QRect last_row = map.visualRect(model(walker).index(0xFFFF, 2));
    EXPECT_TRUE(map.viewport()->rect().contains(last_row)) << last_row.y();
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(FindAddressTest, OutOfRangeShowsTheMessage) {
    MemoryWalkerWindow& walker = open_walker();
    FindAddressDialog& dialog = open_find(walker);
    // 0x10001 is the smallest address refused. The message is shown once, the walker stays on its
    // opening row, and the dialog remains open for another try.
    find(dialog, "10001");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "The address must be between 0 and  &H10000.");
    EXPECT_EQ(dialogs.message_boxes[0].title, " Break Point");
    EXPECT_EQ(dialogs.message_boxes[0].style, 64);
    EXPECT_EQ(walker.first_visible_row(), 0x4000);
    EXPECT_NE(find_mdi_child(area, find_address_tag), nullptr);
}

TEST_F(FindAddressTest, CancelCloses) {
    MemoryWalkerWindow& walker = open_walker();
    FindAddressDialog& dialog = open_find(walker);
    dialog.findChild<QPushButton*>("Cancel_Command")->click();
    // Cancel removes the dialog alone; the walker it was opened from stays.
    EXPECT_EQ(find_mdi_child(area, find_address_tag), nullptr);
    EXPECT_NE(find_mdi_child(area, memory_walker_tag), nullptr);
}

TEST_F(FindAddressTest, ADialogLeftOpenServesTheNextWalker) {
    MemoryWalkerWindow& walker = open_walker();
    FindAddressDialog& dialog = open_find(walker);
    close_memory_walker(area);
    // Destroys the walker while its dialog is still open, so the find that follows has no window
    // to scroll. It must pass without a message, since F000 is within range.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    find(dialog, "F000");
    EXPECT_TRUE(dialogs.message_boxes.empty());

    // The dialog stayed open beside the closed walker; the next walker's FIND takes it over.
    MemoryWalkerWindow& next = open_walker();
    // The same address shows that FIND found the open dialog and did not create a second one.
    EXPECT_EQ(&open_find(next), &dialog);
    // The new walker opened at 0x4000, so reaching 0xF020 proves that the old dialog now moves
    // this walker.
    find(dialog, "F020");
    EXPECT_EQ(next.first_visible_row(), 0xF020);
}

}  // namespace
}  // namespace ondrakite
