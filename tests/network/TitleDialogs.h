#pragma once

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/SceneBase.h"
#include "framework/SceneBaseController.h"
#include "framework/SceneBaseView.h"
#include "ui/UIPopupFramePrefab.h"
#include "ui/UIPopupInnerText.h"

namespace NetworkTests {

class TitleController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {};

// The title scene that logouts and failed logins end in; registered once per test program.
inline void RegisterTitleScene() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::SceneManager::Register("SceneTitle", [] {
            Engine::SceneObject::Create("TitleController")->AddComponent<TitleController>();
        });
    }
}

// The frames on screen that are not on their way out, oldest first.
inline std::vector<Brevant::UI::UIPopupFramePrefab*> OpenDialogs() {
    std::vector<Brevant::UI::UIPopupFramePrefab*> open;
    for (auto* frame : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupFramePrefab>()) {
        if (!frame->IsClosing()) {
            open.push_back(frame);
        }
    }
    return open;
}

inline std::vector<std::string> OpenDialogTexts() {
    std::vector<std::string> texts;
    for (auto* frame : OpenDialogs()) {
        Engine::SceneObject* contents = frame->GetData().objPopupContents.Get();
        texts.push_back(contents->GetComponent<Brevant::UI::UIPopupInnerText>()->Text());
    }
    return texts;
}

}  // namespace NetworkTests
