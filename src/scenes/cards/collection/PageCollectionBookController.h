#pragma once

#include <functional>

#include "scenes/cards/collection/PageCollectionBookBase.h"
#include "scenes/cards/shared/CollectionBookPageSlot.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::BrightwingShop {

// The collection book as a page of the card shop hub, from the server's book reply: the browsing of
// both views, whose all-cards flag is the stored card filter's, and a card's details with the player's
// favourite slots. Leaving returns to the hub's top page.
class PageCollectionBookController : public PageCollectionBookBase, public CollectionBookPageSlot::Page {
public:
    // The page, its views and buttons under `parent`, for the hub's slot.
    static PageCollectionBookController* Create(Engine::Transform* parent, std::function<void()> onLeave);

    void SetCollectionBookData(const CollectionBookDataRes& res) override;
    // Shown with the stored flag on, the all-cards grid comes a frame after the category panel went.
    void SetActive(bool isActive) override;

protected:
    bool showAllCard() const override { return model && model->MemberFilter.IsShowAllCard; }
    void flipShowAllCard() override;
    void leaveBook() override;
    void openCard(const CardTile& tile) override;

private:
    std::function<void()> onLeave;
};

}  // namespace Brevant::Scenes::BrightwingShop
