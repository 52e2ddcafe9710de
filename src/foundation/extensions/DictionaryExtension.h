#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/TypeName.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Extensions {

// Lookups on key-value maps that never throw for a missing key.
class DictionaryExtension {
public:
    // Fires the action once per key, in the map's order; the values are not passed.
    template <class Map, class Action>
    static void ForEach(const Map& map, const Action& action) {
        for (const auto& entry : map) {
            ActionExtension::SafeCall(action, entry.first);
        }
    }

    // The key's value; the value type's default when the key is missing.
    template <class Map, class Key>
    static typename Map::mapped_type SafeGet(const Map& map, const Key& key) {
        auto found = map.find(key);
        if (found == map.end()) {
            logMiss(map, key);
            return typename Map::mapped_type{};
        }
        return found->second;
    }

    // Replaces the value of a key that is there and answers true; a missing key is not added.
    template <class Map, class Key, class Value>
    static bool SafeSet(Map& map, const Key& key, Value&& value) {
        auto found = map.find(key);
        if (found == map.end()) {
            logMiss(map, key);
            return false;
        }
        found->second = std::forward<Value>(value);
        return true;
    }

    template <class Map, class Key, class Value>
    static void ForceSet(Map& map, const Key& key, Value&& value) {
        map.insert_or_assign(key, std::forward<Value>(value));
    }

    // [["keyName":key, "valueName":value],...] for the server's chain-count fields; "[]" for an empty
    // map. The array name is not part of the text.
    template <class Map>
    static std::string ToChainCountJSON(const Map& map, std::string_view /*arrayName*/,
                                        std::string_view keyName, std::string_view valueName) {
        std::string text = "[";
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) {
                text += ',';
            }
            first = false;
            text += "[\"" + std::string(keyName) + "\":" + Solvane::CompositeFormat::ToText(key) + ", \"" +
                    std::string(valueName) + "\":" + Solvane::CompositeFormat::ToText(value) + "]";
        }
        return text + "]";
    }

private:
    template <class Map, class Key>
    static void logMiss(const Map& map, const Key& key) {
        Debug::Log(Engine::TypeName(typeid(map)) + ":" +
                   Solvane::CompositeFormat::Format("Not found key=> {0}", key));
    }
};

}  // namespace Brevant::Extensions
