#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Engine {
class Transform;
}

namespace Brevant::UI {
class CardBasePrefab;
}

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookCardListView;

// One card tile of a grid: a collected card shows its face without the level, and a tap opens its
// details; a card not collected leaves the template's empty slot, and a tap does nothing.
class PageCollectionCardListPrefab : public Engine::Component {
public:
    using ClassData = PageCollectionBookModel::CardTile;

    void SetUI(const ClassData& data);
    void SetUIView(PageCollectionBookCardListView* owner) { view = Engine::Ref<PageCollectionBookCardListView>(owner); }
    void OnClick();
    const ClassData& Data() const { return classData; }

    Engine::Ref<Engine::Transform> transCardParent;
    Engine::Ref<PageCollectionBookCardListView> view;
    Engine::Ref<UI::CardBasePrefab> card;

private:
    ClassData classData;
};

}  // namespace Brevant::Scenes::BrightwingShop
