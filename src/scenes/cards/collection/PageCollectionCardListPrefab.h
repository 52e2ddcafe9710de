#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class CardBasePrefab;
}  // namespace Brevant::UI

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookCardListView;

// One card tile of the book's grids: a collected card's face without its level, or only the template's
// empty slot for a card not collected. Only a collected tile answers a tap.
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
