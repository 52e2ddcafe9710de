#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/Missions.h"
#include "scenes/events/shared/macaron/ClassMacaronData.h"
#include "scenes/events/shared/macaron/MacaronMissionDataBuilder.h"
#include "scenes/events/shared/macaron/MacaronPageState.h"
#include "scenes/events/shared/macaron/MacaronRankingCache.h"
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"
#include "scenes/events/shared/macaron/UIEventMacaronModel.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Brevant::App::PreGame {
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::Events::Ranking {
class UIMacaronRankingController;
}

namespace Brevant::Scenes::Events {

class UIEventMacaronView;

// The macaron event page inside the pre-game. It opens under the given parent (the pre-game's view) from
// the page's template with the missions to show: after a play the rows of the play's result, taken out of
// the mission set so that they show once, else the current mission. It takes the top UI, shows or hides
// its preparation part, names its play-guide and heart-boost guide pages, plays its after-play sequence,
// passes on its draw button, opens the chance-time confirmation from its button and fetches the rankings
// by period part, each part once while the ranking popup is in use.
class UIEventMacaronController : public Engine::Component {
public:
    static constexpr const char* PagePath = "Event/UIEvent";

    // Without the page's template the page is a bare object with no buttons. onPageState hears each
    // page state the server clock gives, from the first, so that the pre-game sets its centre button.
    static UIEventMacaronController* Open(Engine::Transform* parent, std::function<void()> onClickGacha,
                                          std::function<void(Macaron::MacaronPageState)> onPageState = nullptr);

    void SetGameController(App::PreGame::UIPreGameController* topUI) { gameController = topUI; }
    // False while the pre-game shows its preparation panel, true on the way back to the page.
    void PlayPreparation(bool shown);
    bool IsPreparationShown() const { return preparationShown; }
    const std::vector<std::int32_t>& GetPlayGuidePageList() const { return playGuidePages; }
    std::int32_t GetPlayGuidePageCount() const { return static_cast<std::int32_t>(playGuidePages.size()); }
    void SetPlayGuidePageList(std::vector<std::int32_t> pages) { playGuidePages = std::move(pages); }
    // The guide pages of the heart boost, shown once before the first heart choice of the event.
    const std::vector<std::int32_t>& GetHeartBoostPageList() const { return heartBoostPages; }
    void SetHeartBoostPageList(std::vector<std::int32_t> pages) { heartBoostPages = std::move(pages); }
    void UpdateMissions(const App::ClientData::EventMacaronMissions& missions) { model.UpdateMissions(missions); }
    const App::ClientData::EventMacaronMissions& ShownMissions() const { return model.Missions; }
    const Macaron::ClassMacaronData& MacaronData() const { return macaronData; }
    // The play's result the page took when it opened after a play; none otherwise.
    const std::optional<Macaron::MacaronMissionDataBuilder::Result>& ClearMission() const { return clearMission; }
    // After a bonus-stage play, or when both sets are in free play or the last mission was complete before
    // the play, finish runs at once; else the page moves on to the live set and counts the play's rows up,
    // and finish waits for the next button.
    void PlayClear(App::ClientData::Missions& missions, std::function<void()> finish);
    // The ranking of a period part: the kept answer when there is one, else the server's, kept.
    void GetRankingData(std::int32_t periodPart);
    // The ranking button: a new visit of the ranking, from the whole event's; nothing while it is open.
    void OnClickRanking();
    // The last ranking answer the page received; none before the first.
    const Macaron::MacaronRankingCache::Answer* ShownRanking() const { return rankingCache.Find(periodPart); }
    // The ranking popup the button opened, none once it has closed.
    Ranking::UIMacaronRankingController* RankingPopup() const { return rankingPopup.Get(); }
    // The skip cover over the count-up.
    void OnClickSkip();
    // The next button, once the count-up has ended: when the play cleared missions, the reward-get popup
    // and after it one popup per extra reward in order; then the page state, then finish. The copies of
    // the mission set kept from before the play are dropped at once.
    void OnClickNext();
    // The reward-get popup of a play's rewards, then one popup per extra reward, each once the one before
    // has closed, then the page state and what the pre-game waits for.
    void ShowRewardPopups(Macaron::MacaronRewardGetRows rows);
    // The page's draw button.
    void OnClickGacha();
    // The page's chance-time button: the confirmation, which runs ChanceTimeStart once one has begun.
    void OnClickChanceTimeSchedule();

    // The bonus-stage button: the pre-game's bonus-stage challenge, then the panel on that stage.
    void OnClickMacaronBonusChallenge();

    // Raised when chance time starts.
    std::function<void()> ChanceTimeStart;
    // Switches the pre-game to the bonus stage and starts its challenge.
    std::function<void()> BonusChallenge;
    Engine::Ref<UIEventMacaronView> view;

private:
    App::PreGame::UIPreGameController* gameController = nullptr;
    std::function<void()> onClickGacha;
    void init(App::ClientData::Missions& missions);
    void onRankingAnswer(std::int32_t part, const Macaron::MacaronRankingCache::Answer& answer);
    void openExtraRewardPopup(std::vector<Macaron::SpRewardGetRow> extras, std::size_t next);
    // The page state, then what the pre-game waits for after a play.
    void finishClear();

    bool preparationShown = true;
    // The guides' pages the page's template names: the event's rules, and the heart boost's one page.
    std::vector<std::int32_t> playGuidePages{1, 2, 3};
    std::vector<std::int32_t> heartBoostPages{4};
    Macaron::UIEventMacaronModel model;
    Macaron::ClassMacaronData macaronData;
    std::optional<Macaron::MacaronMissionDataBuilder::Result> clearMission;
    std::function<void()> clearFinish;
    Macaron::MacaronRankingCache rankingCache;
    Engine::Ref<Ranking::UIMacaronRankingController> rankingPopup;
    std::int32_t periodPart = 0;
};

}  // namespace Brevant::Scenes::Events
