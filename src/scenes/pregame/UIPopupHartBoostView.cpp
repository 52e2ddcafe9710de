/*
 * Fills the popup's texts and keeps the heart buttons in step with the chosen count. Init stores
 * the data, enables or dims the buttons and writes the texts for the mode, but it chooses no
 * heart. SelectHeart does that, and it reads HeartMax and ExpBoost from the stored data, so Init
 * has to run first. A press arrives in OnClickUseHeart, which updates the view and then tells the
 * controller.
 */
#include "scenes/pregame/UIPopupHartBoostView.h"

#include <string>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/pregame/UIPopupHartBoostController.h"

namespace Brevant::App::PreGame {
namespace {

using Localizer::LocalizeUtil;

constexpr const char* EventComment =
    "ブースト機能を使うと、\nハートの消費数に応じて\n獲得{0}数と獲得EXPを\n増やせるよ！";
constexpr const char* NoEffectOnItem = "獲得{0}には効果がありません";

}  // namespace

void UIPopupHartBoostView::Init(const ClassData& data) {
    classData = data;
    textItemName->SetText(LocalizeUtil::GetString("UIPopup_0015", data.EventItemName));
    for (std::size_t i = 0; i < buttonHeart.size(); ++i) {
        // Index i stands for i + 1 hearts. With a HeartMax of 3, indexes 0 to 2 can be pressed and
        // 3 and 4 are dimmed; a HeartMax of 0 disables the whole row.
        const bool selectable = static_cast<std::int32_t>(i) < data.HeartMax;
        if (selectable) {
            buttonHeart[i].tweenColor->PlayBack();
        } else {
            buttonHeart[i].tweenColor->PlayForward();
        }
        buttonHeart[i].button->SetInteractable(selectable);
    }
    setTexts();
}

void UIPopupHartBoostView::setTexts() {
    const std::string& name = classData.EventItemName;
    const std::string itemLine = LocalizeUtil::GetString("PreGame_0062", name);
    switch (classData.targetUI) {
        case EFirstTargetUI::EventMacaron:
            objMacaronBlock->SetActive(true);
            textComment->SetText(Solvane::CompositeFormat::Format(EventComment, name));
            textAttention->SetText(itemLine);
            return;
        case EFirstTargetUI::EventTower:
            objMacaronBlock->SetActive(true);
            textComment->SetText(Solvane::CompositeFormat::Format(EventComment, name));
            textAttention->SetText(itemLine + "\n" + LocalizeUtil::GetString("PreGame_0063", name));
            return;
        default:
            break;
    }
    // Reached by the modes without an event item row. The block is hidden explicitly, so an
    // earlier Init that showed it leaves nothing behind.
    objMacaronBlock->SetActive(false);
    textComment->SetText(LocalizeUtil::GetString("PreGame_0033"));
    switch (classData.targetUI) {
        case EFirstTargetUI::EventMacaronBonusStage:
            textAttention->SetText(itemLine + "\n" + Solvane::CompositeFormat::Format(NoEffectOnItem, name));
            break;
        case EFirstTargetUI::ScoreAttack:
            textAttention->SetText(itemLine + "\n" + LocalizeUtil::GetString("PreGame_0064", name));
            break;
        case EFirstTargetUI::PreGame:
            textAttention->SetText(itemLine + "\n" + LocalizeUtil::GetString("PreGame_0063", name));
            break;
        default:
            // Team editing explains no boost: the attention stays as the contents have it.
            break;
    }
}

void UIPopupHartBoostView::SelectHeart(std::int32_t heart) {
    const std::string count = std::to_string(heart);
    textUseHart->SetText(count);
    textGetItem->SetText(count);
    textUseHartButton->SetText(count);
    // The first heart brings no bonus and each further one adds ExpBoost: with an ExpBoost of 10,
    // 1 heart gives 0 and 3 hearts give 20. An ExpBoost of 0 shows the dash for any count.
    const std::int32_t bonus = classData.ExpBoost * (heart - 1);
    objNonUp->SetActive(bonus == 0);
    textGetExp->GetSceneObject()->SetActive(bonus != 0);
    if (bonus != 0) {
        textGetExp->SetText(std::to_string(bonus));
    }
    for (std::size_t i = 0; i < buttonHeart.size(); ++i) {
        // At most one button is lit. A count past HeartMax lights none: with a HeartMax of 2 and
        // heart 3, index 2 fails the first test.
        const bool lit =
            static_cast<std::int32_t>(i) < classData.HeartMax && static_cast<std::int32_t>(i) == heart - 1;
        buttonHeart[i].imageOn->SetActive(lit);
    }
}

void UIPopupHartBoostView::OnClickUseHeart(std::int32_t heart) {
    SelectHeart(heart);
    // SelectHeart itself does not notify the controller, so code that calls it directly sets off
    // no press handling.
    if (controller) {
        controller->OnClickUseHeart(heart);
    }
}

}  // namespace Brevant::App::PreGame
