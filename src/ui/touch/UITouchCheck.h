#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/IHitFilter.h"

namespace Brevant::UI {

// The app's touch gate, asked by every hit test of the graphics at and below its object. While a popup
// animates, a button handles its click or the scene changes, no touch gets through anywhere; otherwise
// a registered checker admits only while every registered checker admits, so one popup waiting on its
// context freezes every region under a checker. A checker that ignores the registry answers for itself.
class UITouchCheck : public Engine::Component, public Engine::IHitFilter {
public:
    // The switch a popup's checkers listen to; it starts admitting.
    class Context {
    public:
        virtual ~Context() = default;
        bool TouchEnable() const { return isAdmit; }
        void SetTouchEnable(bool admit) { isAdmit = admit; }
        void Entry(UITouchCheck& checker) { checker.Target = this; }

        bool isAdmit = true;
    };

    // A template that keeps its checker out of the registry says so as it adds it, before it wakes.
    explicit UITouchCheck(bool ignoresCollection = false) : ignoreCollection(ignoresCollection) {}

    // The registered checkers, in the order they woke.
    static const std::vector<UITouchCheck*>& collection();

    // The gate's answer for the graphics under this checker; the point and the camera are not used.
    bool IsRaycastLocationValid() const;
    bool AcceptsHit(Engine::Vec2 screenPoint, const Engine::Camera* camera) const override;
    // This checker alone admits: it is enabled and its context, if any, admits.
    bool isTouchEnable() const { return IsEnable && (!Target || Target->isAdmit); }

    const bool ignoreCollection;
    bool IsEnable = true;
    // Not owned: a context lives as long as the controller that holds it and this checker's view.
    Context* Target = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Brevant::UI
