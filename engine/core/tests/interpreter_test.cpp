/*
 * Runs instructions one at a time on a powered machine and compares the registers, flags, memory
 * cells and logged hook calls that result. A test keys bytes into memory, points the program
 * counter at them and calls execute_instruction directly, so no run loop is involved. The
 * registers persist between calls: some tests build on what an earlier instruction left, while the
 * table-driven ones mostly assign a fresh CpuState for each row. Memory cells and the hook log
 * outlive that assignment, so a row that depends on them has to set or clear them itself.
 */
#include "engine/core/interpreter.h"

#include <set>

#include "engine/core/state_machine_error.h"
#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

// The cpu member is a reference into the machine, so assigning CpuState{} to it resets the
// machine's own registers, including the marks that say X and the stack pointer are loaded.
class Interpreter : public EngineTest {
protected:
    // Keys the instruction at $4000 and executes it.
    void execute(std::initializer_list<int32_t> bytes) {
        // Bytes left over from a longer earlier instruction stay in the cells behind this one; a
        // shorter instruction does not reach them.
        key(0x4000, bytes);
        cpu.program_counter = 0x4000;
        execute_instruction(machine, hooks);
    }
    // The mark matters as much as the value: with X not marked loaded, an indexed instruction ends
    // in error 1 whatever X holds.
    void load_index(int32_t x) {
        cpu.index_register = x;
        cpu.index_register_loaded = loaded;
    }
    // The stack pointer names the next free cell: a push writes there and then moves down, so with
    // $EFFF the first pushed byte lands in $EFFF itself.
    void load_stack(int32_t sp) {
        cpu.stack_pointer = sp;
        cpu.stack_pointer_loaded = loaded;
    }
    // Gives 0 when no box was shown and -1 when the box matches none of the ten reasons. It looks
    // at the first logged box, so the log must be cleared between cases or an old error is
    // reported again.
    int16_t error_number() const {
        if (hooks.message_boxes.empty()) return 0;
        for (int16_t n = 1; n <= 10; ++n)
            if (hooks.message_boxes[0].text.find(state_machine_error_reason(n)) != std::string::npos)
                return n;
        return -1;
    }
};

// The order carry, zero, negative, overflow is what the brace lists in the tables below rely on;
// {1, 0, 0, 1} means carry and overflow set.
struct Flags { int16_t c, z, n, o; };

