#include "scenes/draws/card/ResultCardContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/widgets/LongTap.h"

namespace Brevant::Scenes::BrightwingShop {

UI::CardBasePrefab::ClassData ResultCardContent::CardData(const CardRecord& record, bool isBig) {
    UI::CardBasePrefab::ClassData data;
    data.CardMstId = record.cardMstId;
    data.isNew = record.newFlag;
    data.isBigCard = isBig;
    const auto& master = Core::Manager::MasterDBManager::Instance();
    if (!master.IsReady) {
        return data;
    }
    using Data::TypeMap::MasterData::CardMstTable;
    const auto row = master.Get<CardMstTable>().GetSingleData(std::int64_t{record.cardMstId});
    if (!row) {
        return data;
    }
    data.CardMst = row;
    data.StarNow = row->minRarity;
    data.StarMax = row->maxRarity;
    data.IsSS = row->specialSkillMstId != 0;
    data.Rare = row->minRarity;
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
    if (IsLoaded()) {
        Card::SceneCardLogic().OpenCardInfoOther(cardMstId, nullptr);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
