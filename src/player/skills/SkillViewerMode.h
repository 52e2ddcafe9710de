#pragma once

#include "engine/core/Session.h"

namespace Brevant::App::ClientData {

// Whether the puzzle runs as a preview of one skill on a practice board. The play's modifiers set it;
// it is kept here, below the puzzle, because members and center skills read it as they are built.
struct SkillViewerMode {
    bool on = false;

    static SkillViewerMode& Current() { return Engine::Session::Current().Get<SkillViewerMode>(); }
};

}  // namespace Brevant::App::ClientData
