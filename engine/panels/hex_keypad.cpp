#include "engine/panels/hex_keypad.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <iterator>

#include "engine/core/cpu_reset.h"
#include "engine/core/hook_gates.h"
#include "engine/core/power_images.h"
#include "engine/core/run_loop.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/panel_power.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

// Sizes in twips. Six rows at a pitch of 420 end at 1110 + 5 * 420 + 390 = 3600, inside the height
// of 3810.
constexpr int keypad_width = 2070;
constexpr int keypad_height = 3810;
constexpr int key_size = 390;
constexpr int run_key_width = 405;
constexpr int key_pitch = 420;
constexpr int first_key_left = 195;
constexpr int first_key_top = 1110;

// The name finds the button again, the caption is what it shows, and the word is what
// keypad_command matches.
struct KeyPlace {
    const char* name;
    const char* caption;
    const char* word;
};

// Row by row, four to a row.
constexpr KeyPlace key_places[] = {
    {"Key0", "0", "0"}, {"Key1", "1", "1"}, {"Key2", "2", "2"}, {"Key3", "3", "3"},
    {"Key4", "4", "4"}, {"Key5", "5", "5"}, {"Key6", "6", "6"}, {"Key7", "7", "7"},
    {"Key8", "8", "8"}, {"Key9", "9", "9"}, {"KeyA", "A", "A"}, {"KeyB", "B", "B"},
    {"KeyC", "C", "C"}, {"KeyD", "D", "D"}, {"KeyE", "E", "E"}, {"KeyF", "F", "F"},
    {"Power_Switch", "ON", "ON"},    {"Address_switch", "Ad", "Address"},
    {"Data_Switch", "Da", "Data"},   {"Key_Clear", "Clr", "Clear"},
    {"Key_Reset", "Rst", "Reset"},   {"Key_Enter", "Ent", "Enter"},
    {"Key_Step", "Stp", "Step"},     {"Key_Run", "Ru", "Run"},
};

// Both the Tag numbering and the digit test in keypad_command rest on the digits standing first in
// the table.
constexpr std::ptrdiff_t digit_key_count = 16;  // the first sixteen places

QFont keypad_font() {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

HexKeyPad::HexKeyPad(PanelContext& context)
    : EngineForm(hex_keypad_tag, "HEX pad", keypad_width, keypad_height),
      context_(context),
      readout_(*this, context) {
    setFont(keypad_font());
    build_keys();
}

// Unloads here, while the override of this class can still be called.
HexKeyPad::~HexKeyPad() { unload_if_open(); }

void HexKeyPad::build_keys() {
    int index = 0;
    for (const KeyPlace& place : key_places) {
        auto* push = new QPushButton(place.caption, this);
        push->setObjectName(place.name);
        push->setFocusPolicy(Qt::NoFocus);
        const int column = index % 4;
        const int row = index / 4;
        // Run is entry 23, so column 3 and row 5: left 195 + 3 * 420 = 1455, top 1110 + 5 * 420 =
        // 3210.
        const bool run = QString(place.word) == "Run";
        place_twips(*push, first_key_left + column * key_pitch, first_key_top + row * key_pitch,
                    run ? run_key_width : key_size, key_size);
        // The Tag is one more than the digit's value, so key A, entry 10, carries 11; enter_digit
        // receives it along with the word.
        if (index < digit_key_count) push->setProperty("Tag", QString::number(index + 1));
        set_caption_colour(*push, key_colour_idle);
        // The handler captures its own copy of the word, since it runs long after this loop has
        // ended.
        const QString word = place.word;
        connect(push, &QPushButton::clicked, this, [this, word] { keypad_command(word); });
        ++index;
    }
    // Names are matched exactly, so renaming a table entry means changing it here too;
    // power_switch_ is dereferenced a few lines down.
    const auto find = [this](const char* name) { return findChild<QPushButton*>(name); };
    power_switch_ = find("Power_Switch");
    address_switch_ = find("Address_switch");
    data_switch_ = find("Data_Switch");
    key_clear_ = find("Key_Clear");
    key_reset_ = find("Key_Reset");
    key_enter_ = find("Key_Enter");
    key_step_ = find("Key_Step");
    key_run_ = find("Key_Run");
    set_caption_colour(*power_switch_, power_key_colour_off);
}

// The power key and the digits have no case here, so the setters that go through this lookup leave
// them untouched.
QPushButton* HexKeyPad::key(PanelControl control) const {
    switch (control) {
        case PanelControl::key_run: return key_run_;
        case PanelControl::key_step: return key_step_;
        case PanelControl::key_reset: return key_reset_;
        case PanelControl::key_enter: return key_enter_;
        case PanelControl::key_clear: return key_clear_;
        case PanelControl::address_switch: return address_switch_;
        case PanelControl::data_switch: return data_switch_;
        default: return nullptr;
    }
}

// A disabled key keeps the greyed caption of its style.
void HexKeyPad::set_caption_colour(QPushButton& push, int32_t colour) {
    QPalette palette = push.palette();
    const QColor caption = color_from_number(static_cast<uint32_t>(colour));
    // Only the active and inactive groups are set; the disabled group is left as it was.
    palette.setColor(QPalette::Active, QPalette::ButtonText, caption);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, caption);
    push.setPalette(palette);
    push.setProperty("caption_colour", colour);
}

