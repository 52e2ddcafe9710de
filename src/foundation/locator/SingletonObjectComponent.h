#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/locator/ComponentSingletonState.h"
#include "foundation/locator/ISingletonObjectComponent.h"

namespace Solvane::Common {

// A component singleton on a scene object of its own, named after T's short type name (T derives from
// this and from ISingletonObjectComponent). Unlike SingletonComponent the older copy wins: a T created
// while another is registered destroys its own whole object. The instance reads as none once its
// component has been destroyed. A T with creation work of its own calls this class's OnCreate first.
template <class T>
class SingletonObjectComponent : public Engine::Component {
public:
    static Engine::Ref<T> Instance() { return GetInstance(); }

    static Engine::Ref<T> GetInstance() {
        ComponentSingletonState<T>& s = state();
        if (!s.instantiated.load()) {
            std::string name = shortTypeName();
            Engine::SceneObject* object = Engine::SceneObject::Find(name);
            if (!object) {
                object = Engine::SceneObject::Create(name);
            }
            T* added = object->template AddComponent<T>();
            s.Set(added);
            if (Engine::SceneObject* parent = added->GetSingletonParent()) {
                object->GetTransform()->SetParent(parent->GetTransform());
            }
            if (added->IsPersistentSingleton()) {
                object->MarkPersistent();
            }
            s.instantiated.store(true);
        }
        return s.Get();
    }

protected:
    void OnCreate() override {
        ComponentSingletonState<T>& s = state();
        T* self = static_cast<T*>(this);
        Engine::Ref<T> current = s.Get();
        if (!current) {
            s.Set(self);
        } else if (current.Get() != self) {
            Engine::Destroy(GetSceneObject());
        }
    }

private:
    static std::string shortTypeName() {
        std::string full = Engine::TypeName(typeid(T));
        size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }

    struct State {
        ComponentSingletonState<T> component;
    };
    static ComponentSingletonState<T>& state() { return Engine::Session::Current().Get<State>().component; }
};

}  // namespace Solvane::Common
