#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Brevant::Core::Utility {

// Removes everything the game has downloaded or stored on the device, so that the next start behaves
// like a first one: the game's files (User, System, and the music and voice banks of Sound), the stored
// preference objects, the local asset list, the files of the opened-contents and follow tables and the
// player files that stayed damaged (LocalDBManager::DamagedFiles), the stored versions, the stage flags,
// the master tables and the downloaded packages.
//
// Each step begins when the one before has called back, under the busy sign. A step the file system
// refuses is logged and the clear goes on: the sign always goes down at the end, and OnEnd runs once,
// telling whether every step succeeded. Main thread only.
class AssetsDeleter {
public:
    using Action = std::function<void()>;
    using OnEndResult = std::function<void(bool succeeded)>;

    static void Start(OnEndResult OnEnd);
    // Clears the User, System and Sound folders one after another, then OnEnd.
    static void deletePersistentData(Action OnEnd);
    // Starts the version reset on the global task host.
    static void deleteVersion(Action OnEnd);
    // Resets the stored MASTER, RESOURCE and CLIENT versions and the master checksums, reads the
    // versions again, and calls OnEnd: one step a frame.
    static Engine::Routine deleteVersionCoroutine(Action OnEnd);

private:
    static Engine::Routine run(OnEndResult onEnd);
};

}  // namespace Brevant::Core::Utility