void HexKeyPad::set_key_enabled(PanelControl control, bool enabled) {
    if (QPushButton* push = key(control)) push->setEnabled(enabled);
}

void HexKeyPad::set_key_colour(PanelControl control, int32_t colour) {
    if (QPushButton* push = key(control)) set_caption_colour(*push, colour);
}

void HexKeyPad::enable(std::initializer_list<PanelControl> controls, bool enabled) {
    for (PanelControl control : controls) set_key_enabled(control, enabled);
}

// The read-out's drawing lets events run: a close meanwhile waits for the end of the call.
void HexKeyPad::show_address_data(int32_t address, int32_t data) {
    if (closed()) return;
    Sequence sequence(*this);
    readout_.show_address_data(address, data);
}

void HexKeyPad::clear_display() {
    if (closed()) return;
    Sequence sequence(*this);
    readout_.clear();
}

void HexKeyPad::return_to_address_entry() {
    KeypadEntry& entry = readout_.entry();
    // Arms a fresh four-digit address. In both entry flags -1 means on and 0 means off, and at
    // most one is to be on.
    entry.address_digits_left = 4;
    entry.address_entry_active = -1;
    entry.data_entry_active = 0;
}

void HexKeyPad::display_status(std::string_view status) {
    if (closed()) return;
    Sequence sequence(*this);
    // The key colours belong to the keypad, not the read-out, so they are reset here for this one
    // status.
    if (status == "Init_Display") {
        set_key_colour(PanelControl::address_switch, key_colour_idle);
        set_key_colour(PanelControl::data_switch, key_colour_idle);
    }
    readout_.display_status(status);
}

void HexKeyPad::keypad_command(const QString& word) {
    const auto* place = std::find_if(std::begin(key_places), std::end(key_places),
                                     [&word](const KeyPlace& p) { return word == p.word; });
    if (place == std::end(key_places) || closed()) return;
    const bool power_word = word == "ON";
    // A second press of the power key while its sequence runs is ignored.
    if (power_word && power_sequence_running_) return;
    Machine& machine = context_.machine;
    QtEngineHooks& hooks = context_.hooks;
    std::optional<int32_t> loop_start;
    MachineMode loop_mode = MachineMode::reset;
    {
        // The click and the read-out let events run: a close meanwhile waits for the end.
        Sequence sequence(*this);
        if (power_word) {
            power_sequence_running_ = true;
            hooks.play_click_sound();
            power_key();
            power_sequence_running_ = false;
            return;
        }
        hooks.play_click_sound();
        if (machine.power_on != 1) return;
        if (place - std::begin(key_places) < digit_key_count) {
            readout_.enter_digit(word.toStdString());
        } else if (word == "Address") {
            address_key();
        } else if (word == "Data") {
            data_key();
        } else if (word == "Clear") {
            clear_key();
        } else if (word == "Enter") {
            enter_key();
        } else if (word == "Reset") {
            reset_key();
        } else if (word == "Step") {
            loop_mode = MachineMode::step;
            loop_start = step_key();
        } else if (word == "Run") {
            loop_mode = MachineMode::run;
            loop_start = run_key();
        }
    }
    // The mode may have changed while the keys were drawn. A Reset meanwhile still gets the
    // run call, which finds RESET and ends at once with the panel reset, so the keys do not
    // keep the running look; any other change wants no loop. The loop runs in here, and this
    // window may be closed and deleted before it returns, so nothing of it is touched
    // afterwards.
    const MachineMode mode = machine.machine_mode;
    if (!loop_start || closed() || machine.power_on != 1 ||
        (mode != loop_mode && mode != MachineMode::reset) || run_loop_active(machine))
        return;
    run_or_step(machine, hooks, mode, *loop_start);
}

void HexKeyPad::power_key() {
    if (context_.machine.power_on == 0)
        power_on_sequence();
    else
        power_off_sequence();
}

