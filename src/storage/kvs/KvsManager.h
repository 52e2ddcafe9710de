#pragma once

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Preferences.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "foundation/records/RecordWalk.h"
#include "storage/kvs/SerializeUtil.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Core::Manager {

// Whole objects kept in the device preferences: one text entry per stored class, under the key the
// class states, holding SerializeUtil's text of the object. The store keeps nothing in memory; every
// read decodes the entry again. A save is written to the device at once. Main thread.
class KvsManager : public Solvane::Common::SolvaneSingleton<KvsManager> {
public:
    // The entries the data reset empties, in the order it empties them; other entries (the stored
    // versions, the terms agreed to, ...) survive it.
    static constexpr std::array<std::string_view, 28> ResetKeys = {
        "Brevant.App.ClientData.Prefs.DailyCache",
        "Brevant.App.ClientData.Prefs.FollowSort",
        "Brevant.App.ClientData.Prefs.FollowerSort",
        "Brevant.App.ClientData.Prefs.GameOption",
        "Brevant.App.ClientData.Prefs.PushOption",
        "Brevant.App.ClientData.Prefs.RedirectCache",
        "Brevant.App.ClientData.Prefs.TwitterAccessToken",
        "Brevant.App.ClientData.Prefs.TwitterSearchSort",
        "Brevant.App.ClientData.Prefs.MovieCache",
        "Brevant.App.ClientData.Prefs.SceneLoadingCache",
        "Brevant.App.ClientData.Prefs.EventHelp",
        "Brevant.App.ClientData.Tutorial",
        "Brevant.App.ClientData.Prefs.MemberFilter+AND",
        "Brevant.App.ClientData.Prefs.MemberFilter+OR",
        "Brevant.Scenes.PreGame.UnitEdit.UIUnitEditModelMode",
        "Brevant.App.PreGame.MemberSort",
        "Brevant.OpenNoticeValue",
        "Brevant.Scenes.Loading.LoadingProfileLogic+DisplayedMember",
        "Brevant.Scenes.Loading.LoadingTumbleonLogic+DisplayedTumbleon",
        "Brevant.App.ClientData.Prefs.UnitIndex",
        "Brevant.Common.Utility.SortFilter.Prefs.CardEditSortSave",
        "Brevant.Common.Utility.SortFilter.Prefs.EvoSortSave",
        "Brevant.Common.Utility.SortFilter.Prefs.SellSortSave",
        "Brevant.Common.Utility.SortFilter.Prefs.SortSave",
        "Brevant.Common.Utility.SortFilter.Prefs.StrengthSortSave",
        "Brevant.App.ClientData.Prefs.MemberFilter+Card",
        "Brevant.App.ClientData.Prefs.ServerMemberDataListCache",
        "Brevant.App.ClientData.Prefs.CardCollectionBookCache",
    };

    template <StoredClass T>
    static std::string KeyOf() {
        return std::string(T::StoredKey);
    }

    // Runs the object's BeforeSave, then writes it and saves the preference store.
    template <StoredClass T>
    void SetData(T& value) {
        value.BeforeSave();
        Engine::Preferences::SetString(KeyOf<T>(), SerializeUtil::SerializeObject(value));
        Engine::Preferences::Save();
    }

    // None when the entry is missing or empty; errors of an entry that does not read back as a T
    // (SerializeUtil::DeserializeObject) are thrown.
    template <StoredClass T>
    std::optional<T> GetDataSync() const {
        const std::string text = Engine::Preferences::GetString(KeyOf<T>());
        if (text.empty()) {
            return std::nullopt;
        }
        return SerializeUtil::DeserializeObject<T>(text);
    }

    // The stored T, or a fresh default when none is stored, when the entry does not read back, or when
    // the object (stored or fresh) reports an old layout; the entry is emptied in the last two cases.
    // Nothing else is written: a default is stored only when its owner saves it.
    template <StoredClass T>
    T SafeGetDataSync() {
        try {
            std::optional<T> stored = GetDataSync<T>();
            T value = stored ? std::move(*stored) : T();
            if (!value.IsDiffFormat()) {
                return value;
            }
        } catch (const std::exception&) {
            // An entry that does not read back is of no more use than one in an old layout.
        }
        Delete<T>();
        return T();
    }

    // Whether the preference store has the entry at all: an emptied entry still counts.
    template <StoredClass T>
    bool HasKey() const {
        return Engine::Preferences::HasKey(KeyOf<T>());
    }
    // Empties the entry; the key stays.
    template <StoredClass T>
    void Delete() {
        Delete(T::StoredKey);
    }
    void Delete(std::string_view key);
    // Removes the entry.
    template <StoredClass T>
    void DeleteKey() {
        Engine::Preferences::DeleteKey(KeyOf<T>());
    }
    // Empties the entries of ResetKeys.
    void DeleteValues();

    // Saves every stored object reachable from obj through its public fields (RecordWalk).
    template <class O>
    void SetDataRecursive(O& obj) {
        SaveWalk walk{*this};
        Solvane::RecordWalk::Walk(obj, walk);
    }

private:
    friend class Solvane::Common::SolvaneSingleton<KvsManager>;
    KvsManager() = default;

    struct SaveWalk {
        template <class V>
        static constexpr bool Takes = StoredClass<V>;
        template <class V>
        void operator()(V& value) const {
            store.SetData(value);
        }
        KvsManager& store;
    };
};

}  // namespace Brevant::Core::Manager
