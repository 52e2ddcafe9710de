#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StartupScenes.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"

namespace NetworkTests {

// The title scene that logouts and failed logins end in, registered in the current session: its
// controller and the title's own "Top" set of popups.
inline void RegisterTitleScene() {
    Engine::SceneManager::Register("SceneTitle", [] {
        using Brevant::Core::Scene::StartupScenes;
        Engine::SceneObject* root = Engine::SceneObject::Create("TitleController");
        root->AddComponent<Brevant::Core::Scene::SceneTitleController>();
        auto* top = root->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        top->DirectoryName = StartupScenes::TitleTopDirectory;
        top->Assets = StartupScenes::TitleTopSet();
    });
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
        auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr;
        texts.push_back(text ? text->Text() : std::string());
    }
    return texts;
}

}  // namespace NetworkTests
