#pragma once
// The engine's seam over Qt: event pumping, waits, and every operation routed to the window
// or device that owns it. Front panels and views of this folder register directly; devices
// go through the output-port dispatcher and the port monitor; windows of other folders
// register a sink (view_sinks.h) on their Load and clear it on their Unload.
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "devices/core/input_port_plugs.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/core/port_monitor.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/panels/sink_slot.h"
#include "engine/panels/view_sinks.h"

class QEventLoop;

namespace ondrakite {

class SwitchPanel;
class DisplayPanel;
class RegisterDisplay;
class MessageWindow;

class QtEngineHooks : public EngineHooks {
public:
    // system_beep: what a write of 112 to the calculator display's port sounds, and the
    // keypad's refusals.
    explicit QtEngineHooks(Machine& machine, std::function<void()> system_beep = default_beep);
    ~QtEngineHooks() override;
    QtEngineHooks(const QtEngineHooks&) = delete;
    QtEngineHooks& operator=(const QtEngineHooks&) = delete;

    Machine& machine() { return machine_; }
    OutputPortDispatcher& output_ports() { return dispatcher_; }
    InputPortPlugs& input_ports() { return input_plugs_; }
    PortMonitor& port_monitor() { return port_monitor_; }
    void system_beep() { system_beep_(); }

    // The main window's close and Exit: every wait and nested loop ends (the power goes
    // off, so the run loop and HALT return) and no further wait blocks.
    void request_quit();
    bool quitting() const { return quitting_; }

    // A pause of a panel or device sequence: events run meanwhile, without spinning; it ends
    // early when the program quits. Held user input waits for the end of the pause (paints
    // and timers still run), so that a press cannot act in the middle of the sequence.
    enum class PauseInput { runs, held };
    void pause_with_events(int milliseconds, PauseInput input = PauseInput::runs);

    // The windows of this folder.
    void set_switch_panel(SwitchPanel* panel);
    void set_display_panel(DisplayPanel* panel);
    void set_register_display(RegisterDisplay* display);
    void set_message_window(MessageWindow* window);
    SwitchPanel* switch_panel() const;
    DisplayPanel* display_panel() const;
    RegisterDisplay* register_display() const;
    MessageWindow* message_window() const;

    // Registration points of other folders' windows (owner: the window, when it is a
    // QObject, so that a deleted window is never called).
    SinkSlot<KeypadSink> keypad;
    SinkSlot<MemoryViewsSink> memory_views;
    SinkSlot<StatusBarSink> status_bar;
    SinkSlot<TerminalSink> terminal;
    SinkSlot<PaperTapeSink> paper_tape;
    SinkSlot<CalculatorSink> calculator;
    SinkSlot<BigRedButtonSink> big_red_button;

    // Event-loop passes while the machine runs, for the benchmark.
    struct PumpStatistics {
        int64_t passes = 0;
        std::chrono::nanoseconds longest_gap{0};
        int64_t gaps_over_20ms = 0;
    };
    const PumpStatistics& pump_statistics() const { return statistics_; }
    void reset_pump_statistics() { statistics_ = {}; }

    // EngineHooks
    void process_pending_events() override;
    void wait_for_events() override;
    void post_step_message(int16_t title, int16_t detail, int16_t comment,
                           int32_t address) override;
    void update_register_display() override;
    void update_panel_lamps(int32_t data, int32_t address) override;
    int32_t read_address_switches() override;
    int32_t read_data_switches() override;
    void set_control_enabled(PanelControl control, bool enabled) override;
    void set_control_picture(PanelControl control, int32_t picture_id) override;
    void set_control_colour(PanelControl control, int32_t colour) override;
    void show_keypad_address_data(int32_t address, int32_t data) override;
    void clear_keypad_display() override;
    void return_keypad_to_address_entry() override;
    void refresh_memory_views() override;
    void set_memory_walker_background(int32_t colour) override;
    void refresh_port_monitor() override;
    void write_output_port(int32_t address, int32_t value) override;
    void terminal_memory_written(int32_t address, int32_t value) override;
    void init_text_terminal() override;
    void blank_memory_mapped_display() override;
    void output_led_display(int32_t value) override;
    void show_segment_digit(int port, int digit, int32_t image_id) override;
    void trap_paper_tape_calls() override;
    void reset_calculator_display() override;
    void release_big_red_button() override;
    void play_click_sound() override;
    void play_power_on_sound() override;
    void play_tape_sound() override;
    void set_status_text(std::string_view panel_key, std::string_view text) override;
    int32_t show_message_box(std::string_view text, int32_t style,
                             std::string_view title) override;

private:
    static void default_beep();
    using Clock = std::chrono::steady_clock;
    void note_pass(Clock::time_point now);
    int32_t next_pump_budget(Clock::time_point now);

    Machine& machine_;
    std::function<void()> system_beep_;
    OutputPortDispatcher dispatcher_;
    InputPortPlugs input_plugs_;
    PortMonitor port_monitor_;
    QPointer<SwitchPanel> switch_panel_;
    QPointer<DisplayPanel> display_panel_;
    QPointer<RegisterDisplay> register_display_;
    QPointer<MessageWindow> message_window_;

    bool quitting_ = false;
    std::vector<QEventLoop*> pauses_;

    // Pump pacing while running: calls skipped last time and when that pass began.
    int32_t last_budget_ = 0;
    Clock::time_point last_pass_{};
    bool last_pass_was_running_ = false;
    PumpStatistics statistics_;
};

}  // namespace ondrakite
