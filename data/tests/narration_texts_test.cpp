// The narration texts against what the processor really posts: the engine is stepped
// through every opcode in several machine states, and every message number it posts must
// have a usable text.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/core/cpu_reset.h"
#include "engine/core/interpreter.h"
#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"
#include "platform/profile.h"

namespace ondrakite {
namespace {

QString texts_file() {
    return QString::fromLocal8Bit(std::getenv("ONDRAKITE_SOURCE_DIR")) + "/data/ZELKO.INI";
}

enum Slot { title_slot = 1, detail_slot = 2, comment_slot = 4 };

// Message number -> the roles it was posted in.
using PostedNumbers = std::map<int, int>;

void collect(const RecordingHooks& hooks, PostedNumbers& posted) {
    for (const NarrationPost& post : hooks.posts) {
        if (post.title > 0) posted[post.title] |= title_slot;
        if (post.detail > 0) posted[post.detail] |= detail_slot;
        if (post.comment > 0) posted[post.comment] |= comment_slot;
    }
}

void prepare_stepping(Machine& machine) {
    machine.power_on = 1;
    machine.machine_mode = MachineMode::step;
    machine.previous_mode = MachineMode::step;
    machine.windows.message_window_open = -1;
}

// One instruction at $4000 whose operand address is `target`, with the flags all `flag` and
// the registers loaded or not. The machine is reused (building one is the slow part), so
// every cell an instruction may read is set again.
void step_one(Machine& machine, int opcode, int32_t target, int16_t flag, bool loaded_registers,
              PostedNumbers& posted) {
    RecordingHooks hooks(machine);
    hooks.pump_limit = 20;  // ends a HALT
    prepare_stepping(machine);
    for (int32_t address = 0x5000; address < 0x5100; ++address) {
        machine.memory_cells[address].cell_value = 0x50;  // pointers into the same page
        machine.memory_cells[address + 0x1000].cell_value = ram_unset_value;
    }
    machine.memory_cells[0x4000].cell_value = opcode;
    machine.memory_cells[0x4001].cell_value = target >> 8;
    machine.memory_cells[0x4002].cell_value = target & 0xFF;
    CpuState& cpu = machine.cpu;
    cpu = CpuState{};
    cpu.program_counter = 0x4000;
    cpu.accumulator = 0x80;
    cpu.stack_pointer = 0xEFF0;
    cpu.index_register = 2;
    cpu.interrupt_vector = 0x5000;
    const int16_t loaded_flag = loaded_registers ? loaded : 0;
    cpu.stack_pointer_loaded = cpu.index_register_loaded = cpu.interrupt_vector_loaded = loaded_flag;
    cpu.subroutine_depth = loaded_registers ? 1 : 0;
    cpu.zero_flag = cpu.carry_flag = cpu.negative_flag = cpu.overflow_flag = flag;
    execute_instruction(machine, hooks);
    collect(hooks, posted);
}

PostedNumbers posted_by_the_engine() {
    PostedNumbers posted;
    Machine machine;
    // Operand addresses: RAM, never-written RAM, ROM, an input port, an output port.
    for (int opcode = 0; opcode < 256; ++opcode)
        for (int32_t target : {0x5000, 0x6000, 0x1000, 0xF000, 0xF020})
            for (int16_t flag : {0, 1})
                for (bool loaded_registers : {true, false}) step_one(machine, opcode, target, flag, loaded_registers, posted);
    // A store to each output port: every port has a text of its own.
    for (int32_t port = 0xF020; port <= 0xF03F; ++port) step_one(machine, 0x99, port, 0, true, posted);

    // The hard reset after stepping.
    {
        Machine machine;
        RecordingHooks hooks(machine);
        prepare_stepping(machine);
        reset_cpu(machine, hooks);
        collect(hooks, posted);
    }
    // An interrupt served after a stepped NOP (the park that follows ends with the power).
    {
        Machine machine;
        RecordingHooks hooks(machine);
        prepare_stepping(machine);
        machine.previous_mode = MachineMode::reset;
        machine.memory_cells[0x4000].cell_value = 0x00;
        machine.cpu.program_counter = machine.cpu.current_instruction_address = 0x4000;
        machine.cpu.interrupt_mask = 1;
        machine.cpu.interrupt_request = 1;
        machine.cpu.interrupt_vector = 0x5000;
        machine.cpu.stack_pointer = 0xEFF0;
        machine.cpu.interrupt_vector_loaded = machine.cpu.stack_pointer_loaded = loaded;
        run_machine(machine, hooks);
        collect(hooks, posted);
    }
    return posted;
}

std::set<int> numbers_with_texts() {
    QFile file(texts_file());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << texts_file().toStdString();
    static const QRegularExpression key(R"(^\s*Message_Field_(\d+)\s*=)", QRegularExpression::CaseInsensitiveOption);
    std::set<int> numbers;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = key.match(QString::fromUtf8(line));
        if (match.hasMatch()) numbers.insert(match.captured(1).toInt());
    }
    return numbers;
}

std::string text_of(int number) {
    // Read as the message window reads it, but with room to see a text that is too long.
    return get_private_profile_string("Message Section", "Message_Field_" + QString::number(number),
                                      "", 1024, texts_file())
        .toStdString();
}

class NarrationTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { posted = new PostedNumbers(posted_by_the_engine()); }
    static void TearDownTestSuite() { delete posted; }
    static PostedNumbers* posted;
};
PostedNumbers* NarrationTexts::posted = nullptr;

TEST_F(NarrationTexts, EveryPostedNumberHasAShortText) {
    EXPECT_GT(posted->size(), 200u);
    for (const auto& [number, roles] : *posted) {
        SCOPED_TRACE(number);
        const std::string text = text_of(number);
        EXPECT_FALSE(text.empty());
        EXPECT_LT(text.size(), 128u) << text;  // the message window reads 127 characters
        // Titles are shown as written, and a comment does not fill in the index register.
        if (roles & title_slot) {
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
        if (roles & comment_slot) {
            EXPECT_EQ(text.find("%x"), std::string::npos) << text;
        }
    }
}

TEST_F(NarrationTexts, NoTextForANumberThatIsNeverPosted) {
    std::set<int> numbers_posted;
    for (const auto& entry : *posted) numbers_posted.insert(entry.first);
    EXPECT_EQ(numbers_with_texts(), numbers_posted);
}

TEST_F(NarrationTexts, SeparatorPhrasesOnlyInTheirTitles) {
    const std::map<int, std::string> phrase_of_title = {
        {5, "Get Opcode"}, {6, "Hard Reset"}, {254, "Service Interrupt"}};
    for (const auto& [number, roles] : *posted) {
        if (!(roles & title_slot)) continue;
        SCOPED_TRACE(number);
        const std::string text = text_of(number);
        for (const char* phrase : {"Get Opcode", "Hard Reset", "Service Interrupt"}) {
            const auto it = phrase_of_title.find(number);
            const bool wanted = it != phrase_of_title.end() && it->second == phrase;
            EXPECT_EQ(text.find(phrase) != std::string::npos, wanted) << phrase;
        }
    }
    for (const auto& entry : phrase_of_title) EXPECT_TRUE(posted->at(entry.first) & title_slot);
}

}  // namespace
}  // namespace ondrakite
