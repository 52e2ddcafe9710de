/*
 * Gives the event widget tests a scene with the page templates registered, and helpers to build a
 * widget and read its texts and nodes. SetUp fills the assets object before the test body runs,
 * since make() loads from the same MCSceneAssets type.
 */
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/ResultSceneFixture.h"

namespace ResultSceneTests {

// The event widgets of the result from their templates, where the result scene keeps them.
class EventWidgetsFixture : public ResultSceneFixture {
protected:
    void SetUp() override {
        ResultSceneFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("ResultAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Brevant::Scenes::GameResult::ResultPageTemplates::PagesDirectory;
        assets->Assets = Brevant::Scenes::GameResult::ResultPageTemplates::Pages();
    }
    template <class Widget>
    static Widget* make(const std::string& name) {
        const auto made = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>("GameResult/" + name);
        // A template that fails to load gives null, so callers can check with ASSERT_NE.
        return made ? made->Instantiate()->GetComponent<Widget>() : nullptr;
    }
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : "<none>"; }
    // A null reference counts as not shown, so EXPECT_FALSE(shown(...)) passes for it too.
    static bool shown(const Engine::Ref<Engine::SceneObject>& node) { return node && node->ActiveSelf(); }
};

}  // namespace ResultSceneTests