TEST_F(Interpreter, ArithmeticAndLogic) {
    struct Case {
        const char* name; int32_t opcode, a, operand; int16_t carry_in;
        int32_t result; Flags flags; int32_t mdr_after;
    };
    // Subtraction adds the operand's complement, so a carry of 1 means no borrow. SUB $42-$42 is
    // $42+$BD+1 = $100: result 0 with carry 1. SUBC puts the incoming carry in place of the 1:
    // $05+$FD+0 = $102 gives $02, and with carry 1 it gives $03.
    const Case cases[] = {
        {"ADD $7F+$01", 0x10, 0x7F, 0x01, 0, 0x80, {0, 0, 1, 1}, 0x01},
        {"ADD $FF+$01", 0x10, 0xFF, 0x01, 0, 0x00, {1, 1, 0, 0}, 0x01},
        {"ADD ignores carry", 0x10, 0x01, 0x01, 1, 0x02, {0, 0, 0, 0}, 0x01},
        {"ADDC $FF+$00+1", 0x18, 0xFF, 0x00, 1, 0x00, {1, 1, 0, 0}, 0x00},
        {"SUB equal", 0x20, 0x42, 0x42, 0, 0x00, {1, 1, 0, 0}, 0xBD},
        {"SUB 0-1", 0x20, 0x00, 0x01, 0, 0xFF, {0, 0, 1, 0}, 0xFE},
        {"SUB $80-$01 overflows", 0x20, 0x80, 0x01, 0, 0x7F, {1, 0, 0, 1}, 0xFE},
        {"SUBC borrow in", 0x28, 0x05, 0x02, 0, 0x02, {1, 0, 0, 0}, 0xFD},
        {"SUBC no borrow", 0x28, 0x05, 0x02, 1, 0x03, {1, 0, 0, 0}, 0xFD},
        {"AND", 0x30, 0xF0, 0x3C, 1, 0x30, {1, 0, 0, 0}, 0x3C},
        {"AND to zero", 0x30, 0xF0, 0x0F, 0, 0x00, {0, 1, 0, 0}, 0x0F},
        {"OR", 0x38, 0x80, 0x01, 0, 0x81, {0, 0, 1, 0}, 0x01},
        {"XOR", 0x40, 0xFF, 0xFF, 0, 0x00, {0, 1, 0, 0}, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cpu = CpuState{};
        cpu.accumulator = c.a;
        // Set for instructions that do not use it too: ADD $01+$01 must still give $02 with a
        // carry of 1 waiting, and AND must hand that carry on unchanged.
        cpu.carry_flag = c.carry_in;
        execute({c.opcode, c.operand});
        EXPECT_EQ(cpu.accumulator, c.result);
        EXPECT_EQ(cpu.carry_flag, c.flags.c);
        EXPECT_EQ(cpu.zero_flag, c.flags.z);
        EXPECT_EQ(cpu.negative_flag, c.flags.n);
        EXPECT_EQ(cpu.overflow_flag, c.flags.o);
        // After a subtraction this register holds the complemented operand, $FE for $01, not the
        // byte that was fetched; the other operations leave the operand as it was.
        EXPECT_EQ(cpu.memory_data_register, c.mdr_after);
        EXPECT_EQ(cpu.program_counter, 0x4002);
    }
}

// The comparison is unsigned, and carry means strictly greater: $80 against $7F sets it although
// $80 is negative as a signed byte. Equal values give zero 1 and carry 0, the opposite of the
// carry SUB leaves for equal operands.
TEST_F(Interpreter, CompareKeepsAccumulatorNegativeAndOverflow) {
    struct Case { int32_t a, b; int16_t z, c; };
    for (Case k : {Case{0x42, 0x42, 1, 0}, {0x80, 0x7F, 0, 1}, {0x7F, 0x80, 0, 0}}) {
        SCOPED_TRACE(k.a);
        cpu = CpuState{};
        cpu.accumulator = k.a;
        // The flags start at 1 so that a change shows: negative and overflow must survive, while
        // carry must be actively cleared in the equal and the smaller case.
        cpu.negative_flag = 1;
        cpu.overflow_flag = 1;
        cpu.carry_flag = 1;
        execute({0x60, k.b});
        EXPECT_EQ(cpu.zero_flag, k.z);
        EXPECT_EQ(cpu.carry_flag, k.c);
        EXPECT_EQ(cpu.accumulator, k.a);
        EXPECT_EQ(cpu.negative_flag, 1);
        EXPECT_EQ(cpu.overflow_flag, 1);
    }
}

TEST_F(Interpreter, ShiftsIncrementsAndDecrements) {
    struct Case {
        const char* name; int32_t opcode, a; int16_t carry_in; int32_t result; int16_t c, z, n;
    };
    // The marker rows start above 255 and show that such values are not cut to a byte: 256 shifted
    // left gives 512 with carry 0, and 257 decremented gives 256. An ordinary $80 shifted left
    // does become 0, with its top bit in carry. INCA $FF wraps to 0 and leaves carry at 0.
    const Case cases[] = {
        {"SHL $80", 0x70, 0x80, 0, 0x00, 1, 1, 0},
        {"SHL $41", 0x70, 0x41, 1, 0x82, 0, 0, 1},
        {"SHL marker", 0x70, 256, 0, 512, 0, 0, 0},
        {"SHR $03", 0x71, 0x03, 0, 0x01, 1, 0, 0},
        {"ROL carry in", 0x78, 0x80, 1, 0x01, 1, 0, 0},
        {"ROR $01 with carry", 0x79, 0x01, 1, 0x80, 1, 0, 1},
        {"ROR $02 no carry", 0x79, 0x02, 0, 0x01, 0, 0, 0},
        {"INCA $FF", 0x80, 0xFF, 0, 0x00, 0, 1, 0},
        {"DECA 0", 0x81, 0x00, 0, 0xFF, 0, 0, 1},
        {"DECA marker stays unmasked", 0x81, 257, 0, 256, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cpu = CpuState{};
        cpu.accumulator = c.a;
        cpu.carry_flag = c.carry_in;
        // Overflow starts at 1 because none of these instructions may touch it; starting from 0
        // would hide one that clears it.
        cpu.overflow_flag = 1;
        execute({c.opcode});
        EXPECT_EQ(cpu.accumulator, c.result);
        EXPECT_EQ(cpu.carry_flag, c.c);
        EXPECT_EQ(cpu.zero_flag, c.z);
        EXPECT_EQ(cpu.negative_flag, c.n);
        EXPECT_EQ(cpu.overflow_flag, 1);
        EXPECT_EQ(cpu.program_counter, 0x4001);
    }
}

// Zero follows the 16-bit result, and negative is left alone. The rows that end at 0 prove the
// latter: negative stays 1 there, where a flag taken from the result would be 0.
TEST_F(Interpreter, IndexIncrementAndDecrementWrapAt16Bits) {
    struct Case { int32_t opcode, x, result; int16_t z; };
    for (Case c : {Case{0x82, 0xFFFF, 0, 1}, {0x83, 0, 0xFFFF, 0}, {0x83, 1, 0, 1}}) {
        cpu = CpuState{};
        load_index(c.x);
        cpu.negative_flag = 1;
        execute({c.opcode});
        EXPECT_EQ(cpu.index_register, c.result);
        EXPECT_EQ(cpu.zero_flag, c.z);
        EXPECT_EQ(cpu.negative_flag, 1);
    }
}

TEST_F(Interpreter, LoadAccumulatorInEveryMode) {
    // Data $77 at $5010; pointer at $4800 -> $5000, pointer at $4810 -> $5010; X = $10.
    struct Case { const char* name; int32_t opcode; };
    const Case cases[] = {
        {"immediate", 0x90}, {"absolute", 0x91}, {"indexed", 0x92},
        {"indirect", 0x93}, {"preindexed", 0x94}, {"indirect postindexed", 0x95},
    };
    // All the memory modes meet at $5010 when X is $10. Indexed adds $5000+$10; indirect reads
    // $5010 from $4810; preindexed adds first, $4800+$10 = $4810, then reads the pointer;
    // postindexed reads $5000 from $4800 and then adds $10. Pointers lie high byte first.
    const int32_t operand_of[] = {0x77, 0x5010, 0x5000, 0x4810, 0x4800, 0x4800};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].name);
        cpu = CpuState{};
        load_index(0x10);
        key(0x5010, {0x77});
        key(0x4800, {0x50, 0x00});
        key(0x4810, {0x50, 0x10});
        // Immediate carries one data byte, the other modes a two-byte address with the high byte
        // first, hence the different program counters expected below.
        if (i == 0)
            execute({cases[i].opcode, 0x77});
        else
            execute({cases[i].opcode, operand_of[i] >> 8, operand_of[i] & 0xFF});
        EXPECT_EQ(cpu.accumulator, 0x77);
        EXPECT_EQ(cpu.program_counter, i == 0 ? 0x4002 : 0x4003);
    }
}

