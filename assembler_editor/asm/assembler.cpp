/*
 * Translates source text into bytes in a 64K memory image, with a listing entry for each line. The
 * first pass turns lines into plans, which fix every address and name before any instruction or
 * data operand is evaluated; the second pass evaluates the planned expressions and stores the
 * bytes. Operands may therefore use names defined further down, while .ORG, .EQU and .BYTE need
 * their values at once and see only earlier names. Both passes share the Assembly being filled,
 * and an error in either one ends that pass.
 */
#include "assembler_editor/asm/assembler.h"

#include "assembler_editor/asm/operand.h"
#include "assembler_editor/asm/statement.h"
#include "common/assembler_errors.h"
#include "common/opcode_table.h"

#include <map>

namespace ondrakite::assembler {

// Text that ends with a break yields no extra empty line, and empty text yields no lines. For
// "A\r\nB" the first line has offset 0 and end 1, and the second starts at 3.
std::vector<SourceLine> split_source_lines(std::string_view text) {
    std::vector<SourceLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) stop = text.size();
        lines.push_back({std::string(text.substr(start, stop - start)), start, stop});
        // CR LF counts as one break; without this step the LF would add an empty line and shift
        // every later line number.
        if (stop < text.size() && text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ++stop;
        start = stop + 1;
    }
    return lines;
}

namespace {

constexpr int32_t highest_address = 0xFFFF;
constexpr int64_t largest_reserve = 0x10000;

// A field of so many bits takes -2^(bits-1) to 2^bits - 1 (signed or unsigned).
int32_t fit_field(const Expression::Value& value, int bits, int64_t& stored) {
    // With 8 bits the range is -128 to 255: -1 is stored as FF, 255 also as FF, and 256 is
    // refused. Fields of 16 and 32 bits share the 16-bit error code. On an error stored is left
    // alone.
    if (value.error != 0) return value.error;
    const int32_t too_big = bits == 8 ? asm_too_big_for_8_bits : asm_too_big_for_16_bits;
    const int64_t lowest = -(int64_t{1} << (bits - 1));
    const int64_t highest = (int64_t{1} << bits) - 1;
    if (value.overflow || value.number < lowest || value.number > highest) return too_big;
    // The mask turns a negative number into its two's complement form within the field.
    stored = value.number & highest;
    return asm_ok;
}

enum class Planned { nothing, instruction, reserve, two_bytes, four_bytes, end };

struct Plan {
    Planned kind = Planned::nothing;
    OpcodeEntry entry{};
    Expression expression;
    int32_t count = 0;
};

class Assembler {
public:
    // The plans are sized here, so the lines must be split before the Assembler is built.
    explicit Assembler(Assembly& out) : a_(out), plans_(out.lines.size()) {}

    void run() {
        for (std::size_t i = 0; i < a_.lines.size() && a_.error == 0; ++i) {
            if (const int32_t code = plan_line(i); code != asm_ok) fail(i, code);
        }
        if (a_.error == 0 && !end_seen_) fail(a_.lines.size(), asm_end_missing);
        // After an error only the lines before it are emitted. If one of those fails too, its
        // earlier line replaces the error already recorded. A missing .END is placed after the
        // last line, so then all lines are emitted.
        const std::size_t limit = a_.error != 0 ? static_cast<std::size_t>(a_.error_line - 1) : a_.lines.size();
        for (std::size_t i = 0; i < limit; ++i) {
            if (const int32_t code = emit_line(i); code != asm_ok) return fail(i, code);
        }
    }

private:
    void fail(std::size_t index, int32_t code) {
        a_.error = code;
        a_.error_line = static_cast<int32_t>(index + 1);
        // The first pass may already have given addresses to this line and later ones, and a
        // failed operand leaves its opcode behind, so these entries are reset.
        for (std::size_t i = index; i < a_.listed.size(); ++i) a_.listed[i] = ListedLine{};
    }

    // ---- the first pass

    int32_t plan_line(std::size_t i) {
        const Statement s = split_statement(a_.lines[i].text);
        // This test comes before the one for s.error, so that a malformed line after .END is
        // reported as text after the end, not by its own error.
        if (end_seen_) return s.error != 0 || !s.empty() ? asm_statement_after_end : asm_ok;
        if (s.error != 0) return s.error;
        if (s.empty()) return asm_ok;
        if (!s.label.empty()) {
            if (const int32_t code = check_name(s.label); code != asm_ok) return code;
        }
        const std::string& word = s.word;
        if (word.empty()) return define_label_here(i, s.label);
        if (is_word(word, ".ORG")) return plan_org(i, s);
        if (is_word(word, ".EQU")) return plan_equ(i, s);
        if (is_word(word, ".END")) return plan_end(i, s);
        const bool instruction = is_mnemonic(word);
        const bool reserve = is_word(word, ".BYTE");
        const bool data = is_word(word, ".2BYTE") || is_word(word, ".4BYTE");
        if (!instruction && !reserve && !data) return asm_bad_statement;

        // The directives handled above skip this check, so .EQU and an unlabelled .END may stand
        // before the first .ORG.
        if (!org_seen_) return asm_org_needed;
        if (!s.label.empty()) {
            // The label is defined before the operand is read, so the count of a .BYTE can use the
            // label of its own line.
            if (const int32_t code = define_label_here(i, s.label); code != asm_ok) return code;
        }
        if (instruction) return plan_instruction(i, s);
        if (reserve) return plan_reserve(i, s);
        return plan_data(i, s, is_word(word, ".2BYTE") ? 2 : 4);
    }

