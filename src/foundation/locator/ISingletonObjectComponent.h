#pragma once

namespace Engine {
class SceneObject;
}

namespace Solvane::Common {

// What a SingletonObjectComponent tells about the object it is given.
class ISingletonObjectComponent {
public:
    virtual ~ISingletonObjectComponent() = default;
    // The object to put the singleton's object under, or none to keep it at the top level.
    virtual Engine::SceneObject* GetSingletonParent() = 0;
    // True: the singleton's object survives scene loads.
    virtual bool IsPersistentSingleton() = 0;
};

}  // namespace Solvane::Common
