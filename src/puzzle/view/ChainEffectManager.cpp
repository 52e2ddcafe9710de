#include "puzzle/view/ChainEffectManager.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

ChainEffectManager& ChainEffectManager::Instance() {
    return Engine::Session::Current().Get<ChainEffectManager>();
}

void ChainEffectManager::Play(Engine::Transform* piece, int32_t level) {
    played_.push_back({piece, level});
}

}  // namespace Brevant::Scenes::Puzzle
