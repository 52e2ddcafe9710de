#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Solvane::Localize {

// The plural rule of a gettext catalog: the C expression of its "Plural-Forms" header over the count n
// ("n != 1", "n%10==1 && n%100!=11 ? 0 : ..."), evaluated to the index of the form to use. Catalogs
// arrive from the content network, so parsing is bounded in depth and evaluation cannot fault: division
// by zero gives 0 and arithmetic wraps.
class PluralRule {
public:
    // The rule of catalogs without a header: two forms, the first for n == 1.
    PluralRule();
    // Throws std::invalid_argument when the expression does not parse or the count is not 1 to 100.
    PluralRule(int formCount, std::string_view expression);
    // Parses "nplurals=N; plural=EXPR;"; throws std::invalid_argument when it does not.
    static PluralRule FromHeader(std::string_view pluralForms);

    int FormCount() const { return formCount_; }
    // The form index for n, in [0, FormCount()): an index outside is taken as 0, as gettext does.
    int IndexFor(int64_t n) const;

    struct Node {
        enum class Kind { Number, N, Not, Binary, Conditional } kind;
        char op;  // for Binary: one of * / % + - < > l (<=) g (>=) = (==) ! (!=) & (&&) | (||)
        uint64_t value;
        int a, b, c;  // child node indices
    };

private:
    uint64_t evaluate(int node, uint64_t n) const;

    int formCount_;
    std::vector<Node> nodes_;
    int root_;
};

}  // namespace Solvane::Localize
