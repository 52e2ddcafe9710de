/*
 * Fills one voice row: the name is set at once, the face whenever the loader calls back.
 */
#include "scenes/result/shared/UIPopupMemberNewVoiceListPrefab.h"

#include <memory>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

void UIPopupMemberNewVoiceListPrefab::Init(std::int32_t memberId, const std::string& voiceName) {
    if (textVoice) {
        textVoice->SetText(voiceName);
    }
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    // Without the asset manager the row still has its name, as the text was set first.
    if (!assets) {
        return;
    }
    assets->PuzzleCharactorFace()->LoadSprite(memberId,
                                              [self = Engine::Ref<UIPopupMemberNewVoiceListPrefab>(this)](
                                                  const std::shared_ptr<Engine::Sprite>& sprite) {
                                                  // The load may finish after the row is destroyed, so
                                                  // the callback holds a Ref and checks it before
                                                  // touching the icon. A null sprite leaves the
                                                  // current picture in place.
                                                  if (self && self->imageIcon && sprite) {
                                                      self->imageIcon->SetSprite(sprite);
                                                  }
                                              });
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
