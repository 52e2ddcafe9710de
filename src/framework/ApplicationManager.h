#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseSingletonComponent.h"
#include "framework/startup/ReadyChain.h"

namespace Brevant::Core::Manager {

// The root of the running client: one component on the persistent scene object "ApplicationManager",
// made before any object of the first scene has run its creation step. The game's component singletons
// that no scene brings are added to this object.
class ApplicationManager : public BaseSingletonComponent<ApplicationManager> {
public:
    // The two values of the application status in the maintenance document.
    static constexpr int32_t AppliStatusActive = 1;
    static constexpr int32_t AppliStatusEnd = 2;

    static constexpr const char* RootObjectName = ApplicationRootObjectName;
    // The sound middleware's root object, instantiated at the top level by the start-up.
    static constexpr const char* SoundRootTemplatePath = "SoundMiddleware/SoundRoot";
    // The four common screen parts, placed under the root object in this order once the first scene's
    // "Common" asset set is there.
    static constexpr std::array<const char*, 4> CommonParts{"Common/LoadingSign", "Common/SceneChange",
                                                            "Common/Downloading", "Common/DataEntity"};

    // Makes the root, after removing the temporary files that downloads cut short by the end of the
    // last run left in the content folder. The engine runs it once, when the first scene has been built
    // and before its objects' creation steps:
    // SceneManager::AddStartupHook(ApplicationManager::createGameManager).
    static void createGameManager();

    // Asks the platform to end the application.
    static void QuitGame();

    using ReadyOkStatus = ReadyChain::ReadyOkStatus;
    using ReadyNGStatus = ReadyChain::ReadyNGStatus;
    // Makes the player's model ready after login: onOk once every step has reported back, onNg when
    // one cannot go on. A failed card list opens the logout notice instead.
    void Ready(ReadyChain::OnOk onOk, ReadyChain::OnNg onNg);

    // Set once a ready chain has loaded the helper; never cleared within a run.
    bool IsReady = false;
    // Service-end state, written only by the reader of the maintenance document.
    bool IsAppliStatusEnd = false;
    std::optional<std::string> AppliStatusEndText1;
    std::optional<std::string> AppliStatusEndText2;
    // The end date exactly as the server sent it.
    std::optional<std::string> AppliStatusEndEndDate;
    // None when there is no sound root template, or it is no object template.
    Engine::Ref<Engine::SceneObject> soundRoot;

protected:
    // Brings up every manager of the client in its fixed order; runs once, while the root component is
    // being created, before any object of the first scene has run its creation step.
    void init() override;
    // The locally stored content versions are read on the root's first frame.
    void OnStart() override;

private:
    void instantiateSoundRoot();
    // Places the common parts, polling once a frame for each until its template can be found.
    Engine::Routine loadAsset();
    static void initSQLite();
};

}  // namespace Brevant::Core::Manager
