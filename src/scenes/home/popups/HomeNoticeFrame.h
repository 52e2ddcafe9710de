#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Home {

// How a notice of Home's chain reaches the popup layer: its template copied, its contents in a frame, and
// a line in the log of what it shows, so that a run and a test can follow the chain. A notice that cannot
// be shown (no template, no layer) is passed over with a warning: what it told is the player's already.
class HomeNoticeFrame {
public:
    using Frame = UI::UIPopupFramePrefab::ClassData;
    static constexpr const char* LogPrefix = "Home shows ";

    // The copy of the template at path with its T and T's view, or none: the copy gone, logged, and
    // onRefused run.
    template <class T, class Owner, class V>
    static T* Copy(const char* path, Engine::Ref<V> Owner::*view, const std::function<void()>& onRefused) {
        Engine::SceneObject* copy = copyOf(path);
        T* contents = copy ? copy->GetComponent<T>() : nullptr;
        if (contents && contents->*view) {
            return contents;
        }
        refuse(copy, path, onRefused);
        return nullptr;
    }

    // A frame of the mode over the contents, closing into onClose; a fanfare plays as it opens when asked.
    static Frame Over(Engine::SceneObject& contents, std::string title,
                      UI::UIPopupFramePrefabBase::EnumPopupMode mode, std::function<void()> onClose,
                      bool fanfare);
    // Opens the frame and logs what it shows; false when the layer refuses it: the contents gone and
    // onRefused run.
    static bool Open(Frame frame, const std::string& what, const std::function<void()>& onRefused);

private:
    static Engine::SceneObject* copyOf(const char* path);
    static void refuse(Engine::SceneObject* copy, const char* path, const std::function<void()>& onRefused);
};

}  // namespace Brevant::Scenes::Home
