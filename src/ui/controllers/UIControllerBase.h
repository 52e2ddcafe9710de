#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/controllers/IInitializeView.h"
#include "ui/controllers/UIBaseView.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI {

// What every controller does whatever its context and view: placing itself, opening and closing
// through its view while its touch switch is off, and ending with its object. UIController gives it
// the typed context and view.
class UIControllerBase : public Engine::Component {
public:
    using Action = std::function<void()>;

    enum class State : int32_t { Close = 0, Opening = 1, Open = 2, Closing = 3 };

    // The controller of type T from the template registered under the path: on its root, else on the
    // root's first child, placed by init. None, with a warning, when no template is registered there or
    // the copy carries no such controller.
    template <class T>
    static T* instantiate(const std::string& sceneAssetPath, int priority);

    // Moves under the selected page, keeping the world placement, binds the view and sorts its canvas.
    void init(int priority);
    // Neither looks at the state: what a call out of turn does follows from the view's enter and exit.
    void playOpen(Action onEnd);
    // After the exit, onEnd runs and the controller's object is destroyed.
    void Close(Action onEnd);
    // Destroys the controller's object, when both are still there.
    virtual void Dispose();
    // Keeps the frame around a framed popup fitted to it until the popup is open: whenever the slot it
    // sits in changes height, the frame takes the popup's height and the popup's column is laid out
    // again. A popup that never opens keeps watching for as long as it lives.
    void SetContentSize();

    State state = State::Close;
    // Set on the template: the view is bound to the context as the controller wakes.
    bool initWhenAwake = false;

protected:
    void OnCreate() override;

    virtual UIBaseView* baseView() const = 0;
    virtual IInitializeView* initializeView() const = 0;
    virtual UITouchCheck::Context& baseContext() = 0;
    void bindView();

    static Engine::Routine fitFrameToContents(Engine::Ref<UIControllerBase> self);
    void refitFrame();

    // The copy of the template, or none with the warning.
    static Engine::SceneObject* copyTemplate(const std::string& sceneAssetPath);
    // Destroys a copy that cannot be used, with the same warning.
    static void refuse(Engine::SceneObject* copy, const std::string& sceneAssetPath);
};

template <class T>
T* UIControllerBase::instantiate(const std::string& sceneAssetPath, int priority) {
    Engine::SceneObject* copy = copyTemplate(sceneAssetPath);
    if (!copy) {
        return nullptr;
    }
    T* controller = copy->GetComponent<T>();
    if (!controller && copy->GetTransform()->ChildCount() > 0) {
        controller = copy->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<T>();
    }
    if (!controller) {
        refuse(copy, sceneAssetPath);
        return nullptr;
    }
    static_cast<UIControllerBase*>(controller)->init(priority);
    return controller;
}

}  // namespace Brevant::UI
