#include "scenes/puzzle/replay/PlayDriver.h"

#include "engine/assets/AssetPackage.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/web/WebTransferPump.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr int kWaitMilliseconds = 5;

}  // namespace

void PlayDriver::Step(float delta) {
    const bool opening = Engine::AssetPackage::WaitForOpens(kWaitMilliseconds);
    const bool awaiting = Engine::WebTransferPump::Instance().WaitForActivity(kWaitMilliseconds);
    Engine::Loop::Step(opening || awaiting ? 0.0f : delta);
}

bool PlayDriver::IsWaitFrame() {
    return Engine::Time::UnscaledDeltaTime() == 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
