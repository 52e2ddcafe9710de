/*
 * Compiles a plural expression into a flat vector of nodes that refer to each other by index, then
 * evaluates that tree for a count. FromHeader cuts the form count and the expression out of the
 * header, the constructor checks the count and runs the parser, and IndexFor walks the finished
 * nodes. The parser appends straight into the rule's own vector, children before their parent, so
 * the root is the last node added. Parsing must finish before any evaluation, which only reads the
 * nodes.
 */
#include "foundation/text/PluralRule.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/WholeNumber.h"

namespace Solvane::Localize {
namespace {

// Counts nested parentheses, "!" and conditional branches. A chain such as "n+1+1+1" stays on one
// level here although its tree grows one node deeper per operator, so that depth is limited only
// by kMaxNodes.
constexpr int kMaxDepth = 64;
// Real rules have a few dozen nodes; the bound also bounds the depth of evaluation.
constexpr size_t kMaxNodes = 512;

// Recursive descent over the C operators that plural expressions use, lowest precedence first.
class Parser {
public:
    // Keeps a view of the text and a reference to the vector, so both must outlive the parser.
    Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : text_(text), nodes_(nodes) {}

    // The grammar stops at the first token it cannot use, so leftover text has to be rejected
    // here: "n != 1 2" parses up to the 2 and then fails.
    int ParseAll() {
        int root = conditional(0);
        skipSpace();
        if (pos_ != text_.size()) {
            fail("unexpected text");
        }
        return root;
    }

private:
    using Node = PluralRule::Node;

    // Both branches recurse into conditional, which makes the operator group to the right: "n==1 ?
    // 0 : n==2 ? 1 : 2" puts the second test inside the false branch of the first. Each further
    // link of such a chain uses up one level of depth.
    int conditional(int depth) {
        enter(depth);
        int condition = binary(0, depth);
        if (!accept("?")) {
            return condition;
        }
        int whenTrue = conditional(depth + 1);
        expect(":");
        int whenFalse = conditional(depth + 1);
        return add(Node{Node::Kind::Conditional, 0, 0, condition, whenTrue, whenFalse});
    }

    // Precedence levels from loosest to tightest; each entry lists the spellings and their codes.
    struct Op {
        const char* text;
        // A node stores one character, so two-character operators need a code of their own.
        char code;
    };
    static constexpr int kLevels = 6;

    static const std::vector<Op>& level(int index) {
        // Within a level the longer spelling must come before its prefix, because the first match
        // wins. With "<" ahead of "<=", the text "n<=1" would leave "=1" behind and fail.
        static const std::vector<Op> levels[kLevels] = {
            {{"||", '|'}},
            {{"&&", '&'}},
            {{"==", '='}, {"!=", '!'}},
            {{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}},
            {{"+", '+'}, {"-", '-'}},
            {{"*", '*'}, {"/", '/'}, {"%", '%'}},
        };
        return levels[index];
    }

    // Each level parses its operands one level tighter, down to unary past the last level. The
    // loop folds each result into the left operand, so operators of equal precedence group to the
    // left: "n-2-1" becomes (n-2)-1.
    int binary(int levelIndex, int depth) {
        if (levelIndex == kLevels) {
            return unary(depth);
        }
        int left = binary(levelIndex + 1, depth);
        for (;;) {
            const Op* matched = nullptr;
            for (const Op& op : level(levelIndex)) {
                if (accept(op.text)) {
                    matched = &op;
                    break;
                }
            }
            if (!matched) {
                return left;
            }
            int right = binary(levelIndex + 1, depth);
            left = add(Node{Node::Kind::Binary, matched->code, 0, left, right, -1});
        }
    }

    int unary(int depth) {
        enter(depth);
        skipSpace();
        // A "!" directly before "=" belongs to the "!=" operator, so it is not taken as a
        // negation.
        if (peek() == '!' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '=')) {
            ++pos_;
            int operand = unary(depth + 1);
            return add(Node{Node::Kind::Not, 0, 0, operand, -1, -1});
        }
        if (accept("(")) {
            int inner = conditional(depth + 1);
            expect(")");
            return inner;
        }
        if (accept("n")) {
            return add(Node{Node::Kind::N, 0, 0, -1, -1, -1});
        }
        // The cast matters because std::isdigit is undefined for negative char values. At the end
        // of the text peek gives '\0', which is no digit and so reaches the failure below.
        if (std::isdigit(static_cast<unsigned char>(peek()))) {
            uint64_t value = 0;
            // Reads as many digits as follow and reports an error for values above the 64-bit
            // range instead of wrapping.
            auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
            if (error != std::errc()) {
                fail("number out of range");
            }
            pos_ = static_cast<size_t>(end - text_.data());
            return add(Node{Node::Kind::Number, 0, value, -1, -1, -1});
        }
        fail("expected n, a number or a parenthesis");
    }

