/*
 * Chooses and loads the background picture of the result screen. Init works out one id from the
 * play's mode and stage, asks the event or the stage loader for it, and one callback puts the
 * sprite into resultBg. BackgroundId and Init both branch on IsEventBackground, which keeps an id
 * with the loader it belongs to.
 */
#include "scenes/result/SceneGameResultView.h"

#include <memory>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/ResultBgTexture.h"
#include "assets/loaders/catalog/ResultEventBgTexture.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"

namespace Brevant::Scenes::GameResult {
std::int32_t SceneGameResultView::BackgroundId(Mode gameMode, const App::ClientData::Music& music) {
    if (IsEventBackground(gameMode)) {
        // The macaron missions of a play all belong to the running event.
        const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
        // Without a running event the base is 0, so a macaron play asks for picture 0 and a bonus
        // stage for the offset alone.
        const std::int32_t eventId = cycle ? cycle->eventId : 0;
        return gameMode == Mode::MacaronBonusStage ? eventId + Define::GameDefine::MacaronBonusStageSub()
                                                   : eventId;
    }
    using App::ClientData::Tutorial;
    // The tutorial's mission stage has no picture of its own.
    return music.Id() == Tutorial::TutorialMissionStageId ? Tutorial::TutorialStageId : music.Id();
}

void SceneGameResultView::Init(Mode gameMode, const App::ClientData::Music& music) {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    auto show = [self =
                     Engine::Ref<SceneGameResultView>(this)](const std::shared_ptr<Engine::Sprite>& sprite) {
        // A null view, image or sprite leaves the background as it was.
        if (self && self->resultBg && sprite) {
            self->resultBg->SetSprite(sprite);
        }
    };
    const std::int32_t id = BackgroundId(gameMode, music);
    if (IsEventBackground(gameMode)) {
        assets->ResultEventBg()->LoadSprite(id, show);
    } else {
        assets->ResultBG()->LoadSprite(id, show);
    }
}

}  // namespace Brevant::Scenes::GameResult
