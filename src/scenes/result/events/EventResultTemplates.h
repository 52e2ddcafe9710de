#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::GameResult {

// The object templates of the event parts of the result ("GameResult/..."): the mini-event page, the
// tower and macaron widgets with the points panel, and the step reward and daily reward popups.
class EventResultTemplates {
public:
    static std::vector<std::shared_ptr<Engine::Asset>> Pages();
    // The widgets the missions page places.
    static std::shared_ptr<Engine::Template> Tower();
    static std::shared_ptr<Engine::Template> Macaron();
    static std::shared_ptr<Engine::Template> BonusStage();
};

}  // namespace Brevant::Scenes::GameResult
