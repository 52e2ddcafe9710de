/*
 * Fills one tile from its data and forwards taps to the view, using the stored data to decide
 * whether a tap counts.
 */
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"

#include "engine/scene/Transform.h"
#include "scenes/cards/collection/PageCollectionBookCardListView.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::BrightwingShop {

void PageCollectionCardListPrefab::SetUI(const ClassData& data) {
    classData = data;
    if (!transCardParent) {
        return;
    }
    if (!data.isHave) {
        // Zero scale hides any face left from an earlier fill without touching `card`; the next
        // collected fill restores the scale to 1.
        transCardParent->SetLocalScale({0.0f, 0.0f, 0.0f});
        return;
    }
    transCardParent->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (UI::CardBasePrefab* face = UI::CardBasePrefab::MakeOrRefill(card, data.cardMstId, transCardParent.Get())) {
        face->SetActiveLv(false);
    }
}

void PageCollectionCardListPrefab::OnClick() {
    if (classData.isHave && view) {
        view->OnClickCard(classData);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
