#include "engine/core/run_loop.h"

#include "engine/core/cpu_reset.h"
#include "engine/core/hook_gates.h"
#include "engine/core/interpreter.h"
#include "engine/core/interpreter_inline.h"
#include "engine/core/memory_bus.h"
#include "engine/core/power_images.h"
#include "engine/core/run_block_access.h"
#include "engine/core/state_machine_error.h"

namespace ondrakite {

void show_mode_status(const Machine& machine, EngineHooks& hooks) {
    hooks.set_status_text(mode_status_panel, mode_word(machine.machine_mode));
}

namespace {

// A RUN pass lets events run three times after its instruction.
constexpr int32_t pumps_after_a_run_instruction = 3;

enum class BlockEnd {
    given_back,  // the last instruction is given back to the ordinary path
    pass_left,   // the last pass's pumps and interrupt test are left to the caller
    pass_done,   // the last pass is complete, its pumps taken from the budget
};

struct BlockRun {
    BlockEnd end;
    int32_t kept;  // instructions executed and kept
};

// The loop of a run block (RunLoop::run_block), a function of its own so that its registers
// are allocated for it alone and the ordinary paths around it cost it nothing. The registers
// are its own copy, written back before it returns. Made steady and not: steady when no
// interrupt request is pending and the index register is loaded, as in most programs' loops;
// then neither is tested, since only SETIM and RTI change the request (a block gives both
// back) and nothing in a block unloads a register. And made with and without a view open,
// since only an open view shows the passes before a given-up instruction.
template <bool Steady, bool ViewsOpen>
[[gnu::noinline, gnu::flatten, gnu::hot]] BlockRun run_passes(Machine& machine, EngineHooks& hooks,
                                                    int32_t budget) {
    RunBlockAccess access(machine, hooks);
    const CpuState& cpu = access.cpu();
    const MemoryCell* const cells = access.cells();
    // Passes that may follow the current one here: each needs its own pumps and those of the
    // pass after it from the budget. Negative when even the first pass's pumps are not covered.
    const int32_t passes_allowed = budget / pumps_after_a_run_instruction - 1;
    int32_t passes_left = passes_allowed;
    for (;;) {
        // Every pass here starts in RAM or ROM (the caller's test and the one below).
        if (cpu.program_counter < 0 || cpu.program_counter > ram_end) __builtin_unreachable();
        if (Steady && (cpu.interrupt_request != 0 || cpu.index_register_loaded != loaded))
            __builtin_unreachable();
        if constexpr (ViewsOpen) access.keep_shown_registers();
        interpreter_detail::Interpreter<RunBlockAccess>(access).execute();
        if (access.gave_up()) [[unlikely]] {
            access.take_back();
            if constexpr (ViewsOpen) access.restore_shown_registers();
            access.write_back();
            return {BlockEnd::given_back, passes_allowed - passes_left};
        }
        const bool interrupt = !Steady && cpu.interrupt_request == 1 && cpu.interrupt_mask == 1;
        // The next pass's RUN section: address 0 resets, a breakpoint stops.
        const int32_t next = cpu.program_counter;
        if (!interrupt && passes_left > 0 && next > 0 && next <= ram_end &&
            cells[next].breakpoint_flag != breakpoint_set) [[likely]] {
            --passes_left;
            continue;
        }
        access.write_back();
        return {interrupt || passes_left < 0 ? BlockEnd::pass_left : BlockEnd::pass_done,
                passes_allowed - passes_left + 1};
    }
}

class RunLoop {
public:
    RunLoop(Machine& machine, EngineHooks& hooks) : m_(machine), h_(hooks), cpu_(machine.cpu) {}

    void run() {
        while (m_.machine_mode != MachineMode::reset) {
            const bool pass_done = m_.machine_mode == MachineMode::run && run_section();
            if (!pass_done) end_pass();
            if (m_.power_on == 0) return;  // power off has already cleared memory
        }
        end_with_reset();
    }

private:
    bool mode_is(MachineMode mode) const { return m_.machine_mode == mode; }

    bool interrupt_due() const { return cpu_.interrupt_mask == 1 && cpu_.interrupt_request == 1; }

    bool views_closed() const {
        return !m_.register_display_open() && !m_.display_panel_open();
    }

    // The pumps of a RUN pass after its instruction: the loop's own, and the one each open
    // view's update lets run.
    int32_t pumps_left_in_a_run_pass() const {
        return pumps_after_a_run_instruction + m_.register_display_open() + m_.display_panel_open();
    }

    void update_views() {
        update_register_display_if_open(m_, h_);
        if (mode_is(MachineMode::run))
            update_panel_lamps_if_open(m_, h_, cpu_.memory_data_register, cpu_.program_counter);
    }

