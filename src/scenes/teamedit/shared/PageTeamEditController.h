#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"

namespace Brevant::Scenes::TeamEdit {

// The team editor opened over another screen. So far what the pre-game asks of it: it opens with the
// member filter and the screen it serves, over that screen with its heading and a done button, and tells
// its end; the caller destroys its object afterwards.
class PageTeamEditController : public Engine::Component {
public:
    struct Args {
        std::shared_ptr<App::ClientData::Prefs::MemberFilter> Filter;
        // The panel of the pre-game that opened the editor.
        std::int32_t TargetUI = 0;
    };

    static PageTeamEditController* Open(Args args);

    // The editor is done with; runs EventOnEnd.
    void End();

    const Args& Arguments() const { return arguments; }
    std::function<void()> EventOnEnd;

private:
    Args arguments;
};

}  // namespace Brevant::Scenes::TeamEdit
