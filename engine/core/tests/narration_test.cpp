// The step narration of whole instructions, post by post.
#include "engine/core/interpreter.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

using Posts = std::vector<NarrationPost>;

// Lets an expected narration be written as a sum of parts. The left side is taken by value, so the
// shared constants below are not changed by being added to.
Posts operator+(Posts a, const Posts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The bus's own posts for each way it addresses memory.
const Posts read_via_pc = {{0, 92, 147, 0}, {0, 84, 142, 0}};
// Two posts, which the sequences below place between the post naming the address and the posts
// that follow the transfer.
const Posts read_via_ar = {{0, 108, 147, 0}, {0, 233, 142, 0}};
// Going through the indirect register gives one post, not two.
const Posts read_via_ir = {{0, 234, 147, 0}};
// Reading through the stack pointer has a post of its own, 86, before the addressing post 104; a
// write starts with 104 directly.
const Posts read_via_sp = {{0, 86, 164, 0}, {0, 104, 147, 0}};
const Posts write_via_sp = {{0, 104, 147, 0}, {0, 83, 142, 0}};
// Reads and writes through this register are narrated alike. The copy relies on read_via_ar being
// defined above it, since these constants are initialised in the order they are written.
const Posts write_via_ar = read_via_ar;
const Posts write_via_ir = read_via_ir;
const Posts refused = {{0, 126, 0, 0}};

// Opens each whole-instruction expectation. The address is the one the opcode is read from, before
// the program counter advances, and the leading 5 marks the start of the group; the later posts of
// the group begin with 0.
Posts fetch(int32_t pc) {
    return Posts{{5, 93, 0, pc}} + read_via_pc + Posts{{0, 98, 162, 0}, {0, 89, 0, 0}, {0, 90, 0, 0}};
}
// Two byte reads, high byte first, told as one group: the leading 3 stands on the first post only,
// and the second read begins with 0 and the address pc + 1. With pc = 0x4001 the posts name 0x4001
// and 0x4002.
Posts word_via_pc(int32_t pc) {
    return Posts{{3, 93, 0, pc}} + read_via_pc +
           Posts{{0, 94, 162, 0}, {0, 66, 150, 0}, {0, 68, 141, 0}, {0, 93, 0, pc + 1}} +
           read_via_pc + Posts{{0, 95, 162, 0}, {0, 69, 148, 0}, {0, 71, 140, 0}};
}
// Follows the same pattern as word_via_pc, but for a pointer fetched from memory: the address
// posts are 229 and the posts that move the register on are 230 and 231.
Posts word_via_ar(int32_t ar) {
    return Posts{{3, 229, 0, ar}} + read_via_ar +
           Posts{{0, 94, 162, 0}, {0, 66, 150, 0}, {0, 230, 141, 0}, {0, 229, 0, ar + 1}} +
           read_via_ar + Posts{{0, 95, 162, 0}, {0, 69, 148, 0}, {0, 231, 140, 0}};
}
// sp is the pointer before it moves. For 0xEFFD the posts name 0xEFFD and 0xEFFE, while the bytes
// come from 0xEFFE and 0xEFFF, because a stack read increments first.
Posts word_via_sp(int32_t sp) {
    return Posts{{3, 105, 163, sp}} + read_via_sp +
           Posts{{0, 96, 162, 0}, {0, 66, 150, 0}, {0, 67, 141, 0}, {0, 105, 163, sp + 1}} +
           read_via_sp + Posts{{0, 97, 162, 0}, {0, 69, 148, 0}, {0, 70, 140, 0}};
}
// Ends each one-byte operand read, whichever register addressed it.
Posts operand_tail() { return {{0, 99, 162, 0}, {0, 82, 0, 0}}; }
// One operand byte that follows the opcode, as in immediate mode.
Posts byte_via_pc(int32_t pc) { return Posts{{4, 93, 0, pc}} + read_via_pc + operand_tail(); }
// One operand byte at an absolute address; ar is that address, not the place where the instruction
// keeps it.
Posts byte_via_ar(int32_t ar) { return Posts{{4, 109, 0, ar}} + read_via_ar + operand_tail(); }
// For targets that come straight from the operand word, indexed or not.
const Posts jump_tail = {{0, 110, 151, 0}, {0, 120, 154, 0}};
// For targets fetched through a pointer. Only the first post differs from jump_tail: 196 in place
// of 110.
const Posts indirect_jump_tail = {{0, 196, 151, 0}, {0, 120, 154, 0}};
// Closes a load into the accumulator. The posts carry no value, so they are the same in each
// addressing mode.
const Posts lda_result = {{2, 88, 0, 0}, {0, 72, 0, 0}, {0, 120, 180, 0}};

// The cpu state a case needs beyond the defaults. Cases name just the members they change, and
// designated initialisers must follow the order of declaration, so moving a member here can stop
// the table from compiling.
struct Setup {
    int32_t x = 0;
    int16_t zero = 0;
    // The last RAM address, so a first push writes 0xEFFF and then moves the pointer down.
    int32_t sp = 0xEFFF;
    int16_t depth = 0;
    int16_t request = 0;
    // When false, the index register counts as not loaded, which the last case in the table uses
    // to make an instruction fail.
    bool x_loaded = true;
};

// One instruction and the complete list of posts it must give. The entries are initialised by
// position, so the order of these members matters.
struct Case {
    const char* name;
    // Where the instruction is placed and started; the addresses in expected have to agree with
    // it.
    int32_t at;
    std::vector<int32_t> bytes;
    Setup setup;
    Posts expected;
};

class Narration : public EngineTest {};

// The whole list is compared, so a missing, extra or misplaced post fails a case. In step mode
// with the message window open, execute_instruction runs one instruction, and its narration is the
// fetch, a post beginning with 1 that depends on the opcode, the operand reads, and the result.
TEST_F(Narration, WholeInstructions) {
    // In the indirect modes the operand word is 0x4800. Indirect finds the pointer 0x5010 there;
    // preindexed adds x first and reads the pointer at 0x4810, giving 0x5010 as well; postindexed
    // adds x to the pointer, giving 0x5020. A conditional jump that is not taken has no posts for
    // its operand word, because it passes over the address without reading it. HALT needs a
    // pending request so that its wait can end.
    const std::vector<Case> cases = {
        {"LDA absolute (a word operand)", 0x4000, {0x91, 0x50, 0x00}, {},
         fetch(0x4000) + Posts{{1, 41, 152, 0}} + word_via_pc(0x4001) + Posts{{4, 109, 0, 0x5000}} +
             read_via_ar + operand_tail() + lda_result},
        {"LDA indirect", 0x4000, {0x93, 0x48, 0x00}, {},
         fetch(0x4000) + Posts{{1, 187, 194, 0}} + word_via_pc(0x4001) + word_via_ar(0x4800) +
             Posts{{4, 232, 0, 0x5010}} + read_via_ir + operand_tail() + lda_result},
        {"LDA preindexed", 0x4000, {0x94, 0x48, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 188, 194, 0}} + word_via_pc(0x4001) +
             Posts{{10, 11, 0, 0}, {0, 178, 0, 0}} + word_via_ar(0x4810) +
             Posts{{4, 232, 0, 0x5010}} + read_via_ir + operand_tail() + lda_result},
        {"LDA indirect postindexed", 0x4000, {0x95, 0x48, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 189, 194, 0}} + word_via_pc(0x4001) + word_via_ar(0x4800) +
             Posts{{10, 11, 0, 0}, {0, 195, 0, 0}} + Posts{{4, 232, 0, 0x5020}} + read_via_ir +
             operand_tail() + lda_result},
        {"ADD indexed", 0x4000, {0x12, 0x50, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 177, 152, 0}} + word_via_pc(0x4001) +
             Posts{{10, 11, 0, 0}, {0, 178, 179, 0}, {4, 109, 0, 0x5010}} + read_via_ar +
             operand_tail() + Posts{{2, 75, 171, 0}, {0, 72, 0, 0}, {0, 120, 176, 0}}},
        {"JZ taken", 0x4000, {0xD1, 0x51, 0x23}, {.zero = 1},
         fetch(0x4000) + Posts{{1, 40, 152, 0}, {9, 112, 145, 0}, {0, 122, 0, 0}} +
             word_via_pc(0x4001) + Posts{{2, 109, 173, 0x5123}, {0, 110, 151, 0}, {0, 120, 154, 0}}},
        {"JZ not taken", 0x4000, {0xD1, 0x51, 0x23}, {},
         fetch(0x4000) + Posts{{1, 40, 152, 0}, {9, 112, 145, 0}, {0, 121, 0, 0},
                               {0, 85, 169, 0}, {0, 120, 154, 0}}},
        {"JSR absolute", 0x4000, {0xC9, 0x41, 0x00}, {},
         fetch(0x4000) + Posts{{1, 39, 152, 0}} + word_via_pc(0x4001) +
             Posts{{8, 105, 163, 0xEFFF}} + write_via_sp +
             Posts{{0, 117, 162, 0}, {0, 105, 163, 0xEFFE}} + write_via_sp +
             Posts{{0, 118, 162, 0}, {2, 109, 173, 0x4100}, {0, 110, 151, 0}, {0, 120, 154, 0}}},
        {"RTS", 0x4100, {0xCF}, {.sp = 0xEFFD, .depth = 1},
         fetch(0x4100) + Posts{{1, 52, 167, 0}} + word_via_sp(0xEFFD) + Posts{{0, 120, 154, 0}}},
        {"RTI", 0x4000, {0xC7}, {.sp = 0xEFFC},
         fetch(0x4000) + Posts{{1, 51, 0, 0}, {4, 105, 163, 0xEFFC}} + read_via_sp +
             operand_tail() + Posts{{0, 247, 0, 0}} + word_via_sp(0xEFFD)},
        {"PUSHA", 0x4000, {0xB2}, {},
         fetch(0x4000) + Posts{{1, 48, 170, 0}, {7, 105, 163, 0xEFFF}} + write_via_sp +
             Posts{{0, 116, 162, 0}, {0, 120, 154, 0}}},
        {"SHL", 0x4000, {0x70}, {},
         fetch(0x4000) + Posts{{1, 53, 171, 0}, {2, 102, 0, 0}, {0, 72, 0, 0}, {0, 0, 168, 0},
                               {0, 120, 185, 0}}},
        {"undefined opcode", 0x4000, {0x02}, {}, fetch(0x4000) + Posts{{1, 34, 160, 0}}},
        {"LDA of a never-written cell", 0x4000, {0x91, 0x60, 0x00}, {},
         fetch(0x4000) + Posts{{1, 41, 152, 0}} + word_via_pc(0x4001) + Posts{{4, 109, 0, 0x6000}} +
             read_via_ar + Posts{{0, 125, 0, 0}} + operand_tail() + lda_result},
        {"CMPA immediate", 0x4000, {0x60, 0x07}, {},
         fetch(0x4000) + Posts{{1, 32, 153, 0}} + byte_via_pc(0x4001) +
             Posts{{2, 81, 143, 0}, {0, 73, 0, 0}, {0, 0, 249, 0}, {0, 120, 248, 0}}},
        {"AND absolute", 0x4000, {0x31, 0x50, 0x00}, {},
         fetch(0x4000) + Posts{{1, 29, 152, 0}} + word_via_pc(0x4001) + byte_via_ar(0x5000) +
             Posts{{2, 76, 171, 0}, {0, 72, 0, 0}, {0, 120, 180, 0}}},
        {"SUBC immediate", 0x4000, {0x28, 0x07}, {},
         fetch(0x4000) + Posts{{1, 59, 153, 0}} + byte_via_pc(0x4001) +
             Posts{{2, 106, 171, 0}, {0, 72, 0, 0}, {0, 120, 176, 0}}},
        {"STA absolute", 0x4000, {0x99, 0x50, 0x00}, {},
         fetch(0x4000) + Posts{{1, 55, 152, 0}} + word_via_pc(0x4001) + Posts{{7, 109, 0, 0x5000}} +
             write_via_ar + Posts{{0, 115, 162, 0}, {0, 120, 154, 0}}},
        {"STA to an output port", 0x4000, {0x99, 0xF0, 0x20}, {},
         fetch(0x4000) + Posts{{1, 55, 152, 0}} + word_via_pc(0x4001) + Posts{{7, 109, 0, 0xF020}} +
             write_via_ar + Posts{{0, 300, 0, 0xF020}} + Posts{{0, 115, 162, 0}, {0, 120, 154, 0}}},
        {"STA indirect postindexed", 0x4000, {0x9D, 0x48, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 65, 194, 0}} + word_via_pc(0x4001) + word_via_ar(0x4800) +
             Posts{{10, 11, 0, 0}, {0, 195, 179, 0}, {7, 134, 0, 0x5020}} + write_via_ir +
             Posts{{0, 115, 162, 0}, {0, 120, 154, 0}}},
        {"BLDSP big immediate", 0x4000, {0x50, 0xEF, 0xFF}, {},
         fetch(0x4000) + Posts{{1, 197, 22, 0}} + byte_via_pc(0x4001) + Posts{{0, 205, 150, 0}} +
             byte_via_pc(0x4002) + Posts{{0, 206, 148, 0}, {0, 120, 154, 0}}},
        {"BLDIV absolute", 0x4000, {0xF1, 0x48, 0x00}, {},
         fetch(0x4000) + Posts{{1, 202, 152, 0}} + word_via_pc(0x4001) + byte_via_ar(0x4800) +
             Posts{{0, 209, 150, 0}} + byte_via_ar(0x4801) + Posts{{0, 210, 148, 0}, {0, 120, 154, 0}}},
        {"BSTX", 0x4000, {0xA9, 0x50, 0x00}, {},
         fetch(0x4000) + Posts{{1, 204, 152, 0}} + word_via_pc(0x4001) + Posts{{7, 109, 0, 0x5000}} +
             write_via_ar + Posts{{0, 252, 0, 0}, {7, 109, 0, 0x5001}} + write_via_ar +
             Posts{{0, 253, 0, 0}, {0, 120, 154, 0}}},
        {"BSTSP", 0x4000, {0x59, 0x50, 0x00}, {},
         fetch(0x4000) + Posts{{1, 203, 152, 0}} + word_via_pc(0x4001) + Posts{{7, 109, 0, 0x5000}} +
             write_via_ar + Posts{{0, 250, 0, 0}, {7, 109, 0, 0x5001}} + write_via_ar +
             Posts{{0, 251, 0, 0}, {0, 120, 154, 0}}},
        {"PUSHSR", 0x4000, {0xB3}, {},
         fetch(0x4000) + Posts{{1, 24, 170, 0}, {7, 105, 163, 0xEFFF}} + write_via_sp +
             Posts{{0, 116, 162, 0}, {0, 120, 154, 0}}},
        {"POPA", 0x4000, {0xB0}, {.sp = 0xEFFC},
         fetch(0x4000) + Posts{{1, 47, 0, 0}, {4, 105, 163, 0xEFFC}} + read_via_sp + operand_tail() +
             Posts{{2, 88, 171, 0}, {0, 72, 0, 0}, {0, 120, 180, 0}}},
        {"POPSR", 0x4000, {0xB1}, {.sp = 0xEFFC},
         fetch(0x4000) + Posts{{1, 23, 0, 0}, {4, 105, 163, 0xEFFC}} + read_via_sp + operand_tail() +
             Posts{{2, 247, 0, 0}, {0, 120, 214, 0}}},
        {"JMP indexed", 0x4000, {0xC2, 0x50, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 130, 152, 0}} + word_via_pc(0x4001) +
             Posts{{10, 11, 0, 0}, {0, 178, 179, 0}, {2, 109, 173, 0x5010}} + jump_tail},
        {"JMP indirect", 0x4000, {0xC3, 0x48, 0x00}, {},
         fetch(0x4000) + Posts{{1, 131, 194, 0}} + word_via_pc(0x4001) + word_via_ar(0x4800) +
             Posts{{2, 134, 173, 0x5010}} + indirect_jump_tail},
        {"JMP indirect postindexed", 0x4000, {0xC5, 0x48, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 133, 194, 0}} + word_via_pc(0x4001) + word_via_ar(0x4800) +
             Posts{{10, 11, 0, 0}, {0, 195, 179, 0}, {2, 134, 173, 0x5020}} + indirect_jump_tail},
        {"JSR preindexed", 0x4000, {0xCC, 0x48, 0x00}, {.x = 0x10},
         fetch(0x4000) + Posts{{1, 192, 194, 0}} + word_via_pc(0x4001) +
             Posts{{10, 11, 0, 0}, {0, 178, 179, 0}} + word_via_ar(0x4810) +
             Posts{{8, 105, 163, 0xEFFF}} + write_via_sp +
             Posts{{0, 117, 162, 0}, {0, 105, 163, 0xEFFE}} + write_via_sp +
             Posts{{0, 118, 162, 0}, {2, 134, 173, 0x5010}} + indirect_jump_tail},
        {"JC not taken", 0x4000, {0xE1, 0x51, 0x23}, {},
         fetch(0x4000) + Posts{{1, 35, 152, 0}, {9, 111, 0, 0}, {0, 77, 0, 0}, {0, 85, 169, 0},
                               {0, 120, 154, 0}}},
        {"JNO taken", 0x4000, {0xEE, 0x51, 0x23}, {},
         fetch(0x4000) + Posts{{1, 222, 152, 0}, {9, 228, 0, 0}, {0, 225, 0, 0}} +
             word_via_pc(0x4001) + Posts{{2, 109, 173, 0x5123}} + jump_tail},
        {"ROR", 0x4000, {0x79}, {},
         fetch(0x4000) + Posts{{1, 50, 171, 0}, {2, 101, 0, 0}, {0, 72, 0, 0}, {0, 0, 168, 0},
                               {0, 120, 185, 0}}},
        {"INCA", 0x4000, {0x80}, {},
         fetch(0x4000) + Posts{{1, 237, 0, 0}, {2, 241, 171, 0}, {0, 72, 0, 0}, {0, 120, 180, 0}}},
        {"DECX", 0x4000, {0x83}, {},
         fetch(0x4000) + Posts{{1, 213, 0, 0}, {2, 240, 243, 0}, {0, 120, 211, 0}}},
        {"NOP", 0x4000, {0x00}, {}, fetch(0x4000) + Posts{{1, 43, 159, 0}}},
        {"SETIM", 0x4000, {0x08}, {}, fetch(0x4000) + Posts{{1, 236, 0, 0}, {2, 245, 0, 0}}},
        {"CLRIM", 0x4000, {0x09}, {}, fetch(0x4000) + Posts{{1, 235, 0, 0}, {2, 244, 0, 0}}},
        {"HALT with a request pending", 0x4000, {0x01}, {.request = 1},
         fetch(0x4000) + Posts{{1, 33, 174, 0}}},
        {"error: no post but the fetch", 0x4000, {0x82}, {.x_loaded = false}, fetch(0x4000)},
    };
    open_message_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the posts of the case before, which would otherwise stand in front of this one's.
        hooks.clear_log();
        // Only the cpu starts afresh. Memory keeps what earlier cases wrote, so the data cells are
        // keyed again below, and 0x6000 must stay out of use for the never-written case to hold.
        cpu = CpuState{};
        cpu.index_register = c.setup.x;
        // The register's value and its loaded mark are separate; a value of 0 still counts as
        // loaded when the mark is set.
        cpu.index_register_loaded = c.setup.x_loaded ? loaded : 0;
        cpu.interrupt_request = c.setup.request;
        cpu.stack_pointer = c.setup.sp;
        cpu.stack_pointer_loaded = loaded;
        cpu.zero_flag = c.setup.zero;
        cpu.subroutine_depth = c.setup.depth;
        // The pointer used when x is not added before the lookup: high byte 0x50, low byte 0x10.
        key(0x4800, {0x50, 0x10});
        // The same pointer at 0x4800 + 0x10, for the preindexed cases.
        key(0x4810, {0x50, 0x10});
        // Stack contents for the cases that pop. With sp = 0xEFFC the first byte popped is 0x13
        // and the word after it 0x4010; with sp = 0xEFFD, as in RTS, the word 0x4010 comes first.
        // Pushes in other cases overwrite the top cells, so this has to be redone each time.
        key(0xEFFD, {0x13, 0x40, 0x10});
        // The store cases write to 0x5000 and 0x5020, so the operands are restored before each
        // case.
        key(0x5000, {7});
        key(0x5010, {7});
        key(0x5020, {7});
        // Keyed after the data, directly at the case's own address. Bytes left over from a longer
        // instruction may follow, but one instruction reads just its own.
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            machine.memory_cells[c.at + static_cast<int32_t>(i)].cell_value = c.bytes[i];
        cpu.program_counter = c.at;
        // Set for each case, so that a mode left behind by one instruction cannot silence the
        // next.
        machine.machine_mode = MachineMode::step;
        execute_instruction(machine, hooks);
        EXPECT_EQ(hooks.posts, c.expected);
    }
}

