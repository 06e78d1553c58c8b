// A pump budget must only skip calls of process_pending_events, never move them: with a
// budget of B set at every call, the calls that remain are the first pump and every
// (B+1)-th one after it of the same run made with no budget, and each sees the machine and
// the log as that pump did.
#include <gtest/gtest.h>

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
             << " calls=" << calls.size();
        seen_.push_back(seen.str());
        skip_event_pumps(budget_);
    }
    void wait_for_events() override {
        RecordingHooks::wait_for_events();
        seen_.push_back("wait");
    }

    const std::vector<std::string>& seen() const { return seen_; }

private:
    int32_t budget_;
    std::vector<std::string> seen_;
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
    const struct {
        const Program& program;
        int interrupt_at;  // counted in the budgeted run; 0 = none
    } cases[] = {{counting, 0}, {interrupted, 0}, {interrupted, 6}, {interrupted, 7}, {interrupted, 8}};
    for (const auto& c : cases) {
        for (Views views : {Views::closed, Views::register_display, Views::display_panel}) {
            for (int32_t budget : {1, 2, 3, 4, 5, 7}) {
                SCOPED_TRACE(testing::Message() << c.program.name << " interrupt at " << c.interrupt_at
                                                << " views " << static_cast<int>(views) << " budget "
                                                << budget);
                const int32_t every = budget + 1;
                const int reference_interrupt_at = c.interrupt_at > 0 ? 1 + (c.interrupt_at - 1) * every : 0;
                const PumpLog reference = run_with_budget(c.program, views, 0, reference_interrupt_at);
                const PumpLog budgeted = run_with_budget(c.program, views, budget, c.interrupt_at);
                EXPECT_EQ(budgeted.counted_interrupts, reference.counted_interrupts);
                if (c.interrupt_at > 0) {
                    EXPECT_EQ(reference.counted_interrupts, 1);
                }
                // The budget runs on through HALT's wait, which is never skipped.
                std::vector<std::string> expected;
                int32_t since_last = budget;  // the first pump is never skipped
                for (const std::string& seen : reference.seen) {
                    if (seen == "wait") {
                        expected.push_back(seen);
                    } else if (++since_last == every) {
                        expected.push_back(seen);
                        since_last = 0;
                    }
                }
                EXPECT_EQ(budgeted.seen, expected);
            }
        }
    }
}

}  // namespace
}  // namespace ondrakite
