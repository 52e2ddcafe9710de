#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionController.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"

namespace Brevant::Scenes::TeamEdit {

// The team editor opened over another screen. So far what the pre-game asks of it: it opens with the
// member filter and the screen it serves, over that screen with its heading and a done button, and tells
// its end; the caller destroys its object afterwards. It edits through its model and saves with the team
// decision popup.
class PageTeamEditController : public Engine::Component {
public:
    using Mode = UIPopupTeamDecisionController::Mode;

    struct Args {
        std::shared_ptr<App::ClientData::Prefs::MemberFilter> Filter;
        // The panel of the pre-game that opened the editor.
        std::int32_t TargetUI = 0;
    };

    static PageTeamEditController* Open(Args args);

    // The editor is done with; runs EventOnEnd.
    void End();

    // The save button: a changed team holding two members who may not play together is named in the
    // warning first, whose Yes saves every changed team; otherwise the teams are saved at once. The
    // decision popup shows the team saved.
    void OnClickSave();

    // The page's model, none until it is ready.
    const std::shared_ptr<UIUnitEditModel>& Context() const { return context; }

    const Args& Arguments() const { return arguments; }
    std::function<void()> EventOnEnd;

private:
    // Saves, then shows the popup in the mode with the members (leader, first and second support).
    void save(Mode mode, std::int32_t memberID1, std::int32_t memberID2, std::int32_t memberID3);

    Args arguments;
    std::shared_ptr<UIUnitEditModel> context;
};

}  // namespace Brevant::Scenes::TeamEdit