TEST_F(Interpreter, StoreAccumulatorInEveryMode) {
    const int32_t opcodes[] = {0x99, 0x9A, 0x9B, 0x9C, 0x9D};
    const int32_t operands[] = {0x5010, 0x5000, 0x4810, 0x4800, 0x4800};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        cpu = CpuState{};
        load_index(0x10);
        cpu.accumulator = 0x66;
        // Cleared on each pass, since the $66 stored by the previous mode would otherwise let a
        // store that went elsewhere succeed.
        key(0x5010, {0});
        key(0x4800, {0x50, 0x00});
        key(0x4810, {0x50, 0x10});
        execute({opcodes[i], operands[i] >> 8, operands[i] & 0xFF});
        EXPECT_EQ(cell(0x5010), 0x66);
    }
}

// The operands resolve as they do for the stores, but the resulting address becomes the program
// counter itself, so nothing has to be keyed at $5010.
TEST_F(Interpreter, JumpInEveryMode) {
    const int32_t opcodes[] = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5};
    const int32_t operands[] = {0x5010, 0x5000, 0x4810, 0x4800, 0x4800};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        cpu = CpuState{};
        load_index(0x10);
        key(0x4800, {0x50, 0x00});
        key(0x4810, {0x50, 0x10});
        execute({opcodes[i], operands[i] >> 8, operands[i] & 0xFF});
        EXPECT_EQ(cpu.program_counter, 0x5010);
    }
}

