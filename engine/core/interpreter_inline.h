/*
 * Fetches, decodes and executes one instruction through an access object that supplies the
 * registers, the bus and the narration. execute reads the opcode and decode picks a handler, which
 * resolves an address, moves data through memory_data_register and posts its steps. Checks of a
 * register's loaded flag come before the handler's bus accesses, and given_up is tested before
 * results are committed. An access that cannot reach outside abandons the instruction where
 * another would report an error or wait, and KeptOnGiveUp then restores registers changed early so
 * that it can run again.
 */
#pragma once
// The interpreter itself, inline and written over the processor's access type
// (processor_access.h), so that the run loop's RUN passes compile into one function with the
// instructions they execute, their decode and their bus accesses. Everyone else calls
// execute_instruction (interpreter.h).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/engine_hooks.h"
#include "engine/core/hook_gates.h"
#include "engine/core/interpreter.h"
#include "engine/core/machine.h"
#include "engine/core/memory_bus.h"
#include "engine/core/processor_access.h"
#include "engine/core/state_machine_error.h"
#include "engine/core/wrapping_math.h"

namespace ondrakite::interpreter_detail {

// How an instruction finds its operand. With operand word 0x2000 and index 4, preindexed reads its
// pointer at 0x2004, while indirect_postindexed reads it at 0x2000 and adds 4 to the pointer.
enum class Mode {
    immediate,  // Big Immediate for the 16-bit loads
    absolute,
    indexed,
    indirect,
    preindexed,
    indirect_postindexed,
};

inline bool uses_index(Mode mode) {
    return mode == Mode::indexed || mode == Mode::preindexed ||
           mode == Mode::indirect_postindexed;
}

inline bool is_indirect(Mode mode) {
    return mode == Mode::indirect || mode == Mode::preindexed ||
           mode == Mode::indirect_postindexed;
}

// The comment id of a decode post follows the addressing mode.
inline int16_t decode_comment(Mode mode, bool big_immediate = false) {
    // big_immediate separates the two-byte immediates of the 16-bit loads from one-byte ones; the
    // other modes ignore it.
    if (mode == Mode::immediate) return big_immediate ? 22 : 153;
    return is_indirect(mode) ? 194 : 152;
}

// Decode detail ids per mode, for the families that have them (0 = no such mode).
struct ModeIds {
    // The tables below fill these by position, so {26, 25, 177, 0, 0, 0} means 26 for immediate,
    // 25 for absolute and 177 for indexed.
    int16_t immediate, absolute, indexed, indirect, preindexed, indirect_postindexed;
    int16_t of(Mode mode) const {
        switch (mode) {
            case Mode::immediate: return immediate;
            case Mode::absolute: return absolute;
            case Mode::indexed: return indexed;
            case Mode::indirect: return indirect;
            case Mode::preindexed: return preindexed;
            case Mode::indirect_postindexed: return indirect_postindexed;
        }
        return 0;
    }
};

// Arithmetic, Logic, Shift and Register16 values are used as indexes into the id tables of their
// handlers, so a change of order here needs the same change there.
enum class Arithmetic { add, add_with_carry, subtract, subtract_with_carry };
enum class Logic { bitwise_and, bitwise_or, bitwise_xor };
enum class Shift { left, right, rotate_left, rotate_right };
enum class Register16 { stack_pointer, index_register, interrupt_vector };
enum class Flag { zero, carry, negative, overflow };

// A jump is taken when the flag's state equals jumps_when_set, which lets one handler serve both
// senses of a flag. The numbers are narration ids.
struct ConditionalJump {
    Flag flag;
    bool jumps_when_set;
    int16_t decode, test_detail, test_comment, taken, not_taken;
};

// Names the registers through its access each time, never through a stored pointer, so
// that a run block's registers can live in host registers.
template <class Access>
class Interpreter {
public:
    explicit Interpreter(Access& access) : a_(access) {}

    void execute() {
        a_.count_instruction();
        post(5, 93, 0, cpu().program_counter);
        // Taken before the fetch, which moves program_counter past the opcode.
        cpu().current_instruction_address = cpu().program_counter;
        read_memory(a_, BusMode::via_program_counter);
        post(0, 98, 162);
        post(0, 89, 0);
        post(0, 90, 0);
        // Copied out because later operand reads overwrite memory_data_register.
        cpu().instruction_register = cpu().memory_data_register;
        clock_delay(a_.clock_setting());
        // After an abandoned fetch the value is not an opcode to act on, so nothing is decoded.
        if (given_up()) return;
        decode(cpu().instruction_register);
    }

private:
    void post(int16_t title, int16_t detail, int16_t comment, int32_t address = 0) {
        a_.post(title, detail, comment, address);
    }
    // A given-up instruction (see run_block_access.h) stops at its next test, before it
    // changes the accumulator, the flags or memory; what else it changed before that test and
    // its second run cannot recompute, KeptOnGiveUp puts back.
    bool given_up() const { return a_.gave_up(); }

