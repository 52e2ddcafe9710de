#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/PluralRule.h"

namespace Solvane::Localize {

// The translations of one compiled gettext catalog (an MO file), looked up by their original text.
// Catalog files come with the downloaded content, so every offset and length in them is checked
// before it is used; a file that does not pass, or that is larger than kMaxFileBytes, is refused whole
// with a MoFormatError. Entries are views into the one copy of the file that the catalog keeps: any
// number of entries may point at the same text without that text being copied for each of them.
// A translation used as a format whose placeholders do not fit the arguments is returned unformatted.
class MessageCatalog {
public:
    // Far above any real catalog of the game's texts.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // A catalog without translations: every lookup answers its own label.
    MessageCatalog() = default;
    // Throws MoFormatError.
    static MessageCatalog FromMo(std::string_view bytes);
    // Throws MoFormatError, or std::runtime_error when the file cannot be read.
    static MessageCatalog FromFile(const std::filesystem::path& path);

    // The translation of label, or label itself when there is none.
    std::string GetString(std::string_view label) const;
    // The same, with "{0}"-style placeholders filled from args.
    template <class First, class... Rest>
    std::string GetString(std::string_view label, const First& first, const Rest&... rest) const {
        return formatOrKeep(GetString(label), first, rest...);
    }
    // The form for n by the catalog's plural rule; without a translation single when n is 1, else plural.
    template <class... Args>
    std::string GetPluralString(std::string_view single, std::string_view plural, int64_t n,
                                const Args&... args) const {
        return formatOrKeep(pluralForm(single, plural, n), args...);
    }

    size_t Count() const { return entries_.size(); }
    const PluralRule& Rule() const { return rule_; }

private:
    // A translation: its plural forms separated by NUL bytes (a singular entry has one), and the first
    // form cut out once, so that the common lookup does not scan the text for its end.
    struct Entry {
        std::string_view forms;
        std::string_view first;
    };

    static MessageCatalog parse(std::shared_ptr<const std::string> bytes);
    const Entry* find(std::string_view label) const;
    std::string pluralForm(std::string_view single, std::string_view plural, int64_t n) const;

    // A translator's stray brace must not take a screen down: the text then shows as written.
    template <class... Args>
    static std::string formatOrKeep(const std::string& text, const Args&... args) {
        try {
            return Solvane::CompositeFormat::Format(text, args...);
        } catch (const std::invalid_argument&) {
            return text;
        }
    }

    std::shared_ptr<const std::string> bytes_;  // the file the entries' views point into
    std::unordered_map<std::string_view, Entry> entries_;
    PluralRule rule_;
};

}  // namespace Solvane::Localize
