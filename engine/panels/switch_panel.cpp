/*
 * Turns clicks on the switch panel into machine state: toggles flip stored positions, and Enter,
 * Run and Step read those positions back as a 16-bit address or an 8-bit value. The pausing
 * handlers let events run halfway through, so they keep a running flag against a second press,
 * hold a Sequence meanwhile, and stop when pause() returns false. The lever picks the power-on or
 * power-off sequence by the machine's power state. Opening brings up the display panel first and
 * registers this form with the hooks; unloading undoes both and powers the machine down.
 */
#include "engine/panels/switch_panel.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "engine/core/cpu_reset.h"
#include "engine/core/hook_gates.h"
#include "engine/core/power_images.h"
#include "engine/core/run_loop.h"
#include "engine/panels/display_panel.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/panel_power.h"
#include "engine/panels/picture_box.h"
#include "platform/resource_pictures.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

// The upper raised panel ends at 60 + 7350 = 7410, which leaves the same margin of 60 at the right
// as at the left.
constexpr int panel_width = 7470;
constexpr int panel_height = 1770;
const QColor switch_background(0xC0, 0xC0, 0xC0);

// Left edges of the switches, the most significant first; the display panel's lamps
// stand under them.
constexpr std::array<int, 16> address_switch_x = {150,  540,  930,  1320, 1980, 2370,
                                                  2790, 3210, 3840, 4260, 4680, 5070,
                                                  5640, 6060, 6480, 6900};

// The form becomes the label's Qt parent and deletes it, so no pointer is kept. The height is
// fixed at 210, which add_row_caption relies on to place its lines.
void add_label(QWidget& form, const QString& text, int left, int top, int width,
               Qt::Alignment alignment = Qt::AlignCenter) {
    auto* label = new QLabel(text, &form);
    label->setAlignment(alignment);
    place_twips(*label, left, top, width, 210);
}

// A caption centred over a row with a line on each side of it.
void add_row_caption(QWidget& form, const QString& text, int left, int right, int top) {
    // For "Address", with left 650 and right 6850, the middle is 3750: the label covers 3350 to
    // 4150 and the lines run from 650 to 3300 and from 4200 to 6850, a gap of 50 on each side of
    // the text.
    const int middle = (left + right) / 2;
    add_label(form, text, middle - 400, top, 800);
    for (const auto& [from, to] : {std::pair{left, middle - 450}, std::pair{middle + 450, right}}) {
        auto* line = new QFrame(&form);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        place_twips(*line, from, top + 90, to - from, 30);
    }
}

void add_raised_panel(QWidget& form, int left, int top, int width, int height) {
    auto* panel = new QFrame(&form);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    place_twips(*panel, left, top, width, height);
    // Puts the frame beneath its siblings whatever the order of creation, so it cannot cover
    // controls that stand on it.
    panel->lower();
}

}  // namespace

SwitchPanel::SwitchPanel(PanelContext& context)
    : EngineForm("CPU_Panel", "Switch Panel", panel_width, panel_height), context_(context) {
    build_controls();
}

// The virtual unload() has to be reached from this destructor; in the base class's destructor the
// call would no longer arrive at this class.
SwitchPanel::~SwitchPanel() { unload_if_open(); }

