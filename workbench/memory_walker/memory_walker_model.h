#pragma once
// The memory walker's grid model: 65,536 rows read straight from the memory cells on every
// request. It holds no copy of memory, so a refresh only tells the view which cells to read.
#include <QAbstractTableModel>

#include "engine/core/machine.h"

namespace ondrakite {

class MemoryWalkerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    MemoryWalkerModel(MemoryCellTable& cells, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Data column only; an edit that cannot be read is refused and the byte stays.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Rows are never inserted or removed.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    // Tells the view that one cell has changed, so that it repaints only that cell.
    void cell_changed(int row, int column);

private:
    MemoryCellTable& cells_;
};

}  // namespace ondrakite
