#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::App::PreGame {
class ScenePreGameController;
class ScenePreGameView;
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::Events {

// The macaron event page inside the pre-game. So far what the pre-game asks of it: it opens over the
// pre-game's view, takes the top UI, and shows or hides its preparation part.
class UIEventMacaronController : public Engine::Component {
public:
    static UIEventMacaronController* Open(App::PreGame::ScenePreGameView* view,
                                          App::PreGame::ScenePreGameController* preGame,
                                          std::function<void()> onClickGacha);

    void SetGameController(App::PreGame::UIPreGameController* topUI) { gameController = topUI; }
    void PlayPreparation(bool shown) { preparationShown = shown; }
    bool IsPreparationShown() const { return preparationShown; }

    // Raised when chance time starts.
    std::function<void()> ChanceTimeStart;

private:
    App::PreGame::UIPreGameController* gameController = nullptr;
    std::function<void()> onClickGacha;
    bool preparationShown = true;
};

}  // namespace Brevant::Scenes::Events
