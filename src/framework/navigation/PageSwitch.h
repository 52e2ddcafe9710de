#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Scene {

// Shows one page of the current scene. Owned by ScreenTransitionManager.
class PageSwitch {
public:
    PageSwitch();
    ~PageSwitch();
    PageSwitch(const PageSwitch&) = delete;
    PageSwitch& operator=(const PageSwitch&) = delete;

    static PageSwitch* Instance() { return instance(); }

    // Pages are the page controllers at or below the current scene controller's object, in hierarchy
    // order. The first page stays active; every other page is deactivated except the one at `page`,
    // which is activated. Without a controller, or without pages, nothing changes.
    void Switch(int page);
    bool IsEnd() const { return end; }
    void SwichStart() { end = false; }
    void Destroy();

    // The page object activated last.
    Engine::Ref<Engine::SceneObject> SelectPage;

private:
    // The first live one, which the static calls use.
    static PageSwitch*& instance();

    bool end = false;
    Engine::Ref<Engine::SceneObject> currentSceneController;
};

}  // namespace Brevant::Core::Scene
