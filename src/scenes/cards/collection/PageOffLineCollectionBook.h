#pragma once

#include "engine/core/Ref.h"
#include "scenes/cards/collection/PageCollectionBookBase.h"

namespace Brevant::Scenes::BrightwingShop {

class SceneCollectionBookController;

// The collection book from the title without a login: the last login's record from the device, the
// same browsing as in the card shop, no filter, rewards or download. A card's details open only when
// its pictures lie on the device, else a notice says they are missing. Its all-cards flag is its own,
// off at every entry and never stored; leaving returns to the title.
class PageOffLineCollectionBook : public PageCollectionBookBase {
public:
    // The base page's start, the cached record, and the category view's big list.
    void Initialize();

    Engine::Ref<SceneCollectionBookController> controller;

protected:
    bool showAllCard() const override { return navigation.IsShowAllCard(); }
    // The navigation's own flag is the page's; nothing is stored.
    void flipShowAllCard() override {}
    void leaveBook() override;
    void openCard(const CardTile& tile) override;
};

}  // namespace Brevant::Scenes::BrightwingShop