void SwitchPanel::build_controls() {
    add_raised_panel(*this, 60, 20, 7350, 760);
    add_raised_panel(*this, 60, 860, 3660, 760);
    add_label(*this, "15", 150, 60, 460);
    add_row_caption(*this, "Address", 650, 6850, 60);
    add_label(*this, "0", 6900, 60, 460);
    add_label(*this, "7", 150, 900, 460);
    add_row_caption(*this, "Data", 650, 3160, 900);
    add_label(*this, "0", 3210, 900, 460);

    // Places run from the left while bits count down: bit 15 takes entry 0 at 150, bit 0 takes
    // entry 15 at 6900. The box array is indexed by bit, not by place, so that a box and its
    // stored position share an index.
    for (int bit = 15; bit >= 0; --bit) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString("address_switch_%1").arg(bit));
        box->set_background(switch_background);
        box->set_picture(picture_switch_down);
        place_twips(*box, address_switch_x[static_cast<std::size_t>(15 - bit)], 270, 460, 465);
        // The bit is captured by value because the loop variable is gone by the time of a click.
        connect(box, &QAbstractButton::clicked, this, [this, bit] { toggle_address_switch(bit); });
        address_switch_boxes_[static_cast<std::size_t>(bit)] = box;
    }
    // The data switches reuse the first eight address positions: bit 7 stands at 150 and bit 0 at
    // 3210, directly below address bits 15 to 8.
    for (int bit = 7; bit >= 0; --bit) {
        auto* box = new PictureBox(this);
        box->setObjectName(QString("data_switch_%1").arg(bit));
        box->set_background(switch_background);
        box->set_picture(picture_switch_down);
        place_twips(*box, address_switch_x[static_cast<std::size_t>(7 - bit)], 1110, 460, 460);
        connect(box, &QAbstractButton::clicked, this, [this, bit] { toggle_data_switch(bit); });
        data_switch_boxes_[static_cast<std::size_t>(bit)] = box;
    }

    // Each row carries the address of the member to fill and the handler to connect, so one loop
    // builds the four buttons.
    struct ButtonPlace {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
        void (SwitchPanel::*handler)();
    };
    const ButtonPlace buttons[] = {
        {&reset_switch_, "Reset_Switch", "Reset", 3840, &SwitchPanel::reset_clicked},
        {&enter_switch_, "Enter_Switch", "Enter", 4440, &SwitchPanel::enter_clicked},
        {&step_switch_, "Step_Switch", "Step", 5040, &SwitchPanel::step_clicked},
        {&run_switch_, "Run_Switch", "Run", 5640, &SwitchPanel::run_clicked},
    };
    for (const ButtonPlace& place : buttons) {
        auto* push = new QPushButton(this);
        push->setObjectName(place.name);
        push->setIconSize(QSize(32, 32));
        push->setFocusPolicy(Qt::NoFocus);
        place_twips(*push, place.left, 1080, 555, 555);
        // Starting 100 to the left and being 555 + 200 = 755 wide centres the caption over its
        // button.
        add_label(*this, place.caption, place.left - 100, 870, 755);
        connect(push, &QPushButton::clicked, this, place.handler);
        *place.button = push;
    }
    // Has to follow the loop above: show_button() finds a button through its member and skips one
    // that is still null.
    for (PanelControl control : {PanelControl::reset_switch, PanelControl::enter_switch,
                                 PanelControl::step_switch, PanelControl::run_switch})
        show_button(control, picture_yellow_lamp);

    add_raised_panel(*this, 6480, 990, 930, 600);  // the lever with its On and Off
    power_switch_ = new PictureBox(this);
    power_switch_->setObjectName("Power_Switch");
    power_switch_->set_background(switch_background);
    // The lever starts down to agree with open_switch_panel(), which leaves the machine's power
    // off.
    power_switch_->set_picture(picture_lever_down);
    place_twips(*power_switch_, 6540, 1050, 480, 480);
    connect(power_switch_, &QAbstractButton::clicked, this, &SwitchPanel::power_clicked);
    add_label(*this, "On", 7040, 1050, 360, Qt::AlignLeft | Qt::AlignVCenter);
    add_label(*this, "Off", 7040, 1330, 360, Qt::AlignLeft | Qt::AlignVCenter);
}

// Bit n of the result is switch n, so the range is 0 to 0xFFFF. With only switch 14 up the result
// is 1 << 14 = 0x4000.
int32_t SwitchPanel::read_address_switches() const {
    int32_t address = 0;
    for (int bit = 0; bit < 16; ++bit)
        if (address_switches_[static_cast<std::size_t>(bit)] == 1) address |= 1 << bit;
    return address;
}

// Same scheme with eight switches, giving 0 to 0xFF: switches 5 and 1 up make 0x20 | 0x02 = 0x22.
int32_t SwitchPanel::read_data_switches() const {
    int32_t value = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (data_switches_[static_cast<std::size_t>(bit)] == 1) value |= 1 << bit;
    return value;
}

