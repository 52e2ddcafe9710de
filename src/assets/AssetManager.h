#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::Manager {

// Typed asset loading with caches, on the application's root object. It holds no loaders yet: nothing
// is ever loading and there are no caches to empty.
class AssetManager : public Engine::Component {
public:
    // The live manager, or none before the start-up has made one.
    static Engine::Ref<AssetManager> SharedInstance() { return sharedInstance(); }

    // True while any typed loader has a load pending.
    bool IsAnyLoading() const { return false; }
    // Empties the caches that belong to one scene; called after every scene switch.
    void RemoveCachesWhenChangeScene() {}

protected:
    void OnCreate() override { sharedInstance() = this; }

private:
    struct Shared {
        Engine::Ref<AssetManager> instance;
    };

    static Engine::Ref<AssetManager>& sharedInstance() {
        return Engine::Session::Current().Get<Shared>().instance;
    }
};

}  // namespace Brevant::Core::Manager
