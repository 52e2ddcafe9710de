#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/TicketLevelUpStats.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {

class UIPopupMemberLvUpController;

// The level-up popup's face: the level and score before and after the chosen tickets, the tickets held
// and chosen, and plus and minus, which step once a tap and, held, once each 0.1 s after longPressTime.
class UIPopupMemberLvUpView : public UI::UIDialogView {
public:
    using Logic = UI::MemberInfomation::UIMemberInfomationLogic;
    using Stats = App::ClientData::TicketLevelUpStats;

    // Reads the tickets held and shows the member with none chosen.
    void Init(const std::shared_ptr<Logic>& shown, const Stats& stats);
    void SetInitStatus();
    void CheckTicket();
    void SetUILevelBefore(std::int32_t level);
    void SetUILevelAfter(std::int32_t level);
    void SetUIScoreBefore(std::int32_t score, float bar);
    void SetUIScoreAfter(std::int32_t score, float bar);
    void SetPlusButtonInteractable(bool interactable);
    void PlayUpDirection(bool play);
    // A step, taken only while its button is interactable.
    void OnClickPlus();
    void OnClickMinus();
    void PointerDown(bool isPlus);
    void PointerUp();
    std::int32_t GetUseTicket() const { return iUseTicket; }
    std::int32_t HaveTicket() const { return iHaveTicket; }

    Engine::Ref<UIPopupMemberLvUpController> controller;
    Engine::Ref<UI::UIPopupInner> popupInner;
    Engine::Ref<Engine::TextWidget> textLvBefore;
    Engine::Ref<Engine::TextWidget> textLvAfter;
    Engine::Ref<Engine::TextWidget> textScoreBefore;
    Engine::Ref<Engine::TextWidget> textScoreAfter;
    Engine::Ref<Engine::TextWidget> textHaveTicket;
    Engine::Ref<Engine::TextWidget> textUseTicket;
    std::vector<Engine::Ref<Engine::ImageWidget>> usedItemIcons;
    Engine::Ref<Engine::SliderWidget> sliderScoreBefore;
    Engine::Ref<Engine::SliderWidget> sliderScoreAfter;
    Engine::Ref<UI::UIButton> buttonMinus;
    Engine::Ref<UI::UIButton> buttonPlus;
    Engine::Ref<Engine::SceneObject> objUpDirection;
    float longPressTime = 0.5f;

protected:
    void OnUpdate() override;

private:
    void replaceItemIcon();
    void step(bool isPlus);
    static bool interactable(const Engine::Ref<UI::UIButton>& button);

    float longPressCounter = 0.0f;
    bool isLongPress = false;
    bool isLongPressPlus = true;
    std::shared_ptr<Logic> logic;
    Stats initStatus{0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t iUseTicket = 0;
    std::int32_t iHaveTicket = 0;
};

}  // namespace Brevant::Scenes::Cards
