/*
 * Keeps three pools of piece overlays, one for each kind of mark, and binds their containers to
 * pieces. Init fills the pools, Play and Stop record the mark and then pass to the pool of its
 * kind, and UpdatePosition moves the bound overlays after their pieces. A container's parent
 * handle is the whole of its state: set means bound, none means free for the next piece. OnDestroy
 * empties the pools and destroys the overlays' scene objects.
 */
#include "puzzle/view/ExtraEffectManager.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/PieceBoundEffects.h"
#include "puzzle/view/effects/OneShotEffect.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Tests one bit: a mask of 5 holds HighPoint (1) and DiffConnexted (4) but not Induced (2).
bool has(int32_t mask, ExtraEffectManager::EEffectType type) {
    return (mask & static_cast<int32_t>(type)) != 0;
}

}  // namespace

ExtraEffectManager& ExtraEffectManager::Instance() {
    return Engine::Session::Current().Get<ExtraEffectManager>();
}

// Frees the lists but not the overlays' scene objects, which the containers point to without
// owning; OnDestroy destroys those.
ExtraEffectManager::~ExtraEffectManager() = default;

// The new container starts free. The returned reference holds until the list next grows, since
// push_back may move the containers.
ExtraEffectManager::OneShotEffectContainer& ExtraEffectManager::create(List& list,
                                                                       const Engine::Template& prefab) {
    Engine::SceneObject* made = prefab.Instantiate(effectRoot);
    list.push_back({made->GetComponent<OneShotEffect>(), nullptr});
    return list.back();
}

void ExtraEffectManager::Init(int32_t mask) {
    const PuzzleOptions& options = PuzzleOptions::Current();
    const int32_t total = options.CreateBlockNum() + options.CachedBlockNum();
    if (total < 2) {
        return;
    }
    // Whole-number halving: 45 blocks give 22 overlays of each kind. With fewer than 2 blocks the
    // result would be none, hence the early return above.
    const int32_t count = total / 2;
    const auto fill = [&](EEffectType type, List& list,
                          const std::shared_ptr<const Engine::Template>& prefab) {
        if (!has(mask, type) || !prefab) {
            return;
        }
        // Room is added to what the list already holds, because a further Init appends overlays
        // and does not replace the earlier ones.
        list.reserve(list.size() + static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            create(list, *prefab);
        }
    };
    fill(EEffectType::HighPoint, highPointEffectList, highPointEffectPrefab);
    fill(EEffectType::Induced, inducedExplodeEffectList, inducedExplodeEffectPrefab);
    fill(EEffectType::DiffConnexted, diffConnectedEffectList, diffConnectedEffectPrefab);
}

void ExtraEffectManager::play(List& list, const std::shared_ptr<const Engine::Template>& prefab,
                              Engine::Transform* piece) {
    // With a prefab, Take finds or makes a container. Without one, only an overlay already bound
    // to the piece can be played again. Either way a piece has at most one overlay of a kind, and
    // playing it twice restarts the same one.
    OneShotEffectContainer* container =
        prefab ? PieceBoundEffects::Take(list, piece,
                                         [&]() -> OneShotEffectContainer& { return create(list, *prefab); })
               : PieceBoundEffects::Bound(list, piece);
    // A container without an effect is left unbound. Binding comes after this check, so the parent
    // handle is set only where there is something to play.
    if (!container || !container->effect) {
        return;
    }
    container->parent = piece;
    container->effect->Play();
}

void ExtraEffectManager::stop(List& list, Engine::Transform* piece) {
    OneShotEffectContainer* container = PieceBoundEffects::Bound(list, piece);
    if (!container) {
        return;
    }
    if (container->effect) {
        container->effect->Stop();
    }
    // Clearing the handle returns the container to the pool; the overlay object stays for the next
    // piece that Take serves.
    container->parent = nullptr;
}

void ExtraEffectManager::PlayHighPoint(Engine::Transform* piece) {
    play(highPointEffectList, highPointEffectPrefab, piece);
}

void ExtraEffectManager::PlayInducedExplode(Engine::Transform* piece) {
    play(inducedExplodeEffectList, inducedExplodeEffectPrefab, piece);
}

void ExtraEffectManager::PlayDiffConnected(Engine::Transform* piece) {
    play(diffConnectedEffectList, diffConnectedEffectPrefab, piece);
}

void ExtraEffectManager::StopHighPoint(Engine::Transform* piece) {
    stop(highPointEffectList, piece);
}

void ExtraEffectManager::StopInducedExplode(Engine::Transform* piece) {
    stop(inducedExplodeEffectList, piece);
}

void ExtraEffectManager::StopDiffConneced(Engine::Transform* piece) {
    stop(diffConnectedEffectList, piece);
}

void ExtraEffectManager::Play(Engine::Transform* piece, EEffectType type) {
    // A piece and kind are recorded once however often they are played, so Stop and the record
    // stay in step. The overlay is still played again below.
    const bool worn = std::any_of(playing_.begin(), playing_.end(),
                                  [&](const Mark& mark) { return mark.piece == piece && mark.type == type; });
    if (!worn) {
        playing_.push_back({piece, type});
    }
    // Takes one kind at a time: a combined value such as 3 matches no case and plays nothing.
    switch (type) {
        case EEffectType::HighPoint:
            PlayHighPoint(piece);
            break;
        case EEffectType::Induced:
            PlayInducedExplode(piece);
            break;
        case EEffectType::DiffConnexted:
            PlayDiffConnected(piece);
            break;
        case EEffectType::None:
            break;
    }
}

void ExtraEffectManager::Stop(Engine::Transform* piece, EEffectType type) {
    // The mark goes even when no overlay was ever bound to the piece, as happens when the kind has
    // no prefab.
    std::erase_if(playing_, [&](const Mark& mark) { return mark.piece == piece && mark.type == type; });
    switch (type) {
        case EEffectType::HighPoint:
            StopHighPoint(piece);
            break;
        case EEffectType::Induced:
            StopInducedExplode(piece);
            break;
        case EEffectType::DiffConnexted:
            StopDiffConneced(piece);
            break;
        case EEffectType::None:
            break;
    }
}

void ExtraEffectManager::UpdatePosition() {
    // Counts the requests, not the moves: it rises by one even when no overlay is bound.
    ++positionUpdates_;
    for (List* list : {&highPointEffectList, &inducedExplodeEffectList, &diffConnectedEffectList}) {
        for (OneShotEffectContainer& container : *list) {
            // The handle reads as none once the piece has gone, so its overlay is simply no longer
            // moved.
            if (Engine::Transform* piece = container.parent.Get(); piece && container.effect) {
                container.effect->UpdatePosition(piece->Position());
            }
        }
    }
}

void ExtraEffectManager::OnDestroy() {
    // Bound and free overlays alike are destroyed. Each list is cleared straight after, so that no
    // container keeps a pointer to a destroyed effect.
    for (List* list : {&inducedExplodeEffectList, &highPointEffectList, &diffConnectedEffectList}) {
        for (OneShotEffectContainer& container : *list) {
            if (container.effect) {
                Engine::Destroy(container.effect->GetSceneObject());
            }
        }
        list->clear();
    }
}

}  // namespace Brevant::Scenes::Puzzle
