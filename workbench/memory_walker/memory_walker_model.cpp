/*
 * Presents the memory cells to a Qt view as a table and writes edited Data cells back. Text in
 * both directions goes through the functions of memory_walker_cells. After a write, dataChanged
 * makes the view ask for the cell again; cell_changed() does the same for changes made elsewhere
 * in memory.
 */
#include "workbench/memory_walker/memory_walker_model.h"

#include "workbench/memory_walker/memory_walker_cells.h"

namespace ondrakite {

MemoryWalkerModel::MemoryWalkerModel(MemoryCellTable& cells, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells) {}

int MemoryWalkerModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : walker_row_count;
}

int MemoryWalkerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : walker_column_count;
}

QVariant MemoryWalkerModel::data(const QModelIndex& index, int role) const {
    // The edit role gives the same text, so an editor opens with, say, "$05", already in the form
    // setData() reads.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    std::optional<std::string> text = walker_cell_text(cells_, index.row(), index.column());
    if (!text) return {};
    return QString::fromStdString(*text);
}

QVariant MemoryWalkerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // The row headers are plain record selectors with no text.
    if (orientation == Qt::Vertical) return QString();
    std::string_view caption = walker_column_caption(section);
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

Qt::ItemFlags MemoryWalkerModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == walker_data_column) flags |= Qt::ItemIsEditable;
    return flags;
}

bool MemoryWalkerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= walker_row_count ||
        index.column() != walker_data_column) {
        return false;
    }
    std::optional<int32_t> byte = edit_memory_location(value.toString().toStdString());
    // Refused text returns before the write, so neither the byte nor the view changes.
    if (!byte) return false;
    // Straight into the cell: no device, display hook or other view sees the edit.
    cells_[index.row()].cell_value = *byte;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool MemoryWalkerModel::removeRows(int, int, const QModelIndex&) { return false; }

void MemoryWalkerModel::cell_changed(int row, int column) {
    // One index at a time: for a wider range the view repaints its whole viewport.
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace ondrakite
