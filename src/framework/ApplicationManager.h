#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

// The root of the running client: one component on the persistent scene object "ApplicationManager",
// made before any object of the first scene has run its creation step. The game's component singletons
// that no scene brings are added to this object.
class ApplicationManager : public BaseSingletonComponent<ApplicationManager> {
public:
    // The two values of the application status in the maintenance document.
    static constexpr int32_t AppliStatusActive = 1;
    static constexpr int32_t AppliStatusEnd = 2;

    static constexpr const char* RootObjectName = "ApplicationManager";

    // Makes the root, after removing the temporary files that downloads cut short by the end of the
    // last run left in the content folder. The engine runs it once, when the first scene has been built
    // and before its objects' creation steps:
    // SceneManager::AddStartupHook(ApplicationManager::createGameManager).
    static void createGameManager();

    // Asks the platform to end the application.
    static void QuitGame();

    bool IsReady = false;
    // Service-end state, written only by the reader of the maintenance document.
    bool IsAppliStatusEnd = false;
    std::optional<std::string> AppliStatusEndText1;
    std::optional<std::string> AppliStatusEndText2;
    // The end date exactly as the server sent it.
    std::optional<std::string> AppliStatusEndEndDate;
};

}  // namespace Brevant::Core::Manager