    // Held by an instruction that changes the stack pointer, the index register, the
    // interrupt vector or the subroutine depth before it may give up: if it does, they go
    // back to what they were, so that its second run starts from them. Nothing for an
    // access that never gives up.
    class KeptOnGiveUp {
    public:
        // Copies the registers when it is constructed, so a handler has to declare it before its
        // first change to them.
        explicit KeptOnGiveUp(Interpreter& in)
            : in_(in),
              stack_pointer_(in.cpu().stack_pointer),
              index_register_(in.cpu().index_register),
              interrupt_vector_(in.cpu().interrupt_vector),
              subroutine_depth_(in.cpu().subroutine_depth) {}
        KeptOnGiveUp(const KeptOnGiveUp&) = delete;
        KeptOnGiveUp& operator=(const KeptOnGiveUp&) = delete;
        // Runs on every way out of the handler, early returns included, and does nothing when the
        // instruction was completed.
        ~KeptOnGiveUp() {
            if (!in_.given_up()) return;
            CpuState& cpu = in_.cpu();
            cpu.stack_pointer = stack_pointer_;
            cpu.index_register = index_register_;
            cpu.interrupt_vector = interrupt_vector_;
            cpu.subroutine_depth = subroutine_depth_;
        }

    private:
        Interpreter& in_;
        const int32_t stack_pointer_, index_register_, interrupt_vector_;
        const int16_t subroutine_depth_;
    };
    // An instruction that always reaches outside (the status bar, a wait) gives up before it
    // changes anything when its access cannot reach out.
    bool gives_up_at_once() {
        // Decided at compile time: an access that reaches out goes on with the instruction, the
        // other kind abandons it here.
        if constexpr (Access::reaches_out) {
            return false;
        } else {
            a_.give_up();
            return true;
        }
    }

    // Returns to the handler in both cases, so the caller has to leave by itself after the call.
    void error(int16_t number) {
        // The branch not chosen is not instantiated, so an access that cannot reach out needs no
        // machine or hooks member for it.
        if constexpr (Access::reaches_out)
            report_state_machine_error(a_.machine, a_.hooks, number);
        else
            a_.give_up();
    }

    bool index_ready(Mode mode, int16_t number = error_index_not_loaded) {
        // Modes without an index pass without a look at the loaded flag, so they work before the
        // index register has been loaded.
        if (!uses_index(mode) || cpu().index_register_loaded == loaded) return true;
        error(number);
        return false;
    }
    bool stack_ready() {
        if (cpu().stack_pointer_loaded == loaded) return true;
        error(error_stack_not_loaded);
        return false;
    }

    // Handlers whose result can pass 8 bits cut the accumulator down before they call this, so the
    // flags describe the byte that is kept.
    void set_negative_and_zero() { a_.set_negative_and_zero_from(cpu().accumulator); }

    void index_posts(int16_t detail, int16_t comment) {
        post(10, 11, 0);
        post(0, detail, comment);
    }

    // Resolves the operand's effective address. With store_sum the index addition of the
    // Indexed and Indirect Postindexed modes is kept in its register (data accesses, JSR);
    // without it only the result carries it (JMP). Returns the effective address; the data
    // is then reached through data_mode().
    int32_t resolve(Mode mode, int16_t index_comment, bool store_sum) {
        switch (mode) {
            case Mode::immediate:
                // The operand itself lies at program_counter; the later data read fetches it and
                // moves past it.
                return cpu().program_counter;
            case Mode::absolute:
                read_word(a_, BusMode::via_program_counter);
                return cpu().address_register;
            case Mode::indexed: {
                read_word(a_, BusMode::via_program_counter);
                index_posts(178, index_comment);
                const int32_t sum = wrap_add(cpu().address_register, cpu().index_register);
                // The data access goes through address_register and not through the returned
                // value, so it would miss the index if the sum were not stored.
                if (store_sum) cpu().address_register = sum;
                return sum;
            }
            case Mode::indirect:
                read_word(a_, BusMode::via_program_counter);
                read_word(a_, BusMode::via_address_register);
                return cpu().indirect_register;
            case Mode::preindexed:
                read_word(a_, BusMode::via_program_counter);
                index_posts(178, index_comment);
                // Stored whatever store_sum says, because the pointer is read through this
                // register: address 0x2000 with index 4 reads the pointer at 0x2004.
                cpu().address_register = wrap_add(cpu().address_register, cpu().index_register);
                read_word(a_, BusMode::via_address_register);
                return cpu().indirect_register;
            case Mode::indirect_postindexed: {
                read_word(a_, BusMode::via_program_counter);
                read_word(a_, BusMode::via_address_register);
                index_posts(195, index_comment);
                // Here the index goes on the pointer just read: pointer 0x3000 with index 4 gives
                // 0x3004.
                const int32_t sum = wrap_add(cpu().indirect_register, cpu().index_register);
                if (store_sum) cpu().indirect_register = sum;
                return sum;
            }
        }
        return 0;
    }

