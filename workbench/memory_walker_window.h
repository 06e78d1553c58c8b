#pragma once
// The memory walker: one grid row per address with the breakpoint mark, the next-instruction
// marker, the address and the value; Data cells are edited straight into memory.
#include <QWidget>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

class QMdiArea;
class QTableView;
class QToolBar;

namespace ondrakite {

class MemoryWalkerModel;

inline constexpr const char* memory_walker_tag = "mDisplay";

class MemoryWalkerWindow : public QWidget {
    Q_OBJECT
public:
    MemoryWalkerWindow(Machine& machine, EngineHooks& hooks, QWidget* parent = nullptr);
    ~MemoryWalkerWindow() override;

    // The grid reads its visible cells again, then the port monitor refreshes. Does nothing
    // at all once the window is unloaded.
    void refresh_memory_views();
    // The grid's background colour number (white, or grey while running or powered off).
    void set_background(int32_t colour);
    int32_t background() const;

    // The toolbar's action for a button key; any other key does nothing.
    void toolbar_button_click(const QString& key);

    int first_visible_row() const;
    // Scrolls so that the row is the first one shown (the last page for rows past the end).
    void set_first_visible_row(int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool is_open() const { return machine_.memory_walker_open(); }
    void unload();
    QMdiArea* mdi_area() const;

    Machine& machine_;
    EngineHooks& hooks_;
    MemoryWalkerModel* model_;
    QTableView* map_;
    QToolBar* toolbar_;
};

// Opens the walker in the area, or returns the open one where it stands.
MemoryWalkerWindow* open_memory_walker(QMdiArea& area, Machine& machine, EngineHooks& hooks);
bool close_memory_walker(QMdiArea& area);

}  // namespace ondrakite
