/*
 * Runs a routine on a temporary scene object to read the screen at the end of one stepped frame.
 */
#include "support/FrameCapture.h"

#include "engine/loop/Loop.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace TestSupport {
namespace {

class CaptureHost : public Engine::Component {};

Engine::Routine grabAtEndOfFrame(std::shared_ptr<Engine::Texture>* out) {
    co_yield Engine::WaitForEndOfFrame{};
    *out = Engine::ScreenCapture::Read();
}

}  // namespace

std::shared_ptr<Engine::Texture> CaptureFrame() {
    std::shared_ptr<Engine::Texture> picture;
    auto* host = Engine::SceneObject::Create("capture")->AddComponent<CaptureHost>();
    // The routine writes through a pointer to the local variable, so the frame has to be stepped
    // before this function returns. The picture stays null if the routine never gets past its
    // wait.
    host->StartRoutine(grabAtEndOfFrame(&picture));
    Engine::Loop::StepFrames(1, kFrame);
    Engine::Destroy(host->GetSceneObject());
    return picture;
}

}  // namespace TestSupport
