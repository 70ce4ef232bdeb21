#pragma once
// A language's plural rule as a translation file's header gives it:
//   "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);"
// The expression is C's arithmetic over the count n (?:, ||, &&, ==, !=, <, <=, >, >=, +, -, *, /, %,
// !, parentheses, whole numbers). It comes from a file, so it is parsed into a small tree of our own
// and evaluated without recursion limits being left to chance: a rule that does not parse, nests too
// deep, divides by zero or names a form the language does not have is refused when it is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace eng {

class PluralRule {
public:
    // English's rule: one form for 1, another for every other count.
    PluralRule();

    // `header` is the text after "Plural-Forms:" (the line's end may follow).
    static Result<PluralRule> Parse(std::string_view header);

    int Forms() const { return _forms; }
    // The form for `count`, in [0, Forms()).
    int FormFor(uint64_t count) const;

private:
    enum class Op : uint8_t {
        Number,
        Count,
        Not,
        Multiply,
        Divide,
        Modulo,
        Add,
        Subtract,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choose,
    };
    struct Node {
        Op op = Op::Number;
        uint64_t value = 0;
        // Operands, as indices into _nodes (-1 when unused).
        int a = -1;
        int b = -1;
        int c = -1;
    };
    class Parser;

    // False when the rule divides by zero for this count.
    bool Evaluate(int node, uint64_t count, uint64_t& out) const;

    int _forms = 2;
    std::vector<Node> _nodes;
    int _root = -1;
};

}  // namespace eng