    // Called at the head of conditional and unary, the two methods through which all nesting
    // passes, so the recursion stops before the stack can grow with the input.
    void enter(int depth) const {
        if (depth > kMaxDepth) {
            fail("expression nested too deeply");
        }
    }
    // Hands out an index rather than a pointer, since a later push_back may move the vector's
    // storage.
    int add(Node node) {
        if (nodes_.size() == kMaxNodes) {
            fail("expression too long");
        }
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Skips leading space even when the token does not match, but moves past the token only on a
    // match, so callers can try one spelling after another. pos_ never exceeds the text size,
    // which keeps substr from throwing.
    bool accept(std::string_view token) {
        skipSpace();
        if (text_.substr(pos_, token.size()) != token) {
            return false;
        }
        pos_ += token.size();
        return true;
    }
    void expect(std::string_view token) {
        if (!accept(token)) {
            fail("expected '" + std::string(token) + "'");
        }
    }
    // Being marked noreturn lets unary end in a call to it without returning a value.
    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument("plural expression \"" + std::string(text_) + "\": " + why + " at " +
                                    std::to_string(pos_));
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    size_t pos_ = 0;
};

// The result is a view into the argument, so the header text must outlive it.
std::string_view trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// The value of "name=value" among the ';'-separated fields of a Plural-Forms header.
std::string_view field(std::string_view header, std::string_view name) {
    size_t start = 0;
    // A header ending in ";" makes start equal to the size; that last piece is empty and matches
    // no name.
    while (start <= header.size()) {
        size_t end = header.find(';', start);
        std::string_view piece =
            trim(header.substr(start, end == std::string_view::npos ? end : end - start));
        // Only the first "=" separates name and value, so "plural=n==1" yields the value "n==1".
        size_t equals = piece.find('=');
        if (equals != std::string_view::npos && trim(piece.substr(0, equals)) == name) {
            return trim(piece.substr(equals + 1));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    throw std::invalid_argument("Plural-Forms header without " + std::string(name) + ": " +
                                std::string(header));
}

}  // namespace

PluralRule::PluralRule() : PluralRule(2, "n != 1") {}

PluralRule::PluralRule(int formCount, std::string_view expression) : formCount_(formCount) {
    if (formCount < 1 || formCount > 100) {
        throw std::invalid_argument("plural form count out of range: " + std::to_string(formCount));
    }
    root_ = Parser(expression, nodes_).ParseAll();
}

// The names are compared whole, so looking for "plural" does not stop at "nplurals". "nplurals=2;
// plural=n != 1;" gives 2 and "n != 1".
PluralRule PluralRule::FromHeader(std::string_view pluralForms) {
    std::string_view countText = field(pluralForms, "nplurals");
    const std::optional<int> count = Engine::WholeNumber<int>(countText);
    if (!count) {
        throw std::invalid_argument("Plural-Forms header with a bad nplurals: " + std::string(pluralForms));
    }
    return PluralRule(*count, field(pluralForms, "plural"));
}

int PluralRule::IndexFor(int64_t n) const {
    // Counts are magnitudes; unsigned arithmetic keeps every operation defined.
    uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    uint64_t index = evaluate(root_, magnitude);
    // The comparison is unsigned, so a wrapped result counts as too large: "n-1" for n = 0 is
    // 2^64-1 and gives form 0.
    return index < static_cast<uint64_t>(formCount_) ? static_cast<int>(index) : 0;
}

uint64_t PluralRule::evaluate(int index, uint64_t n) const {
    const Node& node = nodes_[static_cast<size_t>(index)];
    switch (node.kind) {
        case Node::Kind::Number:
            return node.value;
        case Node::Kind::N:
            return n;
        case Node::Kind::Not:
            return evaluate(node.a, n) == 0 ? 1 : 0;
        case Node::Kind::Conditional:
            return evaluate(node.a, n) != 0 ? evaluate(node.b, n) : evaluate(node.c, n);
        case Node::Kind::Binary:
            break;
    }
    uint64_t left = evaluate(node.a, n);
    // The right side is evaluated only when the left side does not decide, and the result is
    // always 0 or 1: "n && 7" for n = 3 gives 1, not 7.
    if (node.op == '&' || node.op == '|') {
        bool decided = node.op == '&' ? left == 0 : left != 0;
        return decided ? (node.op == '|' ? 1 : 0) : (evaluate(node.b, n) != 0 ? 1 : 0);
    }
    uint64_t right = evaluate(node.b, n);
    switch (node.op) {
        case '*':
            return left * right;
        case '/':
            return right == 0 ? 0 : left / right;
        case '%':
            return right == 0 ? 0 : left % right;
        case '+':
            return left + right;
        case '-':
            // Wraps below zero, so "n-2 < 1" is false for n = 1.
            return left - right;
        case '<':
            return left < right;
        case '>':
            return left > right;
        case 'l':
            return left <= right;
        case 'g':
            return left >= right;
        case '=':
            return left == right;
        case '!':
            return left != right;
        default:
            return 0;
    }
}

}  // namespace Solvane::Localize
