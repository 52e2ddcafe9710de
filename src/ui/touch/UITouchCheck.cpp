/*
 * Answers hit tests from a list of checkers held by the current session. Checkers join the list as
 * they are created and leave it as they are destroyed, and a hit test reads their switches afresh,
 * so a change of IsEnable or of a context needs no notice to anyone.
 */
#include "ui/touch/UITouchCheck.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/scene/Canvas.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {
namespace {

struct TouchCheckRegistry {
    std::vector<UITouchCheck*> checkers;
};

std::vector<UITouchCheck*>& registry() {
    return Engine::Session::Current().Get<TouchCheckRegistry>().checkers;
}

}  // namespace

UITouchCheck::Context::~Context() {
    for (const Engine::Ref<UITouchCheck>& checker : entries) {
        // A checker entered into another context since then listens to that one and must keep it.
        if (checker && checker->Target == this) {
            checker->Target = nullptr;
        }
    }
}

void UITouchCheck::Context::Entry(UITouchCheck& checker) {
    checker.Target = this;
    // References to destroyed checkers are dropped here, so that a long-lived context does not
    // pile them up.
    std::erase_if(entries, [](const Engine::Ref<UITouchCheck>& entry) { return !entry; });
    entries.emplace_back(&checker);
}

const std::vector<UITouchCheck*>& UITouchCheck::collection() {
    return registry();
}

bool UITouchCheck::IsRaycastLocationValid() const {
    if (PopUpAnimeParameter::IsProgress() || UIButton::IsProcessing() || SceneChange::IsSceneChangeing()) {
        return false;
    }
    // Such a checker is not in the list, so it has to ask itself.
    if (ignoreCollection) {
        return isTouchEnable();
    }
    const std::vector<UITouchCheck*>& all = registry();
    return std::all_of(all.begin(), all.end(),
                       [](const UITouchCheck* checker) { return checker->isTouchEnable(); });
}

bool UITouchCheck::AcceptsHit(Engine::Vec2 /*screenPoint*/, const Engine::Camera* /*camera*/) const {
    return IsRaycastLocationValid();
}

// The hit test finds its filters when the canvases' structure changes; a new checker is one.
void UITouchCheck::OnCreate() {
    if (!ignoreCollection) {
        registry().push_back(this);
    }
    Engine::Canvas::StructureChanged();
}

void UITouchCheck::OnDestroy() {
    // For a checker that never registered this finds nothing and changes nothing.
    std::erase(registry(), this);
    Engine::Canvas::StructureChanged();
}

}  // namespace Brevant::UI
