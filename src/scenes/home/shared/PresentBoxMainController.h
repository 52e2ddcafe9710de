#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/present/PresentRecordModel.h"
#include "scenes/home/shared/PresentBoxMainLogic.h"
#include "scenes/home/shared/present/PresentBoxMainView.h"
#include "ui/header/UIHeaderController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::UI::PresentBox {

// The present box popup: the waiting presents and the received ones, a filter and an order, a take of
// one or all, and what a take handed out applied to the player. While a take runs, taps and closing
// are ignored; every end of a take, good or failed, lets them through again.
class PresentBoxMainController : public Engine::Component, public IScrollInitializedListener {
public:
    using Action = std::function<void()>;
    using ReceiveResult = PresentBoxMainLogic::ReceiveResult;
    using ReceiveState = PresentBoxMainLogic::ReceiveState;
    using PresentSort = PresentBoxMainLogic::PresentSort;
    using PresentSort2 = PresentBoxMainLogic::PresentSort2;
    static constexpr const char* PopupName = "PresentBox/UIPopUpPresentBoxMain";
    static constexpr const char* EmptyKey = "PreGame_0013";
    static constexpr const char* TakenElsewhereKey = "PreGame_0055";
    // The daily mission whose content names this text is the one a received heart may clear.
    static constexpr const char* HeartMissionKey = "PrefabPresent_0005";

    // The box over the player's presents, in a frame whose close waits for OnCloseClick; it always
    // reads the data manager's, as its openers posted the list and applied it just before. None, logged,
    // without its template or the popup layer.
    static PresentBoxMainController* Open(std::shared_ptr<App::ClientData::PresentRecordModel> presents,
                                          UIHeaderController* header);
    // Every row shows record n of the open page when it is given index n; the list starts at the top.
    void OnInitializedScroll(CommonUIList& list) override;

    // A row of the waiting page was tapped.
    void OnSelected(std::int32_t index);
    void OnReceiveAll();
    void OnClickHistory();
    void OnClickReceipt();
    // The filter and order lists; the value already chosen sends nothing.
    void OnClickSort(std::int32_t value);
    void OnClickSort2(std::int32_t value);
    // The frame's close, held: what the takes changed is fetched first, then close runs unless a take
    // is under way. A failed fetch keeps the box open; the next close tries again.
    void OnCloseClick(Action close);
    // Closes the box as its close button does: what the takes changed is fetched first.
    void Quit();

    // The records the open page shows, in its filter and order.
    const std::vector<PresentBoxMainLogic::Entry>& Shown() const;

    std::function<void()> OnQuit;
    std::function<void(bool)> OnPresentReceived;
    std::function<void()> OnActiveDailyMissionBadge;
    std::shared_ptr<App::ClientData::PresentRecordModel> presents;
    Engine::Ref<UIHeaderController> header;
    Engine::Ref<PresentBoxMainView> view;
    PresentBoxMainLogic logic;
    bool isReceiving = false;
    PresentSort presentSort = PresentSort::All;
    PresentSort2 presentSort2 = PresentSort2::GetNew;
    bool isHistoryPage = false;

protected:
    void OnDestroy() override;

private:
    void displayPresents();
    void refreshPage();
    void onReceived(const ReceiveResult& result);
    void onFailed(const ReceiveResult& result);
    void applyGoods(const ReceiveResult& result);
    void onDialogClosed(bool isSendableHeartFollowUser);
    void fetchCards(Action next);
    void checkHeartMission(Action next);
    void closePopup(const Action& close);
    PresentBoxMainLogic::OnResult bound(void (PresentBoxMainController::*handler)(const ReceiveResult&));

    bool badgeRaised = false;
};

}  // namespace Brevant::UI::PresentBox
