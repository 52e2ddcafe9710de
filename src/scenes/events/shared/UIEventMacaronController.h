#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/Missions.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Brevant::App::PreGame {
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::Events {

class UIEventMacaronView;

// The macaron event page inside the pre-game. So far what the pre-game asks of it: it opens under the
// given parent (the pre-game's view) from the page's template, takes the top UI, and shows or hides its preparation part; it
// names its play-guide and heart-boost guide pages, takes the missions to show after a play, plays its
// after-play sequence, passes on its draw button and opens the chance-time confirmation from its button.
class UIEventMacaronController : public Engine::Component {
public:
    static constexpr const char* PagePath = "Event/UIEvent";

    // Without the page's template the page is a bare object with no buttons.
    static UIEventMacaronController* Open(Engine::Transform* parent,
                                          std::function<void()> onClickGacha);

    void SetGameController(App::PreGame::UIPreGameController* topUI) { gameController = topUI; }
    void PlayPreparation(bool shown) { preparationShown = shown; }
    bool IsPreparationShown() const { return preparationShown; }
    const std::vector<std::int32_t>& GetPlayGuidePageList() const { return playGuidePages; }
    std::int32_t GetPlayGuidePageCount() const { return static_cast<std::int32_t>(playGuidePages.size()); }
    void SetPlayGuidePageList(std::vector<std::int32_t> pages) { playGuidePages = std::move(pages); }
    // The guide pages of the heart boost, shown once before the first heart choice of the event.
    const std::vector<std::int32_t>& GetHeartBoostPageList() const { return heartBoostPages; }
    void SetHeartBoostPageList(std::vector<std::int32_t> pages) { heartBoostPages = std::move(pages); }
    void UpdateMissions(const App::ClientData::EventMacaronMissions& missions) { shownMissions = missions; }
    const App::ClientData::EventMacaronMissions& ShownMissions() const { return shownMissions; }
    // So far the sequence has no steps of its own: it finishes at once.
    void PlayClear(App::ClientData::Missions& missions, std::function<void()> finish);
    // The page's draw button.
    void OnClickGacha();
    // The page's chance-time button: the confirmation, which runs ChanceTimeStart once one has begun.
    void OnClickChanceTimeSchedule();

    // Raised when chance time starts.
    std::function<void()> ChanceTimeStart;
    Engine::Ref<UIEventMacaronView> view;

private:
    App::PreGame::UIPreGameController* gameController = nullptr;
    std::function<void()> onClickGacha;
    bool preparationShown = true;
    // The guides' pages the page's template names: the event's rules, and the heart boost's one page.
    std::vector<std::int32_t> playGuidePages{1, 2, 3};
    std::vector<std::int32_t> heartBoostPages{4};
    App::ClientData::EventMacaronMissions shownMissions;
};

}  // namespace Brevant::Scenes::Events