TEST_F(Interpreter, IndexedJumpLeavesTheOperandWhileIndexedCallKeepsTheSum) {
    load_index(0x10);
    // The call further down pushes a return address and would end in error 4 without a loaded
    // stack pointer; the jump does not need one.
    load_stack(0xEFFF);
    execute({0xC2, 0x50, 0x00});
    // The jump adds X on the way to the program counter, so address_register still shows the bare
    // operand. The call writes the sum back, and shows $5010.
    EXPECT_EQ(cpu.address_register, 0x5000);
    execute({0xCA, 0x50, 0x00});
    EXPECT_EQ(cpu.address_register, 0x5010);
    EXPECT_EQ(cpu.program_counter, 0x5010);
}

// Each load marks its register as loaded as well as setting it, and 16-bit values travel high byte
// first: $12 at $4900 and $34 at $4901 make $1234.
TEST_F(Interpreter, LoadsAndStoresOf16BitRegisters) {
    execute({0x50, 0xEF, 0xFF});  // BLDSP #$EFFF
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_EQ(cpu.stack_pointer_loaded, -1);

    key(0x4900, {0x12, 0x34});
    execute({0xA1, 0x49, 0x00});  // BLDX $4900
    EXPECT_EQ(cpu.index_register, 0x1234);
    EXPECT_EQ(cpu.index_register_loaded, -1);

    // Relies on the BLDX before it: with X not marked loaded this store would raise error 2 and
    // write nothing.
    execute({0xA9, 0x50, 0x00});  // BSTX $5000
    EXPECT_EQ(cell(0x5000), 0x12);
    EXPECT_EQ(cell(0x5001), 0x34);

    execute({0xF0, 0x60, 0x00});  // BLDIV #$6000
    EXPECT_EQ(cpu.interrupt_vector, 0x6000);
    EXPECT_EQ(cpu.interrupt_vector_loaded, -1);
}

TEST_F(Interpreter, StackInstructions) {
    load_stack(0xEFFF);
    cpu.carry_flag = 1;
    cpu.negative_flag = 1;
    cpu.interrupt_mask = 1;
    execute({0xB3});  // PUSHSR
    // Carry is bit 0, negative bit 2 and the interrupt mask bit 4: 1 + 4 + 16 = $15.
    EXPECT_EQ(cell(0xEFFF), 0x15);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFE);

    key(0xEFFF, {0xFF});
    // A pop moves the pointer up before it reads, so $EFFE makes it fetch the $FF just keyed at
    // $EFFF.
    cpu.stack_pointer = 0xEFFE;
    execute({0xB1});  // POPSR
    // Five flags exist, so the top three bits of the popped $FF are lost and the composed byte is
    // $1F.
    EXPECT_EQ(compose_status_byte(cpu), 0x1F);

    cpu.accumulator = 0x80;
    execute({0xB2});  // PUSHA
    EXPECT_EQ(cell(0xEFFF), 0x80);
    // Wiped so that the $80 checked next can come from nowhere but the stack.
    cpu.accumulator = 0;
    execute({0xB0});  // POPA
    EXPECT_EQ(cpu.accumulator, 0x80);
    EXPECT_EQ(cpu.negative_flag, 1);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
}

