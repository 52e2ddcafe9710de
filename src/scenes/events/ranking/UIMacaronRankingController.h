#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "scenes/events/ranking/UIMacaronRankingModel.h"
#include "scenes/events/ranking/UIMacaronRankingView.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Events {
class UIEventMacaronController;
}

namespace Brevant::Scenes::Events::Ranking {

// The macaron event's ranking, which the macaron page opens with its answer for the whole event: the
// friends and all players of the span picked, each list scrolled to the player's row, and the reward
// bands of the span. A span picked on the Friend or All tab is asked of the page, which answers from
// what it kept or from the server, through UpdateScrollView.
class UIMacaronRankingController : public Engine::Component, public UI::IScrollInitializedListener {
public:
    static constexpr const char* ContentPath = "Event/UIPopupMacaronRanking";
    // The lists report themselves initialised before they are filled.
    static constexpr float InitWaitSeconds = 0.1f;

    // None when the popup cannot open; onClose runs when the player closes it.
    static UIMacaronRankingController* Open(UIEventMacaronController* page,
                                            const Data::TypeMap::Event::MacaronRankingRes& response,
                                            std::function<void()> onClose);
    // Another span's answer, shown under the wait cover.
    void UpdateScrollView(const Data::TypeMap::Event::MacaronRankingRes& response);
    void ChangeSpan(UIMacaronRankingView::ViewType viewType, UIMacaronRankingView::SpanType span);

    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    UIMacaronRankingModel& Model() { return model; }
    UIMacaronRankingView::SpanType Span() const { return spanType; }

    Engine::Ref<UIMacaronRankingView> view;

private:
    static Engine::Routine initLater(Engine::Ref<UIMacaronRankingController> self,
                                     Data::TypeMap::Event::MacaronRankingRes response);
    void init(const Data::TypeMap::Event::MacaronRankingRes& response);
    void initReward();

    Engine::Ref<UIEventMacaronController> uiEventMacaronController;
    Engine::Ref<UI::CommonUIList> friendScroll;
    Engine::Ref<UI::CommonUIList> allScroll;
    UIMacaronRankingView::SpanType spanType = UIMacaronRankingView::SpanType::All;
    UIMacaronRankingModel model;
};

}  // namespace Brevant::Scenes::Events::Ranking
