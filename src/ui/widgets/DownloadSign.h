#pragma once

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Canvas.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::UI {

// A second busy sign, meant for content downloads; nothing in the client shows it yet. A hide waits
// dispOffWaitSync frames like the busy sign's, but keeps no handle: two hides run two waits, and the
// later one finds the sign already off.
class DownloadSign : public Core::Manager::BaseSingletonComponent<DownloadSign> {
public:
    static void SetEnable(bool enable);

    Engine::Ref<Engine::Canvas> canvas;
    int dispOffWaitSync = 0;
    Engine::Ref<Engine::StateAnimator> animator;

protected:
    void init() override;

private:
    void setShown(bool shown);
    static Engine::Routine hideAfterFrames(Engine::Ref<DownloadSign> sign);
};

}  // namespace Brevant::UI
