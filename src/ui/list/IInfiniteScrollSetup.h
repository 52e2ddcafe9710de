#pragma once

namespace Engine {
class SceneObject;
}

namespace Brevant::UI {

// Told by the recycling list as it lays out its pool: a row placed at a data index, then the end of
// the lay-out.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnUpdateItem(int itemCount, Engine::SceneObject* obj) = 0;
    virtual void OnPostSetupItems() = 0;
};

}  // namespace Brevant::UI