// Goes through the run loop instead of a single execute_instruction call. The NOP at 0x4010 is
// narrated first, then the interrupt that was already pending, then the reset pressed while the
// loop waits for the next step.
TEST_F(Narration, InterruptEntryAndHardReset) {
    open_message_window();
    key(0x4010, {0x00});
    // Mask and request are both set, and the vector and stack pointer are marked loaded; together
    // they let the interrupt be entered after the NOP.
    cpu.interrupt_mask = 1;
    cpu.interrupt_request = 1;
    cpu.interrupt_vector = 0x5000;
    cpu.interrupt_vector_loaded = loaded;
    cpu.stack_pointer = 0xEFFF;
    cpu.stack_pointer_loaded = loaded;
    // Has to be registered before press_step, which runs the loop: the reset is what ends the
    // wait.
    hooks.at_wait(1, [](RecordingHooks& h) { h.press_reset(); });
    hooks.press_step(0x4010);

    // Three bytes are pushed, but only the first push posts the stack address; the other two
    // follow as plain write_via_sp. The vector 0x5000 is posted after the last push, and the posts
    // from 6 on belong to the reset.
    const Posts expected = fetch(0x4010) + Posts{{1, 43, 159, 0}, {254, 105, 163, 0xEFFF}} +
                           write_via_sp + Posts{{0, 117, 0, 0}} + write_via_sp +
                           Posts{{0, 118, 0, 0}} + write_via_sp +
                           Posts{{0, 255, 0, 0}, {0, 257, 93, 0x5000}, {0, 256, 0, 0},
                                 {6, 13, 144, 0}, {0, 14, 0, 0}, {0, 17, 0, 0}, {0, 18, 0, 0}};
    EXPECT_EQ(hooks.posts, expected);
}

