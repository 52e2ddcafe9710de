#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "framework/base/ComponentWithInit.h"

namespace Brevant::Core::Manager {

// The name of the persistent object that holds the application's root component, found by name so
// that the singletons below the composition root need not know its type.
inline constexpr const char* ApplicationRootObjectName = "ApplicationManager";

// The object of the application's root component, or none before the root exists.
Engine::SceneObject* FindApplicationRootObject();

// A component singleton of the game (T derives from this). Instance() finds the T in the loaded scenes,
// or adds one to the application's root object, and runs its init() once. A second T is destroyed as
// soon as it is created and the first one stays. A T with creation work of its own calls this class's
// OnCreate first and stops when its component has been destroyed.
template <class T>
class BaseSingletonComponent : public ComponentWithInit {
public:
    // None while neither a T nor the application's root exists.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& stored = instance();
        if (stored) {
            return stored;
        }
        stored = Engine::SceneObject::FindComponentOfType<T>();
        if (!stored) {
            Engine::SceneObject* root = FindApplicationRootObject();
            if (!root) {
                return nullptr;
            }
            // Adding runs the new component's creation step, which finds it above and initialises it.
            stored = root->AddComponent<T>();
        }
        Engine::Ref<T> found = stored;
        if (found) {
            found->InitIfNeeded();
        }
        return found;
    }
    static Engine::Ref<T> GetInstance() { return Instance(); }

protected:
    void OnCreate() override {
        if (Instance().Get() == static_cast<T*>(this)) {
            return;
        }
        Debug::LogError(Engine::TypeName(typeid(T)) + " is duplicated");
        Engine::Destroy(this);
    }

private:
    struct Stored {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& instance() { return Engine::Session::Current().Get<Stored>().instance; }
};

}  // namespace Brevant::Core::Manager