TEST_F(Interpreter, SubroutineCallAndReturn) {
    load_stack(0xEFFF);
    execute({0xC9, 0x41, 0x00});  // JSR $4100
    EXPECT_EQ(cpu.program_counter, 0x4100);
    // The return address is $4003, the byte after the three-byte call. Its low half is pushed
    // first, so it ends up high byte first in ascending memory, like any pointer.
    EXPECT_EQ(cell(0xEFFF), 0x03);
    EXPECT_EQ(cell(0xEFFE), 0x40);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFD);
    EXPECT_EQ(cpu.subroutine_depth, 1);

    key(0x4100, {0xCF});  // RTS
    // Called directly because execute() would move the program counter back to $4000 and overwrite
    // the call there.
    execute_instruction(machine, hooks);
    EXPECT_EQ(cpu.program_counter, 0x4003);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_EQ(cpu.subroutine_depth, 0);
}

// At 32767, the largest signed 16-bit value, a further call leaves the depth as it is instead of
// wrapping to a negative number. A return still counts down from there, and as the depth is above
// 0 it raises no error 5.
TEST_F(Interpreter, SubroutineDepthStopsAtItsTop) {
    load_stack(0xEFFF);
    cpu.subroutine_depth = 32767;
    execute({0xC9, 0x41, 0x00});
    EXPECT_EQ(cpu.subroutine_depth, 32767);
    key(0x4100, {0xCF});
    execute_instruction(machine, hooks);
    EXPECT_EQ(cpu.subroutine_depth, 32766);
    EXPECT_TRUE(hooks.message_boxes.empty());
}

