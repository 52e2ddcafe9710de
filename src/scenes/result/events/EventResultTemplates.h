#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::GameResult {

// The object templates of the event parts of the result ("GameResult/..."): the mini-event page, the
// tower and macaron widgets with the points panel, and the step reward and daily reward popups.
class EventResultTemplates {
public:
    static std::vector<std::shared_ptr<Engine::Asset>> Pages();
};

}  // namespace Brevant::Scenes::GameResult
