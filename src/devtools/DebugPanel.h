#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Support {

// The developers' panel over the current screen; its options tab shows the live puzzle tuning values.
// Only a developer build has one.
class DebugPanel : public Engine::Component {
public:
    enum class Tab : std::int32_t { Options = 0 };

    // The panel open on the tab, made when none is open; none in a release build.
    static DebugPanel* Open(Tab tab);

    Tab ShownTab() const { return shownTab; }
    // What the options tab shows and edits.
    static Scenes::Puzzle::PuzzleOptions& Options() { return Scenes::Puzzle::PuzzleOptions::Current(); }

private:
    Tab shownTab = Tab::Options;
};

}  // namespace Brevant::Support
