#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// The center-skill confirm's face: the skill one point on, its level and experience before and after,
// its effect lines at both levels, and the tickets held (or the exchange ticket spent).
class UIPopupSkillUpConfirmView : public UIDialogView {
public:
    using Texts = std::vector<Engine::Ref<Engine::TextWidget>>;

    void Fill(const UIMemberInfomationLogic& logic);
    // The exchange's ticket block in place of the skill-up ticket's.
    void SetActiveTicketBlock(bool exchange);

    Engine::Ref<UIPopupInner> popupInner;
    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::TextWidget> textDescription;
    Texts textEffectsBefore;
    Texts textEffectsAfter;
    Engine::Ref<Engine::TextWidget> textLevelBefore;
    Engine::Ref<Engine::TextWidget> textLevelAfter;
    Engine::Ref<Engine::ImageWidget> imageItem;
    Engine::Ref<Engine::TextWidget> textExpPercentage;
    Engine::Ref<Engine::SliderWidget> sliderProgressBefore;
    Engine::Ref<Engine::SliderWidget> sliderProgressAfter;
    Engine::Ref<Engine::TextWidget> textTicketNum;
    Engine::Ref<Engine::SceneObject> objBlockSrength;
    Engine::Ref<Engine::SceneObject> objBlockTicket;
    Engine::Ref<Engine::SceneObject> objArrowSlider;
    Engine::Ref<Engine::SceneObject> objArrowLv;

private:
    std::string levelFormat;
    bool levelCaptured = false;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