    // The line takes the current address.
    void list_current_address(std::size_t i) {
        a_.listed[i].has_address = true;
        a_.listed[i].address = current_;
    }

    int32_t define(const std::string& name, int64_t value, bool label) {
        // Names are compared by their key, while the symbol keeps the spelling of its definition.
        const std::string key = name_key(name);
        if (symbol_index_.count(key) != 0) return asm_duplicate_label;
        symbol_index_[key] = a_.symbols.size();
        a_.symbols.push_back({name, value, label});
        return asm_ok;
    }

    int32_t define_label_here(std::size_t i, const std::string& name) {
        if (!org_seen_) return asm_org_needed;
        if (const int32_t code = define(name, current_, true); code != asm_ok) return code;
        list_current_address(i);
        return asm_ok;
    }

    std::optional<int64_t> lookup(std::string_view name) const {
        // During the second pass the index holds the names from all planned lines, which is what
        // makes forward references work.
        const auto found = symbol_index_.find(name_key(name));
        if (found == symbol_index_.end()) return std::nullopt;
        return a_.symbols[found->second].value;
    }
    Expression::Lookup lookup_function() const {
        return [this](std::string_view name) { return lookup(name); };
    }

    // The expression of a directive's operand (error 2 when there is none).
    int32_t directive_expression(const Statement& s, Expression& expression) const {
        if (s.operand.empty()) return asm_missing_expression;
        if (holds_placeholder(s.operand)) return asm_missing_integer;
        expression = Expression::parse(s.operand);
        return expression.syntax_error();
    }

    // A value that the first pass needs: only names defined so far count.
    int32_t value_now(const Statement& s, int64_t lowest, int64_t highest, int64_t& value) const {
        Expression expression;
        if (const int32_t code = directive_expression(s, expression); code != asm_ok) return code;
        const Expression::Value v = expression.evaluate(lookup_function());
        if (v.error != 0) return v.error;
        // For .EQU the limits span all of int64_t, so there only an overflow in the arithmetic can
        // fail this test.
        if (v.overflow || v.number < lowest || v.number > highest) return asm_too_big_for_16_bits;
        value = v.number;
        return asm_ok;
    }

    int32_t plan_org(std::size_t i, const Statement& s) {
        if (!s.label.empty()) return asm_label_on_org;
        if (s.operand.empty() || s.operand.front() == '[' || s.operand.find(',') != std::string::npos)
            return asm_bad_org;
        int64_t origin = 0;
        if (const int32_t code = value_now(s, 0, highest_address, origin); code != asm_ok) return code;
        // Addresses may stay or move forward, never back, so no line can overwrite an earlier one.
        // Once the byte at FFFF is used current_ is 10000 hex, and every further .ORG is refused.
        if (org_seen_ && origin < current_) return asm_org_misplaced;
        org_seen_ = true;
        current_ = static_cast<int32_t>(origin);
        list_current_address(i);
        return asm_ok;
    }

    int32_t plan_equ(std::size_t i, const Statement& s) {
        if (s.label.empty()) return asm_equ_misplaced;
        int64_t value = 0;
        if (const int32_t code = value_now(s, INT64_MIN, INT64_MAX, value); code != asm_ok) return code;
        // Defining the name after its value is known means that N .EQU N+1 finds N undefined,
        // unless it was defined earlier, when it is a duplicate.
        if (const int32_t code = define(s.label, value, false); code != asm_ok) return code;
        a_.listed[i].value = value;
        return asm_ok;
    }

    int32_t plan_end(std::size_t i, const Statement& s) {
        if (!s.label.empty()) {
            if (const int32_t code = define_label_here(i, s.label); code != asm_ok) return code;
        }
        end_seen_ = true;
        if (s.operand.empty()) return asm_ok;
        Plan& plan = plans_[i];
        plan.kind = Planned::end;
        return directive_expression(s, plan.expression);
    }

    int32_t plan_instruction(std::size_t i, const Statement& s) {
        Plan& plan = plans_[i];
        plan.kind = Planned::instruction;
        if (takes_no_operand(s.word)) {
            // Each word that takes_no_operand accepts must have an implied entry in the opcode
            // table, as the result is dereferenced at once.
            plan.entry = *find_opcode(s.word, AddressingMode::implied);
        } else {
            Operand operand = parse_operand(s.operand, s.immediate);
            if (operand.error != asm_ok) return operand.error;
            // The entry follows from the mnemonic and the operand's shape; no symbol values are
            // passed in. The length is thus settled in this pass, and a forward reference cannot
            // move later addresses.
            const std::optional<OpcodeEntry> entry = opcode_for(s.word, operand.shape);
            if (!entry) return asm_mode_not_supported;
            plan.entry = *entry;
            plan.expression = std::move(operand.expression);
        }
        return take_space(i, plan.entry.length);
    }

