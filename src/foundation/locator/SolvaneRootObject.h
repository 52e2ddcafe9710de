#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Solvane::Common {

// The client library's persistent root: the scene object "SolvaneRootObject" that carries every
// component singleton, so they all survive scene loads. The first root component created registers
// itself (and its thread as the main thread); any later one is removed.
class SolvaneRootObject : public Engine::Component {
public:
    // The registered root, found or made on the first call. Throws std::runtime_error off the main thread
    // until a root is registered. Reads as none once the root has been destroyed.
    static Engine::Ref<SolvaneRootObject> Instance();
    // True on the thread on which the root registered itself.
    static bool IsInMainThread();
    // Removes a duplicate root: its whole object when that holds nothing but the transform and this
    // component, else the component only. The registered root is left alone.
    static void DestroyRootObject(SolvaneRootObject* rootObject);

protected:
    void OnCreate() override;

private:
    void creationStep();
};

}  // namespace Solvane::Common
