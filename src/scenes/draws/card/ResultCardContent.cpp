/*
 * Runs one cell of the result screen from making the card's face to opening its details. SetUI
 * comes first and builds the face while the cell is scaled to zero; Play then brings it to full
 * size and attaches the tap.
 */
#include "scenes/draws/card/ResultCardContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "player/cards/OtherCard.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/widgets/LongTap.h"

namespace Brevant::Scenes::BrightwingShop {

UI::CardBasePrefab::ClassData ResultCardContent::CardData(const CardRecord& record, bool isBig) {
    UI::CardBasePrefab::ClassData data{App::ClientData::OtherCard(record.cardMstId)};
    // Without a master row there is no rarity to show, so both values are set to 0 explicitly.
    if (!data.CardMst) {
        data.Rare = 0;
        data.StarNow = 0;
    }
    data.isNew = record.newFlag;
    data.isBigCard = isBig;
    return data;
}

void ResultCardContent::SetUI(const CardRecord& record, bool isBig) {
    GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    cardData = CardData(record, isBig);
    cardMstId = record.cardMstId;
    card = Engine::Ref<UI::CardBasePrefab>(UI::CardBasePrefab::Make(cardData, GetTransform()));
    if (card) {
        card->SetActiveLv(false);
    }
    UI::SetActiveIfPresent(objParticleSmall, !isBig);
    UI::SetActiveIfPresent(objParticleBig, isBig);
}

void ResultCardContent::Play() {
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    UI::LongTap::AddComponent(GetSceneObject(), nullptr, [self = Engine::Ref<ResultCardContent>(this)] {
        if (self) {
            self->OnTap();
        }
    });
}

void ResultCardContent::OnTap() const {
    // Checked at the moment of the tap, so one that comes before the picture is displayed does
    // nothing and a later one works.
    if (IsLoaded()) {
        Card::SceneCardLogic().OpenCardInfoOther(cardMstId, nullptr);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
