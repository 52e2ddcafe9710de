/*
 * Fills the parts both ranking rows share from a Shown record, and opens the lent member's panel
 * on a long press. showCommon and setMemberImage store userId and supportDataId, which
 * onLongTapIcon reads later, so a press opens the member of the entry last shown. The member icon
 * is kept between shows and destroyed with the row.
 */
#include "scenes/events/ranking/EventRankingListElement.h"

#include "engine/scene/Transform.h"
#include "foundation/extensions/LongExtension.h"
#include "player/Member.h"
#include "scenes/cards/shared/OtherPlayersMember.h"
#include "scenes/events/ranking/EventRankingRowTexts.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::Scenes::Events::Ranking {

void EventRankingListElement::showCommon(const Shown& shown, App::ClientData::Member& member) {
    using Extensions::LongExtension;
    userId = shown.userId;
    if (textUserName) {
        textUserName->SetText(shown.name);
    }
    if (textStar) {
        textStar->SetText(LongExtension::ToCammaSeparated(std::int64_t{shown.star}));
    }
    if (textEventItem) {
        textEventItem->SetText(LongExtension::ToCammaSeparated(std::int64_t{shown.totalScore}));
    }
    if (titleImage) {
        // A title id of 0 or below hides the image and leaves its old texture alone, unseen until
        // an entry with a title comes.
        titleImage->GetSceneObject()->SetActive(shown.titleId > 0);
        if (shown.titleId > 0) {
            titleImage->ReplaceTexture(UI::TextureType::TitleIcon, shown.titleId);
        }
    }
    setMemberImage(shown.supportDataId, shown.memberLevel, member);
    setRankingImage(shown.rank);
    for (const auto& image : imageOwn) {
        if (image) {
            // Set both ways on each show, so a row that held the player's own entry loses the
            // marks when it takes another's.
            image->SetEnabled(shown.isOwn);
        }
    }
}

void EventRankingListElement::setMemberImage(std::int32_t memberId, std::int32_t memberLevel,
                                             App::ClientData::Member& member) {
    supportDataId = memberId;
    // Made only while the row has no icon, so refilling the row reuses the same icon and its long
    // press handler.
    if (!charaIcon && charaIconTemplate && charaRoot) {
        Engine::SceneObject* made = charaIconTemplate->Instantiate(charaRoot);
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        charaIcon = made->GetComponent<UI::CharaIcon>();
        if (charaIcon) {
            charaIcon->OnLongPress = [self = Engine::Ref<EventRankingListElement>(this)] {
                // The Ref is tested first, so a press that arrives after the row is gone does
                // nothing.
                if (self) {
                    self->onLongTapIcon();
                }
            };
        }
    }
    if (!charaIcon) {
        return;
    }
    charaIcon->SetStatus(UI::CharaIcon::CharaStatus::None);
    charaIcon->ReplaceTexture(Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(memberId).get());
    charaIcon->SetLevel(memberLevel);
    charaIcon->ActivityEventBoost(member);
}

void EventRankingListElement::setRankingImage(std::int32_t rank) {
    const int badge = EventRankingRowTexts::BadgeOf(rank);
    for (int i = 0; i < EventRankingRowTexts::BadgeCount; ++i) {
        if (objRankingIcons[static_cast<std::size_t>(i)]) {
            objRankingIcons[static_cast<std::size_t>(i)]->SetActive(i == badge);
        }
    }
    // The row template writes fixed figures into its first three badges, so the rank is written
    // only when the number badge is showing.
    if (badge == EventRankingRowTexts::NumberBadge && textRanking) {
        textRanking->SetText(std::to_string(rank));
    }
}

void EventRankingListElement::onLongTapIcon() {
    if (isCharaProfileDisplayed) {
        return;
    }
    // Raised before Show: if the callback ran inside that call, raising it afterwards would leave
    // the flag up and block later presses.
    isCharaProfileDisplayed = true;
    UI::MemberInfomation::OtherPlayersMember::Show(userId, supportDataId,
                                                   [self = Engine::Ref<EventRankingListElement>(this)] {
                                                       if (self) {
                                                           self->isCharaProfileDisplayed = false;
                                                       }
                                                   });
}

void EventRankingListElement::OnDestroy() {
    if (charaIcon) {
        Engine::Destroy(charaIcon->GetSceneObject());
        charaIcon = nullptr;
    }
    ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Events::Ranking
