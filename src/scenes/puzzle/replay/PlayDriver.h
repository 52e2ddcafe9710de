#pragma once

#include <functional>

namespace Brevant::Scenes::Puzzle {

// Steps the frames of a play that is recorded or replayed. While the play's board and pictures, or the
// pictures of a help dialog over it, are being opened, or an answer of the server is awaited, it steps
// frames of no length, which run nothing of the play and are not counted; so a play's frames do not
// depend on how soon the files open or the server answers. Told to wait out every load, it does so on
// every screen but a play's (whose own waits are the ones above: a wait frame amid its main state is not
// neutral to it): whatever the busy sign or a loader waits for then stops the frames' time as well, so
// that what a screen shows after it does not depend on how long it took.
class PlayDriver {
public:
    static void Step(float delta);
    static void WaitOutEveryLoad(bool on);
    // A wait the loaders and the busy sign know nothing of (a transfer of a stand-in's own), waited out
    // as they are; none, none.
    static void AlsoWaitFor(std::function<bool()> pending);
    // Whether the frame that runs is such a wait.
    static bool IsWaitFrame();
};

}  // namespace Brevant::Scenes::Puzzle
