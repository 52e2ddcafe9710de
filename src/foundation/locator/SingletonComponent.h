#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/locator/ComponentSingletonState.h"
#include "foundation/locator/SolvaneRootObject.h"

namespace Solvane::Common {

// A component singleton on the library's persistent root object (T derives from this). The first read
// adds a T to the root; a T created while another is registered replaces it: the newer copy wins and
// the older component is destroyed. The instance reads as none once its component has been destroyed.
// A T that needs its own creation work overrides OnCreate and calls this class's OnCreate first.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    static Engine::Ref<T> Instance() { return GetInstance(); }

    static Engine::Ref<T> GetInstance() {
        ComponentSingletonState<T>& s = state();
        if (!s.instantiated.load()) {
            Engine::SceneObject* root = SolvaneRootObject::Instance()->GetSceneObject();
            T* added = root->template AddComponent<T>();
            s.Set(added);
            s.instantiated.store(true);
        }
        return s.Get();
    }

protected:
    void OnCreate() override {
        ComponentSingletonState<T>& s = state();
        T* self = static_cast<T*>(this);
        Engine::Ref<T> current = s.Get();
        if (current.Get() == self) {
            return;
        }
        if (current) {
            Engine::Destroy(current.Get());
        }
        s.Set(self);
    }

private:
    struct State {
        ComponentSingletonState<T> component;
    };
    static ComponentSingletonState<T>& state() { return Engine::Session::Current().Get<State>().component; }
};

}  // namespace Solvane::Common