    // Names the register in which resolve leaves the address. For the indexed modes that holds
    // when resolve was called with store_sum.
    static BusMode data_mode(Mode mode) {
        if (mode == Mode::immediate) return BusMode::via_program_counter;
        return is_indirect(mode) ? BusMode::via_indirect_register : BusMode::via_address_register;
    }

    // Decode post, operand resolution and the operand read of a data instruction.
    // False when the instruction was given up.
    bool fetch_operand(Mode mode, const ModeIds& decode, int16_t index_comment) {
        post(1, decode.of(mode), decode_comment(mode));
        // The returned address is not needed, since read_operand reaches the data through the
        // register that resolve has set. The operand ends up in memory_data_register.
        resolve(mode, index_comment, true);
        read_operand(a_, data_mode(mode));
        return !given_up();
    }

    void arithmetic(Arithmetic kind, Mode mode) {
        // One row for each Arithmetic value, in the order of the enum. A 0 marks a mode that
        // decode does not pair with these instructions.
        static constexpr ModeIds decode[] = {
            {26, 25, 177, 0, 0, 0}, {28, 27, 127, 0, 0, 0},
            {57, 56, 128, 0, 0, 0}, {59, 58, 129, 0, 0, 0}};
        static constexpr int16_t operate[] = {75, 74, 107, 106};
        const auto k = static_cast<std::size_t>(kind);
        // Checked before the decode post and the operand read, so a failed check leaves
        // program_counter just after the opcode.
        if (!index_ready(mode)) return;
        if (!fetch_operand(mode, decode[k], 179)) return;
        post(2, operate[k], 171);

        const int32_t a = cpu().accumulator;
        int32_t b = cpu().memory_data_register;
        int32_t sum = 0;
        switch (kind) {
            case Arithmetic::add:
                sum = wrap_add(a, b);
                break;
            case Arithmetic::add_with_carry:
                sum = wrap_add(wrap_add(a, b), cpu().carry_flag);
                break;
            case Arithmetic::subtract:
            case Arithmetic::subtract_with_carry:
                // Subtracts by adding the complement plus 1. For 5 - 3, b is 0xFC and the sum
                // 0x102: result 2, carry 1, no borrow. For 3 - 5, b is 0xFA and the sum 0xFE:
                // carry 0, a borrow.
                b = ~cpu().memory_data_register & 0xFF;
                cpu().memory_data_register = b;
                // With carry, a clear flag takes one more away: 5 - 3 gives 5 + 0xFC + 0 = 0x101,
                // so 1.
                sum = wrap_add(wrap_add(a, b),
                               kind == Arithmetic::subtract ? 1 : cpu().carry_flag);
                break;
        }
        // Overflow means that both addends have the same sign and the sum has the other: 0x50 +
        // 0x50 = 0xA0 sets it. For a subtraction b is already the complement, so the same test
        // serves.
        cpu().overflow_flag = ((a & 0x80) == (b & 0x80) && (a & 0x80) != (sum & 0x80)) ? 1 : 0;
        // Read from bit 8 before the sum is cut to a byte. Two bytes and a carry reach 0x1FF at
        // most, so that one bit is enough: 0xFF + 0x01 = 0x100 gives carry 1 and result 0.
        cpu().carry_flag = (sum & 0x100) != 0 ? 1 : 0;
        cpu().accumulator = sum & 0xFF;
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 176);
    }

