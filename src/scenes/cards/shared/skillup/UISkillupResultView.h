#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/Member.h"
#include "scenes/cards/shared/skillup/UISkillupResultLogic.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// The center-skill result's face: the member, its skill's level and experience counting up, then the
// success or the level-up with the changed effect lines, and the close button.
class UISkillupResultView : public UIDialogView {
public:
    static constexpr int AnimeLevelUp = 1;
    static constexpr int AnimeGrowUp = 2;
    static constexpr const char* SkillLevelParameter = "SkillLevel";

    void Init(UISkillupResultLogic& resultLogic, const App::ClientData::Member& member);
    // One step of the count-up: the level out of the before skill's top, the bar and the percent, the
    // top's mark at the top.
    void UpdateDisplayingRank(std::int32_t rank, std::int32_t percent);
    void OnCountUpFinish();

    Engine::Ref<Engine::ImageWidget> sdChara;
    Engine::Ref<UIButton> closeButtonNormal;
    Engine::Ref<UIButton> closeButtonForGacha;
    Engine::Ref<Engine::TextWidget> textName;
    Engine::Ref<Engine::TextWidget> textClothesName;
    Engine::Ref<Engine::TextWidget> textCopyRight;
    Engine::Ref<Engine::TextWidget> textSkill;
    Engine::Ref<Engine::SliderWidget> slider;
    Engine::Ref<Engine::TextWidget> expText;
    Engine::Ref<Engine::TextWidget> expMaxText;
    Engine::Ref<Engine::TextWidget> rankText;
    std::vector<Engine::Ref<Engine::SceneObject>> effectsSkillRoot;
    std::vector<Engine::Ref<Engine::TextWidget>> effectsSkillBefore;
    std::vector<Engine::Ref<Engine::TextWidget>> effectsSkillAfter;
    Engine::Ref<Engine::SceneObject> nodeSuccess;
    Engine::Ref<Engine::SceneObject> nodeLevelUp;
    Engine::Ref<Engine::SceneObject> attentionRoot;
    Engine::Ref<Engine::StateAnimator> animator;

private:
    void loadSdChara(std::int32_t memberId);

    Engine::Ref<UISkillupResultLogic> logic;
    std::string levelTextFormat;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
