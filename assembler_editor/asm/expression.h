#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrakite::assembler {

// An operand expression: decimal 42, hexadecimal $2A, binary %101010 and names, with + - * /,
// signs and parentheses. Parsed once into nodes, evaluated in checked 64-bit arithmetic.
class Expression {
public:
    // The parsed expression, or the error code of its syntax (3, 5 or 7).
    static Expression parse(std::string_view text);

    int32_t syntax_error() const { return error_; }

    // The value of a well-formed expression. A name that lookup does not know is error 22, a
    // division by zero error 8; a literal or a result beyond 64 bits is `overflow`, which the
    // field that takes the value reports as too big.
    struct Value {
        int32_t error = 0;
        bool overflow = false;
        int64_t number = 0;
    };
    using Lookup = std::function<std::optional<int64_t>(std::string_view name)>;
    Value evaluate(const Lookup& lookup) const;

private:
    friend class ExpressionParser;
    enum class Kind { number, name, negate, add, subtract, multiply, divide };
    struct Node {
        Kind kind = Kind::number;
        int64_t number = 0;
        bool overflow = false;  // a literal beyond 64 bits
        std::string name;
        int left = -1, right = -1;
    };
    Value evaluate_node(int index, const Lookup& lookup) const;

    std::vector<Node> nodes_;
    int root_ = -1;
    int32_t error_ = 0;
};

// True for a character that may start a name, and one that may continue it.
bool is_name_start(char c);
bool is_name_char(char c);
// A space or a tab, the blanks between a line's parts.
bool is_blank(char c);

}  // namespace ondrakite::assembler
