/*
 * Shows the CPU registers and flags as text. update_register_display copies the machine's state
 * and requests a frame; when the frame comes, paint_registers turns the copy into eleven strings
 * through register_texts and writes those that changed. The strings, the names in
 * register_display_names and the labels in panels_ share one order, six registers and then five
 * flags, so a change to one must be made in all three. open_register_display registers the window
 * and sets the open flag that updates depend on; unload takes both back.
 */
#include "engine/panels/register_display.h"

#include <QGroupBox>
#include <QLabel>

#include "common/hex_format.h"
#include "engine/panels/panel_context.h"

namespace ondrakite {
namespace {

// A register whose flag is not set shows as unknown, whatever value it holds.
std::string loaded_hex4(int32_t value, int16_t loaded_flag) {
    return loaded_flag == loaded ? hex4(value) : "$XXXX";
}

QLabel* add_text_panel(QWidget& frame, const char* name, int left, int top, int width,
                       int height) {
    // The label is a child of the frame, which deletes it; its position is relative to that frame.
    auto* panel = new QLabel(&frame);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    place_twips(*panel, left, top, width, height);
    return panel;
}

}  // namespace

RegisterTexts register_texts(const CpuState& cpu, bool power_on) {
    if (!power_on)
        return {"$XX", "$XXXX", "$XX", "$XXXX", "$XXXX", "$XXXX", "X", "X", "X", "X", "X"};
    auto flag = [](int16_t value) { return std::to_string(value); };
    return {hex2(cpu.accumulator),
            hex4(cpu.program_counter),
            hex2(cpu.instruction_register),
            loaded_hex4(cpu.index_register, cpu.index_register_loaded),
            loaded_hex4(cpu.interrupt_vector, cpu.interrupt_vector_loaded),
            loaded_hex4(cpu.stack_pointer, cpu.stack_pointer_loaded),
            flag(cpu.interrupt_mask),
            flag(cpu.overflow_flag),
            flag(cpu.negative_flag),
            flag(cpu.zero_flag),
            flag(cpu.carry_flag)};
}

RegisterDisplay::RegisterDisplay(PanelContext& context)
    : EngineForm("rdisplay", "CPU Register Display", 3585, 3060),
      context_(context),
      frame_(this, context.machine, [this] { paint_registers(); }) {
    struct RegisterFrame {
        const char* caption;
        int left, top, width;
    };
    const RegisterFrame frames[] = {
        {"Accumulator", 120, 90, 1665},      {"Program Counter", 1860, 90, 1635},
        {"Instruction Reg", 120, 750, 1665}, {"Index Reg", 1860, 750, 1635},
        {"Interrupt Vector", 120, 1380, 1665}, {"Stack Pointer", 1860, 1380, 1635},
    };
    // The frames hold the first six panels of register_display_names, in that order.
    for (int n = 0; n < 6; ++n) {
        const RegisterFrame& place = frames[n];
        auto* box = new QGroupBox(place.caption, this);
        place_twips(*box, place.left, place.top, place.width, 615);
        // Centres the panel in its frame: a width of 1665 leaves (1665 - 1500) / 2 = 82 twips on
        // the left.
        panels_[static_cast<std::size_t>(n)] = add_text_panel(
            *box, register_display_names[static_cast<std::size_t>(n)], (place.width - 1500) / 2, 255, 1500, 300);
    }
    auto* status = new QGroupBox("Status Reg", this);
    place_twips(*status, 90, 2070, 3435, 915);
    const int flag_x[] = {60, 720, 1380, 2070, 2730};
    for (int n = 0; n < 5; ++n) {
        // Flags occupy entries 6 to 10, after the six registers. The name serves as both the
        // caption and the label's object name.
        const char* name = register_display_names[static_cast<std::size_t>(6 + n)];
        auto* flag_frame = new QGroupBox(name, status);
        flag_frame->setAlignment(Qt::AlignHCenter);  // each letter stands over its box
        place_twips(*flag_frame, flag_x[n], 240, 600, 600);
        panels_[static_cast<std::size_t>(6 + n)] = add_text_panel(*flag_frame, name, 127, 210, 345, 345);
    }
}

// Done here because a virtual call made from the base class's destructor would no longer reach
// this class.
RegisterDisplay::~RegisterDisplay() { unload_if_open(); }

void RegisterDisplay::update_register_display() {
    if (!context_.machine.register_display_open()) return;
    // Painting uses this copy, not the live machine. Several updates before a frame overwrite each
    // other, and only the last is shown.
    shown_cpu_ = context_.machine.cpu;
    shown_power_on_ = context_.machine.power_on == 1;
    frame_.request();
}

void RegisterDisplay::paint_registers() {
    const RegisterTexts texts = register_texts(shown_cpu_, shown_power_on_);
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const QString text = QString::fromStdString(texts[n]);
        // Skipping equal texts spares the labels needless work, as few registers tend to change
        // between frames.
        if (panels_[n]->text() != text) panels_[n]->setText(text);
    }
}

void RegisterDisplay::unload() {
    context_.machine.windows.register_display_open = 0;
    // Clears the registration only if it is still this window's, so a window registered since then
    // stays connected.
    if (context_.hooks.register_display() == this) context_.hooks.set_register_display(nullptr);
}

RegisterDisplay* open_register_display(PanelContext& context) {
    if (RegisterDisplay* open = context.hooks.register_display(); open && !open->closed()) return open;
    auto* display = new RegisterDisplay(context);
    context.hooks.set_register_display(display);
    display->show_in(context.mdi_area, 0, 0, true);
    // Must be set before the update below, which otherwise returns without copying anything.
    context.machine.windows.register_display_open = 1;
    // The events run by the update can close or delete the window, so the raw pointer may not be
    // used until this guard has been checked. A caller gets null in that case.
    QPointer<RegisterDisplay> opened(display);
    context.hooks.update_register_display();  // lets events run
    if (!opened || opened->closed()) return nullptr;
    display->flush_frame();
    return display;
}

}  // namespace ondrakite
