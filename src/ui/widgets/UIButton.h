#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ButtonWidget.h"
#include "foundation/presentation/ButtonAnimData.h"
#include "foundation/records/EnumNames.h"

namespace Engine {
class Canvas;
}

namespace Brevant::UI {

// The button of every screen and popup. A press shrinks it and a release brings it back, on unscaled
// time so that a paused game still animates its buttons; a click is delivered only when the release has
// ended, and across the whole app one click is handled at a time. Buttons with the escape flag are the
// back key's candidates: the key presses the one on the front-most canvas.
class UIButton : public Engine::ButtonWidget {
public:
    enum class BackkeyResult : int32_t { Success = 0, Processing = 1, MissingCanvas = 2, NotFound = 3 };

    // The clicks decided and not yet delivered.
    struct EventState {
        std::vector<Engine::Ref<UIButton>> receivers;
    };

    // Processing while a click is under way; NotFound when no escape button can be pressed; otherwise
    // presses the front-most one (on equal canvases, the one that became a candidate last) and answers
    // Success; its click follows its release animation. MissingCanvas is never answered.
    static BackkeyResult InvokeBackkey();
    // A click is under way on a button that still exists and is active in the hierarchy.
    static bool IsProcessing();
    static EventState& eventState();
    // When set and answering true, every button refuses presses and clicks. The composition root makes it
    // answer true while a request or a download is out, and a popup's animation while it runs.
    static std::function<bool()>& IsBlockFunc();
    // The back key's candidates, in the order they joined; each at most once.
    static const std::vector<UIButton*>& backableList();

    // Whether this button may be pressed now: nothing blocks buttons (IsBlockFunc), no click is under
    // way, it is interactable and enabled.
    bool isEnabled() const;
    const Common::Button::ButtonAnimData::Parameter& pressAnim() const { return AnimData.Press; }
    const Common::Button::ButtonAnimData::Parameter& releaseAnim() const { return AnimData.Release; }
    bool EscapeFlag() const { return escapeFlag; }
    // A new value makes the button a back-key candidate or takes it out of the candidates.
    void SetEscapeFlag(bool value);
    // Shows the rest state: normal when interactable, else disabled.
    void ForceTransitionDefaultState();
    // Decides a click as a tap does: refused unless the button may be pressed and no click of its own
    // runs; the click follows the release animation.
    void Click();

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    Common::Button::ButtonAnimData AnimData;
    bool isAnim = false;
    float ScaleDefault = 1.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A server request or download runs, a click is under way, or the block test answers true.
    static bool buttonsBlocked();
    bool pressable() const;
    const Engine::Canvas* rootCanvas() const;
    Engine::Tween scaleTo(float factorX, float factorY, const Common::Button::ButtonAnimData::Parameter& anim,
                          std::function<void()> onComplete);
    void releaseToRest();
    void startClickRelease();
    void onPointerClickEnd();
    void onApplicationPause(bool paused);

    bool escapeFlag = false;
    Engine::Tween clickRelease;
    mutable Engine::Ref<Engine::Canvas> rootCanvasFound;
    mutable uint64_t rootCanvasRevision = 0;
    Engine::Signal<bool>::ListenerId pauseListener = 0;
};

}  // namespace Brevant::UI

SOLVANE_ENUM_NAMES(Brevant::UI::UIButton::BackkeyResult, Success, Processing, MissingCanvas, NotFound);