    // Combines the operand with the accumulator bit by bit and writes neither the carry nor the
    // overflow flag.
    void logic(Logic kind, Mode mode) {
        static constexpr ModeIds decode[] = {
            {30, 29, 181, 0, 0, 0}, {46, 45, 182, 0, 0, 0}, {61, 60, 183, 0, 0, 0}};
        static constexpr int16_t operate[] = {76, 91, 119};
        const auto k = static_cast<std::size_t>(kind);
        if (!index_ready(mode)) return;
        if (!fetch_operand(mode, decode[k], 179)) return;
        post(2, operate[k], 171);
        const int32_t b = cpu().memory_data_register;
        switch (kind) {
            case Logic::bitwise_and: cpu().accumulator &= b; break;
            case Logic::bitwise_or: cpu().accumulator |= b; break;
            case Logic::bitwise_xor: cpu().accumulator ^= b; break;
        }
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 180);
    }

    void compare(Mode mode) {
        static constexpr ModeIds decode{32, 31, 184, 0, 0, 0};
        if (!index_ready(mode)) return;
        if (!fetch_operand(mode, decode, 179)) return;
        const int32_t b = cpu().memory_data_register;
        // The exclusive or is 0 exactly when the two are equal, so the zero flag comes out right
        // without changing the accumulator.
        a_.set_zero_from(cpu().accumulator ^ b);
        // Carry means strictly greater: 5 against 3 sets it, 3 against 5 and 5 against 5 clear it.
        // This differs from subtract, where equal operands leave carry 1.
        cpu().carry_flag = cpu().accumulator > b ? 1 : 0;
        post(2, 81, 143);
        post(0, 73, 0);
        post(0, 0, 249);
        post(0, 120, 248);
    }

    // Shared by the plain shift and the left rotation. 0x81 doubles to 0x102, which leaves 0x02
    // with carry 1; 0x40 gives 0x80 with carry 0.
    void shift_left() {
        cpu().accumulator = wrap_mul(cpu().accumulator, 2);
        if ((cpu().accumulator & 0x100) != 0) {
            cpu().carry_flag = 1;
            cpu().accumulator &= 0xFF;
        } else {
            cpu().carry_flag = 0;
        }
    }

    void shift(Shift kind) {
        static constexpr int16_t decode[] = {53, 54, 49, 50};
        static constexpr int16_t operate[] = {102, 103, 100, 101};
        const auto k = static_cast<std::size_t>(kind);
        post(1, decode[k], 171);
        switch (kind) {
            case Shift::left:
                shift_left();
                break;
            case Shift::right:
                // Bit 0 has to be saved before the division drops it: 0x03 becomes 0x01 with carry
                // 1.
                cpu().carry_flag = static_cast<int16_t>(cpu().accumulator & 1);
                cpu().accumulator /= 2;
                break;
            case Shift::rotate_left: {
                // Saved first because shift_left replaces the carry. With carry 1, 0x80 shifts to
                // 0x00 with a new carry of 1, and the old carry then makes it 0x01.
                const int16_t carry_in = cpu().carry_flag;
                shift_left();
                if (carry_in == 1) cpu().accumulator |= 1;
                break;
            }
            case Shift::rotate_right: {
                const auto carry_out = static_cast<int16_t>(cpu().accumulator & 1);
                cpu().accumulator /= 2;
                // The old carry enters at bit 7, so the flag is replaced only after this test.
                // With carry 1, 0x01 becomes 0x80 and the carry stays 1.
                if (cpu().carry_flag == 1)
                    cpu().accumulator |= 0x80;
                else
                    cpu().accumulator &= 0x7F;
                cpu().carry_flag = carry_out;
                break;
            }
        }
        set_negative_and_zero();
        post(2, operate[k], 0);
        post(0, 72, 0);
        post(0, 0, 168);
        post(0, 120, 185);
    }

    void increment_accumulator() {
        post(1, 237, 0);
        post(2, 241, 171);
        // 255 goes on to 0. The carry flag is not written, so a multi-byte addition can use this
        // to count between its steps.
        cpu().accumulator = wrap_add(cpu().accumulator, 1) & 0xFF;
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 180);
    }

    void decrement_accumulator() {
        post(1, 238, 0);
        post(2, 242, 171);
        // Zero is handled by itself so that the result stays a byte; subtracting from it would
        // give -1.
        cpu().accumulator = cpu().accumulator == 0 ? 255 : wrap_sub(cpu().accumulator, 1);
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 180);
    }

    void step_index(bool up) {
        if (cpu().index_register_loaded != loaded) {
            error(up ? error_increment_index_not_loaded : error_decrement_index_not_loaded);
            return;
        }
        post(1, up ? 212 : 213, 0);
        post(2, up ? 239 : 240, 243);
        // The register wraps within 16 bits: 0xFFFF goes up to 0 and 0 goes down to 0xFFFF. No bus
        // access follows the change, so there is nothing to restore for a second run.
        if (up)
            cpu().index_register = wrap_add(cpu().index_register, 1) & 0xFFFF;
        else
            cpu().index_register = cpu().index_register == 0 ? 0xFFFF : wrap_sub(cpu().index_register, 1);
        a_.set_zero_from(cpu().index_register);
        post(0, 120, 211);
    }

    void load_accumulator(Mode mode) {
        static constexpr ModeIds decode{42, 41, 186, 187, 188, 189};
        if (!index_ready(mode)) return;
        // An abandoned read ends here, with the accumulator and the flags still as they were.
        if (!fetch_operand(mode, decode, 0)) return;
        post(2, 88, 0);
        cpu().accumulator = cpu().memory_data_register;
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 180);
    }

    void store_accumulator(Mode mode) {
        // Immediate has id 0, as there is no operand byte to store into.
        static constexpr ModeIds decode{0, 55, 62, 63, 64, 65};
        if (!index_ready(mode)) return;
        post(1, decode.of(mode), decode_comment(mode));
        resolve(mode, 179, true);
        // Tested before the write, because an address that was not fully resolved must not be
        // written to.
        if (given_up()) return;
        if (is_indirect(mode))
            post(7, 134, 0, cpu().indirect_register);
        else
            post(7, 109, 0, cpu().address_register);
        // The last change the instruction makes. Narration alone follows, so no further test is
        // needed.
        write_memory(a_, data_mode(mode), cpu().accumulator);
        post(0, 115, 162);
        post(0, 120, 154);
    }

    // Named by switches, not references, like the bus's word registers.
    int32_t register16(Register16 which) const {
        switch (which) {
            case Register16::stack_pointer: return cpu().stack_pointer;
            case Register16::index_register: return cpu().index_register;
            case Register16::interrupt_vector: break;
        }
        return cpu().interrupt_vector;
    }
    void set_register16(Register16 which, int32_t value) {
        switch (which) {
            case Register16::stack_pointer: cpu().stack_pointer = value; return;
            case Register16::index_register: cpu().index_register = value; return;
            case Register16::interrupt_vector: cpu().interrupt_vector = value; return;
        }
    }
    int16_t loaded_flag(Register16 which) const {
        switch (which) {
            case Register16::stack_pointer: return cpu().stack_pointer_loaded;
            case Register16::index_register: return cpu().index_register_loaded;
            case Register16::interrupt_vector: break;
        }
        return cpu().interrupt_vector_loaded;
    }
    // Marks the register as usable. Handlers that depend on a loaded stack pointer or index
    // register report an error until this has run, and a CPU reset clears the flags again.
    void set_loaded(Register16 which) {
        switch (which) {
            case Register16::stack_pointer: cpu().stack_pointer_loaded = loaded; return;
            case Register16::index_register: cpu().index_register_loaded = loaded; return;
            case Register16::interrupt_vector: cpu().interrupt_vector_loaded = loaded; return;
        }
    }

    void load_register16(Register16 which, Mode mode) {
        // Needed because the high byte goes into the register before the second read, which may
        // still give up.
        const KeptOnGiveUp kept(*this);
        struct Ids { int16_t big_immediate, absolute, high, low; };
        static constexpr Ids ids[] = {{197, 198, 205, 206}, {199, 200, 207, 208}, {201, 202, 209, 210}};
        const Ids& id = ids[static_cast<std::size_t>(which)];
        post(1, mode == Mode::immediate ? id.big_immediate : id.absolute,
             decode_comment(mode, true));
        // Both bytes come through the same register, which the bus advances between the reads:
        // program_counter for an immediate, address_register once the absolute address has been
        // read.
        BusMode source = BusMode::via_program_counter;
        if (mode == Mode::absolute) {
            read_word(a_, BusMode::via_program_counter);
            source = BusMode::via_address_register;
        }
        read_operand(a_, source);
        if (given_up()) return;
        // The high byte comes first in memory: 0x12 gives 0x1200, and combining 0x34 below
        // completes 0x1234.
        set_register16(which, wrap_mul(cpu().memory_data_register, 256));
        post(0, id.high, 150);
        read_operand(a_, source);
        if (given_up()) return;
        set_register16(which, register16(which) | cpu().memory_data_register);
        post(0, id.low, 148);
        // Set only when both bytes have arrived, so half a value does not count as loaded.
        set_loaded(which);
        post(0, 120, 154);
    }

    void store_register16(Register16 which) {
        // Used for the stack pointer and the index register alone, so whatever is not the first is
        // narrated and reported as the second.
        const bool is_sp = which == Register16::stack_pointer;
        if (loaded_flag(which) != loaded) {
            error(is_sp ? error_store_stack_pointer_not_loaded : error_store_index_not_loaded);
            return;
        }
        const int32_t value = register16(which);
        post(1, is_sp ? 203 : 204, 152);
        read_word(a_, BusMode::via_program_counter);
        // The second byte's address is tested before the first byte is written. Giving up between
        // the two writes would leave half the value in memory.
        if (given_up() || !a_.can_write_later(wrap_add(cpu().address_register, 1))) return;
        post(7, 109, 0, cpu().address_register);
        // Stored high byte first, as load_register16 reads it: 0x1234 puts 0x12 at the address and
        // 0x34 in the next cell.
        write_memory(a_, BusMode::via_address_register, value / 256);
        post(0, is_sp ? 250 : 252, 0);
        post(7, 109, 0, cpu().address_register);
        write_memory(a_, BusMode::via_address_register, value & 0xFF);
        post(0, is_sp ? 251 : 253, 0);
        post(0, 120, 154);
    }

    void push(bool status) {
        // The write through the stack pointer also moves it, so an abandoned push has to put it
        // back.
        const KeptOnGiveUp kept(*this);
        if (!stack_ready()) return;
        post(1, status ? 24 : 48, 170);
        post(7, 105, 163, cpu().stack_pointer);
        if (status) {
            // The status byte passes through memory_data_register, so that register holds it after
            // the push; the accumulator goes to the bus directly.
            cpu().memory_data_register = a_.status_byte();
            write_memory(a_, BusMode::via_stack_pointer, cpu().memory_data_register);
        } else {
            write_memory(a_, BusMode::via_stack_pointer, cpu().accumulator);
        }
        post(0, 116, 162);
        post(0, 120, 154);
    }

    void pop_accumulator() {
        // Reading through the stack pointer moves it even if the instruction is then abandoned.
        const KeptOnGiveUp kept(*this);
        if (!stack_ready()) return;
        post(1, 47, 0);
        read_operand(a_, BusMode::via_stack_pointer);
        if (given_up()) return;
        post(2, 88, 171);
        cpu().accumulator = cpu().memory_data_register;
        set_negative_and_zero();
        post(0, 72, 0);
        post(0, 120, 180);
    }

    void pop_status() {
        const KeptOnGiveUp kept(*this);
        if (!stack_ready()) return;
        post(1, 23, 0);
        read_operand(a_, BusMode::via_stack_pointer);
        if (given_up()) return;
        post(2, 247, 0);
        // Replaces the flags from the byte read, so it waits until the read is known to have
        // succeeded.
        a_.apply_status_byte(cpu().memory_data_register);
        post(0, 120, 214);
    }

    void jump_posts(Mode mode) {
        // Callers set program_counter first, so the address posted is the jump's target.
        post(2, is_indirect(mode) ? 134 : 109, 173, cpu().program_counter);
        post(0, is_indirect(mode) ? 196 : 110, 151);
        post(0, 120, 154);
    }

    void jump(Mode mode) {
        static constexpr ModeIds decode{0, 36, 130, 131, 132, 133};
        if (!index_ready(mode)) return;
        post(1, decode.of(mode), decode_comment(mode));
        // The target is used straight from the result, so the index sum need not go into a
        // register.
        const int32_t target = resolve(mode, 179, false);
        if (given_up()) return;
        cpu().program_counter = target;
        jump_posts(mode);
    }

    int16_t flag(Flag which) const {
        switch (which) {
            // Zero and negative are asked of the access, which also derives them from a value;
            // carry and overflow are plain fields of the CPU state.
            case Flag::zero: return a_.zero_flag();
            case Flag::carry: return cpu().carry_flag;
            case Flag::negative: return a_.negative_flag();
            case Flag::overflow: break;
        }
        return cpu().overflow_flag;
    }

    void conditional_jump(const ConditionalJump& jump) {
        post(1, jump.decode, 152);
        post(9, jump.test_detail, jump.test_comment);
        // Compares two truth values: jz jumps for 1 because true equals true, jnz jumps for 0
        // because false equals false.
        if ((flag(jump.flag) != 0) == jump.jumps_when_set) {
            post(0, jump.taken, 0);
            read_word(a_, BusMode::via_program_counter);
            if (given_up()) return;
            cpu().program_counter = cpu().address_register;
            jump_posts(Mode::absolute);
        } else {
            // The target word is skipped without being read. For a jump at 0x0100 the counter
            // stands at 0x0101 here and goes on to 0x0103.
            cpu().program_counter = wrap_add(cpu().program_counter, 2);
            post(0, jump.not_taken, 0);
            post(0, 85, 169);
            post(0, 120, 154);
        }
    }

    void jump_to_subroutine(Mode mode) {
        // Covers the call depth, which is raised before the target is resolved, and the stack
        // pointer, which the pushes move.
        const KeptOnGiveUp kept(*this);
        static constexpr ModeIds decode{0, 39, 190, 191, 192, 193};
        if (!stack_ready()) return;
        if (!index_ready(mode)) return;
        // A runaway recursion stops counting at the top rather than wrapping negative.
        if (cpu().subroutine_depth < std::numeric_limits<int16_t>::max()) ++cpu().subroutine_depth;
        post(1, decode.of(mode), decode_comment(mode));
        const int32_t target = resolve(mode, 179, true);
        if (given_up()) return;
        // Taken after resolve has read the operand word, so it points to the next instruction: a
        // call at 0x0100 returns to 0x0103.
        const int32_t return_address = cpu().program_counter;
        // The return address takes two cells, and the second, one below the stack pointer, is
        // tested before the first is written, so a call cannot be abandoned half pushed.
        if (!a_.can_write_later(wrap_sub(cpu().stack_pointer, 1))) return;
        post(8, 105, 163, cpu().stack_pointer);
        // The low byte goes first and the high byte one cell lower: for 0x0103 that is 0x03, then
        // 0x01. Read upwards from the final stack pointer, the word is high byte first.
        write_memory(a_, BusMode::via_stack_pointer, return_address & 0xFF);
        post(0, 117, 162);
        post(0, 105, 163, cpu().stack_pointer);
        write_memory(a_, BusMode::via_stack_pointer, return_address / 256);
        cpu().program_counter = target;
        post(0, 118, 162);
        jump_posts(mode);
    }

    void return_from_subroutine() {
        const KeptOnGiveUp kept(*this);
        // Lowered before it is tested, so a return at depth 0 gives -1 and is reported. If the
        // instruction gives up, kept restores the count.
        cpu().subroutine_depth = static_cast<int16_t>(cpu().subroutine_depth - 1);
        if (cpu().subroutine_depth < 0) {
            error(error_return_without_call);
            return;
        }
        post(1, 52, 167);
        // Nothing here assigns program_counter; the word read through the stack pointer restores
        // it.
        read_word(a_, BusMode::via_stack_pointer);
        post(0, 120, 154);
    }

    void return_from_interrupt() {
        // The status bar is cleared in every run of this instruction, so an access that cannot do
        // that leaves before the stack is touched.
        if (gives_up_at_once()) return;
        post(1, 51, 0);
        // The status byte comes off the stack before the return address, so it has to be the last
        // thing pushed when an interrupt is taken.
        read_operand(a_, BusMode::via_stack_pointer);
        post(0, 247, 0);
        a_.apply_status_byte(cpu().memory_data_register);
        read_word(a_, BusMode::via_stack_pointer);
        // While the request stayed at 1, a later HALT would end its wait after the first pass of
        // events.
        cpu().interrupt_request = 0;
        clear_status_message();
    }

    void clear_status_message() {
        if constexpr (Access::reaches_out)
            a_.hooks.set_status_text(message_panel, " ");
        else
            a_.give_up();
    }

    void set_interrupt_mask() {
        if (gives_up_at_once()) return;
        post(1, 236, 0);
        post(2, 245, 0);
        cpu().interrupt_mask = 1;
        cpu().interrupt_request = 0;  // a request raised while masked is dropped
        clear_status_message();
    }

    void clear_interrupt_mask() {
        post(1, 235, 0);
        post(2, 244, 0);
        // A request is left as it is here, and no status text changes, so this needs no way of
        // giving up.
        cpu().interrupt_mask = 0;
    }

    bool halt_ends() const {
        const Machine& m = a_.machine;
        return m.machine_mode == MachineMode::reset || m.machine_mode == MachineMode::power_off ||
               cpu().interrupt_request == 1 || m.power_on == 0;
    }

    // Repeats "instruction register 0, events run" until a reset, the power going off or an
    // interrupt request; Run and Step presses meanwhile do not end it. The first pass of
    // events runs at once, so a request already pending (masked, or inside the service
    // routine) ends the wait after it; the passes after it block until an event arrives.
    void halt() {
        post(1, 33, 174);
        if constexpr (Access::reaches_out) {
            EngineHooks& hooks = a_.hooks;
            cpu().instruction_register = 0;
            // The wait is inside the instruction, before its pass updates the views: the
            // register display must show the halted machine, not the instruction before.
            update_register_display_if_open(a_.machine, hooks);
            // With skipped pumps left over, the next call would just count down; a budget of 0
            // makes it process events.
            hooks.skip_event_pumps(0);
            hooks.let_events_run();
            // Tested before the first wait, so an end condition that already holds does not block
            // until another event comes.
            while (!halt_ends()) {
                // Set again on each round, because events handled in between can have changed it.
                cpu().instruction_register = 0;
                hooks.wait_for_events();
            }
        } else {
            a_.give_up();
        }
    }

    void undefined() {
        post(1, 34, 160);
        // program_counter already stands after the opcode when the error is reported; operand
        // bytes, if there are some, have not been read.
        error(error_undefined_opcode);
    }

    void decode(int32_t opcode);

    CpuState& cpu() { return a_.cpu(); }
    const CpuState& cpu() const { return a_.cpu(); }

    // Held by reference, so the access has to outlive the interpreter.
    Access& a_;
};

