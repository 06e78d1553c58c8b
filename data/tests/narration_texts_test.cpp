// The narration texts against what the processor really posts: the engine is stepped
// through every opcode in several machine states, and every message number it posts must
// have a usable text.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/cpu_reset.h"
#include "engine/core/interpreter.h"
#include "engine/core/machine.h"
#include "engine/core/narration_text.h"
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

// A store whose target is not RAM (ROM, an input or output port, the memory-mapped display's
// port) must not be narrated as a byte written to memory; a store to RAM, the display's
// video memory included, must not be narrated as refused.
struct StoreTarget {
    const char* name;
    int32_t address;
    bool ram;
};

// Stand-ins in an instruction's bytes for the target address's high and low byte.
constexpr int32_t target_high = -1, target_low = -2;

struct StoreInstruction {
    const char* name;
    std::vector<int32_t> bytes;
};

// The whole narration of one store instruction at $4000, composed as the message window
// composes it (the codes filled in from the registers the instruction left).
std::string narration_of_store(Machine& machine, const StoreInstruction& instruction, int32_t target) {
    RecordingHooks hooks(machine);
    prepare_stepping(machine);
    machine.output_ports[memory_mapped_display_port].plugged = 1;
    machine.terminal.video_window_start = 0xEE00;
    machine.terminal.video_window_end = 0xEFFF;
    // The indirect forms find the target through a pointer at $5000 (X = 0).
    machine.memory_cells[0x5000].cell_value = target >> 8;
    machine.memory_cells[0x5001].cell_value = target & 0xFF;
    for (std::size_t i = 0; i < instruction.bytes.size(); ++i) {
        int32_t byte = instruction.bytes[i];
        if (byte == target_high) byte = target >> 8;
        if (byte == target_low) byte = target & 0xFF;
        machine.memory_cells[0x4000 + static_cast<int32_t>(i)].cell_value = byte;
    }
    CpuState& cpu = machine.cpu;
    cpu = CpuState{};
    cpu.program_counter = 0x4000;
    cpu.accumulator = 0xA5;
    cpu.index_register = 0;
    cpu.stack_pointer = target;
    cpu.stack_pointer_loaded = cpu.index_register_loaded = loaded;
    execute_instruction(machine, hooks);

    static std::map<int, std::string> texts;
    const auto text_source = [](int number) {
        const auto known = texts.find(number);
        return known != texts.end() ? known->second : texts[number] = text_of(number);
    };
    std::string narration;
    for (const NarrationPost& post : hooks.posts)
        for (const NarrationPiece& piece :
             compose_step_message(text_source, post.title, post.detail, post.comment, cpu, post.address))
            narration += piece.text;
    return narration;
}

// True when a text tells that a byte was stored in memory (a refusal's "nothing is stored in
// memory" does not count).
bool tells_of_a_store_in_memory(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::regex refusal("nothing is stored in memory");
    static const std::regex store(
        "(has|have) been (written|stored|pushed|saved)|(write|written|stored|saved|pushed) (in|into|to|onto) "
        "(memory|ram|the stack)");
    return std::regex_search(std::regex_replace(text, refusal, ""), store);
}

TEST(StoreNarration, OnlyAStoreToRamIsToldAsKeptInMemory) {
    const std::vector<StoreTarget> targets = {
        {"RAM", 0x5100, true},
        {"the memory-mapped display's video memory", 0xEE10, true},
        {"output port 0 (the 8-bit LED display)", 0xF020, false},
        {"output port 8 (the memory-mapped display)", 0xF028, false},
        {"output port 4 (no device)", 0xF024, false},
        {"ROM", 0x1000, false},
        {"input port 0", 0xF000, false},
        {"above the ports", 0xF100, false},
    };
    const std::vector<StoreInstruction> stores = {
        {"STA absolute", {0x99, target_high, target_low}},
        {"STA indexed", {0x9A, target_high, target_low}},
        {"STA indirect", {0x9B, 0x50, 0x00}},
        {"STA preindexed", {0x9C, 0x50, 0x00}},
        {"STA indirect postindexed", {0x9D, 0x50, 0x00}},
        {"BSTSP", {0x59, target_high, target_low}},
        {"BSTX", {0xA9, target_high, target_low}},
        {"PUSHA", {0xB2}},
        {"PUSHSR", {0xB3}},
        {"JSR (pushes the return address)", {0xC9, 0x45, 0x00}},
    };
    Machine machine;  // reused: building one is the slow part
    for (const StoreTarget& target : targets)
        for (const StoreInstruction& store : stores) {
            SCOPED_TRACE(std::string(store.name) + " to " + target.name);
            const std::string narration = narration_of_store(machine, store, target.address);
            ASSERT_FALSE(narration.empty());
            if (target.ram) {
                EXPECT_EQ(narration.find("nothing is stored"), std::string::npos) << narration;
            } else {
                EXPECT_FALSE(tells_of_a_store_in_memory(narration)) << narration;
            }
        }
}

}  // namespace
}  // namespace ondrakite
