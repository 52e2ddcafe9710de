#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/FormatArg.h"
#include "foundation/PluralRule.h"

namespace Solvane::Localize {

// The translations of one compiled gettext catalog (an MO file), looked up by their original text.
// Catalog files come with the downloaded content, so every offset and length in them is checked
// before it is used; a file that does not pass is refused whole with a MoFormatError.
// A translation used as a format whose placeholders do not fit the arguments is returned unformatted.
class MessageCatalog {
public:
    // A catalog without translations: every lookup answers its own label.
    MessageCatalog() = default;
    // Throws MoFormatError.
    static MessageCatalog FromMo(std::string_view bytes);
    // Throws MoFormatError, or std::runtime_error when the file cannot be read.
    static MessageCatalog FromFile(const std::filesystem::path& path);

    // The translation of label, or label itself when there is none.
    std::string GetString(std::string_view label) const;
    // The same, with "{0}"-style placeholders filled from args.
    std::string GetString(std::string_view label, const std::vector<FormatArg>& args) const;
    // The form for n by the catalog's plural rule; without a translation single when n is 1, else plural.
    std::string GetPluralString(std::string_view single, std::string_view plural, int64_t n,
                                const std::vector<FormatArg>& args) const;

    size_t Count() const { return entries_.size(); }
    const PluralRule& Rule() const { return rule_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    // The plural forms of an entry; a singular entry has one.
    using Forms = std::vector<std::string>;

    static MessageCatalog parse(std::string_view bytes);
    const Forms* find(std::string_view label) const;

    std::unordered_map<std::string, Forms, Hash, std::equal_to<>> entries_;
    PluralRule rule_;
};

}  // namespace Solvane::Localize
