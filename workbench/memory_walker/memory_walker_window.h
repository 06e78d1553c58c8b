#pragma once
// The memory walker: one grid row per address with the breakpoint mark, the next-instruction
// marker, the address and the value; Data cells are edited straight into memory.
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/panels/engine_form.h"
#include "engine/panels/sink_slot.h"
#include "engine/panels/view_sinks.h"
#include "workbench/memory_walker/memory_walker_shown.h"

class QMdiArea;
class QTableView;
class QToolBar;

namespace ondrakite {

class MemoryWalkerModel;
struct PanelContext;

inline constexpr const char* memory_walker_tag = "mDisplay";

class MemoryWalkerWindow : public EngineForm, public MemoryViewsSink {
    Q_OBJECT
public:
    // Registers itself in `registration` (the seam's memory views) until its Unload.
    MemoryWalkerWindow(Machine& machine, EngineHooks& hooks,
                       SinkSlot<MemoryViewsSink>* registration = nullptr, QWidget* parent = nullptr);
    ~MemoryWalkerWindow() override;

    // The grid repaints the visible cells whose text has changed since they were painted,
    // then the port monitor refreshes. Does nothing at all once the window is unloaded.
    void refresh_memory_views() override;
    // The grid's background colour number (white, or grey while running or powered off).
    void set_background(int32_t colour) override;
    int32_t background() const;

    // The toolbar's action for a button key; any other key does nothing.
    void toolbar_button_click(const QString& key);

    int first_visible_row() const;
    // Scrolls so that the row is the first one shown (the last page for rows past the end).
    void set_first_visible_row(int row);

protected:
    void unload() override;

private:
    QMdiArea* mdi_area() const;

    Machine& machine_;
    EngineHooks& hooks_;
    SinkSlot<MemoryViewsSink>* registration_;
    WalkerShownCells shown_;
    MemoryWalkerModel* model_;
    QTableView* map_;
    QToolBar* toolbar_;
};

// Opens the walker in the area, or returns the open one where it stands.
MemoryWalkerWindow* open_memory_walker(QMdiArea& area, Machine& machine, EngineHooks& hooks,
                                       SinkSlot<MemoryViewsSink>* registration = nullptr);
// The same in the main window, registered with the seam.
MemoryWalkerWindow* open_memory_walker(PanelContext& context);
bool close_memory_walker(QMdiArea& area);

}  // namespace ondrakite