TEST_F(Interpreter, ConditionalJumps) {
    struct Case { int32_t opcode; Flags flags; bool taken; };
    // Opcodes come in pairs that test one flag for set and for clear: $D1 jumps on zero 1, $D6 on
    // zero 0, then likewise negative, carry and overflow. Each opcode appears once taken and once
    // not.
    const Case cases[] = {
        {0xD1, {0, 1, 0, 0}, true},  {0xD1, {0, 0, 0, 0}, false},
        {0xD6, {0, 0, 0, 0}, true},  {0xD6, {0, 1, 0, 0}, false},
        {0xD9, {0, 0, 1, 0}, true},  {0xD9, {0, 0, 0, 0}, false},
        {0xDE, {0, 0, 0, 0}, true},  {0xDE, {0, 0, 1, 0}, false},
        {0xE1, {1, 0, 0, 0}, true},  {0xE1, {0, 0, 0, 0}, false},
        {0xE6, {0, 0, 0, 0}, true},  {0xE6, {1, 0, 0, 0}, false},
        {0xE9, {0, 0, 0, 1}, true},  {0xE9, {0, 0, 0, 0}, false},
        {0xEE, {0, 0, 0, 0}, true},  {0xEE, {0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opcode);
        cpu = CpuState{};
        cpu.carry_flag = c.flags.c;
        cpu.zero_flag = c.flags.z;
        cpu.negative_flag = c.flags.n;
        cpu.overflow_flag = c.flags.o;
        execute({c.opcode, 0x51, 0x23});
        // A jump not taken still has to step over its two operand bytes, or they would run as
        // instructions.
        EXPECT_EQ(cpu.program_counter, c.taken ? 0x5123 : 0x4003);
    }
}

TEST_F(Interpreter, NotTakenJumpReadsNoOperand) {
    // The operand bytes lie in the output ports, where reads are refused.
    key(0xF01F, {0xD1});
    cpu.program_counter = 0xF01F;
    cpu.memory_data_register = 0;
    execute_instruction(machine, hooks);
    // $F01F + 3: the operand at $F020 and $F021 is skipped by arithmetic alone. The bus address
    // still being that of the opcode shows that neither byte was fetched.
    EXPECT_EQ(cpu.program_counter, 0xF022);
    EXPECT_EQ(cpu.memory_address_register, 0xF01F);
}

TEST_F(Interpreter, LoadFromAnOutputPortKeepsTheLastBusByte) {
    // Fetching the operand puts $F0 and then $20 on the bus. The refused read of $F020 brings no
    // new byte, so the accumulator receives the $20 still standing there.
    execute({0x91, 0xF0, 0x20});
    EXPECT_EQ(cpu.accumulator, 0x20);
}

// Nothing was keyed at $5000, so the cell still holds its unset value. It reaches the accumulator
// uncut and counts as neither zero nor negative.
TEST_F(Interpreter, LoadOfAMarker) {
    execute({0x91, 0x50, 0x00});
    EXPECT_EQ(cpu.accumulator, ram_unset_value);
    EXPECT_EQ(cpu.zero_flag, 0);
    EXPECT_EQ(cpu.negative_flag, 0);
}

TEST_F(Interpreter, InterruptMaskInstructions) {
    // Set once for both instructions: CLRIM has to leave the request standing, or the drop by
    // SETIM could not be seen.
    cpu.interrupt_request = 1;
    execute({0x09});  // CLRIM keeps the request
    EXPECT_EQ(cpu.interrupt_mask, 0);
    EXPECT_EQ(cpu.interrupt_request, 1);
    execute({0x08});  // SETIM drops it
    EXPECT_EQ(cpu.interrupt_mask, 1);
    EXPECT_EQ(cpu.interrupt_request, 0);
    EXPECT_TRUE(called("set_status_text(message, )"));
}

TEST_F(Interpreter, ReturnFromInterrupt) {
    // The frame in the order RTI pops it: status $13 (carry, zero and mask: 1 + 2 + 16), then the
    // return address $40, $10. Three pops take the stack pointer from $EFFC to $EFFF.
    key(0xEFFD, {0x13, 0x40, 0x10});
    cpu.stack_pointer = 0xEFFC;  // not marked loaded: RTI does not test it
    cpu.interrupt_request = 1;
    execute({0xC7});
    EXPECT_EQ(cpu.program_counter, 0x4010);
    EXPECT_EQ(cpu.interrupt_mask, 1);
    EXPECT_EQ(cpu.carry_flag, 1);
    EXPECT_EQ(cpu.zero_flag, 1);
    EXPECT_EQ(cpu.interrupt_request, 0);
    EXPECT_EQ(cpu.stack_pointer, 0xEFFF);
    EXPECT_TRUE(hooks.message_boxes.empty());
}

TEST_F(Interpreter, RegisterChecksRaiseTheirErrors) {
    struct Case { const char* name; std::vector<int32_t> bytes; bool stack; bool index; int16_t error; };
    // The two booleans say whether the stack pointer and X are loaded, leaving one cause per row
    // where possible. JSR indexed with neither loaded must give 4, not 1, which fixes the order of
    // its checks. The last row runs the value of an unset cell as an opcode, which counts as
    // undefined.
    const std::vector<Case> cases = {
        {"ADD indexed", {0x12, 0x50, 0x00}, true, false, 1},
        {"LDA preindexed", {0x94, 0x50, 0x00}, true, false, 1},
        {"STA indirect postindexed", {0x9D, 0x50, 0x00}, true, false, 1},
        {"JMP indexed", {0xC2, 0x50, 0x00}, true, false, 1},
        {"BSTX", {0xA9, 0x50, 0x00}, true, false, 2},
        {"BSTSP", {0x59, 0x50, 0x00}, false, true, 3},
        {"PUSHA", {0xB2}, false, true, 4},
        {"POPSR", {0xB1}, false, true, 4},
        {"JSR tests the stack first", {0xCA, 0x50, 0x00}, false, false, 4},
        {"JSR indexed", {0xCA, 0x50, 0x00}, true, false, 1},
        {"RTS at depth 0", {0xCF}, true, true, 5},
        {"INCX", {0x82}, true, false, 6},
        {"DECX", {0x83}, true, false, 7},
        {"undefined", {0x02}, true, true, 8},
        {"undefined $FF", {0xFF}, true, true, 8},
        {"marker opcode", {ram_unset_value}, true, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the error number and the count of exactly one box below would otherwise pick up the
        // boxes of earlier rows.
        hooks.clear_log();
        cpu = CpuState{};
        // Any mode but RESET will do here; it makes the switch to RESET by the error report
        // visible.
        machine.machine_mode = MachineMode::run;
        if (c.stack) load_stack(0xEFFF);
        if (c.index) load_index(0);
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            machine.memory_cells[0x4000 + static_cast<int32_t>(i)].cell_value = c.bytes[i];
        cpu.program_counter = 0x4000;
        execute_instruction(machine, hooks);
        EXPECT_EQ(error_number(), c.error);
        EXPECT_EQ(machine.machine_mode, MachineMode::reset);
        // The register check comes before the operand fetch, so the program counter has passed the
        // opcode and nothing else.
        EXPECT_EQ(cpu.program_counter, 0x4001);  // no operand byte was read
        EXPECT_EQ(cpu.memory_address_register, 0x4000);
        ASSERT_EQ(hooks.message_boxes.size(), 1u);
        EXPECT_EQ(hooks.message_boxes[0].style, 16);
        EXPECT_EQ(hooks.message_boxes[0].title, "State machine error");
        // Memory is not reset between rows, so a byte pushed by any earlier row would show here
        // too.
        EXPECT_EQ(cell(0xEFFF), ram_unset_value);
        EXPECT_EQ(cpu.stack_pointer, c.stack ? 0xEFFF : 0);  // nothing pushed or popped
    }
}

TEST_F(Interpreter, ErrorBoxText) {
    // The box must name the address last on the bus, $4005, and not the program counter, which has
    // already moved past the opcode.
    key(0x4005, {0x82});
    cpu.program_counter = 0x4005;
    execute_instruction(machine, hooks);
    ASSERT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_EQ(hooks.message_boxes[0].text,
              "Eeeek! You have a problem at address $4005. You are trying to increment the index "
              "register, but you have not loaded it yet. I'm about to execute a hard reset for "
              "your own protection.");
}

// Needs no machine, as the text is built from the number and the address alone. Numbers start at
// 1, hence the shift by one into the table.
TEST(StateMachineError, TextOfEveryNumber) {
    const char* const reasons[] = {
        "You are trying to use an index mode instruction, but you have not loaded the index register",
        "You are trying to store the index register, but you have not loaded it yet",
        "You are trying to store the stack pointer, but you have not loaded it yet",
        "This instruction uses the stack, but you have not loaded the stack pointer yet",
        ("You are trying to execute more return from subroutine (RTS) than jump to subroutine (JSR) "
         "instructions"),
        "You are trying to increment the index register, but you have not loaded it yet",
        "You are trying to decrement the index register, but you have not loaded it yet",
        "You are trying to execute an undefined opcode",
        "You are trying to call an interrupt, but you have not loaded the interrupt vector yet",
        "You are trying to call an interrupt, but you have not loaded the stack pointer yet",
    };
    for (int16_t number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(state_machine_error_text(number, 0x4010),
                  std::string("Eeeek! You have a problem at address $4010. ") + reasons[number - 1] +
                      ". I'm about to execute a hard reset for your own protection.");
    }
    // The address as the hex helpers show it: short values padded, others unchanged.
    EXPECT_NE(state_machine_error_text(5, 0x0A).find(" $000A. "), std::string::npos);
    // Neither value fits four hex digits, and both appear without the $ that shorter ones get; the
    // space in the search text checks that. -1 shows as its 32-bit pattern.
    EXPECT_NE(state_machine_error_text(10, 0x10000).find(" 10000. "), std::string::npos);
    EXPECT_NE(state_machine_error_text(10, -1).find(" FFFFFFFF. "), std::string::npos);
}

// An opcode counts as defined if it runs without an error box, so each register an instruction may
// test has to be ready beforehand.
TEST_F(Interpreter, ExactlySeventyNineOpcodesAreDefined) {
    load_stack(0x8000);
    load_index(0);
    int defined = 0;
    for (int32_t opcode = 0; opcode < 256; ++opcode) {
        if (opcode == 0x01) {  // HALT would wait; it is defined
            ++defined;
            continue;
        }
        hooks.clear_log();
        // Both are restored on each pass because calls, returns and stack loads move them. A depth
        // above 0 keeps RTS from raising error 5, which would make it look undefined.
        cpu.subroutine_depth = 5;
        cpu.stack_pointer = 0x8000;
        // Three bytes are keyed for each opcode; shorter instructions ignore the rest.
        execute({opcode, 0x50, 0x00});
        if (hooks.message_boxes.empty()) ++defined;
    }
    EXPECT_EQ(defined, 79);
}

TEST_F(Interpreter, HaltWaitsForResetPowerOffOrInterrupt) {
    struct Case { const char* name; std::function<void(RecordingHooks&)> end; };
    const Case cases[] = {
        {"reset", [](RecordingHooks& h) { h.press_reset(); }},
        {"interrupt", [](RecordingHooks& h) { h.raise_interrupt(); }},
        {"power off", [](RecordingHooks& h) { h.power_off(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The endings leave their marks on the machine (power off, mode RESET, a pending request),
        // and any of them would end the next HALT too early.
        machine.power_on = 1;
        machine.machine_mode = MachineMode::run;
        cpu.interrupt_request = 0;
        // Wait numbers run on across the cases, so they are counted from the current total. The
        // first two waits switch to STEP and back to RUN, which must not end the HALT; the third
        // brings the event that does.
        hooks.at_wait(hooks.waits() + 1, [](RecordingHooks& h) { h.machine().machine_mode = MachineMode::step; });
        hooks.at_wait(hooks.waits() + 2, [](RecordingHooks& h) { h.machine().machine_mode = MachineMode::run; });
        hooks.at_wait(hooks.waits() + 3, c.end);
        const int waits_before = hooks.waits();
        cpu.instruction_register = 0x01;
        execute({0x01});
        EXPECT_EQ(hooks.waits() - waits_before, 3);
        EXPECT_EQ(cpu.instruction_register, 0);
        EXPECT_EQ(cpu.program_counter, 0x4001);
        // A fourth wait would find no action, and the fake would cut the power; that would end the
        // HALT as well, so the stall count tells the two apart.
        EXPECT_EQ(hooks.stalls(), 0);
    }
}

TEST_F(Interpreter, HaltWithARequestAlreadyPendingGoesOnWithoutWaiting) {
    // CLRIM keeps a request pending, and so does a service routine until its RTI: HALT must
    // not block for an event that may never come.
    machine.machine_mode = MachineMode::run;
    cpu.interrupt_mask = 0;
    // Already set before HALT starts, so no event is needed to release it.
    cpu.interrupt_request = 1;
    cpu.instruction_register = 0x01;
    const int pumps_before = hooks.pumps();
    execute({0x01});
    // Pumps count both kinds of event call, so one pump together with zero waits means that events
    // were let through once without blocking.
    EXPECT_EQ(hooks.pumps() - pumps_before, 1);  // the repeat's one pass of events
    EXPECT_EQ(hooks.waits(), 0);
    EXPECT_EQ(hooks.stalls(), 0);
    // A wait without a scripted action makes the fake switch the power off, so power still on
    // confirms that HALT ended because of the request.
    EXPECT_EQ(machine.power_on, 1);
    EXPECT_EQ(cpu.instruction_register, 0);
    EXPECT_EQ(cpu.program_counter, 0x4001);
}

}  // namespace
}  // namespace ondrakite
