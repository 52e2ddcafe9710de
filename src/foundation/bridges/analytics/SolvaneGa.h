#pragma once

#include "engine/core/Ref.h"
#include "foundation/locator/SingletonComponent.h"
#include "platform/analytics/AnalyticsTracker.h"

// The web-analytics tracker of the client, started once with the bound IGaConfig. While enabled it
// reports each loaded scene as a screen view when the config asks for that.
class SolvaneGa : public Solvane::Common::SingletonComponent<SolvaneGa> {
public:
    // The tracker; none until Create.
    Engine::Ref<Platform::AnalyticsTracker> GA;

    // Starts the tracker; later calls change nothing.
    void Create();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onSceneLoaded();

    int sceneListener_ = -1;
};
