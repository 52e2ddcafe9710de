/*
 * Picks the visible page of the current scene and remembers its object in SelectPage. Switch looks
 * the scene controller up afresh on each call, collects the page controllers below it and changes
 * their active state. The first PageSwitch made in a session registers itself as the instance, and
 * only that one clears the registration.
 */
#include "framework/navigation/PageSwitch.h"

#include <vector>

#include "engine/core/Session.h"
#include "engine/scene/Transform.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/IPageCtrl.h"
#include "framework/navigation/ISceneCtrl.h"

namespace Brevant::Core::Scene {
namespace {

struct PageSwitchInstance {
    PageSwitch* live = nullptr;
};

}  // namespace

PageSwitch*& PageSwitch::instance() {
    return Engine::Session::Current().Get<PageSwitchInstance>().live;
}

PageSwitch::PageSwitch() {
    if (!instance()) {
        instance() = this;
    }
}

PageSwitch::~PageSwitch() {
    if (instance() == this) {
        instance() = nullptr;
    }
}

void PageSwitch::Switch(int page) {
    ISceneCtrl* controller = ISceneCtrl::FindInLoadedScenes();
    currentSceneController = controller ? controller->sceneObject() : nullptr;
    if (!currentSceneController) {
        return;
    }
    Debug::Assert(currentSceneController->GetTransform()->ChildCount() > 0, "page number error!");
    std::vector<IPageCtrl*> pages = currentSceneController->GetComponentsInChildren<IPageCtrl>(true);
    if (pages.empty()) {
        return;
    }
    // SelectPage starts as the first page, so a number out of range still leaves a valid
    // selection. With four pages, 2 deactivates pages 1 to 3, then activates page 2 and selects
    // it; 7 or -1 leaves page 0 selected.
    SelectPage = pages.front()->sceneObject();
    for (size_t i = 1; i < pages.size(); ++i) {
        pages[i]->SetActive(false);
    }
    if (page >= 0 && static_cast<size_t>(page) < pages.size()) {
        pages[page]->SetActive(true);
        SelectPage = pages[page]->sceneObject();
    }
    end = false;
}

void PageSwitch::Destroy() {
    if (instance() == this) {
        instance() = nullptr;
    }
    currentSceneController = nullptr;
    SelectPage = nullptr;
}

}  // namespace Brevant::Core::Scene
