/*
 * Parses arithmetic on numbers and names into a tree and evaluates it later, as often as needed,
 * through a lookup function that supplies the values of names. The parser descends from sums to
 * products to signed factors to primaries, and each level adds nodes to one vector, linked by
 * index. Syntax errors are kept in the expression, and the first one wins. Undefined names,
 * division by zero and overflow show only in evaluation; overflow is a flag, not an error code, so
 * the caller can choose which error to report.
 */
#include "assembler_editor/asm/expression.h"

#include "common/assembler_errors.h"

#include <cctype>

namespace ondrakite::assembler {

bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || std::isdigit(static_cast<unsigned char>(c)); }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

namespace {
// Enough for any real program; a deeper nest or a longer expression is refused, so that neither
// parsing nor evaluation recurses without bound.
constexpr int deepest_nesting = 64;
// A chain such as 1+1+1 nests to the left, so its depth grows with its length although it has no
// parentheses. It takes 5 nodes, and 2048 such terms take 4095, just within the limit.
constexpr std::size_t most_nodes = 4096;

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than any base in use, so a letter past F or an underscore fails the digit test in
    // number().
    return 99;
}
}  // namespace

class ExpressionParser {
public:
    ExpressionParser(std::string_view text, Expression& out) : text_(text), out_(out) {}

    void run() {
        const int root = sum();
        if (failed()) return;
        skip_blanks();
        // Text left over after a complete sum, such as the 2 in "1 2", makes the whole expression
        // invalid.
        if (pos_ < text_.size()) return fail(asm_bad_expression);
        out_.root_ = root;
    }

private:
    using Kind = Expression::Kind;

