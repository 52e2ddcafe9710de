#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/events/ranking/UIMacaronRankingRewardListPrefab.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::Events::Ranking {

class UIMacaronRankingController;
class UIMacaronRankingListElement;

// The macaron ranking's contents: the Friend, All and Reward tabs, the four span toggles, the two
// recycling lists, the reward bands and the cover shown while another span loads. The template shows
// the All tab on span All; the toggles change it only once clicked.
class UIMacaronRankingView : public Engine::Component {
public:
    enum class ViewType : std::int32_t { Friend = 0, All = 1, Reward = 2 };
    enum class SpanType : std::int32_t { All = 0, First = 1, Second = 2, Third = 3 };
    using Filler = std::function<void(int, UIMacaronRankingListElement&)>;
    // Before the list is filled and scrolled to the player's row.
    static constexpr float ScrollWaitSeconds = 0.05f;

    void OnClickToggle(TeamEdit::UIToggleButton& toggle);
    void OnClickToggleSpan(TeamEdit::UIToggleButton& toggle);
    // Only spans 0 to periodPart can be picked.
    void SetToggleSpanEnabled(std::int32_t shownPeriod);
    // Each keeps its list and hands its rows the filler and their kind.
    void InitFriendScroll(UI::CommonUIList& list, const Filler& filler);
    void InitAllScroll(UI::CommonUIList& list, const Filler& filler);
    // Nothing while that list has not reported itself; else its rows are counted anew and, a moment
    // later, the cover goes and the list scrolls to `own`.
    void UpdateFirendRanking(int count, int own);
    void UpdateAllRanking(int count, int own);
    // The band rows made anew, in order.
    void SetRewards(const std::vector<UIMacaronRankingRewardListPrefab::ClassData>& bands);
    void ShowWaitCover();

    ViewType CurrentView() const { return viewType; }
    SpanType CurrentSpan() const { return spanType; }

    Engine::Ref<UIMacaronRankingController> controller;
    Engine::Ref<Engine::SceneObject> objFriendBlock;
    Engine::Ref<Engine::SceneObject> objAllRankingBlock;
    Engine::Ref<Engine::SceneObject> objRewardBlock;
    Engine::Ref<TeamEdit::UIToggleButton> toggleFriend;
    Engine::Ref<TeamEdit::UIToggleButton> toggleAllRanking;
    Engine::Ref<TeamEdit::UIToggleButton> toggleReward;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSpanAll;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSpan1;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSpan2;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSpan3;
    Engine::Ref<Engine::SceneObject> objWaitCover;
    std::shared_ptr<Engine::Template> objListPrefabReward;
    Engine::Transform* transGridReward = nullptr;
    // The lists of the template; each is taken up as shown once it reports itself initialised.
    Engine::Ref<UI::CommonUIList> friendList;
    Engine::Ref<UI::CommonUIList> allList;
    Engine::Ref<UI::CommonUIList> commonUIListFriendRanking;
    Engine::Ref<UI::CommonUIList> commonUIListAllRanking;
    std::int32_t periodPart = 0;

protected:
    void OnStart() override;

private:
    static Engine::Routine scrollLater(Engine::Ref<UIMacaronRankingView> self, Engine::Ref<UI::CommonUIList> list,
                                       int own);
    void update(const Engine::Ref<UI::CommonUIList>& list, int count, int own);
    void initScroll(UI::CommonUIList& list, const Filler& filler, bool isFriend);

    std::array<Engine::Ref<TeamEdit::UIToggleButton>, 4> spanButtons;
    std::array<std::int32_t, 3> selectedPeriods{};
    ViewType viewType = ViewType::All;
    SpanType spanType = SpanType::All;
};

}  // namespace Brevant::Scenes::Events::Ranking