void HexKeyPad::power_on_sequence() {
    Machine& machine = context_.machine;
    QtEngineHooks& hooks = context_.hooks;
    // The key lights first and the display is initialised before memory is powered up; the
    // processor is reset only after that.
    set_caption_colour(*power_switch_, power_key_colour_on);
    display_status("Init_Display");
    power_up_memory(machine, hooks, context_.video_noise,
                    context_.system_eprom_file ? context_.system_eprom_file() : std::string());
    reset_cpu(machine, hooks);
    display_status("Display_Idle");
    // Address and Reset end up lit. The lit Address key matches the entry state that
    // return_to_address_entry sets next.
    const std::pair<PanelControl, int32_t> colours[] = {
        {PanelControl::address_switch, key_colour_active}, {PanelControl::data_switch, key_colour_idle},
        {PanelControl::key_reset, key_colour_active},      {PanelControl::key_clear, key_colour_idle},
        {PanelControl::key_enter, key_colour_idle},        {PanelControl::key_run, key_colour_idle},
        {PanelControl::key_step, key_colour_idle},
    };
    for (const auto& [control, colour] : colours) set_key_colour(control, colour);
    return_to_address_entry();
    finish_power_on(machine, hooks);
}

void HexKeyPad::power_off_sequence() {
    context_.hooks.play_click_sound();  // the power key clicks twice
    set_caption_colour(*power_switch_, power_key_colour_off);
    const std::initializer_list<PanelControl> keys = {
        PanelControl::address_switch, PanelControl::data_switch, PanelControl::key_reset,
        PanelControl::key_clear,      PanelControl::key_enter,   PanelControl::key_run,
        PanelControl::key_step};
    for (PanelControl control : keys) set_key_colour(control, key_colour_idle);
    // Step and Run mode leave several keys disabled, so all seven are enabled again for the next
    // power-on.
    enable(keys, true);
    display_status("Init_Display_Start");
    finish_power_off(context_.machine, context_.hooks);
}

// Ends data entry and starts a new address, with both fields of the read-out initialised. The
// flags are switched before the status calls, and the four digits are armed after them.
void HexKeyPad::address_key() {
    KeypadEntry& entry = readout_.entry();
    entry.data_entry_active = 0;
    set_key_colour(PanelControl::data_switch, key_colour_idle);
    entry.address_entry_active = -1;
    display_status("Init_Address");
    display_status("Init_Data");
    set_key_colour(PanelControl::address_switch, key_colour_active);
    entry.address_digits_left = 4;
}

// The read-out shows the cell; a marker or any other value that is no byte re-arms two
// data digits, so a byte is keyed before Enter stores one.
void HexKeyPad::show_cell(int32_t address) {
    Machine& machine = context_.machine;
    // The value is read once, so the data register and the read-out agree.
    const int32_t value = machine.memory_cells.value_at(address);
    machine.cpu.memory_address_register = address;
    machine.cpu.memory_data_register = value;
    readout_.show_address_data(address, value);
    // Follows the drawing, so the cell's value is shown first: 0x7F stays as drawn, while -1 or
    // 0x100 leads to Init_Data.
    if (value < 0 || value > 0xFF) display_status("Init_Data");
}

// Ends address entry and shows the cell at the typed address, with two data digits armed so that
// typing replaces its byte.
void HexKeyPad::data_key() {
    KeypadEntry& entry = readout_.entry();
    entry.address_entry_active = 0;
    set_key_colour(PanelControl::address_switch, key_colour_idle);
    entry.data_entry_active = -1;
    set_key_colour(PanelControl::data_switch, key_colour_active);
    entry.data_digits_left = 2;
    show_cell(entry.typed_address());
}

void HexKeyPad::clear_key() {
    // Clears only the field being typed; with data entry off, that is the address.
    display_status(readout_.entry().data_entry_active == -1 ? "Init_Data" : "Init_Address");
}

void HexKeyPad::enter_key() {
    Machine& machine = context_.machine;
    key_enter_->setEnabled(false);
    KeypadEntry& entry = readout_.entry();
    if (entry.data_entry_active == -1) {
        const int32_t address = entry.typed_address();
        const int32_t byte = entry.typed_byte();
        machine.cpu.memory_address_register = address;
        machine.cpu.memory_data_register = byte;
        // Keyed straight into the table: no bus, no device, no ROM protection.
        machine.memory_cells[address].cell_value = byte;
        // Enter ends the byte however many digits were keyed, so that no later digit pairs
        // with one of another byte: the next cell takes a new byte at once only when it held
        // a marker (show_cell re-arms two digits); otherwise Data comes first.
        entry.data_digits_left = 0;
        show_cell(address + 1);  // $10000 after $FFFF: a cell of its own
        refresh_memory_views_if_open(machine, context_.hooks);
        refresh_port_monitor_if_open(machine, context_.hooks);
    } else {
        context_.hooks.system_beep();
    }
    key_enter_->setEnabled(true);
}

