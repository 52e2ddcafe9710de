/*
 * Keeps the count of chosen tickets and turns presses on plus and minus into steps of that count.
 * Init must come first: it reads the tickets held and resets the choice. From then on each step
 * changes the count, lets CheckTicket redraw the counts and button states, and then tells the
 * controller. PointerDown, OnUpdate and PointerUp share one hold state, so one button at a time is
 * being held. Widgets are tested before use, so a layout may lack some of them.
 */
#include "scenes/cards/shared/UIPopupMemberLvUpView.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/loop/Time.h"
#include "foundation/defines/ItemDefine.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/queries/ItemMstExtension.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Cards {
namespace memberlvupview {

constexpr float RepeatSeconds = 0.1f;

// The size tag enlarges the number alone; "Lv" keeps the text widget's own size, 28 in the popup's
// template.
std::string levelText(std::int32_t level) {
    return Solvane::CompositeFormat::Format("Lv<size=40>{0}</size>", level);
}

std::string ticketText(std::int32_t count) {
    return "×" + Extensions::IntExtension::ToCammaSeparated(count);
}

// The bar's fill: RemainExp 30 with NextLevelExp 120 gives 0.25. A NextLevelExp of 0 or less gives
// a full bar instead of a division by zero.
float ratio(const App::ClientData::TicketLevelUpStats& stats) {
    return stats.NextLevelExp > 0 ? static_cast<float>(stats.RemainExp) / static_cast<float>(stats.NextLevelExp)
                                  : 1.0f;
}

// Set without notifying, so the slider's listeners do not take a redraw for a change by the
// player.
void setBar(const Engine::Ref<Engine::SliderWidget>& bar, float value) {
    if (bar) {
        bar->SetValueWithoutNotify(value);
    }
}

}  // namespace memberlvupview


// Also serves to start over on the same popup: the choice returns to 0 and a running hold is
// dropped. The fields are set first because SetInitStatus and CheckTicket read them.
void UIPopupMemberLvUpView::Init(const std::shared_ptr<Logic>& shown, const Stats& stats) {
    logic = shown;
    initStatus = stats;
    iHaveTicket = Core::Manager::DataManager::Instance().User().UserItems->GetLevelTicketNum();
    iUseTicket = 0;
    isLongPress = false;
    SetInitStatus();
    CheckTicket();
    replaceItemIcon();
}

// With nothing chosen, both columns show the same level, score and bar. Without a logic the score
// is 0.
void UIPopupMemberLvUpView::SetInitStatus() {
    SetUILevelBefore(initStatus.CurrentLevel);
    SetUILevelAfter(initStatus.CurrentLevel);
    const std::int32_t score = logic ? logic->Member()->CurrentScore() : 0;
    SetUIScoreBefore(score, memberlvupview::ratio(initStatus));
    SetUIScoreAfter(score, memberlvupview::ratio(initStatus));
}

// Must follow every change of iUseTicket. With 12 held and 3 chosen it shows 3 as used and 9 as
// held. Minus and Yes need at least one chosen ticket; plus needs one left and a member not capped
// by the stats given to Init, which the chosen tickets do not alter.
void UIPopupMemberLvUpView::CheckTicket() {
    UI::SetTextIfPresent(textUseTicket, memberlvupview::ticketText(iUseTicket));
    UI::SetTextIfPresent(textHaveTicket, memberlvupview::ticketText(iHaveTicket - iUseTicket));
    const bool chosen = iUseTicket > 0;
    if (buttonMinus) {
        buttonMinus->SetInteractable(chosen);
    }
    if (popupInner) {
        popupInner->SetActiveButtonYesInteractable(chosen);
    }
    SetPlusButtonInteractable(!Logic::IsCapped(initStatus) && iHaveTicket >= 1 && iUseTicket < iHaveTicket);
}

void UIPopupMemberLvUpView::SetUILevelBefore(std::int32_t level) {
    UI::SetTextIfPresent(textLvBefore, memberlvupview::levelText(level));
}

void UIPopupMemberLvUpView::SetUILevelAfter(std::int32_t level) {
    UI::SetTextIfPresent(textLvAfter, memberlvupview::levelText(level));
}

