#pragma once

#include <string>

#include "services/collection/CollectionBookMessages.h"

namespace Brevant::Scenes::BrightwingShop {

// Where a collection book page stands: the category view or the all-cards view, and inside the category
// view the big list or one mini category's grid, which the all-cards view leaves as it was. What the
// back button does follows from it; both pages share it, the offline one with a mode flag of its own.
class CollectionBookNavigation {
public:
    enum class Back { ToBigList, LeaveBook };

    explicit CollectionBookNavigation(bool showAllCard = false) : isShowAllCard(showAllCard) {}

    bool IsShowAllCard() const { return isShowAllCard; }
    bool IsCategorySmall() const { return isCategorySmall; }
    // The switch button: the other view; the mini category open before stays open under it.
    bool Switch() { return isShowAllCard = !isShowAllCard; }
    void OpenMiniCategory() { isCategorySmall = true; }
    // Back from a mini category's grid returns to the big list; from the big list or the all-cards view
    // it leaves the book.
    Back OnBack();

    // The offline book's record, from the device's cache of the last login's list: ids and the next
    // reward as kept, and the favourites only when the cache holds them.
    static Data::TypeMap::CollectionBook::CollectionBookDataRes OfflineRecord();
    // The offline book's notice for a card whose pictures are not on the device: after the end of service
    // without the hint to download them in the game.
    static std::string MissingPicturesText(bool serviceEnded);

private:
    bool isShowAllCard;
    bool isCategorySmall = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
