/*
 * Fills one reward cell of the login bonus and plays its receipt. UpdateDisplay stores the reward
 * and campaign, then sets the count, picture and day; the popup later reads the same stored rows,
 * so it must come first. Play switches on the animation, whose event opens the received popup, and
 * closing that popup calls OnReceivedPopupClosed.
 */
#include "scenes/home/loginbonus/LoginBonusItem.h"

#include <utility>

#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "player/cards/OtherCard.h"
#include "scenes/home/loginbonus/UIPopupGetLoginBonusController.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::Home {

// Hashed once, so Play sets the animator's flag by number and not by name.
const std::int32_t LoginBonusItem::AnimLoginBonusHash = Engine::NameHash(AnimLoginBonus);

// A card id wins over a member id, and an item is what remains. Card 5 with member 3 is a Card;
// card 0 with member 3 is a Member; both 0 is an Item, even if the item id is 0 too.
LoginBonusItem::Kind LoginBonusItem::KindOf(const Reward& reward) {
    if (reward.cardMstId > 0) {
        return Kind::Card;
    }
    return reward.memberMstId >= 1 ? Kind::Member : Kind::Item;
}

void LoginBonusItem::UpdateDisplay(const Reward& row, std::int32_t todaysSerial,
                                   std::shared_ptr<const Campaign> campaignRow, std::function<void()> onLoaded) {
    reward = row;
    campaign = std::move(campaignRow);
    if (count) {
        // The widget's own text is the format and is overwritten by the result: "x{0}" with 3
        // becomes "x3". The placeholder is therefore there for the first call only.
        count->SetText(Solvane::CompositeFormat::Format(count->Text(), reward.num));
    }
    showPicture(std::move(onLoaded));
    showDay(todaysSerial);
    // A campaign with at most one reward has no days to tell apart, so the block is hidden.
    // Without a campaign it is left as it is.
    if (objDayBlock && campaign && campaign->maxRewardNum <= 1) {
        objDayBlock->SetActive(false);
    }
}

void LoginBonusItem::showPicture(std::function<void()> onLoaded) {
    switch (KindOf(reward)) {
        case Kind::Card: {
            if (UI::CardBasePrefab* face = UI::CardBasePrefab::Make(
                    UI::CardBasePrefab::ClassData(App::ClientData::OtherCard(reward.cardMstId, false)), transCard.Get())) {
                face->SetActiveStar(false);
                face->SetActiveLv(false);
            }
            if (thumbnail) {
                thumbnail->Image()->SetEnabled(false);
            }
            // A card reports as loaded at once, since no texture is requested through the
            // thumbnail; a caller counting loaded cells still gets its call.
            Extensions::ActionExtension::SafeCall(onLoaded);
            return;
        }
        case Kind::Member:
        case Kind::Item: {
            if (!thumbnail) {
                Extensions::ActionExtension::SafeCall(onLoaded);
                return;
            }
            // Set before the texture is requested, so a load that ends immediately still finds its
            // callback.
            thumbnail->SetOnEndLoad(std::move(onLoaded));
            const bool member = KindOf(reward) == Kind::Member;
            thumbnail->ReplaceTexture(member ? UI::TextureType::SprawlPict : UI::TextureType::ItemIcon,
                                      member ? reward.memberMstId : reward.itemMstId);
            return;
        }
    }
}

// Compares the reward's serial with today's. With today at 3, reward 2 uses the other-day text and
// the received mark, reward 3 the current-day text without the mark, and reward 4 the other-day
// text without it.
void LoginBonusItem::showDay(std::int32_t todaysSerial) {
    const bool today = reward.serialNo == todaysSerial;
    Engine::TextWidget* shown = today ? currentDay.Get() : otherDay.Get();
    Engine::TextWidget* hidden = today ? otherDay.Get() : currentDay.Get();
    if (shown) {
        shown->SetText(Solvane::CompositeFormat::Format(shown->Text(), reward.serialNo));
        shown->GetSceneObject()->SetActive(true);
    }
    if (hidden) {
        hidden->GetSceneObject()->SetActive(false);
    }
    if (alreadyGot) {
        alreadyGot->SetActive(reward.serialNo < todaysSerial);
    }
}

void LoginBonusItem::Play() {
    if (gotAnimation) {
        gotAnimation->SetBool(AnimLoginBonusHash, true);
    }
}

void LoginBonusItem::OnShowPopup() {
    const std::int32_t displayType = campaign ? campaign->displayType : 0;
    // The popup can outlast this cell, so its close action holds an Engine::Ref and does nothing
    // once the cell is gone.
    UIPopupGetLoginBonusController::Open(reward, displayType, [self = Engine::Ref<LoginBonusItem>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->OnReceivedPopupClosed);
        }
    });
}

// Returns true only for the event it handles; other names are left alone and give false.
bool LoginBonusItem::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name != ShowPopupEvent) {
        return false;
    }
    OnShowPopup();
    return true;
}

void LoginBonusItem::OnDestroy() {
    // Dropping the handler releases whatever it captured and keeps it from being called after the
    // cell is destroyed.
    OnReceivedPopupClosed = nullptr;
}

}  // namespace Brevant::Scenes::Home
