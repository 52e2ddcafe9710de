/*
 * Shows one present in a list row that is reused for changing records. A number change reaches
 * OnChangeNumber, which hands the index and the row to OnUpdateNumber. UpdateDisplay writes the
 * comment, dates and count of the record it is given and picks the member, card or item picture by
 * its type. The dates depend on displayStyle, so SetDisplayStyle has to come before UpdateDisplay.
 */
#include "scenes/home/shared/present/ScrollListItemPresentBox.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/defines/ItemDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "player/Member.h"
#include "ui/picture/TextureType.h"

namespace Brevant::UI::PresentBox {
namespace {

using Category = Define::ItemDefine::ECategory;
using Localizer::LocalizeUtil;

bool isOfCategory(std::int32_t type, Category category) {
    return type == static_cast<std::int32_t>(category);
}

void showPart(Engine::Component* part, bool active) {
    if (part) {
        part->GetSceneObject()->SetActive(active);
    }
}

}  // namespace

void ScrollListItemPresentBox::SetDisplayStyle(ItemStatus style) {
    // An unchanged style leaves the button as it is, so its built state has to match the initial
    // value of displayStyle.
    if (style == displayStyle) {
        return;
    }
    displayStyle = style;
    showPart(buttonConfirm.Get(), style == ItemStatus::Receipt);
}

void ScrollListItemPresentBox::OnChangeNumber(int index) {
    if (OnUpdateNumber) {
        OnUpdateNumber(index, *this);
    }
}

void ScrollListItemPresentBox::UpdateDisplay(const App::ClientData::RecordPresent& record) {
    if (uiTextLabelInfo) {
        uiTextLabelInfo->SetText(record.Comment());
    }
    showDates(record);
    if (uiItemNumText) {
        uiItemNumText->SetText(LocalizeUtil::GetString(CountKey, std::to_string(record.Num())));
    }
    // The type stays a raw integer, so a value that matches none of the four categories tested
    // falls through to the item display.
    const std::int32_t type = record.Type();
    if (isOfCategory(type, Category::Member) || isOfCategory(type, Category::MemberSkill)) {
        showMember(record);
    } else if (isOfCategory(type, Category::RewardCard) || isOfCategory(type, Category::GachaCard)) {
        showCard(record);
    } else {
        showItem(record);
    }
}

void ScrollListItemPresentBox::showDates(const App::ClientData::RecordPresent& record) {
    // A drawn card waits without a limit of its own.
    const bool shown = displayStyle == ItemStatus::History || !isOfCategory(record.Type(), Category::GachaCard);
    showPart(uiTextLabelDayLeft.Get(), shown);
    showPart(uiTextLabelDayTimeGet.Get(), shown);
    // Hidden labels keep their old text, and writing needs both labels, so one unset label leaves
    // the other unwritten too.
    if (!shown || !uiTextLabelDayLeft || !uiTextLabelDayTimeGet) {
        return;
    }
    if (displayStyle == ItemStatus::Receipt) {
        uiTextLabelDayLeft->SetText(LocalizeUtil::GetString(LimitKey));
        uiTextLabelDayTimeGet->SetText(Common::Utility::DateUtil::ToLimitedAt(record.LimitAt()));
    } else {
        uiTextLabelDayLeft->SetText(LocalizeUtil::GetString(TakenKey));
        uiTextLabelDayTimeGet->SetText(record.CreateAt().ToString(TakenFormat));
    }
}

// Each kind of present sets all three parts, because a reused row may still show those of the last
// record: going from a card to an item turns the card off and the icon on. The icon's scale is put
// back to 1 as well.
void ScrollListItemPresentBox::showPicture(bool icon, bool background, bool card) {
    showPart(uiIcon.Get(), icon);
    showPart(iconBg.Get(), background);
    if (transCard) {
        transCard->GetSceneObject()->SetActive(card);
    }
    if (uiIconRectTransform) {
        uiIconRectTransform->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void ScrollListItemPresentBox::showMember(const App::ClientData::RecordPresent& record) {
    showPicture(true, true, false);
    const App::ClientData::Member member(record.ObjectId(), false);
    if (uiIcon) {
        uiIcon->ReplaceTexture(TextureType::SprawlPict, record.ObjectId());
    }
    if (iconBg) {
        iconBg->ReplaceTexture(TextureType::CostumeImage, member.CostumeId());
    }
    if (uiTextLabelItemName) {
        uiTextLabelItemName->SetText(member.PersonalName() + "(" + member.CostumeName() + ")");
    }
}

void ScrollListItemPresentBox::showCard(const App::ClientData::RecordPresent& record) {
    showPicture(false, false, true);
    // The face goes under transCard and so takes that holder's scale.
    CardBasePrefab* face = CardBasePrefab::MakeOrRefill(cardFace, record.ObjectId(), transCard.Get());
    if (face) {
        face->SetActiveStar(false);
        face->SetActiveLv(false);
    }
    const auto card = record.Card();
    if (uiTextLabelItemName) {
        // A missing card clears the label, so the previous record's name does not stay on the
        // reused row.
        uiTextLabelItemName->SetText(card ? card->cardName : std::string());
    }
}

void ScrollListItemPresentBox::showItem(const App::ClientData::RecordPresent& record) {
    showPicture(true, false, false);
    if (uiIcon) {
        uiIcon->ReplaceTexture(TextureType::ItemIcon, record.ObjectId());
    }
    const auto item = record.Item();
    if (uiTextLabelItemName) {
        uiTextLabelItemName->SetText(item ? item->itemName : std::string());
    }
}

void ScrollListItemPresentBox::OnDestroy() {
    // Dropping the callback first releases whatever it captured before the base class cleans up.
    OnUpdateNumber = nullptr;
    ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::UI::PresentBox
