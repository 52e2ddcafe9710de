/*
 * Draws one reward row from its data, switching between the open and locked faces and, on the open
 * one, between item and card. Rows are reused as the list scrolls, so parts are switched off as
 * well as on; otherwise marks from an earlier reward would remain.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerRewardListPrefab.h"

#include "engine/scene/Transform.h"
#include "foundation/extensions/LongExtension.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

template <class Part>
void showPart(const Engine::Ref<Part>& part, bool shown) {
    if (part) {
        part->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace

void UIPopupEventTowerRewardListPrefab::SetUI(const ClassData& data) {
    if (objOpen) {
        objOpen->SetActive(!data.isLock);
    }
    if (objLock) {
        objLock->SetActive(data.isLock);
    }
    // The open face is hidden now, so its old contents can stay until an open reward is shown
    // here.
    if (data.isLock) {
        return;
    }
    using Extensions::LongExtension;
    if (textStarNum) {
        textStarNum->SetText(LongExtension::ToCammaSeparated(std::int64_t{data.EventPointNum}) + "pt");
    }
    if (textItemNum) {
        textItemNum->SetText("×" + LongExtension::ToCammaSeparated(std::int64_t{data.RewardItemNum}));
    }
    showPart(imageGetIcon, data.IsGet);
    showPart(imagePickUpBg, data.IsPickUp);
    showPart(imageNowIcon, data.IsNow);
    showPart(imageNowBg, data.IsNow);
    showPart(imageTitle, data.TitleId != 0);
    // The part was just hidden for id 0, so no texture is requested for it.
    if (imageTitle && data.TitleId != 0) {
        imageTitle->ReplaceTexture(UI::TextureType::TitleIcon, data.TitleId);
    }
    if (transCard) {
        transCard->GetSceneObject()->SetActive(data.isCard);
    }
    showPart(imageItem, !data.isCard);
    if (data.isCard) {
        // cardBase belongs to the row and is passed back in on later calls, so its card can be
        // refilled.
        UI::CardBasePrefab::MakeOrRefill(cardBase, data.RewardCardId, transCard);
    }
    if (imageItem) {
        imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.RewardItemId);
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