// Changes the mode only: the processor is not reset here, and no key is enabled or recoloured.
void HexKeyPad::reset_key() {
    set_walker_background_if_open(context_.machine, context_.hooks, walker_white);
    context_.machine.machine_mode = MachineMode::reset;
}

// Common part of Step and Run: sets the mode, lights the chosen key and locks the entry keys while
// Reset stays usable. Step and Run themselves are enabled or disabled by the callers.
void HexKeyPad::enter_loop_mode(MachineMode mode) {
    set_walker_background_if_open(context_.machine, context_.hooks, walker_grey);
    context_.machine.machine_mode = mode;
    set_key_colour(PanelControl::key_reset, key_colour_idle);
    set_key_colour(PanelControl::key_step, mode == MachineMode::step ? key_colour_active : key_colour_idle);
    set_key_colour(PanelControl::key_run, mode == MachineMode::run ? key_colour_active : key_colour_idle);
    set_key_colour(PanelControl::address_switch, key_colour_idle);
    set_key_colour(PanelControl::data_switch, key_colour_idle);
    set_key_enabled(PanelControl::key_reset, true);
    enable({PanelControl::key_enter, PanelControl::key_clear, PanelControl::address_switch,
            PanelControl::data_switch},
           false);
}

std::optional<int32_t> HexKeyPad::step_key() {
    // Run is disabled along with Step, whereas run_key disables only Run.
    enable({PanelControl::key_step, PanelControl::key_run}, false);
    enter_loop_mode(MachineMode::step);
    if (run_loop_active(context_.machine)) return std::nullopt;  // the active loop takes the new mode
    // The address is used only when no loop is active; an active loop keeps its own place.
    return readout_.entry().typed_address();
}

// Returns a start address only when the previous mode was reset. Coming from step, the display is
// initialised but nothing is returned; from other modes the display is left alone as well.
std::optional<int32_t> HexKeyPad::run_key() {
    Machine& machine = context_.machine;
    enter_loop_mode(MachineMode::run);
    set_key_enabled(PanelControl::key_run, false);
    // Saved before the drawing below, which lets events run and could let the mode change between
    // the two tests.
    const MachineMode before = machine.previous_mode;
    // Init_Display clears the address texts: the start address is read first.
    const int32_t start = readout_.entry().typed_address();
    if (before == MachineMode::step || before == MachineMode::reset) display_status("Init_Display");
    if (before != MachineMode::reset) return std::nullopt;  // a parked loop goes on in RUN
    return start;
}

// Closing the keypad also switches the machine off: it is unplugged and deregistered, and the
// power flag drops before memory is powered down.
void HexKeyPad::unload() {
    Machine& machine = context_.machine;
    machine.primary_input_devices[keypad_entry].plugged = 0;
    context_.hooks.keypad.clear(this);
    machine.power_on = 0;
    power_down_memory(machine, context_.hooks);
}

// In its normal state the keypad comes to the front of the other child windows.
void HexKeyPad::resizeEvent(QResizeEvent* event) {
    // A minimised or maximised window keeps its place in the stack; only the normal state raises
    // it.
    EngineForm::resizeEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && !frame->isMinimized() && !frame->isMaximized()) frame->raise();
}

HexKeyPad* open_hex_keypad(PanelContext& context) {
    // An open keypad is returned as it is, with its power state unchanged.
    if (auto* open = qobject_cast<HexKeyPad*>(find_mdi_form(context.mdi_area, hex_keypad_tag)))
        return open;
    auto* keypad = new HexKeyPad(context);
    // Registered and plugged in before it is shown, so code run by showing it already finds the
    // keypad in place.
    context.hooks.keypad.set(keypad, keypad);
    context.machine.primary_input_devices[keypad_entry].plugged = 1;
    keypad->show_in(context.mdi_area, 0, 0, true);
    // A new keypad starts with the power off, matching the off colour build_keys gave the power
    // key.
    context.machine.power_on = 0;
    QPointer<HexKeyPad> opened(keypad);
    context.hooks.let_events_run();
    // A close during the event run leaves the guard empty or the form marked closed; either way
    // the caller gets null.
    return opened && !opened->closed() ? opened.data() : nullptr;
}

}  // namespace ondrakite
