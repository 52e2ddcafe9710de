#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "storage/master/ItemMasters.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIRewardIcon.h"

namespace Brevant::App::PreGame {

class MissionChallengeUnits;
class UIPreGameController;

// The score-attack panel: the week's team requirement, and either the way to the next weekly total
// reward or, with every reward of the week reached, the week's total alone.
class PreGameScoreAttackView : public Engine::Component {
public:
    struct ClassData {
        std::uint64_t NowScore = 0;
        std::uint64_t MaxScoreNext = 0;
        std::uint64_t MaxScorePrev = 0;
        std::string PlayRequirment;
        std::shared_ptr<const Data::TypeMap::MasterData::ItemMst> ReardItemMst;
        std::int32_t RewardItemNum = 0;
        bool isPlayable = false;
        bool IsAllClear = false;
    };

    void SetUI(const ClassData& data);
    // The score reward popup, after its help the first time.
    void OnClickHelp();

    Engine::Ref<UIPreGameController> controller;
    Engine::Ref<MissionChallengeUnits> challengeUnits;
    Engine::Ref<Engine::TweenPlayer> tweenColor;
    Engine::Ref<UI::UIButton> buttonStart;
    Engine::Ref<UI::UIRewardIcon> rewardIcon;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textNextScore;
    Engine::Ref<Engine::TextWidget> textAllClear;
    Engine::Ref<Engine::TextWidget> textMissionInfo;
    Engine::Ref<Engine::SliderWidget> sliderScore;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objClear;
};

}  // namespace Brevant::App::PreGame
