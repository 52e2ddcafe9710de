#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "scenes/draws/card/CardGachaBannerManager.h"
#include "scenes/draws/card/PageBrightwingTopView.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Scenes::BrightwingShop {

class SceneBrigthwingShopController;

// The card shop's top page: the banners of the open draws, the medals, the hand-offs to the team editor
// and the card screens, and the shop's help, shown by itself on the first visit.
class PageBrightwingTopController : public Engine::Component {
public:
    using OpenList = Data::Record::CardGacha::CardGachaGetGachaOpenListRecord;
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;

    void Inittialize(SceneBrigthwingShopController* owner, const OpenList& openList);
    void UpdateView(const OpenList& openList);
    // The day of the list shown is not the day of the server's clock now (year, month and day).
    bool IsDateChanged() const;
    static bool IsDateChanged(std::int32_t listTime, const Solvane::DateTime& now);
    bool IsInit() const { return bannerManager && bannerManager->IsInitialized(); }
    void SetActive(bool active);
    std::int32_t GetGachaListTime() const { return getGachaListTime; }

    void OnClickGacha(const ListRecord& record);
    void OnClickCollection();
    void OnClickTeamEdit();
    void OnClickCardSell();
    void OnClickCardStrength();
    void OnClickCardEvo();
    void OnClickHelp();

    Engine::Ref<CardGachaBannerManager> bannerManager;
    Engine::Ref<PageBrightwingTopView> view;
    Engine::Ref<Engine::SceneObject> page;

private:
    void showTutorialOpened();
    void requestLimitTickets();

    Engine::Ref<SceneBrigthwingShopController> controller;
    std::int32_t getGachaListTime = 0;
};

}  // namespace Brevant::Scenes::BrightwingShop
