#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "scenes/cards/shared/info/UICardInformationView.h"
#include "services/FavoriteCardData.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Card {

// The card information popup, at most one open in the whole app: from its creation until it closes or
// its object goes (a scene change takes it too). In the online collection book its favourite button
// puts the card into one of the player's favourite slots on the profile.
class UICardInformationController : public UI::UIController<UI::UITouchCheck::Context, UICardInformationView> {
public:
    using FavoriteCardData = Data::Record::Profile::FavoriteCardData;
    // The caller's own slots, one position a slot, changed in place by a registration.
    using FavoriteList = std::vector<FavoriteCardData>;

    static constexpr const char* Path = "Common/CardInformation/UICardInformationMain";
    static constexpr int Priority = 10;

    // None while a card information popup is open or a scene change runs, and when the template is
    // missing.
    static UICardInformationController* Create(const UICardInformationView::ClassData& _data,
                                               std::shared_ptr<FavoriteList> favoriteDataList);
    static bool IsOpened() { return isOpened; }

    // Runs EventOnEnd, then the popup goes at once.
    void OnClickClose();
    // The favourite-slot choice; the chosen slot n (from 0) is registered as favourite n + 1.
    void OnClickLove();
    // The server's answer for slot n: its first record, when there is one, goes into position n.
    void TakeRegistered(int slot, const std::vector<FavoriteCardData>& answered);

    const std::shared_ptr<FavoriteList>& Favorites() const { return favoriteDataList; }

    std::function<void()> EventOnEnd;

protected:
    void OnDestroy() override;

private:
    static inline bool isOpened = false;

    std::shared_ptr<FavoriteList> favoriteDataList;
    bool holdsOpened = false;
};

}  // namespace Brevant::Scenes::Card
