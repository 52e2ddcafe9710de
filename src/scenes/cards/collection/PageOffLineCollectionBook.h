#pragma once

#include "scenes/cards/collection/PageCollectionBookBase.h"

namespace Brevant::Scenes::BrightwingShop {

// The book from the title screen without a login: built from the device's cache of the last login's
// list, always starting in the big category list. A collected card opens its details only when its
// pictures lie on the device, else a notice says they are missing; leaving goes back to the title.
class PageOffLineCollectionBook : public PageCollectionBookBase {
public:
    void Initialize();
    void OnClickCard(const Tile& tile) override;

protected:
    void leave() override;
};

}  // namespace Brevant::Scenes::BrightwingShop
