#pragma once
// What the engine's seam needs of the windows that other folders own. A window implements
// its interface, registers itself with QtEngineHooks on its Load and clears the
// registration on its Unload; with nothing registered the operation does nothing.
#include <cstdint>
#include <string_view>

#include "engine/core/engine_hooks.h"

namespace ondrakite {

class KeypadSink {
public:
    virtual ~KeypadSink() = default;
    virtual void set_key_enabled(PanelControl control, bool enabled) = 0;
    virtual void set_key_colour(PanelControl control, int32_t colour) = 0;
    virtual void show_address_data(int32_t address, int32_t data) = 0;
    virtual void clear_display() = 0;
    virtual void return_to_address_entry() = 0;
};

// The memory walker: its grid and the refresh that also refreshes the port monitor.
class MemoryViewsSink {
public:
    virtual ~MemoryViewsSink() = default;
    virtual void refresh_memory_views() = 0;
    virtual void set_background(int32_t colour) = 0;
};

class StatusBarSink {
public:
    virtual ~StatusBarSink() = default;
    virtual void set_status_text(std::string_view panel_key, std::string_view text) = 0;
};

// The memory-mapped display on output port 8.
class TerminalSink {
public:
    virtual ~TerminalSink() = default;
    virtual void memory_written(int32_t address, int32_t value) = 0;
    virtual void init_text_terminal() = 0;
    virtual void blank() = 0;
};

class PaperTapeSink {
public:
    virtual ~PaperTapeSink() = default;
    virtual void trap_paper_tape_calls() = 0;
};

class CalculatorSink {
public:
    virtual ~CalculatorSink() = default;
    virtual void reset_display() = 0;
};

class BigRedButtonSink {
public:
    virtual ~BigRedButtonSink() = default;
    virtual void release() = 0;
};

}  // namespace ondrakite
