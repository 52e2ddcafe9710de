/*
 * Gives the puzzle popup tests a popup layer, the puzzle's templates, the account data and the
 * list of messages on show. The templates hang on a scene object named PuzzlePopupAssets, so a
 * test can destroy it by name to see what happens without them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "puzzle/view/popup/PuzzlePopupTemplates.h"
#include "ui/PopupFixture.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"

namespace PuzzlePopupTests {

// A popup layer with the puzzle's popup templates registered where the puzzle scene keeps them.
class PuzzlePopupFixture : public UITests::PopupFixture {
protected:
    // The base fixture runs first, so the template object is created in the scene it has prepared.
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("PuzzlePopupAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Brevant::Scenes::Puzzle::PuzzlePopupTemplates::DirectoryName;
        assets->Assets = Brevant::Scenes::Puzzle::PuzzlePopupTemplates::Make();
        data().Tutorial().IsTutorialEnd = true;
        data().Tutorial().IsTutorialStageEnd = true;
    }
    static Brevant::Core::Manager::DataManager& data() { return Brevant::Core::Manager::DataManager::Instance(); }

    // The texts of the plain message frames shown, front last.
    static std::vector<std::string> Messages() {
        std::vector<std::string> shown;
        for (auto* frame : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupFramePrefab>()) {
            // A frame on its way out still exists for a while, so a message just dismissed is not
            // reported.
            if (frame->IsClosing()) {
                continue;
            }
            // Contents may be null, and popups such as the encore offer have no UIPopupInnerText.
            // Both are passed over, so only plain messages remain.
            Engine::SceneObject* contents = frame->GetData().objPopupContents.Get();
            if (auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr) {
                shown.push_back(text->Text());
            }
        }
        return shown;
    }
};

}  // namespace PuzzlePopupTests