    int32_t plan_reserve(std::size_t i, const Statement& s) {
        int64_t count = 0;
        if (const int32_t code = value_now(s, 0, largest_reserve, count); code != asm_ok) return code;
        plans_[i].kind = Planned::reserve;
        plans_[i].count = static_cast<int32_t>(count);
        return take_space(i, plans_[i].count);
    }

    int32_t plan_data(std::size_t i, const Statement& s, int32_t size) {
        Plan& plan = plans_[i];
        plan.kind = size == 2 ? Planned::two_bytes : Planned::four_bytes;
        if (const int32_t code = directive_expression(s, plan.expression); code != asm_ok) return code;
        return take_space(i, size);
    }

    // Lays out `size` bytes at the current address.
    int32_t take_space(std::size_t i, int32_t size) {
        list_current_address(i);
        // A .BYTE 0 gets an address in the listing but does not count as code, so it leaves
        // first_code_ unset.
        if (size == 0) return asm_ok;
        // The sum is made in 64 bits and names the last byte used: 3 bytes at FFFE would end at
        // 10000 hex and are refused.
        const int64_t last = int64_t{current_} + size - 1;
        if (last > highest_address) return asm_bad_statement;
        if (first_code_ == no_address) first_code_ = current_;
        // Since addresses never go back, first_code_ is the lowest one. Code that starts below
        // 4000 hex must end below it, even after a later .ORG: 2 bytes at 3FFF end at 4000 and
        // fail. This is why in_rom() can judge the whole module by its lowest address.
        if (first_code_ < rom_end && last >= rom_end) return asm_rom_overflows_into_ram;
        current_ = static_cast<int32_t>(last + 1);
        return asm_ok;
    }

    // ---- the second pass

    int32_t emit_line(std::size_t i) {
        Plan& plan = plans_[i];
        ListedLine& listed = a_.listed[i];
        int64_t value = 0;
        const auto field = [&](int bits) {
            return fit_field(plan.expression.evaluate(lookup_function()), bits, value);
        };
        std::vector<uint8_t>& bytes = listed.bytes;
        switch (plan.kind) {
            case Planned::nothing:
                return asm_ok;
            case Planned::end:
                if (const int32_t code = field(16); code != asm_ok) return code;
                a_.end_value = value;
                return asm_ok;
            case Planned::instruction:
                bytes.push_back(plan.entry.opcode);
                if (plan.entry.length == 2) {
                    if (const int32_t code = field(8); code != asm_ok) return code;
                    bytes.push_back(static_cast<uint8_t>(value));
                } else if (plan.entry.length == 3) {
                    if (const int32_t code = field(16); code != asm_ok) return code;
                    // Words are stored high byte first: 1234 hex gives 12, then 34.
                    bytes.push_back(static_cast<uint8_t>(value >> 8));
                    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
                }
                break;
            case Planned::reserve:
                bytes.assign(static_cast<std::size_t>(plan.count), 0);
                break;
            case Planned::two_bytes:
            case Planned::four_bytes: {
                const int size = plan.kind == Planned::two_bytes ? 2 : 4;
                if (const int32_t code = field(size * 8); code != asm_ok) return code;
                // The same order for data: .4BYTE 1 gives 00 00 00 01.
                for (int k = size - 1; k >= 0; --k) bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
                break;
            }
        }
        store(listed);
        return asm_ok;
    }

    void store(const ListedLine& listed) {
        int32_t address = listed.address;
        for (uint8_t byte : listed.bytes) a_.memory[static_cast<std::size_t>(address++)] = byte;
        if (listed.bytes.empty()) return;
        // Lines are stored in rising address order, so the first one with bytes sets lowest and
        // each later one moves highest up. take_space has already kept the addresses within
        // memory.
        if (a_.lowest == no_address) a_.lowest = listed.address;
        a_.highest = address - 1;
    }

    Assembly& a_;
    std::vector<Plan> plans_;
    std::map<std::string, std::size_t> symbol_index_;
    bool org_seen_ = false;
    bool end_seen_ = false;
    int32_t current_ = 0;
    int32_t first_code_ = no_address;
};

}  // namespace

Assembly assemble_source(std::string_view text) {
    Assembly assembly;
    assembly.lines = split_source_lines(text);
    assembly.listed.resize(assembly.lines.size());
    // Cells are wider than a byte so that -1 can mark an unused one apart from an assembled 0.
    assembly.memory.assign(0x10000, no_address);
    Assembler(assembly).run();
    return assembly;
}

}  // namespace ondrakite::assembler
