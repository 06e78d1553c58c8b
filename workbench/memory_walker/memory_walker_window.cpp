/*
 * Shows memory as a scrolling grid in an MDI child, with toolbar buttons that jump to fixed
 * addresses or open the breakpoint and find windows. Painting goes from the model through the
 * delegate, which notes in shown_ what was drawn. refresh_memory_views() compares those notes with
 * memory for the rows in sight and has the model report just the cells that differ. The
 * constructor marks the window open in the machine and enters it in the registration slot;
 * unload() undoes both.
 */
#include "workbench/memory_walker/memory_walker_window.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/panels/breakpoint_window.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/units.h"
#include "workbench/memory_walker/find_address_dialog.h"
#include "workbench/memory_walker/memory_walker_cells.h"
#include "workbench/memory_walker/memory_walker_model.h"

namespace ondrakite {

namespace {

struct ToolbarButton {
    // Serves as the action's text and object name, and is what toolbar_button_click() compares.
    const char* key;
    const char* tooltip;
    const char* picture;  // the short word drawn on the button's image
};

constexpr ToolbarButton toolbar_buttons[] = {
    {"BREAK", "Set/Clear Breakpoints", "BP"},  {"RAM", "Goto top of RAM", "RAM"},
    {"ROM", "Goto top of ROM", "ROM"},         {"IN", "Goto first Input port", "IN"},
    {"OUT", "Goto first Output port", "OUT"},  {"FIND", "Find what address ?", "?"},
};

// 3000 twips together, which leaves room in the 4200 twip frame of open_memory_walker() for the
// row headers, scroll bar and border.
constexpr int column_widths_twips[walker_column_count] = {500, 650, 1200, 650};

QIcon toolbar_picture(const char* word) {
    QPixmap pixmap(28, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 40, 120));
    painter.setBrush(QColor(220, 228, 255));
    // Half-pixel offsets keep the outline, one pixel wide, inside the 28 by 18 image: it runs from
    // 0.5 to 27.5 across and from 0.5 to 17.5 down.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 17), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(word));
    return QIcon(pixmap);
}

QFont grid_font(bool bold) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setBold(bold);
    return font;
}

// Paints as the standard delegate does and notes what each cell showed.
class ShownCellsDelegate : public QStyledItemDelegate {
public:
    ShownCellsDelegate(const MemoryCellTable& cells, WalkerShownCells& shown, QObject* parent)
        : QStyledItemDelegate(parent), cells_(cells), shown_(shown) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // painted() reads the cells itself, not the text just drawn, so it has to follow the
        // drawing at once, before memory can change between the two.
        shown_.painted(cells_, index.row(), index.column());
    }

private:
    const MemoryCellTable& cells_;
    WalkerShownCells& shown_;
};

}  // namespace

// The model and the delegate keep references to the machine's cells, so the machine must outlive
// the window. The registration may be null; the window then enters itself in no slot.
MemoryWalkerWindow::MemoryWalkerWindow(Machine& machine, EngineHooks& hooks,
                                       SinkSlot<MemoryViewsSink>* registration, QWidget* parent)
    : EngineForm(memory_walker_tag, "Memory Walker", 3900, 3000, parent),
      machine_(machine),
      hooks_(hooks),
      registration_(registration) {
    set_form_tag(*this, memory_walker_tag);
    machine_.windows.memory_walker_open = -1;
    if (registration_ != nullptr) registration_->set(this, this);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setIconSize(QSize(28, 18));
    for (const ToolbarButton& button : toolbar_buttons) {
        QAction* action = toolbar_->addAction(toolbar_picture(button.picture), button.key);
        action->setObjectName(button.key);
        action->setToolTip(button.tooltip);
        const QString key = button.key;
        connect(action, &QAction::triggered, this, [this, key] { toolbar_button_click(key); });
    }

    model_ = new MemoryWalkerModel(machine_.memory_cells, this);
    map_ = new QTableView(this);
    map_->setObjectName("map");
    map_->setModel(model_);
    // The view does not take ownership of a delegate; map_ as its parent deletes it.
    map_->setItemDelegate(new ShownCellsDelegate(machine_.memory_cells, shown_, map_));
    map_->setFont(grid_font(false));
    map_->horizontalHeader()->setFont(grid_font(true));
    map_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    map_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    map_->setSelectionMode(QAbstractItemView::SingleSelection);
    map_->setSelectionBehavior(QAbstractItemView::SelectItems);
    map_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    map_->setShowGrid(true);
    map_->setWordWrap(false);
    map_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    map_->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < walker_column_count; ++column) {
        map_->setColumnWidth(column, twips_to_pixels(column_widths_twips[column]));
    }
    // Record selectors: narrow row headers of one fixed height, cheap over 65,536 rows.
    QHeaderView* rows = map_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Measured from the grid's font, so setFont() has to come first.
    rows->setDefaultSectionSize(QFontMetrics(map_->font()).height() + 4);
    rows->setFixedWidth(14);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(map_, 1);

    // Has to come after map_ is made, since the colour is kept in its palette. A power_on value
    // other than 1 gives grey.
    set_background(machine_.power_on == 1 ? walker_white : walker_grey);
}