    // The pass after the RUN section: stepping, the views, the interrupt test, parking.
    void end_pass() {
        if (mode_is(MachineMode::step)) step_section();
        update_views();
        // Only the interrupt test lies between these two pumps; when it has nothing to take
        // and the budget covers both, neither pump could have changed that.
        if (interrupt_due() || !h_.spend_event_pumps(2)) {
            h_.let_events_run();
            interrupt_test();
        }
        if (mode_is(MachineMode::step) || mode_is(MachineMode::idle)) park();
    }

    // True when it has also done the rest of the pass (its pumps taken from the budget).
    bool run_section() {
        if (m_.previous_mode == MachineMode::step) {  // leaving the parked state
            h_.skip_event_pumps(0);
            m_.memory_cells.set_marker(cpu_.program_counter, 0);
            refresh_memory_views_if_open(m_, h_);
            show_mode_status(m_, h_);
            h_.let_events_run();
        }
        check_reset_address(m_);
        if (mode_is(MachineMode::run)) trap_paper_tape();
        if (!mode_is(MachineMode::run)) return false;
        if (m_.previous_mode != MachineMode::run) {
            // The first instruction of a run is not tested for a breakpoint, so Run at a
            // breakpoint goes on.
            m_.previous_mode = MachineMode::run;
            show_mode_status(m_, h_);
            run_instruction();
        } else if (m_.memory_cells.breakpoint_at(cpu_.program_counter) == breakpoint_set) {
            m_.machine_mode = MachineMode::idle;
            h_.skip_event_pumps(0);
            m_.memory_cells.set_marker(cpu_.program_counter, pc_marker_set);
            cpu_.current_instruction_address = cpu_.program_counter;
            h_.let_events_run();
            refresh_memory_views_if_open(m_, h_);
        } else if (m_.output_plugged(paper_tape_port) || m_.clock_setting >= 1) {
            // The trap runs before every instruction; a clock delay outweighs any pass.
            run_instruction();
        } else if (run_block()) {
            return true;
        }
        if (mode_is(MachineMode::run) && !interrupt_due()) {
            // With the views closed, nothing between the pass's pumps can run a hook; when
            // the budget covers them all, they are taken from it at once.
            if (views_closed() && h_.spend_event_pumps(pumps_after_a_run_instruction))
                return true;
            // When the budget cannot cover the rest of the pass, the pump that runs events is
            // this one, inside the RUN section, where a Step pressed during a run is meant to
            // land: one later in the pass would park with nothing stepped.
            if (h_.event_pump_budget() < pumps_left_in_a_run_pass()) h_.skip_event_pumps(0);
        }
        h_.let_events_run();
        return false;
    }

    // RUN passes one after another while the budget covers the pumps of each, so that
    // nothing outside the engine can run between them. Their view updates are left out but
    // for the last pass's (a view needs the last values, not a call per instruction), and an
    // instruction that must reach outside the processor is given back and executed the
    // ordinary way. True when the passes it ran are complete; false when the pass of its
    // last instruction is left to the caller.
    bool run_block() {
        // Only from RAM or ROM: there every opcode fetch is plain.
        if (cpu_.program_counter < 0 || cpu_.program_counter > ram_end) {
            run_instruction();
            return false;
        }
        const int32_t budget = h_.event_pump_budget();
        const bool steady = cpu_.interrupt_request == 0 && cpu_.index_register_loaded == loaded;
        const BlockRun block = views_closed()
                                   ? (steady ? run_passes<true, false>(m_, h_, budget)
                                             : run_passes<false, false>(m_, h_, budget))
                                   : (steady ? run_passes<true, true>(m_, h_, budget)
                                             : run_passes<false, true>(m_, h_, budget));
        m_.instructions_executed += static_cast<uint64_t>(block.kept);
        const bool last_pass_left = block.end == BlockEnd::pass_left;
        // Each kept instruction's pumps came from the budget, but for a pass left to the caller.
        h_.skip_event_pumps(budget - pumps_after_a_run_instruction * (block.kept - last_pass_left));
        if (block.end == BlockEnd::given_back) {
            // Passes before it ran here: their views were left out.
            if (block.kept != 0) update_views();
            run_instruction();
            return false;
        }
        if (last_pass_left) return false;
        update_views();
        return true;
    }

    // The ordinary interpreter, for the instructions that do not run in a block.
    void run_instruction() { execute_instruction(m_, h_); }

    void step_section() {
        h_.skip_event_pumps(0);
        if (m_.previous_mode != MachineMode::step) {
            show_mode_status(m_, h_);
            h_.let_events_run();
        }
        check_reset_address(m_);
        if (mode_is(MachineMode::step)) trap_paper_tape();
        if (!mode_is(MachineMode::step)) return;
        execute_instruction(m_, h_);
        m_.memory_cells.set_marker(cpu_.current_instruction_address, 0);
        refresh_memory_views_if_open(m_, h_);
        m_.memory_cells.set_marker(cpu_.program_counter, pc_marker_set);
        h_.let_events_run();
        refresh_memory_views_if_open(m_, h_);
        const int32_t next_opcode = m_.memory_cells.value_at(cpu_.program_counter);
        if (m_.keypad_open()) h_.show_keypad_address_data(cpu_.program_counter, next_opcode);
        if (m_.switch_panel_open())
            update_panel_lamps_if_open(m_, h_, next_opcode, cpu_.program_counter);
        m_.previous_mode = MachineMode::step;
    }

