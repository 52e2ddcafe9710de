#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/device/Preferences.h"
#include "foundation/data/Base64.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/records/StoredValueBase.h"

namespace Brevant::Core::Manager {

// Whole records kept in the device preferences: one entry per record type, under the type's full name
// with "." between the names, holding the Base64 text of the record's MessagePack map. Records derive
// from StoredValueBase and list their fields with SOLVANE_RECORD. Main thread.
class KvsManager : public Solvane::Common::SolvaneSingleton<KvsManager> {
public:
    template <class T>
    static std::string KeyOf() {
        std::string name = Engine::TypeName(typeid(T));
        std::string key;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name.compare(i, 2, "::") == 0) {
                key += '.';
                ++i;
            } else {
                key += name[i];
            }
        }
        return key;
    }

    template <class T>
    void SetData(T& value) {
        static_assert(std::is_base_of_v<Common::Utility::StoredValueBase, T>,
                      "only records derived from StoredValueBase are kept");
        value.BeforeSave();
        Engine::Preferences::SetString(
            KeyOf<T>(), Solvane::Base64::Encode(Solvane::Http::MsgPackSerializer::Pack(value)));
    }

    // The stored T, or a fresh default when none is stored, the entry does not read back, or the record
    // read reports an old layout; an entry that was of no use is emptied.
    template <class T>
    T SafeGetDataSync() {
        static_assert(std::is_base_of_v<Common::Utility::StoredValueBase, T>,
                      "only records derived from StoredValueBase are kept");
        const std::string key = KeyOf<T>();
        const std::string text = Engine::Preferences::GetString(key);
        if (text.empty()) {
            return fresh<T>(key);
        }
        try {
            T value = Solvane::Http::MsgPackSerializer::Unpack<T>(Solvane::Base64::Decode(text));
            if (!value.IsDiffFormat()) {
                return value;
            }
        } catch (const std::exception&) {
            // Unreadable entries are treated like an old layout.
        }
        Engine::Preferences::SetString(key, "");
        return T{};
    }

    // Whether a record of type T is stored (an emptied entry counts as none).
    template <class T>
    bool HasKey() const {
        return !Engine::Preferences::GetString(KeyOf<T>()).empty();
    }
    template <class T>
    void DeleteKey() {
        Engine::Preferences::DeleteKey(KeyOf<T>());
    }

private:
    friend class Solvane::Common::SolvaneSingleton<KvsManager>;
    KvsManager() = default;

    template <class T>
    static T fresh(const std::string& key) {
        T value{};
        if (value.IsDiffFormat()) {
            Engine::Preferences::SetString(key, "");
        }
        return value;
    }
};

}  // namespace Brevant::Core::Manager