// A control that is not one of this panel's four buttons gives nullptr, which the callers take as
// nothing to do.
QPushButton* SwitchPanel::button(PanelControl control) const {
    switch (control) {
        case PanelControl::reset_switch: return reset_switch_;
        case PanelControl::enter_switch: return enter_switch_;
        case PanelControl::step_switch: return step_switch_;
        case PanelControl::run_switch: return run_switch_;
        default: return nullptr;
    }
}

void SwitchPanel::show_button(PanelControl control, int32_t picture_id) {
    QPushButton* push = button(control);
    if (!push) return;
    push->setIcon(unfaded_icon(resource_picture(picture_id)));
    // Keeps the picture's number on the button, since it cannot be read back from the icon.
    push->setProperty("picture_id", picture_id);
}

void SwitchPanel::set_button_enabled(PanelControl control, bool enabled) {
    if (QPushButton* push = button(control)) push->setEnabled(enabled);
}

void SwitchPanel::set_button_picture(PanelControl control, int32_t picture_id) {
    show_button(control, picture_id);
}

// A switch's lamp follows it only while the machine is powered, reset and not running.
bool SwitchPanel::lamps_follow_switches() const {
    // The pointer is tested along with the open flag because toggle_switch() dereferences
    // display_panel() on the strength of this result.
    const Machine& machine = context_.machine;
    return machine.power_on == 1 && machine.machine_mode == MachineMode::reset &&
           machine.display_panel_open() && context_.hooks.display_panel();
}

// Hands the shared toggle_switch() the position and box of this bit, plus a painter that knows
// which lamp row and bit to draw.
void SwitchPanel::toggle_address_switch(int bit) {
    toggle_switch(address_switches_[static_cast<std::size_t>(bit)],
                  *address_switch_boxes_[static_cast<std::size_t>(bit)],
                  [bit](DisplayPanel& lamps, bool up) { lamps.paint_address_lamp(bit, up); });
}

void SwitchPanel::toggle_data_switch(int bit) {
    toggle_switch(data_switches_[static_cast<std::size_t>(bit)],
                  *data_switch_boxes_[static_cast<std::size_t>(bit)],
                  [bit](DisplayPanel& lamps, bool up) { lamps.paint_data_lamp(bit, up); });
}

// Works with the power off too: the position and picture change regardless, and only the lamp
// depends on the machine. Positions set while the power is off reach the lamps at the next power
// on.
void SwitchPanel::toggle_switch(int16_t& position, PictureBox& box,
                                const std::function<void(DisplayPanel&, bool)>& paint_lamp) {
    context_.hooks.play_click_sound();
    position = position == 0 ? 1 : 0;
    box.set_picture(position == 1 ? picture_switch_up : picture_switch_down);
    if (lamps_follow_switches()) paint_lamp(*context_.hooks.display_panel(), position == 1);
}

// Either of the two calls can end up deleting this form, so the pause is skipped once it is gone.
// The final test reads self first, because context_ is a member and must not be read from a
// deleted form.
bool SwitchPanel::pause(int milliseconds) {
    QPointer<SwitchPanel> self(this);
    context_.hooks.let_events_run();
    if (self) context_.hooks.pause_with_events(milliseconds);
    return self && !context_.hooks.quitting();
}

void SwitchPanel::enter_clicked() {
    Machine& machine = context_.machine;
    // The flag refuses a second Enter that arrives while the first is still in its pause.
    if (machine.power_on != 1 || enter_sequence_running_) return;
    Sequence sequence(*this);
    enter_sequence_running_ = true;
    show_button(PanelControl::enter_switch, picture_green_lamp);
    context_.hooks.play_click_sound();
    // Keyed straight into the table: no bus, no device, no ROM protection.
    machine.memory_cells[read_address_switches()].cell_value = read_data_switches();
    // The direct write above tells no view about the change, so the open ones are refreshed
    // explicitly.
    refresh_memory_views_if_open(machine, context_.hooks);
    refresh_port_monitor_if_open(machine, context_.hooks);
    enter_switch_->setEnabled(false);
    // False can mean that the form no longer exists, so the button and the flag are left alone on
    // this path.
    if (!pause(context_.timing.button_flash_ms)) return;
    show_button(PanelControl::enter_switch, picture_red_lamp);
    enter_switch_->setEnabled(true);
    enter_sequence_running_ = false;
}