void UIPopupMemberLvUpView::SetUIScoreBefore(std::int32_t score, float bar) {
    UI::SetTextIfPresent(textScoreBefore, std::to_string(score));
    memberlvupview::setBar(sliderScoreBefore, bar);
}

void UIPopupMemberLvUpView::SetUIScoreAfter(std::int32_t score, float bar) {
    UI::SetTextIfPresent(textScoreAfter, std::to_string(score));
    memberlvupview::setBar(sliderScoreAfter, bar);
}

// Holds until the next CheckTicket, which works the state out afresh.
void UIPopupMemberLvUpView::SetPlusButtonInteractable(bool interactable) {
    if (buttonPlus) {
        buttonPlus->SetInteractable(interactable);
    }
}

void UIPopupMemberLvUpView::PlayUpDirection(bool play) {
    if (objUpDirection) {
        objUpDirection->SetActive(play);
    }
}

bool UIPopupMemberLvUpView::interactable(const Engine::Ref<UI::UIButton>& button) {
    return button && button->IsInteractable();
}

// The button's state is the limit here; the count itself is not compared with the tickets held.
// The controller is told last, so a state it gives plus is not overwritten by this step's
// CheckTicket.
void UIPopupMemberLvUpView::OnClickPlus() {
    if (!interactable(buttonPlus)) {
        return;
    }
    ++iUseTicket;
    UI::SetTextIfPresent(textUseTicket, "");
    CheckTicket();
    if (controller) {
        controller->UpdateLevelUpInfo(iUseTicket);
    }
}

// Going from 1 to 0 also reaches the controller, with a count of 0; CheckTicket has then disabled
// minus, which ends the steps there.
void UIPopupMemberLvUpView::OnClickMinus() {
    if (!interactable(buttonMinus)) {
        return;
    }
    --iUseTicket;
    CheckTicket();
    if (controller) {
        controller->OnClickMinusTicket(iUseTicket);
    }
}

void UIPopupMemberLvUpView::step(bool isPlus) {
    if (isPlus) {
        OnClickPlus();
    } else {
        OnClickMinus();
    }
}

// A second press during a hold is ignored, so the first button keeps both the direction and the
// running time.
void UIPopupMemberLvUpView::PointerDown(bool isPlus) {
    if (isLongPress) {
        return;
    }
    isLongPress = true;
    isLongPressPlus = isPlus;
    longPressCounter = 0.0f;
}

void UIPopupMemberLvUpView::PointerUp() {
    if (!isLongPress) {
        return;
    }
    isLongPress = false;
    // A press of 0.2 s against a limit of 0.5 s steps once, here. The button is tested before the
    // step so that a disabled one makes no sound; repeats from OnUpdate are silent.
    if (longPressCounter < longPressTime && interactable(isLongPressPlus ? buttonPlus : buttonMinus)) {
        step(isLongPressPlus);
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    }
}

void UIPopupMemberLvUpView::OnUpdate() {
    if (!isLongPress) {
        return;
    }
    longPressCounter += Engine::Time::DeltaTime();
    if (longPressCounter >= longPressTime) {
        step(isLongPressPlus);
        // Subtracting keeps the overshoot: a step at 0.52 s leaves 0.42, so the next is due 0.08 s
        // later and the pace holds. A frame takes one step at most, however long it was.
        longPressCounter -= memberlvupview::RepeatSeconds;
    }
}

void UIPopupMemberLvUpView::replaceItemIcon() {
    const std::int32_t itemId = Data::TypeMap::MasterData::ItemMstExtension::GetItemMstId(
        Data::TypeMap::MasterData::ItemMasterTables::Current().items, Define::ItemDefine::ECategory::TicketLevelUp);
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    for (const auto& icon : usedItemIcons) {
        // The callback owns a copy of the Ref and tests it, so a sprite that arrives after the
        // icon is gone is dropped.
        assets->ItemIcon()->LoadSprite(itemId, [icon](const auto& sprite) {
            if (icon && sprite) {
                icon->SetSprite(sprite);
            }
        });
    }
}

}  // namespace Brevant::Scenes::Cards
