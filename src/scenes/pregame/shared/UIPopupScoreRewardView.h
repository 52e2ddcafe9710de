#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/shared/UIPopupScoreRewardListHighScorePrefab.h"
#include "scenes/pregame/shared/UIPopupScoreRewardListPrefab.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::App::PreGame {

// The score reward popup's contents: the week's best and total, and the two ladders, the weekly
// total-score one and the high-score one, of which one shows at a time.
class UIPopupScoreRewardView : public UI::UIDialogView {
public:
    using WeeklyData = UIPopupScoreRewardListPrefab::ClassData;
    using HighScoreData = UIPopupScoreRewardListHighScorePrefab::ClassData;

    // The rows, with each ladder scrolled to its index.
    void SetUI(std::int32_t clearIndex, std::int32_t clearIndexHighScore,
               const std::vector<WeeklyData>& listData, const std::vector<HighScoreData>& listHighScoreData);
    void SetUI(const std::vector<WeeklyData>& listData, const std::vector<HighScoreData>& listHighScoreData);
    void SetUIScore(std::uint64_t highScore, std::uint64_t totalScore);
    void SetUISocreTimeLimit(const std::string& limit);
    void SetActiveHiscore(bool isActive);
    void SetActiveRanikingButton(bool isActive);
    void SetActiveTab(bool isActive);
    void PlayRewardAnim();
    void SetActiveGetEffect(bool isActive);

    // A ladder's normalised scroll position for the row index, held within 0 to 1.
    static float ScrollPosition(std::int32_t index, std::size_t rowCount, std::int32_t shownRows);

    Engine::Ref<Engine::TextWidget> textHighScore;
    Engine::Ref<Engine::TextWidget> textTotalScore;
    Engine::Ref<Engine::SceneObject> objRankingButton;
    Engine::Ref<Engine::SceneObject> objTab;
    Engine::Ref<Engine::Transform> transGridHighScore;
    std::shared_ptr<Engine::Template> objListPrefabHighScore;
    Engine::Ref<Engine::ScrollArea> scrollRectHighScore;
    std::int32_t showInListObjCountHighScore = 4;
    Engine::Ref<Engine::SceneObject> objHighScore;
    Engine::Ref<Engine::TextWidget> textScoreTimeLimit;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::ScrollArea> scrollRect;
    std::int32_t showInListObjCount = 4;
    Engine::Ref<Engine::SceneObject> objScore;
    Engine::Ref<Engine::SceneObject> objGetEffect;
    Engine::Ref<Engine::StateAnimator> animatorTitle;
    std::vector<Engine::Ref<Engine::SceneObject>> instancedObject;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::App::PreGame
