#include "puzzle/view/ExtraEffectManager.h"

#include <algorithm>

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

ExtraEffectManager& ExtraEffectManager::Instance() {
    return Engine::Session::Current().Get<ExtraEffectManager>();
}

void ExtraEffectManager::Play(Engine::Transform* piece, EEffectType type) {
    const bool worn = std::any_of(playing_.begin(), playing_.end(),
                                  [&](const Mark& mark) { return mark.piece == piece && mark.type == type; });
    if (!worn) {
        playing_.push_back({piece, type});
    }
}

void ExtraEffectManager::Stop(Engine::Transform* piece, EEffectType type) {
    std::erase_if(playing_, [&](const Mark& mark) { return mark.piece == piece && mark.type == type; });
}

}  // namespace Brevant::Scenes::Puzzle