void SwitchPanel::run_clicked() {
    Machine& machine = context_.machine;
    if (machine.power_on != 1) return;
    context_.hooks.play_click_sound();
    run_switch_->setEnabled(false);
    set_walker_background_if_open(machine, context_.hooks, walker_grey);
    // Mode, lamps and buttons are all settled before run_or_step(), which may not return until the
    // loop has ended.
    machine.machine_mode = MachineMode::run;
    show_button(PanelControl::run_switch, picture_green_lamp);
    show_button(PanelControl::reset_switch, picture_red_lamp);
    show_button(PanelControl::step_switch, picture_red_lamp);
    reset_switch_->setEnabled(true);
    step_switch_->setEnabled(true);
    // With a loop active this only changes the mode; otherwise the loop runs in here and
    // this form may be closed before it returns, so nothing of it is touched afterwards.
    run_or_step(machine, context_.hooks, MachineMode::run, read_address_switches());
}

void SwitchPanel::step_clicked() {
    Machine& machine = context_.machine;
    if (machine.power_on != 1 || step_sequence_running_) return;
    {
        // The inner block ends the Sequence before the loop starts. Held longer, it would keep a
        // close waiting for as long as the loop runs.
        Sequence sequence(*this);
        step_sequence_running_ = true;
        context_.hooks.play_click_sound();
        step_switch_->setEnabled(false);
        machine.machine_mode = MachineMode::step;
        set_walker_background_if_open(machine, context_.hooks, walker_white);
        show_button(PanelControl::reset_switch, picture_red_lamp);
        show_button(PanelControl::step_switch, picture_red_lamp);
        show_button(PanelControl::run_switch, picture_green_lamp);
        if (!pause(context_.timing.button_flash_ms)) return;
        show_button(PanelControl::step_switch, picture_green_lamp);
        show_button(PanelControl::run_switch, picture_red_lamp);
        reset_switch_->setEnabled(true);
        step_sequence_running_ = false;
    }
    // A close that waited for the Sequence may have taken effect as the block ended, and the lever
    // may have been pressed during the pause.
    if (closed() || machine.power_on != 1) return;
    // The mode may have changed during the pause (Reset, Run); only a step starts a loop.
    if (machine.machine_mode == MachineMode::step && !run_loop_active(machine))
        run_or_step(machine, context_.hooks, MachineMode::step, read_address_switches());
}

// Changes the mode and the walker's background but starts no loop and leaves the buttons and their
// lamps as they are.
void SwitchPanel::reset_clicked() {
    Machine& machine = context_.machine;
    if (machine.power_on != 1) return;
    context_.hooks.play_click_sound();
    set_walker_background_if_open(machine, context_.hooks, walker_white);
    machine.machine_mode = MachineMode::reset;
}

void SwitchPanel::power_clicked() {
    // One flag covers both directions, so a press during the lamp test cannot start a power off in
    // the middle of it.
    if (power_sequence_running_) return;
    if (context_.machine.power_on == 0)
        power_on_sequence();
    else
        power_off_sequence();
}

