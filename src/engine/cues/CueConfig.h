#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The sound configuration every bank plays under: its categories (each a volume group of the same
// name, with the channel priority of its plays) and its selectors, each with the labels a cue's
// tracks may be tied to. A JSON document:
//   {"format": "cue-config", "version": 1,
//    "categories": [{"name": "BGM", "priority": 100}, ...],
//    "selectors": [{"name": "MenuBGM", "labels": ["Default", "Edit", ...]}, ...]}
// The first label of a selector is the one a player hears until it sets another.
class CueConfig {
public:
    struct Category {
        std::string name;
        int priority = 0;
    };
    struct Selector {
        std::string name;
        std::vector<std::string> labels;  // never empty
    };

    // None, with the reason logged, when the bytes are not such a document.
    static std::optional<CueConfig> FromBytes(std::string_view source, std::span<const std::uint8_t> bytes);

    const std::vector<Category>& Categories() const { return categories_; }
    const std::vector<Selector>& Selectors() const { return selectors_; }
    const Category* FindCategory(std::string_view name) const;
    const Selector* FindSelector(std::string_view name) const;

private:
    std::vector<Category> categories_;
    std::vector<Selector> selectors_;
};

}  // namespace Engine
