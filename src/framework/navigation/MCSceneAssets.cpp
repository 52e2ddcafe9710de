/*
 * Keeps the session's list of live asset sets and looks assets up in it. Components add themselves
 * in OnCreate and leave in OnDestroy; between the two, both Load forms go through find, which
 * walks the list in order and stops at the first match. Persistence is a second path:
 * applyDontDestroy records which component marked its object, and DestroyAssets reads that record
 * to destroy the object too.
 */
#include "framework/navigation/MCSceneAssets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::PellamMC {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // unsigned char parameters keep std::tolower defined for bytes above 127.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

struct SceneAssetSets {
    std::vector<Engine::Ref<MCSceneAssets>> sets;
};

}  // namespace

std::vector<Engine::Ref<MCSceneAssets>>& MCSceneAssets::assetsList() {
    return Engine::Session::Current().Get<SceneAssetSets>().sets;
}

MCSceneAssets::Found MCSceneAssets::find(const std::string& path,
                                         const std::function<bool(const Engine::Asset&)>& isWanted) {
    // The last slash splits the path: "UI/Home/icon" gives directory "UI/Home" and name "icon".
    // Without a slash the directory is empty, so only sets with an empty DirectoryName can match.
    size_t slash = path.rfind('/');
    std::string_view directory =
        slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
    std::string_view name =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    for (const Engine::Ref<MCSceneAssets>& set : assetsList()) {
        if (!set || set->DirectoryName != directory) {
            continue;
        }
        for (const std::shared_ptr<Engine::Asset>& asset : set->Assets) {
            // An asset with the right name that isWanted turns down does not end the search; later
            // assets and later sets are still tried.
            if (asset && equalsIgnoringCase(asset->Name(), name) && isWanted(*asset)) {
                return {asset, set.Get()};
            }
        }
    }
    return {};
}

std::shared_ptr<Engine::Asset> MCSceneAssets::Load(const std::string& path, const std::type_info& type) {
    // typeid on a reference yields the asset's dynamic type, so an asset of a class derived from
    // `type` is passed over, unlike in the template Load.
    Found found = find(path, [&type](const Engine::Asset& asset) { return typeid(asset) == type; });
    if (found.asset) {
        const Engine::Asset& asset = *found.asset;
        Debug::Log("[MCSceneAssets] Load : " + found.owner->DirectoryName + "/" + asset.Name() +
                   "\t\tType = " + Engine::TypeName(typeid(asset)));
    }
    return found.asset;
}

void MCSceneAssets::Clear(bool bDestroy) {
    Debug::Log("[MCSceneAssets] Clear : bDestroy = " + Solvane::CompositeFormat::ToText(bDestroy));
    if (bDestroy) {
        DestroyAssets();
    }
    // Without bDestroy the components stay alive but Load no longer finds them.
    assetsList().clear();
}

void MCSceneAssets::DestroyAssets() {
    std::vector<Engine::SceneObject*> persistentObjects;
    for (const Engine::Ref<MCSceneAssets>& set : assetsList()) {
        if (!set) {
            continue;
        }
        Engine::SceneObject* object = set->GetSceneObject();
        // The flag and the object are read before the component is destroyed. Several sets may
        // share one object, which is collected once so that the second loop destroys it once.
        if (set->isExecDontDestroy && std::find(persistentObjects.begin(), persistentObjects.end(), object) ==
                                          persistentObjects.end()) {
            persistentObjects.push_back(object);
        }
        Engine::Destroy(set.Get());
    }
    for (Engine::SceneObject* object : persistentObjects) {
        Engine::Destroy(object);
    }
}

void MCSceneAssets::EnableDontDestroyFlag() {
    IsDontDestroyOnLoad = true;
    applyDontDestroy();
}

void MCSceneAssets::OnCreate() {
    assetsList().emplace_back(this);
}

void MCSceneAssets::OnStart() {
    applyDontDestroy();
}

void MCSceneAssets::OnDestroy() {
    std::erase_if(assetsList(),
                  [this](const Engine::Ref<MCSceneAssets>& set) { return !set || set.Get() == this; });
}

void MCSceneAssets::applyDontDestroy() {
    if (!IsDontDestroyOnLoad) {
        return;
    }
    std::vector<Engine::SceneObject*> above = GetSceneObject()->SelfAndAncestors();
    // The first element is the object itself, so the search starts one further up. With flagged
    // sets on both a root and its child, the child returns here and only the root is marked
    // persistent.
    bool carriedByAncestor = std::any_of(above.begin() + 1, above.end(), [](Engine::SceneObject* object) {
        std::vector<MCSceneAssets*> sets = object->GetComponents<MCSceneAssets>();
        return std::any_of(sets.begin(), sets.end(),
                           [](MCSceneAssets* set) { return set->IsDontDestroyOnLoad; });
    });
    if (carriedByAncestor) {
        return;
    }
    isExecDontDestroy = true;
    GetSceneObject()->MarkPersistent();
}

}  // namespace Brevant::Core::PellamMC