    void trap_paper_tape() {
        if (m_.power_on == 1 && m_.output_plugged(paper_tape_port)) h_.trap_paper_tape_calls();
    }

    // Tested once a pass, after the instruction.
    void interrupt_test() {
        if (interrupt_due()) {
            if (cpu_.interrupt_vector_loaded != loaded)
                report_state_machine_error(m_, h_, error_interrupt_vector_not_loaded);
            else if (cpu_.stack_pointer_loaded == loaded)
                enter_interrupt();
            else
                report_state_machine_error(m_, h_, error_interrupt_stack_not_loaded);
        }
        h_.let_events_run();
    }

    void enter_interrupt() {
        h_.set_status_text(message_panel, "SERVICING INTERRUPT");
        narrate(m_, h_, 254, 105, 163, cpu_.stack_pointer);
        write_memory(m_, h_, BusMode::via_stack_pointer, cpu_.program_counter & 0xFF);
        narrate(m_, h_, 0, 117, 0);
        write_memory(m_, h_, BusMode::via_stack_pointer, cpu_.program_counter / 256);
        narrate(m_, h_, 0, 118, 0);
        cpu_.program_counter = cpu_.interrupt_vector;
        cpu_.memory_data_register = compose_status_byte(cpu_);
        write_memory(m_, h_, BusMode::via_stack_pointer, cpu_.memory_data_register);
        cpu_.interrupt_mask = 0;
        narrate(m_, h_, 0, 255, 0);
        narrate(m_, h_, 0, 257, 93, cpu_.program_counter);
        narrate(m_, h_, 0, 256, 0);
        update_register_display_if_open(m_, h_);
        refresh_memory_views_if_open(m_, h_);
    }

    // Parked: the status bar shows "STEP" while the mode is IDLE, and the loop waits for
    // Run, Step, Reset or the power going off.
    void park() {
        h_.skip_event_pumps(0);
        set_walker_background_if_open(m_, h_, walker_white);
        m_.machine_mode = MachineMode::step;
        show_mode_status(m_, h_);
        h_.let_events_run();
        m_.machine_mode = MachineMode::idle;
        h_.let_events_run();
        if (m_.switch_panel_open()) {
            h_.set_control_enabled(PanelControl::run_switch, true);
            h_.set_control_enabled(PanelControl::step_switch, true);
        }
        if (m_.keypad_open()) {
            h_.set_control_enabled(PanelControl::key_run, true);
            h_.set_control_enabled(PanelControl::key_step, true);
            h_.set_control_colour(PanelControl::key_step, 255);
            h_.set_control_colour(PanelControl::key_run, 600);
        }
        while (!mode_is(MachineMode::run) && !mode_is(MachineMode::step) &&
               !mode_is(MachineMode::reset) && m_.power_on != 0)
            h_.wait_for_events();
        m_.previous_mode = MachineMode::step;
    }

    void end_with_reset() {
        h_.skip_event_pumps(0);
        reset_panels(m_, h_);
        if (m_.previous_mode == MachineMode::step) {
            m_.memory_cells.set_marker(cpu_.program_counter, 0);
            m_.memory_cells.set_marker(cpu_.current_instruction_address, 0);
            h_.let_events_run();
            refresh_memory_views_if_open(m_, h_);
            h_.let_events_run();
        }
        show_mode_status(m_, h_);
        reset_cpu(m_, h_);
        h_.let_events_run();
        if (m_.switch_panel_open()) {
            cpu_.memory_address_register = h_.read_address_switches();
            cpu_.memory_data_register = h_.read_data_switches();
            update_panel_lamps_if_open(m_, h_, cpu_.memory_data_register,
                                       cpu_.memory_address_register);
        }
        h_.let_events_run();
    }

    Machine& m_;
    EngineHooks& h_;
    CpuState& cpu_;
};

}  // namespace

// Flattened, so that the loop, a RUN pass, its instruction and its bus accesses are one
// function that keeps the machine's and the seam's addresses in registers.
[[gnu::flatten]] void run_machine(Machine& machine, EngineHooks& hooks) {
    RunLoop(machine, hooks).run();
}

void run_or_step(Machine& machine, EngineHooks& hooks, MachineMode mode, int32_t start_address) {
    if (machine.power_on != 1) return;
    machine.machine_mode = mode;
    if (run_loop_active(machine)) return;
    machine.cpu.program_counter = start_address;
    machine.cpu.current_instruction_address = start_address;
    run_machine(machine, hooks);
}

}  // namespace ondrakite
