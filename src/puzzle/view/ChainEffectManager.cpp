/*
 * Keeps a pool of flare effects and lends them to pieces. `Start` fills the pool, `Play` finds or
 * binds a piece's effect and starts it with its chain level's flares, and `UpdatePosition` moves
 * the bound effects along. `OnDestroy` empties the pool, whose list is shared by all these steps.
 */
#include "puzzle/view/ChainEffectManager.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/PieceBoundEffects.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"

namespace Brevant::Scenes::Puzzle {

ChainEffectManager& ChainEffectManager::Instance() {
    return Engine::Session::Current().Get<ChainEffectManager>();
}

ChainEffectManager::~ChainEffectManager() = default;

void ChainEffectManager::Start() {
    const PuzzleOptions& options = PuzzleOptions::Current();
    const int32_t total = options.CreateBlockNum() + options.CachedBlockNum();
    if (!pickUpEffectPrefab) {
        return;
    }
    // The clamp matters because a negative total cast to size_t would become a huge reservation.
    pickupSkillEffectList.reserve(pickupSkillEffectList.size() + static_cast<size_t>(std::max(total, 0)));
    for (int32_t i = 0; i < total; ++i) {
        create();
    }
}

// The returned reference lasts only until the list next grows. Callers must have checked the
// prefab, which is dereferenced here.
ChainEffectManager::SkillPickUpContainer& ChainEffectManager::create() {
    Engine::SceneObject* made = pickUpEffectPrefab->Instantiate(effectRoot);
    pickupSkillEffectList.push_back({made->GetComponent<EffectSkillPickUp>(), nullptr});
    return pickupSkillEffectList.back();
}

ChainEffectManager::SkillPickUpContainer* ChainEffectManager::find(Engine::Transform* piece) {
    // With no prefab nothing can be made, so only an existing binding is looked up.
    if (!pickUpEffectPrefab) {
        return PieceBoundEffects::Bound(pickupSkillEffectList, piece);
    }
    return PieceBoundEffects::Take(pickupSkillEffectList, piece,
                                   [this]() -> SkillPickUpContainer& { return create(); });
}

void ChainEffectManager::Play(Engine::Transform* piece, int32_t chainLevel) {
    // Recorded before any early return, so requests that show no flare are listed too.
    played_.push_back({piece, chainLevel});
    SkillPickUpContainer* container = find(piece);
    if (!container || !container->effect) {
        return;
    }
    // Binding comes before the level check, so a piece keeps its effect even when its level has no
    // flares.
    if (!container->parent) {
        container->parent = piece;
    }
    if (chainLevel < 0 || static_cast<size_t>(chainLevel) >= flareList.size()) {
        Debug::LogErrorFormat("ChainEffectManager: no flares for chain level {0}", chainLevel);
        return;
    }
    const FlareContainer& flares = flareList[static_cast<size_t>(chainLevel)];
    container->effect->Play(flares.flare1.Get(), flares.flare2.Get());
}

void ChainEffectManager::UpdatePosition(float deltaTime) {
    // Counts calls, not effects moved, so it rises even with an empty pool.
    ++positionUpdates_;
    for (SkillPickUpContainer& container : pickupSkillEffectList) {
        if (Engine::Transform* piece = container.parent.Get(); piece && container.effect) {
            container.effect->UpdatePosition(piece->Position(), deltaTime);
        }
    }
}

void ChainEffectManager::OnDestroy() {
    for (SkillPickUpContainer& container : pickupSkillEffectList) {
        if (container.effect) {
            Engine::Destroy(container.effect->GetSceneObject());
        }
    }
    // The entries hold raw effect pointers, so they must go once their objects are destroyed.
    pickupSkillEffectList.clear();
}

}  // namespace Brevant::Scenes::Puzzle
