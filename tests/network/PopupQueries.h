#pragma once

#include "engine/core/Ref.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace NetworkTests {

// Questions a test asks of the popups a screen opened, each by the component on its contents.
class PopupQueries {
public:
    template <class Controller>
    static Brevant::UI::UIPopupFramePrefab* FrameOf(Controller* controller) {
        return controller ? controller->GetSceneObject()
                                ->template GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()
                          : nullptr;
    }
    // The first one in a frame that is not on its way out.
    template <class Controller>
    static Controller* Showing() {
        for (auto* controller : Engine::SceneObject::FindComponentsOfType<Controller>()) {
            Engine::Ref<Brevant::UI::UIPopupFramePrefab> frame = FrameOf(controller);
            if (frame && !frame->IsClosing()) {
                return controller;
            }
        }
        return nullptr;
    }
};

}  // namespace NetworkTests