// Called here because the base destructor could no longer reach this class's unload().
MemoryWalkerWindow::~MemoryWalkerWindow() { unload_if_open(); }

void MemoryWalkerWindow::unload() {
    machine_.windows.memory_walker_open = 0;
    if (registration_ != nullptr) registration_->clear(this);
}

void MemoryWalkerWindow::refresh_memory_views() {
    if (closed()) return;
    const int height = map_->viewport()->height();
    // With no viewport height there are no rows to compare, but the port monitor below is still
    // refreshed.
    if (height > 0) {
        // rowAt() gives -1 where there is no row; a partly visible bottom row counts as in sight.
        const int first = std::max(first_visible_row(), 0);
        int last = map_->rowAt(height - 1);
        if (last < 0) last = walker_row_count - 1;  // the last page
        // Rows out of sight need no report: they are drawn from memory when scrolled in.
        shown_.for_each_changed(machine_.memory_cells, first, last,
                                [this](int row, int column) { model_->cell_changed(row, column); });
    }
    hooks_.refresh_port_monitor();
}

void MemoryWalkerWindow::set_background(int32_t colour) {
    if (closed() || background() == colour) return;
    QPalette palette = map_->palette();
    palette.setColor(QPalette::Base, color_from_number(static_cast<uint32_t>(colour)));
    map_->setPalette(palette);
}

int32_t MemoryWalkerWindow::background() const {
    return static_cast<int32_t>(color_to_number(map_->palette().color(QPalette::Base)));
}

int MemoryWalkerWindow::first_visible_row() const { return map_->rowAt(0); }

void MemoryWalkerWindow::set_first_visible_row(int row) {
    // -5 becomes 0 and 70000 becomes 65535. Near the end of the grid the row comes into sight
    // without reaching the top, as the view cannot scroll past its last row.
    row = std::clamp(row, 0, walker_row_count - 1);
    map_->scrollTo(model_->index(row, walker_address_column), QAbstractItemView::PositionAtTop);
    map_->viewport()->update();
}

// The frame is the parent only while the window sits in an MDI area; otherwise the result is null,
// and BREAK and FIND do nothing.
QMdiArea* MemoryWalkerWindow::mdi_area() const {
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    return child != nullptr ? child->mdiArea() : nullptr;
}

void MemoryWalkerWindow::toolbar_button_click(const QString& key) {
    QMdiArea* area = mdi_area();
    if (key == "BREAK") {
        if (area != nullptr) open_breakpoint_window(*area, machine_, hooks_, parentWidget());
    } else if (key == "RAM") {
        set_first_visible_row(ram_start);
    } else if (key == "ROM") {
        set_first_visible_row(0);
    } else if (key == "IN") {
        set_first_visible_row(ram_end + 1);  // the first input port
    } else if (key == "OUT") {
        set_first_visible_row(input_ports_end + 1);  // the first output port
    } else if (key == "FIND") {
        if (area != nullptr) open_find_address_dialog(*area, *this);
    }
}

MemoryWalkerWindow* open_memory_walker(QMdiArea& area, Machine& machine, EngineHooks& hooks,
                                       SinkSlot<MemoryViewsSink>* registration) {
    // The open window is returned as it stands: not raised, not scrolled, and the other arguments
    // go unused.
    if (auto* open = qobject_cast<MemoryWalkerWindow*>(find_mdi_form(area, memory_walker_tag))) {
        return open;
    }
    auto* window = new MemoryWalkerWindow(machine, hooks, registration);
    // Only the height can change, so there is no maximise button either.
    QMdiSubWindow* child =
        area.addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the frame deletes it with the window inside, so a later open builds a new one.
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    child->setFixedWidth(twips_to_pixels(4200));
    child->resize(child->width(), twips_to_pixels(3000));
    // Scrolled last, as the number of rows that fit depends on the frame's height.
    window->set_first_visible_row(ram_start);
    return window;
}

MemoryWalkerWindow* open_memory_walker(PanelContext& context) {
    return open_memory_walker(context.mdi_area, context.machine, context.hooks,
                              &context.hooks.memory_views);
}

bool close_memory_walker(QMdiArea& area) { return close_mdi_child(area, memory_walker_tag); }

}  // namespace ondrakite