void SwitchPanel::power_on_sequence() {
    Machine& machine = context_.machine;
    QtEngineHooks& hooks = context_.hooks;
    Sequence sequence(*this);
    power_sequence_running_ = true;
    // Memory is filled before the processor is reset. The EPROM file callback may be unset, hence
    // the test before the call.
    power_up_memory(machine, hooks, context_.video_noise,
                    context_.system_eprom_file ? context_.system_eprom_file() : std::string());
    reset_cpu(machine, hooks);
    hooks.play_power_on_sound();
    if (closed()) return;
    power_switch_->set_picture(picture_lever_up);
    // Loads the registers from the switches so that the lamps start out showing positions that
    // were set while the power was off. The update takes the data value first, then the address.
    machine.cpu.memory_address_register = read_address_switches();
    machine.cpu.memory_data_register = read_data_switches();
    update_panel_lamps_if_open(machine, hooks, machine.cpu.memory_data_register,
                               machine.cpu.memory_address_register);

    show_button(PanelControl::reset_switch, picture_red_lamp);
    // Starting from a red Reset lamp, Step, Enter, Run and Reset turn green in turn, then Step,
    // Enter and Run turn red. The test thus ends with Reset green and the other three red. Each
    // change waits one lamp_test_step_ms.
    const std::pair<PanelControl, int32_t> lamp_test[] = {
        {PanelControl::step_switch, picture_green_lamp},  {PanelControl::enter_switch, picture_green_lamp},
        {PanelControl::run_switch, picture_green_lamp},   {PanelControl::reset_switch, picture_green_lamp},
        {PanelControl::step_switch, picture_red_lamp},    {PanelControl::enter_switch, picture_red_lamp},
        {PanelControl::run_switch, picture_red_lamp},
    };
    for (const auto& [control, picture] : lamp_test) {
        if (!pause(context_.timing.lamp_test_step_ms)) return;
        show_button(control, picture);
    }

    // Reached only if every pause of the lamp test returned true; a form that went away or a
    // quitting program leaves the power on unfinished.
    finish_power_on(machine, hooks);
    // A power off in the middle of a run can leave buttons disabled; power on frees them.
    for (PanelControl control : {PanelControl::reset_switch, PanelControl::enter_switch,
                                 PanelControl::step_switch, PanelControl::run_switch})
        set_button_enabled(control, true);
    power_sequence_running_ = false;
}

void SwitchPanel::power_off_sequence() {
    Machine& machine = context_.machine;
    QtEngineHooks& hooks = context_.hooks;
    // The lamps' update lets events run: a close or a press meanwhile waits for the end.
    Sequence sequence(*this);
    power_sequence_running_ = true;
    hooks.play_click_sound();
    power_switch_->set_picture(picture_lever_down);
    // The same yellow lamps that build_controls() sets for a panel without power.
    for (PanelControl control : {PanelControl::reset_switch, PanelControl::enter_switch,
                                 PanelControl::run_switch, PanelControl::step_switch})
        show_button(control, picture_yellow_lamp);
    update_panel_lamps_if_open(machine, hooks, 0, 0);
    finish_power_off(machine, hooks);
    power_sequence_running_ = false;
}

void SwitchPanel::unload() {
    Machine& machine = context_.machine;
    machine.primary_input_devices[switch_panel_entry].plugged = 0;
    // The display panel was opened along with this form and is closed with it.
    if (DisplayPanel* display = context_.hooks.display_panel()) display->close_form();
    // The registration is cleared only if it still names this form, so a newer panel that took its
    // place stays registered.
    if (context_.hooks.switch_panel() == this) context_.hooks.set_switch_panel(nullptr);
    machine.power_on = 0;
    power_down_memory(machine, context_.hooks);
}

SwitchPanel* open_switch_panel(PanelContext& context) {
    // A form already marked closed may still be registered; it is not reused, and a new one takes
    // its place.
    if (SwitchPanel* open = context.hooks.switch_panel(); open && !open->closed()) return open;
    open_display_panel(context);
    auto* panel = new SwitchPanel(context);
    context.hooks.set_switch_panel(panel);
    context.machine.primary_input_devices[switch_panel_entry].plugged = 1;
    panel->show_in(context.mdi_area, 0, 0, true);
    context.machine.power_on = 0;
    // Events run before the return and may close or delete the new form, so it is watched from
    // here on rather than trusted by its raw pointer.
    QPointer<SwitchPanel> opened(panel);
    context.hooks.let_events_run();
    return opened && !opened->closed() ? opened.data() : nullptr;
}

}  // namespace ondrakite
