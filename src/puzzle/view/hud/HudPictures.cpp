/*
 * Forwards picture requests to the asset manager, faces and events each through a loader of their
 * own. The id is widened from 32 to 64 bits for the loader, and the callback is moved along with
 * it.
 */
#include "puzzle/view/hud/HudPictures.h"

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"

namespace Brevant::Scenes::Puzzle {

void HudPictures::LoadFace(int32_t memberId, Callback onLoad) {
    if (const Engine::Ref<Core::Manager::AssetManager> assets =
            Core::Manager::AssetManager::SharedInstance()) {
        assets->PuzzleCharactorFace()->LoadSprite(static_cast<int64_t>(memberId), std::move(onLoad));
    }
}

void HudPictures::LoadEvent(int32_t eventId, Callback onLoad) {
    if (const Engine::Ref<Core::Manager::AssetManager> assets =
            Core::Manager::AssetManager::SharedInstance()) {
        assets->PuzzleEvent()->LoadSprite(static_cast<int64_t>(eventId), std::move(onLoad));
    }
}

}  // namespace Brevant::Scenes::Puzzle
