/*
 * Joins the engine's hook calls to the windows and devices that happen to be open, and decides how
 * often a running machine lets Qt handle events. A call whose window or sink is absent is dropped,
 * or reads as 0, so the engine runs the same with or without it. In a run, each pass of events
 * measures the time since the last one and sets how many later pumps are skipped; outside a run
 * none are. Quitting sets a flag, then ends every nested pause and a blocked wait, so the flag has
 * to be set first.
 */
#include "engine/panels/qt_engine_hooks.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <algorithm>

#include "engine/core/power_images.h"
#include "engine/panels/display_panel.h"
#include "engine/panels/frame_update.h"
#include "engine/panels/message_window.h"
#include "engine/panels/panel_sounds.h"
#include "engine/panels/register_display.h"
#include "engine/panels/switch_panel.h"
#include "platform/message_box.h"

namespace ondrakite {
namespace {

// While the machine runs, events are processed about this often: often enough for a
// smooth window, rarely enough that the pumps cost the machine next to nothing.
constexpr auto run_pump_interval = std::chrono::microseconds(2000);
// Used for the first pass after the machine was not running, when there is no earlier pass to
// measure a rate from.
constexpr int32_t first_run_budget = 64;
// 4,194,304, so the final cast to int32_t cannot overflow however fast the calls come.
constexpr int32_t largest_run_budget = 1 << 22;
// More than the pumps of one RUN pass with its views, so that after a pass of events the rest
// of that pass skips its pumps and the next pass of events comes in a RUN section, where a
// Step press steps the instruction it lands before.
constexpr int32_t smallest_run_budget = 8;

// A string_view need not end in a zero byte, so the length is passed along; the bytes are read as
// UTF-8.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// An empty beep function is replaced by one that does nothing, because calling an empty
// std::function would throw.
QtEngineHooks::QtEngineHooks(Machine& machine, std::function<void()> system_beep)
    : machine_(machine),
      system_beep_(system_beep ? std::move(system_beep) : std::function<void()>([] {})),
      dispatcher_(machine, *this),
      input_plugs_(machine),
      port_monitor_(machine) {
    dispatcher_.set_system_beep([this] { system_beep_(); });
}

void QtEngineHooks::default_beep() { QApplication::beep(); }

QtEngineHooks::~QtEngineHooks() = default;

// The setters accept nullptr to unregister: the message window does so in its unload, and later
// posts then go nowhere.
void QtEngineHooks::set_switch_panel(SwitchPanel* panel) { switch_panel_ = panel; }
void QtEngineHooks::set_display_panel(DisplayPanel* panel) { display_panel_ = panel; }
void QtEngineHooks::set_register_display(RegisterDisplay* display) { register_display_ = display; }
void QtEngineHooks::set_message_window(MessageWindow* window) { message_window_ = window; }
SwitchPanel* QtEngineHooks::switch_panel() const { return switch_panel_; }
DisplayPanel* QtEngineHooks::display_panel() const { return display_panel_; }
RegisterDisplay* QtEngineHooks::register_display() const { return register_display_; }
MessageWindow* QtEngineHooks::message_window() const { return message_window_; }

// The flag comes first so that no pause or wait entered from here on blocks. Pauses can be nested,
// one started by a handler inside another, so each loop is told to quit; wakeUp ends a wait that
// is blocked with no event to handle.
void QtEngineHooks::request_quit() {
    quitting_ = true;
    machine_.power_on = 0;
    for (QEventLoop* pause : pauses_) pause->quit();
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void QtEngineHooks::pause_with_events(int milliseconds, PauseInput input) {
    if (quitting_) return;
    QEventLoop loop;
    // The loop is also the timer's context: when the pause ends early, the destroyed loop takes
    // its pending shot with it.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    pauses_.push_back(&loop);
    // Held input is not lost; Qt delivers it in a later pass that accepts user input.
    loop.exec(input == PauseInput::held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    // The loop lives on this stack frame, so its pointer has to leave the list before the function
    // returns.
    pauses_.erase(std::find(pauses_.begin(), pauses_.end(), &loop));
}

void QtEngineHooks::note_pass(Clock::time_point now) {
    // Only the gap between two passes of the same run counts; time spent parked would otherwise
    // appear as a long gap.
    if (last_pass_was_running_) {
        const auto gap = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_pass_);
        statistics_.longest_gap = std::max(statistics_.longest_gap, gap);
        if (gap > std::chrono::milliseconds(20)) ++statistics_.gaps_over_20ms;
    }
    ++statistics_.passes;
}

// Scales the budget so that the next pass comes about one interval after this one, from
// the rate of the calls since the last pass; it at most quadruples at a time.
int32_t QtEngineHooks::next_pump_budget(Clock::time_point now) {
    if (!last_pass_was_running_) return first_run_budget;
    const double elapsed = std::chrono::duration<double>(now - last_pass_).count();
    // The skipped calls plus the one that got through.
    const double calls = static_cast<double>(last_budget_) + 1;
    // After a budget of 64 and 1 ms, 65 calls * 2 ms / 1 ms gives 130. After 0.1 ms it would be
    // 1300, but the cap of four times 65 gives 260; after 20 ms it is 6.5, raised to 8. The lower
    // bound on elapsed avoids dividing by zero.
    const double wanted = calls * std::chrono::duration<double>(run_pump_interval).count() /
                          std::max(elapsed, 1e-7);
    const double capped = std::min({wanted, calls * 4, static_cast<double>(largest_run_budget)});
    return static_cast<int32_t>(std::max(capped, static_cast<double>(smallest_run_budget)));
}

void QtEngineHooks::process_pending_events() {
    // Taken before the events run, so the time their handlers use counts towards the next
    // interval.
    const Clock::time_point now = Clock::now();
    const bool running = machine_.machine_mode == MachineMode::run;
    if (running) note_pass(now);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A handler may have changed the mode; only a plain run skips pumps.
    if (running && machine_.machine_mode == MachineMode::run) {
        // Computed before the two lines below overwrite the last pass, which it measures from; the
        // other order would give an elapsed time of zero.
        last_budget_ = next_pump_budget(now);
        last_pass_ = now;
        last_pass_was_running_ = true;
        skip_event_pumps(last_budget_);
    } else {
        last_pass_was_running_ = false;
        skip_event_pumps(0);
    }
}

void QtEngineHooks::wait_for_events() {
    // Forgets the run's timing, so the wait is not measured as a gap and the next run starts again
    // from the first budget.
    last_pass_was_running_ = false;
    skip_event_pumps(0);
    // Without this return the call below could block after a quit, waiting for an event that may
    // never come.
    if (quitting_) return;
    FrameUpdate::flush_all();  // parked or in HALT: every view shows the machine as it is
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtEngineHooks::post_step_message(int16_t title, int16_t detail, int16_t comment,
                                      int32_t address) {
    if (message_window_) message_window_->post_step_message(title, detail, comment, address);
}

void QtEngineHooks::update_register_display() {
    if (register_display_) register_display_->update_register_display();
    // Runs even with no display open, so the engine's steps still give events their turn.
    let_events_run();
}

void QtEngineHooks::update_panel_lamps(int32_t data, int32_t address) {
    if (display_panel_) display_panel_->update_panel_lamps(data, address);
    let_events_run();
}

int32_t QtEngineHooks::read_address_switches() {
    return switch_panel_ ? switch_panel_->read_address_switches() : 0;
}

int32_t QtEngineHooks::read_data_switches() {
    return switch_panel_ ? switch_panel_->read_data_switches() : 0;
}

void QtEngineHooks::set_control_enabled(PanelControl control, bool enabled) {
    // A switch panel control stops here even when that panel is closed; it never falls through to
    // the keypad.
    if (is_switch_panel_control(control)) {
        if (switch_panel_) switch_panel_->set_button_enabled(control, enabled);
    } else if (KeypadSink* sink = keypad.get()) {
        sink->set_key_enabled(control, enabled);
    }
}

void QtEngineHooks::set_control_picture(PanelControl control, int32_t picture_id) {
    // Pictures go only to the switch panel and colours only to the keypad; the other combinations
    // are ignored.
    if (is_switch_panel_control(control) && switch_panel_)
        switch_panel_->set_button_picture(control, picture_id);
}

void QtEngineHooks::set_control_colour(PanelControl control, int32_t colour) {
    if (!is_switch_panel_control(control))
        if (KeypadSink* sink = keypad.get()) sink->set_key_colour(control, colour);
}

void QtEngineHooks::show_keypad_address_data(int32_t address, int32_t data) {
    if (KeypadSink* sink = keypad.get()) sink->show_address_data(address, data);
}

void QtEngineHooks::clear_keypad_display() {
    if (KeypadSink* sink = keypad.get()) sink->clear_display();
}

void QtEngineHooks::return_keypad_to_address_entry() {
    if (KeypadSink* sink = keypad.get()) sink->return_to_address_entry();
}


void QtEngineHooks::refresh_memory_views() {
    if (MemoryViewsSink* sink = memory_views.get()) sink->refresh_memory_views();
}

void QtEngineHooks::set_memory_walker_background(int32_t colour) {
    if (MemoryViewsSink* sink = memory_views.get()) sink->set_background(colour);
}

void QtEngineHooks::refresh_port_monitor() { port_monitor_.refresh(); }

void QtEngineHooks::write_output_port(int32_t address, int32_t value) {
    dispatcher_.write_output_port(address, value);
}

void QtEngineHooks::terminal_memory_written(int32_t address, int32_t value) {
    if (TerminalSink* sink = terminal.get()) sink->memory_written(address, value);
}

void QtEngineHooks::init_text_terminal() {
    if (TerminalSink* sink = terminal.get()) sink->init_text_terminal();
}

void QtEngineHooks::blank_memory_mapped_display() {
    if (TerminalSink* sink = terminal.get()) sink->blank();
}

void QtEngineHooks::output_led_display(int32_t value) { dispatcher_.output_led_display(value); }

void QtEngineHooks::show_segment_digit(int port, int digit, int32_t image_id) {
    dispatcher_.show_segment_digit(port, digit, image_id);
}

void QtEngineHooks::trap_paper_tape_calls() {
    if (PaperTapeSink* sink = paper_tape.get()) sink->trap_paper_tape_calls();
}

void QtEngineHooks::reset_calculator_display() {
    if (CalculatorSink* sink = calculator.get()) sink->reset_display();
}

void QtEngineHooks::release_big_red_button() {
    if (BigRedButtonSink* sink = big_red_button.get()) sink->release();
}

// The qualified name reaches the free function; unqualified, the member would call itself without
// end. Its result is dropped, so a failed playback goes unnoticed.
void QtEngineHooks::play_click_sound() { ondrakite::play_click_sound(); }

void QtEngineHooks::play_power_on_sound() { ondrakite::play_power_on_sound(); }

void QtEngineHooks::play_tape_sound() { ondrakite::play_tape_sound(); }

void QtEngineHooks::set_status_text(std::string_view panel_key, std::string_view text) {
    if (StatusBarSink* sink = status_bar.get()) sink->set_status_text(panel_key, text);
}

int32_t QtEngineHooks::show_message_box(std::string_view text, int32_t style,
                                        std::string_view title) {
    // An empty title leaves the choice of title to message_box's own default instead of passing a
    // blank one.
    if (title.empty()) return message_box(qt_text(text), style);
    return message_box(qt_text(text), style, qt_text(title));
}

}  // namespace ondrakite
