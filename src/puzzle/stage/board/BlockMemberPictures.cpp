/*
 * Asks the asset manager for a member's outline and faces and passes them on through callbacks.
 * Load sends two separate requests, so its caller must not count on the outline or the faces
 * coming first. An empty face set leads to a second request, for the single face, whose answer
 * reaches the same callback as a list of one. Preload sends requests and ignores the answers.
 */
#include "puzzle/stage/board/BlockMemberPictures.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "engine/core/Ref.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Core::Manager::AssetManager;

// The member's one face, for a member without a face set.
void loadSingleFace(int32_t memberId, const BlockMemberPictures::OnFaces& onFaces) {
    // Fetched anew, as this runs from the face set's callback and the manager may be gone by then.
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    assets->PuzzleCharactorFace()->LoadSprite(
        memberId, [onFaces](const std::shared_ptr<Engine::Sprite>& face) {
            if (face) {
                Extensions::ActionExtension::SafeCall(onFaces, BlockMemberPictures::Faces{face});
            }
        });
}

}  // namespace

void BlockMemberPictures::Load(int32_t memberId, OnFaces onFaces, OnOutline onOutline) {
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    assets->PuzzleCharactorOutline()->LoadSprite(
        memberId, [onOutline = std::move(onOutline)](const std::shared_ptr<Engine::Sprite>& outline) {
            if (outline) {
                Extensions::ActionExtension::SafeCall(onOutline, outline);
            }
        });
    // Owns onFaces, since Load may have returned when the answer comes; the id is kept for the
    // second request.
    auto onSet = [memberId, onFaces = std::move(onFaces)](const Faces& faces) {
        if (faces.empty()) {
            loadSingleFace(memberId, onFaces);
        } else {
            Extensions::ActionExtension::SafeCall(onFaces, faces);
        }
    };
    assets->PuzzleCharactorFace()->LoadSprites(memberId, std::move(onSet));
}

void BlockMemberPictures::Preload(const std::vector<int32_t>& memberIds) {
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    for (const int32_t id : memberIds) {
        // The empty callbacks drop the pictures: the request itself is the point, and nothing here
        // holds the result.
        assets->PuzzleCharactorFace()->LoadSprite(id, [](const std::shared_ptr<Engine::Sprite>&) {});
        assets->PuzzleCharactorOutline()->LoadSprite(id, [](const std::shared_ptr<Engine::Sprite>&) {});
    }
}

}  // namespace Brevant::Scenes::Puzzle
