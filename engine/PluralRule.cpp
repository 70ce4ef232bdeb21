/*
 * Reads the plural rule of a translation header and tells which form of a text a count takes.
 * Parse cuts out the two fields, lets Parser turn the expression into a flat list of nodes that
 * refer to each other by index, and then tries the rule on a range of counts before handing it
 * out. Evaluate walks that list from the root for one count, both in this trial and later for
 * FormFor. Failures travel up as results: a message from the parser, false from a division by
 * zero.
 */
#include "engine/PluralRule.h"

#include <cctype>
#include <limits>

namespace eng {

namespace {

// Far deeper than any language's rule goes, low enough that a hostile file cannot exhaust the stack
// while the rule is parsed or evaluated.
constexpr int kMaxDepth = 200;
// More forms than any language has.
constexpr int kMaxForms = 8;
// Counts the rule is tried on when read; rules repeat their pattern every hundred or thousand.
constexpr uint64_t kCheckedCounts = 1200;

}  // namespace

// A recursive descent parser: each grammar method appends its nodes to the rule's list and returns
// the index of the topmost one. Operands are added before their operator, so "n%10==1" becomes n
// (0), 10 (1), % (2), 1 (3), == (4), and the root is 4. Both the text and the list are borrowed
// and must outlive the parser.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : _text(text), _nodes(nodes) {}

    // A complete expression may still leave text behind: "n 2" parses as n, and the leftover "2"
    // is then refused at character 3.
    Result<int> Whole() {
        Result<int> root = Expression(0);
        if (!root) return root;
        Skip();
        if (_at != _text.size()) return Error("unexpected \"" + std::string(1, _text[_at]) + "\"");
        return root;
    }

private:
    Failure Error(const std::string& what) const {
        return Fail("plural rule \"" + std::string(_text) + "\": " + what + " at character " +
                    std::to_string(_at + 1));
    }

    void Skip() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }

    // Skipped spaces stay skipped even when the token does not match; this is harmless, as spaces
    // separate tokens and mean nothing else.
    bool Take(std::string_view token) {
        Skip();
        if (_text.substr(_at, token.size()) != token) return false;
        _at += token.size();
        return true;
    }

    bool Peek(std::string_view token) {
        Skip();
        return _text.substr(_at, token.size()) == token;
    }

    // Nodes are named by index, not by pointer, because push_back may move the list. A child of -1
    // is one the operator does not have.
    int Add(Op op, int a, int b = -1, int c = -1, uint64_t value = 0) {
        _nodes.push_back(Node{op, value, a, b, c});
        return static_cast<int>(_nodes.size()) - 1;
    }

    // The part after ":" is again a whole expression, so choices chain to the right: "n==1 ? 0 :
    // n==2 ? 1 : 2" reads its second "?" as the else part of the first. Going down through the
    // binary levels adds to the depth as well, so one pair of parentheses costs 7 of the 200.
    Result<int> Expression(int depth) {
        if (depth > kMaxDepth) return Error("nested too deep");
        Result<int> condition = Binary(0, depth);
        if (!condition) return condition;
        if (!Take("?")) return condition;
        Result<int> yes = Expression(depth + 1);
        if (!yes) return yes;
        if (!Take(":")) return Error("\"?\" without its \":\"");
        Result<int> no = Expression(depth + 1);
        if (!no) return no;
        return Add(Op::Choose, *condition, *yes, *no);
    }

    // Binary operators from the loosest (level 0, "||") to the tightest (level 5, "*").
    Result<int> Binary(int level, int depth) {
        if (depth > kMaxDepth) return Error("nested too deep");
        if (level == 6) return Unary(depth);
        Result<int> left = Binary(level + 1, depth + 1);
        if (!left) return left;
        int node = *left;
        for (;;) {
            // Two-character operators are tried before their one-character beginnings; otherwise
            // "<=" would be taken as "<" and leave a stray "=".
            Op op;
            if (level == 0 && Take("||")) op = Op::Or;
            else if (level == 1 && Take("&&")) op = Op::And;
            else if (level == 2 && Take("==")) op = Op::Equal;
            else if (level == 2 && Take("!=")) op = Op::NotEqual;
            else if (level == 3 && Take("<=")) op = Op::LessEqual;
            else if (level == 3 && Take(">=")) op = Op::GreaterEqual;
            else if (level == 3 && Take("<")) op = Op::Less;
            else if (level == 3 && Take(">")) op = Op::Greater;
            else if (level == 4 && Take("+")) op = Op::Add;
            else if (level == 4 && Take("-")) op = Op::Subtract;
            else if (level == 5 && Take("*")) op = Op::Multiply;
            else if (level == 5 && Take("/")) op = Op::Divide;
            else if (level == 5 && Take("%")) op = Op::Modulo;
            else return node;
            // The right operand is read one level tighter, so operators of the same level group to
            // the left: "7-2-1" is (7-2)-1 = 4, not 7-(2-1) = 6.
            Result<int> right = Binary(level + 1, depth + 1);
            if (!right) return right;
            node = Add(op, node, *right);
            // A long flat chain ("n+n+n+...") is as deep to evaluate as a nested one.
            if (++depth > kMaxDepth) return Error("nested too deep");
        }
    }

    Result<int> Unary(int depth) {
        if (depth > kMaxDepth) return Error("nested too deep");
        // "!=" where an operand should stand is no negation; it falls through to the error below,
        // which then points at the "!". Since the operand is again a Unary, "!n%2" means (!n)%2.
        if (!Peek("!=") && Take("!")) {
            Result<int> operand = Unary(depth + 1);
            if (!operand) return operand;
            return Add(Op::Not, *operand);
        }
        if (Take("(")) {
            Result<int> inner = Expression(depth + 1);
            if (!inner) return inner;
            if (!Take(")")) return Error("\"(\" without its \")\"");
            return inner;
        }
        Skip();
        // The n must stand alone: with a letter or digit behind it, as in "n10", it is refused as
        // unexpected.
        if (_at < _text.size() && _text[_at] == 'n' &&
            (_at + 1 == _text.size() || !std::isalnum(static_cast<unsigned char>(_text[_at + 1])))) {
            ++_at;
            return Add(Op::Count, -1);
        }
        if (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at]))) {
            uint64_t value = 0;
            while (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at]))) {
                uint64_t digit = static_cast<uint64_t>(_text[_at] - '0');
                // Tested before multiplying, since the product would wrap unnoticed. With
                // 1844674407370955161 read so far, a next digit of 5 just reaches the 64-bit
                // maximum and a 6 is refused.
                if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return Error("number too large");
                value = value * 10 + digit;
                ++_at;
            }
            return Add(Op::Number, -1, -1, -1, value);
        }
        if (_at == _text.size()) return Error("the rule ends early");
        return Error("unexpected \"" + std::string(1, _text[_at]) + "\"");
    }

    std::string_view _text;
    std::vector<Node>& _nodes;
    size_t _at = 0;
};