// The jumps come in pairs that test the same flag in opposite senses, so the two of a pair share
// their test_detail id, 112 for the zero flag.
inline constexpr ConditionalJump jz{Flag::zero, true, 40, 112, 145, 122, 121};
inline constexpr ConditionalJump jnz{Flag::zero, false, 38, 112, 146, 123, 124};
inline constexpr ConditionalJump jc{Flag::carry, true, 35, 111, 0, 78, 77};
inline constexpr ConditionalJump jnc{Flag::carry, false, 37, 111, 0, 79, 80};
inline constexpr ConditionalJump jn{Flag::negative, true, 215, 227, 0, 218, 217};
inline constexpr ConditionalJump jnn{Flag::negative, false, 216, 227, 0, 219, 220};
inline constexpr ConditionalJump jo{Flag::overflow, true, 221, 228, 0, 224, 223};
inline constexpr ConditionalJump jno{Flag::overflow, false, 222, 228, 0, 225, 226};

// One multi-way choice on the opcode, each with its addressing mode as a constant, so that
// every opcode compiles to a path of its own.
template <class Access>
void Interpreter<Access>::decode(int32_t opcode) {
    // The whole value is compared, so one above 0xFF is undefined like an unassigned byte.
    switch (opcode) {
        case 0x00: post(1, 43, 159); return;
        case 0x01: halt(); return;
        case 0x08: set_interrupt_mask(); return;
        case 0x09: clear_interrupt_mask(); return;
        // In the arithmetic and logic groups the low bits give the mode: 0 for immediate, 1 for
        // absolute and 2 for indexed. The carry forms lie 8 higher.
        case 0x10: arithmetic(Arithmetic::add, Mode::immediate); return;
        case 0x11: arithmetic(Arithmetic::add, Mode::absolute); return;
        case 0x12: arithmetic(Arithmetic::add, Mode::indexed); return;
        case 0x18: arithmetic(Arithmetic::add_with_carry, Mode::immediate); return;
        case 0x19: arithmetic(Arithmetic::add_with_carry, Mode::absolute); return;
        case 0x1A: arithmetic(Arithmetic::add_with_carry, Mode::indexed); return;
        case 0x20: arithmetic(Arithmetic::subtract, Mode::immediate); return;
        case 0x21: arithmetic(Arithmetic::subtract, Mode::absolute); return;
        case 0x22: arithmetic(Arithmetic::subtract, Mode::indexed); return;
        case 0x28: arithmetic(Arithmetic::subtract_with_carry, Mode::immediate); return;
        case 0x29: arithmetic(Arithmetic::subtract_with_carry, Mode::absolute); return;
        case 0x2A: arithmetic(Arithmetic::subtract_with_carry, Mode::indexed); return;
        case 0x30: logic(Logic::bitwise_and, Mode::immediate); return;
        case 0x31: logic(Logic::bitwise_and, Mode::absolute); return;
        case 0x32: logic(Logic::bitwise_and, Mode::indexed); return;
        case 0x38: logic(Logic::bitwise_or, Mode::immediate); return;
        case 0x39: logic(Logic::bitwise_or, Mode::absolute); return;
        case 0x3A: logic(Logic::bitwise_or, Mode::indexed); return;
        case 0x40: logic(Logic::bitwise_xor, Mode::immediate); return;
        case 0x41: logic(Logic::bitwise_xor, Mode::absolute); return;
        case 0x42: logic(Logic::bitwise_xor, Mode::indexed); return;
        case 0x50: load_register16(Register16::stack_pointer, Mode::immediate); return;
        case 0x51: load_register16(Register16::stack_pointer, Mode::absolute); return;
        // Stores lie 8 above the load of the same mode: 0x51 and 0x59 here, 0x91 and 0x99 for the
        // accumulator, 0xA1 and 0xA9 for the index register.
        case 0x59: store_register16(Register16::stack_pointer); return;
        case 0x60: compare(Mode::immediate); return;
        case 0x61: compare(Mode::absolute); return;
        case 0x62: compare(Mode::indexed); return;
        case 0x70: shift(Shift::left); return;
        case 0x71: shift(Shift::right); return;
        case 0x78: shift(Shift::rotate_left); return;
        case 0x79: shift(Shift::rotate_right); return;
        case 0x80: increment_accumulator(); return;
        case 0x81: decrement_accumulator(); return;
        case 0x82: step_index(true); return;
        case 0x83: step_index(false); return;
        case 0x90: load_accumulator(Mode::immediate); return;
        case 0x91: load_accumulator(Mode::absolute); return;
        case 0x92: load_accumulator(Mode::indexed); return;
        case 0x93: load_accumulator(Mode::indirect); return;
        case 0x94: load_accumulator(Mode::preindexed); return;
        case 0x95: load_accumulator(Mode::indirect_postindexed); return;
        case 0x99: store_accumulator(Mode::absolute); return;
        case 0x9A: store_accumulator(Mode::indexed); return;
        case 0x9B: store_accumulator(Mode::indirect); return;
        case 0x9C: store_accumulator(Mode::preindexed); return;
        case 0x9D: store_accumulator(Mode::indirect_postindexed); return;
        case 0xA0: load_register16(Register16::index_register, Mode::immediate); return;
        case 0xA1: load_register16(Register16::index_register, Mode::absolute); return;
        case 0xA9: store_register16(Register16::index_register); return;
        case 0xB0: pop_accumulator(); return;
        case 0xB1: pop_status(); return;
        case 0xB2: push(false); return;
        case 0xB3: push(true); return;
        case 0xC1: jump(Mode::absolute); return;
        case 0xC2: jump(Mode::indexed); return;
        case 0xC3: jump(Mode::indirect); return;
        case 0xC4: jump(Mode::preindexed); return;
        case 0xC5: jump(Mode::indirect_postindexed); return;
        case 0xC7: return_from_interrupt(); return;
        // Calls lie 8 above the jump of the same mode, 0xC1 and 0xC9 for absolute. The two
        // returns, 0xC7 and 0xCF, are the same distance apart.
        case 0xC9: jump_to_subroutine(Mode::absolute); return;
        case 0xCA: jump_to_subroutine(Mode::indexed); return;
        case 0xCB: jump_to_subroutine(Mode::indirect); return;
        case 0xCC: jump_to_subroutine(Mode::preindexed); return;
        case 0xCD: jump_to_subroutine(Mode::indirect_postindexed); return;
        case 0xCF: return_from_subroutine(); return;
        // In each pair the jump on a clear flag lies 5 above the jump on a set one: 0xD1 and 0xD6,
        // 0xD9 and 0xDE.
        case 0xD1: conditional_jump(jz); return;
        case 0xD6: conditional_jump(jnz); return;
        case 0xD9: conditional_jump(jn); return;
        case 0xDE: conditional_jump(jnn); return;
        case 0xE1: conditional_jump(jc); return;
        case 0xE6: conditional_jump(jnc); return;
        case 0xE9: conditional_jump(jo); return;
        case 0xEE: conditional_jump(jno); return;
        // The interrupt vector can be loaded but has no store instruction, which is why
        // store_register16 handles two registers.
        case 0xF0: load_register16(Register16::interrupt_vector, Mode::immediate); return;
        case 0xF1: load_register16(Register16::interrupt_vector, Mode::absolute); return;
        default: undefined(); return;
    }
}

}  // namespace ondrakite::interpreter_detail
