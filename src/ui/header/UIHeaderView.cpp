/*
 * Turns player values into the text of the header's labels, either gold, stars and jewels together
 * from a record or one value at a time, as a running count needs. Label writes go through one
 * helper that skips an unset label, so a header without some of the widgets still works. Hearts
 * are not part of the record update; they arrive through SetHeartText().
 */
#include "ui/header/UIHeaderView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/LongExtension.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "player/tutorial/Tutorial.h"

namespace Brevant::UI {

namespace {
namespace HeaderViewText {

void write(const Engine::Ref<Engine::TextWidget>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Minutes and seconds, each of at least two digits.
std::string clock(int seconds) {
    char text[32];
    // Minutes are not carried into hours: 605 seconds gives "10:05" and 3725 gives "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

bool showsTutorialGold() {
    const App::ClientData::Tutorial& tutorial = Core::Manager::DataManager::Instance().Tutorial();
    // Depends on the declared order of TutorialStep: a step with a lower value than GameCycle
    // counts as before the play cycle. The end flag wins over the step.
    return !tutorial.IsTutorialEnd && tutorial.Tutorialstep() < App::ClientData::TutorialStep::GameCycle;
}

}  // namespace HeaderViewText
}  // namespace

void UIHeaderView::UpdateDisplayingUserData(const App::ClientData::User& user) {
    const std::uint64_t bonus =
        HeaderViewText::showsTutorialGold() ? App::ClientData::Tutorial::GachaPrice : 0;
    // The bonus exists only in the displayed number; the record keeps its own gold.
    // UpdateDisplayingGoldValue() adds none, so a caller passing a plain amount shows just that.
    UpdateDisplayingGoldValue(user.Gold + bonus);
    UpdateDisplayingStarValue(user.Star);
    UpdateDisplayingJewelValue(user.JewelTotal());
}

void UIHeaderView::UpdateDisplayingGoldValue(std::uint64_t gold) {
    HeaderViewText::write(moneyValueText, App::ClientData::User::GoldStringFormat(gold));
}

void UIHeaderView::UpdateDisplayingStarValue(int star) {
    HeaderViewText::write(rankValueText, std::to_string(star));
}

void UIHeaderView::UpdateDisplayingJewelValue(std::uint64_t jewel) {
    HeaderViewText::write(jewelValueText, Extensions::LongExtension::ToCammaSeparated(jewel));
}

void UIHeaderView::SetHeartText(int stamina, int recoverTime) {
    constexpr int cap = Define::GameDefine::HeartTimeRecoverMax;
    // Each branch writes all three labels, because a label keeps its old text until it is
    // overwritten; the empty strings clear a clock or reserve left from another state.
    if (stamina == cap) {
        HeaderViewText::write(heartValueText, std::to_string(stamina));
        HeaderViewText::write(heartReserveValueText, "+0");
        HeaderViewText::write(heartRecoveryTimeText, "");
    } else if (stamina < cap) {
        HeaderViewText::write(heartValueText, std::to_string(stamina));
        HeaderViewText::write(heartReserveValueText, "");
        HeaderViewText::write(heartRecoveryTimeText, HeaderViewText::clock(recoverTime));
    } else {
        HeaderViewText::write(heartValueText, std::to_string(cap));
        // Were the cap 5, 8 hearts would show as 5 and "+3"; a reserve of 150 shows as "+99".
        HeaderViewText::write(heartReserveValueText,
                              "+" + std::to_string(std::min(stamina - cap, HeartReserveValueMax)));
        HeaderViewText::write(heartRecoveryTimeText, "");
    }
}

void UIHeaderView::UndispButtons() {
    for (const Engine::Ref<Engine::SceneObject>& button : {heartShopButton, coinShopButton}) {
        if (button) {
            button->SetActive(false);
        }
    }
}

}  // namespace Brevant::UI
