/*
 * Reads the sound configuration from JSON into two lists, categories and selectors, and finds
 * their entries by name. FromBytes checks the format and version, then hands each list to readAll
 * with the reader for its kind of entry. One bad entry refuses the whole document, so code that
 * holds a CueConfig need not check its names or labels again.
 */
#include "engine/cues/CueConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view kConfigFormat = "cue-config";
constexpr int kConfigVersion = 1;

bool isName(const nlohmann::json& value) {
    return value.is_string() && !value.get<std::string>().empty();
}

// value() throws on anything but an object, hence the type test before it. A missing name becomes
// null, which isName turns down.
std::optional<CueConfig::Category> categoryOf(const nlohmann::json& entry) {
    if (!entry.is_object() || !isName(entry.value("name", nlohmann::json()))) {
        return std::nullopt;
    }
    // Fetched as JSON rather than as an int so that its type can be checked: 1.5 or "100" refuses
    // the entry instead of being converted, while a missing priority counts as 0.
    const nlohmann::json priority = entry.value("priority", nlohmann::json(0));
    if (!priority.is_number_integer()) {
        return std::nullopt;
    }
    return CueConfig::Category{entry["name"].get<std::string>(), priority.get<int>()};
}

std::optional<CueConfig::Selector> selectorOf(const nlohmann::json& entry) {
    if (!entry.is_object() || !isName(entry.value("name", nlohmann::json()))) {
        return std::nullopt;
    }
    const nlohmann::json labels = entry.value("labels", nlohmann::json());
    // A selector needs at least one label because the first serves as its default and is read with
    // front() without another check. Missing labels become null here and fail the array test.
    if (!labels.is_array() || labels.empty() || !std::all_of(labels.begin(), labels.end(), isName)) {
        return std::nullopt;
    }
    return CueConfig::Selector{entry["name"].get<std::string>(), labels.get<std::vector<std::string>>()};
}

// Stops at the first entry that read turns down. Entries already added stay in the output, so the
// caller must discard it on false.
template <class Entry, class Read>
bool readAll(const nlohmann::json& list, Read read, std::vector<Entry>& into) {
    if (!list.is_array()) {
        return false;
    }
    for (const nlohmann::json& entry : list) {
        std::optional<Entry> made = read(entry);
        if (!made) {
            return false;
        }
        into.push_back(std::move(*made));
    }
    return true;
}

}  // namespace

std::optional<CueConfig> CueConfig::FromBytes(std::string_view source, std::span<const std::uint8_t> bytes) {
    const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    CueConfig config;
    bool read = false;
    try {
        // The order matters: value() needs an object, and a failed parse gives a discarded value
        // that is not one. Leaving out "categories" yields null, which readAll refuses, whereas
        // leaving out "selectors" yields an empty list, which it accepts. If a field throws, read
        // keeps its false.
        read = document.is_object() && document.value("format", "") == kConfigFormat &&
               document.value("version", 0) == kConfigVersion &&
               readAll(document.value("categories", nlohmann::json()), categoryOf, config.categories_) &&
               readAll(document.value("selectors", nlohmann::json::array()), selectorOf, config.selectors_);
    } catch (const nlohmann::json::exception&) {
        // A field of another type than its own.
    }
    if (!read) {
        Log::Error("Not a sound configuration: " + std::string(source));
        return std::nullopt;
    }
    return config;
}

// A linear search in document order, so the first of two equal names is found. The pointer is into
// this configuration's list.
const CueConfig::Category* CueConfig::FindCategory(std::string_view name) const {
    auto found = std::find_if(categories_.begin(), categories_.end(),
                              [name](const Category& category) { return category.name == name; });
    return found == categories_.end() ? nullptr : &*found;
}

const CueConfig::Selector* CueConfig::FindSelector(std::string_view name) const {
    auto found = std::find_if(selectors_.begin(), selectors_.end(),
                              [name](const Selector& selector) { return selector.name == name; });
    return found == selectors_.end() ? nullptr : &*found;
}

}  // namespace Engine
