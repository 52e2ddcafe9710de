#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "puzzle/stage/ScenePuzzleModel.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The encore offer's contents: of its four groups (high score or mission progress, each paid with a
// ticket or with jewels) the one of the offer is shown with its numbers.
class UIPopupEncoreConfirmView : public Engine::Component {
public:
    using EDispPattern = ScenePuzzleModel::EDispPattern;

    void Init(EDispPattern pattern, bool isJewelUse, uint64_t gameScore, uint64_t weeklyHighScore,
              uint64_t hasFreeJewels, uint64_t hasCompensationJewels, uint64_t needJewels, int32_t hasTickets);
    // Both jewel totals.
    void UpdateHasJewels(int32_t freeJewels, int32_t paidJewels);

    Engine::Ref<Engine::SceneObject> highScoreByItem;
    Engine::Ref<Engine::SceneObject> highScoreByJewel;
    Engine::Ref<Engine::SceneObject> missionProgressByItem;
    Engine::Ref<Engine::SceneObject> missionProgressByJewel;
    Engine::Ref<Engine::TextWidget> attentionHighScoreByItem;
    Engine::Ref<Engine::TextWidget> extensionHighScoreByItem;
    Engine::Ref<Engine::TextWidget> weeklyHighScoreByItem;
    Engine::Ref<Engine::TextWidget> gameScoreByItem;
    Engine::Ref<Engine::TextWidget> hasItemsHighScore;
    Engine::Ref<Engine::TextWidget> attentionHighScoreByCoin;
    Engine::Ref<Engine::TextWidget> extensionHighScoreByCoin;
    Engine::Ref<Engine::TextWidget> weeklyHighScoreByCoin;
    Engine::Ref<Engine::TextWidget> gameScoreByCoin;
    Engine::Ref<Engine::TextWidget> beforeTotalJewelScore;
    Engine::Ref<Engine::TextWidget> needJewelsScore;
    Engine::Ref<Engine::TextWidget> extensionMissionByItem;
    Engine::Ref<Engine::TextWidget> hasItemsMissionProgress;
    Engine::Ref<Engine::TextWidget> extensionMissionByCoin;
    Engine::Ref<Engine::TextWidget> beforeTotalJewelMission;
    Engine::Ref<Engine::TextWidget> needJewelMission;

private:
    void showOnly(Engine::SceneObject* group);
};

}  // namespace Brevant::Scenes::Puzzle
