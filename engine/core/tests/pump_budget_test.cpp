// A pump budget only skips calls of process_pending_events: with a budget of B set at every
// call, each call that remains is one of the same run made with no budget and sees the
// machine, the log and the views' last values as that call did; no more than B calls are
// skipped before one remains. (The run loop also lets a call remain early: where a pass's
// pumps are not all covered, at its RUN section, and at HALT.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

// Notes what each call of process_pending_events sees, then sets the budget again.
class BudgetHooks : public RecordingHooks {
public:
    BudgetHooks(Machine& machine, int32_t budget) : RecordingHooks(machine), budget_(budget) {}

    void process_pending_events() override {
        RecordingHooks::process_pending_events();
        const Machine& m = machine();
        std::ostringstream seen;
        seen << "count=" << m.instructions_executed << " PC=" << m.cpu.program_counter
             << " A=" << m.cpu.accumulator << " mode=" << static_cast<int>(m.machine_mode)
             << " mask=" << m.cpu.interrupt_mask << " request=" << m.cpu.interrupt_request
             << " calls=" << calls.size() - view_calls_ << " registers shown=" << registers_shown_
             << " lamps shown=" << lamps_shown_;
        seen_.push_back(seen.str());
        skip_event_pumps(budget_);
    }
    void wait_for_events() override {
        RecordingHooks::wait_for_events();
        seen_.push_back("wait");
    }
    // The views need the last values, not a call per instruction.
    void update_register_display() override {
        RecordingHooks::update_register_display();
        ++view_calls_;
        registers_shown_ = std::to_string(machine().cpu.program_counter) + "/" +
                           std::to_string(machine().cpu.accumulator);
    }
    void update_panel_lamps(int32_t data, int32_t address) override {
        RecordingHooks::update_panel_lamps(data, address);
        ++view_calls_;
        lamps_shown_ = std::to_string(data) + "/" + std::to_string(address);
    }

    const std::vector<std::string>& seen() const { return seen_; }

private:
    int32_t budget_;
    std::vector<std::string> seen_;
    std::size_t view_calls_ = 0;
    std::string registers_shown_;
    std::string lamps_shown_;
};

struct Program {
    const char* name;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> bytes;  // address, bytes from there
};

const Program counting = {
    "counting",
    {{0x4000, {0xA0, 0x00, 0x02,    // BLDX #$0002
               0x90, 0xF0,          // LDA #$F0
               0x80,                // INCA
               0xD6, 0x40, 0x05,    // JNZ $4005
               0x83,                // DECX
               0xD6, 0x40, 0x05,    // JNZ $4005
               0x01}}}};            // HALT

// Takes the interrupt raised by the test, counts it at $4080, and goes on counting.
const Program interrupted = {
    "interrupted",
    {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
               0xF0, 0x50, 0x00,    // BLDIV #$5000
               0x08,                // SETIM
               0x90, 0xE0,          // LDA #$E0
               0x80,                // INCA
               0xD6, 0x40, 0x09,    // JNZ $4009
               0x01}},              // HALT
     {0x5000, {0xB2,                // PUSHA
               0x91, 0x40, 0x80,    // LDA $4080
               0x80,                // INCA
               0x99, 0x40, 0x80,    // STA $4080
               0xB0,                // POPA
               0xC7}}}};            // RTI

enum class Views { closed, register_display, display_panel };

struct PumpLog {
    std::vector<std::string> seen;
    int32_t counted_interrupts = 0;
};

// Runs the program from $4000 until the panel is closed in HALT's wait. With interrupt_at > 0 the
// interrupt is raised inside that call of process_pending_events.
PumpLog run_with_budget(const Program& program, Views views, int32_t budget, int interrupt_at) {
    auto machine = std::make_unique<Machine>();
    BudgetHooks hooks(*machine, budget);
    machine->power_on = 1;
    machine->machine_mode = MachineMode::reset;
    if (views == Views::register_display) machine->windows.register_display_open = 1;
    if (views == Views::display_panel) machine->windows.display_panel_open = 1;
    for (const auto& [start, bytes] : program.bytes) {
        int32_t address = start;
        for (int32_t byte : bytes) machine->memory_cells[address++].cell_value = byte;
    }
    if (interrupt_at > 0) hooks.at_pump(interrupt_at, [](RecordingHooks& h) { h.raise_interrupt(); });
    hooks.at_wait(1, [](RecordingHooks& h) { h.close_panel(); });
    hooks.press_run(0x4000);
    EXPECT_EQ(hooks.waits(), 1) << "the run should end in HALT's wait";
    return {hooks.seen(), machine->memory_cells[0x4080].cell_value};
}

TEST(PumpBudget, SkipsPumpsWithoutMovingTheOnesThatRemain) {
    for (const Program* program : {&counting, &interrupted}) {
        for (Views views : {Views::closed, Views::register_display, Views::display_panel}) {
            const PumpLog reference = run_with_budget(*program, views, 0, 0);
            for (int32_t budget : {1, 2, 3, 4, 5, 7}) {
                SCOPED_TRACE(testing::Message() << program->name << " views " << static_cast<int>(views)
                                                << " budget " << budget);
                const PumpLog budgeted = run_with_budget(*program, views, budget, 0);
                EXPECT_EQ(budgeted.counted_interrupts, reference.counted_interrupts);
                // Each remaining call is a call of the reference, in order, waits included,
                // with at most `budget` calls of the reference between two of them.
                std::size_t at = 0;
                std::size_t last = 0;
                for (const std::string& seen : budgeted.seen) {
                    const std::size_t from = at;
                    while (at < reference.seen.size() && reference.seen[at] != seen) ++at;
                    ASSERT_LT(at, reference.seen.size()) << seen << " is no call of the reference";
                    EXPECT_EQ(std::count(reference.seen.begin() + static_cast<std::ptrdiff_t>(from),
                                         reference.seen.begin() + static_cast<std::ptrdiff_t>(at), "wait"),
                              0)
                        << "a wait was skipped";
                    if (from > 0) {
                        EXPECT_LE(at - last, static_cast<std::size_t>(budget) + 1) << seen;
                    }
                    last = at++;
                }
                EXPECT_LT(budgeted.seen.size(), reference.seen.size());
                EXPECT_GE(budgeted.seen.size() * static_cast<std::size_t>(budget + 1), reference.seen.size());
            }
        }
    }
}

// An interrupt raised inside any call that remains is taken once, whatever the budget.
TEST(PumpBudget, AnInterruptRaisedAtAnyRemainingPumpIsTakenOnce) {
    for (Views views : {Views::closed, Views::register_display, Views::display_panel}) {
        for (int32_t budget : {1, 2, 3, 4, 5, 7}) {
            for (int interrupt_at : {6, 7, 8}) {
                SCOPED_TRACE(testing::Message() << "views " << static_cast<int>(views) << " budget " << budget
                                                << " interrupt at " << interrupt_at);
                EXPECT_EQ(run_with_budget(interrupted, views, budget, interrupt_at).counted_interrupts, 1);
            }
        }
    }
}

}  // namespace
}  // namespace ondrakite