PluralRule::PluralRule() {
    // n != 1
    _nodes = {Node{Op::Count}, Node{Op::Number, 1}, Node{Op::NotEqual, 0, 0, 1}};
    // The root is the last node, whose operands are nodes 0 and 1; it yields 0 for a count of 1
    // and 1 for any other.
    _root = 2;
}

namespace {

// The value after "name=" up to the next ";" (or the end), trimmed; empty view when absent.
bool Field(std::string_view text, std::string_view name, std::string_view& value) {
    size_t at = 0;
    while ((at = text.find(name, at)) != std::string_view::npos) {
        size_t after = at + name.size();
        // Looking for "plural" also hits the inside of "nplurals"; the letter before it rules that
        // hit out, and the search goes on behind it.
        bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        size_t eq = after;
        while (eq < text.size() && text[eq] == ' ') ++eq;
        if (startsWord && eq < text.size() && text[eq] == '=') {
            size_t end = text.find(';', eq + 1);
            value = text.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1);
            return true;
        }
        at = after;
    }
    return false;
}

}  // namespace

Result<PluralRule> PluralRule::Parse(std::string_view header) {
    size_t lineEnd = header.find('\n');
    if (lineEnd != std::string_view::npos) header = header.substr(0, lineEnd);
    std::string_view formsText;
    std::string_view expression;
    if (!Field(header, "nplurals", formsText)) return Fail("plural rule \"" + std::string(header) + "\": no nplurals");
    if (!Field(header, "plural", expression)) return Fail("plural rule \"" + std::string(header) + "\": no plural=");
    while (!formsText.empty() && formsText.front() == ' ') formsText.remove_prefix(1);
    while (!formsText.empty() && formsText.back() == ' ') formsText.remove_suffix(1);
    int forms = 0;
    for (char ch : formsText) {
        // Stopping once the value is past the limit keeps it from overflowing: it can reach 89 at
        // most before the next digit ends the loop. An empty field leaves 0, which is refused
        // below like any number out of range.
        if (!std::isdigit(static_cast<unsigned char>(ch)) || forms > kMaxForms) {
            forms = -1;
            break;
        }
        forms = forms * 10 + (ch - '0');
    }
    if (forms < 1 || forms > kMaxForms)
        return Fail("plural rule \"" + std::string(header) + "\": nplurals must be 1 to " +
                    std::to_string(kMaxForms) + ", not \"" + std::string(formsText) + "\"");

    PluralRule rule;
    rule._forms = forms;
    rule._nodes.clear();
    Parser parser(expression, rule._nodes);
    Result<int> root = parser.Whole();
    if (!root) return root.Failed();
    rule._root = *root;
    // Every count must land on a form the file has: tried on the counts a player can meet.
    for (uint64_t n = 0; n <= kCheckedCounts; ++n) {
        // With nplurals=2, "n%3" gives 0 and 1 for the first two counts, then form 2 for n = 2,
        // and the rule is refused there.
        uint64_t form = 0;
        if (!rule.Evaluate(rule._root, n, form))
            return Fail("plural rule \"" + std::string(expression) + "\" divides by zero for n = " + std::to_string(n));
        if (form >= static_cast<uint64_t>(forms))
            return Fail("plural rule \"" + std::string(expression) + "\" gives form " + std::to_string(form) +
                        " for n = " + std::to_string(n) + ", but nplurals is " + std::to_string(forms));
    }
    return rule;
}

