#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::ClientData::Mission {

// The daily mission part: the mission's text, its gauge and progress line, the all-clear layout in
// their place, a clear mark per daily mission and the campaign mark.
class DailyMissionViewTemplate {
public:
    static constexpr int ClearMarks = 3;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::App::ClientData::Mission
