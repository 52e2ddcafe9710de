/*
 * Keeps the session's list of layer names, where a name's index is its rank. Renderers look their
 * rank up by name for each draw order, so changing the list affects the next one.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct SortingLayerList {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::vector<std::string> names{SortingLayers::kDefault};
};

std::vector<std::string>& sortingLayerNames() {
    return Session::Current().Get<SortingLayerList>().names;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return sortingLayerNames();
}

void SortingLayers::Add(std::string_view name) {
    auto& names = sortingLayerNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.emplace_back(name);
    }
}

void SortingLayers::Set(std::vector<std::string> names) {
    // The default layer must always be in the list, since Rank falls back to it. It stays where
    // the caller put it.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        names.insert(names.begin(), kDefault);
    }
    sortingLayerNames() = std::move(names);
}

int SortingLayers::Rank(std::string_view name) {
    const auto& names = sortingLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        // With the list Ground, Default, Sky, an unknown name gets 1 and Sky gets 2.
        it = std::find(names.begin(), names.end(), kDefault);
    }
    return static_cast<int>(it - names.begin());
}

}  // namespace Engine