    bool failed() const { return out_.error_ != 0; }
    void fail(int32_t code) {
        // Later failures are often results of the first, so they do not replace its code.
        if (!failed()) out_.error_ = code;
    }
    void skip_blanks() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    }
    bool take(char c) {
        skip_blanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    int add(Expression::Node node) {
        if (out_.nodes_.size() >= most_nodes) {
            fail(asm_bad_expression);
            return -1;
        }
        out_.nodes_.push_back(std::move(node));
        return static_cast<int>(out_.nodes_.size()) - 1;
    }
    int binary(Kind kind, int left, int right) { return add({kind, 0, false, {}, left, right}); }

    // Each operand is a whole product, so 2+3*4 gives 14. The loop makes the tree so far the left
    // operand, so 10-4-3 is (10-4)-3 = 3.
    int sum() {
        int left = product();
        while (!failed()) {
            if (take('+')) left = binary(Kind::add, left, product());
            else if (take('-')) left = binary(Kind::subtract, left, product());
            else break;
        }
        return left;
    }

    int product() {
        int left = factor();
        while (!failed()) {
            if (take('*')) left = binary(Kind::multiply, left, factor());
            else if (take('/')) left = binary(Kind::divide, left, factor());
            else break;
        }
        return left;
    }

    // Signs are taken in a loop, so a long run of them costs no depth.
    int factor() {
        bool negative = false;
        while (true) {
            if (take('-')) negative = !negative;
            else if (!take('+')) break;
        }
        // However many signs came before, at most one negate node is added: --5 is 5. The sign
        // binds to its primary, so -2*3 is (-2)*3.
        const int operand = primary();
        return negative ? add({Kind::negate, 0, false, {}, operand, -1}) : operand;
    }

    int primary() {
        if (failed()) return -1;
        skip_blanks();
        if (pos_ >= text_.size()) {
            fail(asm_missing_integer);
            return -1;
        }
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            // Parentheses are the only way back into sum() from here, so counting them bounds the
            // parser's recursion; the 65th open level is refused.
            if (++depth_ > deepest_nesting) {
                fail(asm_bad_expression);
                return -1;
            }
            const int inner = sum();
            --depth_;
            if (failed()) return -1;
            if (!take(')')) fail(asm_missing_parenthesis);
            return inner;
        }
        if (c == '$') return number(16, 1);
        if (c == '%') return number(2, 1);
        if (std::isdigit(static_cast<unsigned char>(c))) return number(10, 0);
        if (is_name_start(c)) {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
            return add({Kind::name, 0, false, std::string(text_.substr(start, pos_ - start)), -1, -1});
        }
        // An operator or a closing parenthesis where a number or label belongs.
        fail(c == '+' || c == '-' || c == '*' || c == '/' || c == ')' ? asm_missing_integer : asm_bad_expression);
        return -1;
    }

    int number(int base, std::size_t prefix) {
        pos_ += prefix;
        const std::size_t start = pos_;
        uint64_t value = 0;
        bool overflow = false;
        // Letters are read as part of the number, so 12AB is one bad decimal number and not 12
        // followed by a name. %101 runs through 1, 2 and 5.
        while (pos_ < text_.size() && is_name_char(text_[pos_])) {
            const int digit = digit_value(text_[pos_]);
            if (digit >= base) {
                fail(asm_bad_expression);
                return -1;
            }
            // Tests whether value * base + digit would pass the 64-bit limit before computing it.
            // The flag stays set, so the wrapped value is never used.
            if (value > (UINT64_MAX - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) overflow = true;
            value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
            ++pos_;
        }
        // A $ or % with no digit after it ends here.
        if (pos_ == start) {
            fail(asm_bad_expression);
            return -1;
        }
        // Literals must also fit a signed value: $FFFFFFFFFFFFFFFF fits 64 bits but is marked as
        // overflow.
        if (value > static_cast<uint64_t>(INT64_MAX)) overflow = true;
        return add({Kind::number, overflow ? 0 : static_cast<int64_t>(value), overflow, {}, -1, -1});
    }

    std::string_view text_;
    Expression& out_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

Expression Expression::parse(std::string_view text) {
    Expression expression;
    ExpressionParser(text, expression).run();
    // A failed parse can leave nodes with -1 as a child index. They are dropped, and evaluate()
    // returns the error before it touches a node.
    if (expression.error_ != 0) expression.nodes_.clear();
    return expression;
}

Expression::Value Expression::evaluate(const Lookup& lookup) const {
    if (error_ != 0 || root_ < 0) return {error_ != 0 ? error_ : asm_missing_expression, false, 0};
    return evaluate_node(root_, lookup);
}

// The tree's depth is bounded by the parser's nesting limit and the line's length.
Expression::Value Expression::evaluate_node(int index, const Lookup& lookup) const {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    switch (node.kind) {
        case Kind::number:
            return {0, node.overflow, node.number};
        case Kind::name: {
            const std::optional<int64_t> value = lookup(node.name);
            if (!value) return {asm_undefined_label, false, 0};
            return {0, false, *value};
        }
        case Kind::negate: {
            Value v = evaluate_node(node.left, lookup);
            if (v.error != 0 || v.overflow) return v;
            // Only INT64_MIN has no positive counterpart, so it alone overflows here.
            if (__builtin_sub_overflow(int64_t{0}, v.number, &v.number)) v.overflow = true;
            return v;
        }
        default:
            break;
    }
    const Value left = evaluate_node(node.left, lookup);
    // The left side's error or overflow is returned at once, so with faults on both sides the left
    // one is reported.
    if (left.error != 0 || left.overflow) return left;
    const Value right = evaluate_node(node.right, lookup);
    if (right.error != 0 || right.overflow) return right;
    Value result;
    switch (node.kind) {
        case Kind::add: result.overflow = __builtin_add_overflow(left.number, right.number, &result.number); break;
        case Kind::subtract: result.overflow = __builtin_sub_overflow(left.number, right.number, &result.number); break;
        case Kind::multiply: result.overflow = __builtin_mul_overflow(left.number, right.number, &result.number); break;
        case Kind::divide:
            if (right.number == 0) return {asm_divide_by_zero, false, 0};
            // This quotient does not fit in int64_t and the division would be undefined behaviour,
            // so it is caught first. Other quotients drop their fraction: -7/2 is -3.
            if (left.number == INT64_MIN && right.number == -1) result.overflow = true;
            else result.number = left.number / right.number;
            break;
        default: break;
    }
    return result;
}

}  // namespace ondrakite::assembler