// False means a division by zero, and `out` is then left unset. Logic and comparisons yield 0 or
// 1, so a comparison can serve directly as a form number. The recursion goes no deeper than the
// parser's depth limit let the tree grow.
bool PluralRule::Evaluate(int index, uint64_t count, uint64_t& out) const {
    const Node& node = _nodes[static_cast<size_t>(index)];
    uint64_t a = 0;
    uint64_t b = 0;
    switch (node.op) {
        case Op::Number:
            out = node.value;
            return true;
        case Op::Count:
            out = count;
            return true;
        case Op::Not:
            if (!Evaluate(node.a, count, a)) return false;
            out = a == 0;
            return true;
        case Op::And:
            // The right side is skipped when the left decides, as in C: "n != 0 && 10 % n == 0"
            // gives 0 for n = 0 instead of failing on the division. Or does the same.
            if (!Evaluate(node.a, count, a)) return false;
            if (a == 0) {
                out = 0;
                return true;
            }
            if (!Evaluate(node.b, count, b)) return false;
            out = b != 0;
            return true;
        case Op::Or:
            if (!Evaluate(node.a, count, a)) return false;
            if (a != 0) {
                out = 1;
                return true;
            }
            if (!Evaluate(node.b, count, b)) return false;
            out = b != 0;
            return true;
        case Op::Choose:
            // One branch alone is evaluated, so a division by zero in the other does not matter
            // for this count.
            if (!Evaluate(node.a, count, a)) return false;
            return Evaluate(a != 0 ? node.b : node.c, count, out);
        default:
            break;
    }
    if (!Evaluate(node.a, count, a) || !Evaluate(node.b, count, b)) return false;
    switch (node.op) {
        case Op::Multiply: out = a * b; return true;
        case Op::Divide:
            if (b == 0) return false;
            out = a / b;
            return true;
        case Op::Modulo:
            if (b == 0) return false;
            out = a % b;
            return true;
        case Op::Add: out = a + b; return true;
        // Unsigned arithmetic wraps: "n-2" for n = 1 is 18446744073709551615, so "n-2 < 0" is
        // never true.
        case Op::Subtract: out = a - b; return true;
        case Op::Less: out = a < b; return true;
        case Op::LessEqual: out = a <= b; return true;
        case Op::Greater: out = a > b; return true;
        case Op::GreaterEqual: out = a >= b; return true;
        case Op::Equal: out = a == b; return true;
        case Op::NotEqual: out = a != b; return true;
        default: return false;
    }
}

int PluralRule::FormFor(uint64_t count) const {
    // For example "n>2000 ? 5 : 0" with nplurals=2 passes the trial, which ends at 1200; a count
    // of 2001 then gives 5, and the answer is form 1.
    uint64_t form = 0;
    // A count beyond the checked ones could still divide by zero or leave the range: the last form
    // (the "many" of most languages) is then the least wrong.
    if (!Evaluate(_root, count, form) || form >= static_cast<uint64_t>(_forms)) return _forms - 1;
    return static_cast<int>(form);
}

}  // namespace eng