// The message window is open, so it is the mode alone that keeps the list empty.
TEST_F(Narration, NothingWhileRunning) {
    open_message_window();
    key(0x4000, {0x91, 0x50, 0x00, 0xC1, 0x00, 0x00});  // LDA $5000; JMP $0000
    hooks.press_run(0x4000);
    EXPECT_TRUE(hooks.posts.empty());
    EXPECT_EQ(machine.previous_mode, MachineMode::reset);
}

TEST_F(Narration, ModeChangedInsideAnInstructionNarratesTheRest) {
    // A keyboard read lets events run; a Step press there turns the rest of the
    // instruction's narration on.
    open_message_window();
    machine.machine_mode = MachineMode::run;
    // LDA $F008: the operand is an input port, and reading it is what lets events run in the
    // middle of the instruction.
    key(0x4000, {0x91, 0xF0, 0x08});
    cpu.program_counter = 0x4000;
    // The mode changes at the first pump, after the fetch, the operand word and the bus posts of
    // the read have gone by in run mode.
    hooks.at_pump(1, [](RecordingHooks& h) { h.machine().machine_mode = MachineMode::step; });
    execute_instruction(machine, hooks);
    // What is left is the part after the transfer, which shows that the mode is looked at post by
    // post and not once per instruction.
    EXPECT_EQ(hooks.posts, operand_tail() + lda_result);
}

}  // namespace
}  // namespace ondrakite
