#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IHitFilter.h"

namespace Brevant::UI {

// The app's touch gate, asked by every hit test of the graphics at and below its object. While a popup
// animates, a button handles its click or the scene changes, no touch gets through anywhere; otherwise
// a registered checker admits only while every registered checker admits, so one popup waiting on its
// context freezes every region under a checker. A checker that ignores the registry answers for itself.
class UITouchCheck : public Engine::Component, public Engine::IHitFilter {
public:
    // The switch a popup's checkers listen to; it starts admitting. Its end unbinds the checkers still
    // bound to it, which then admit, so that none is left listening to a context that is gone.
    class Context {
    public:
        Context() = default;
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        virtual ~Context();
        bool TouchEnable() const { return isAdmit; }
        void SetTouchEnable(bool admit) { isAdmit = admit; }
        void Entry(UITouchCheck& checker);

        bool isAdmit = true;

    private:
        std::vector<Engine::Ref<UITouchCheck>> entries;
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
    // Not owned: the controller that holds it keeps it, and unbinds this checker when it ends.
    Context* Target = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Brevant::UI
