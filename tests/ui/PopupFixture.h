/*
 * Gives popup tests a scene with a popup layer already in it, so a test can open framed popups
 * through Layer() and check what ran, and in which order, through `calls`. SetUp brings up the
 * engine first, then the preferences folder and the catalogs, and the layer last; TearDown drops
 * the catalogs while the engine is still up.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInnerText.h"

namespace UITests {

using Brevant::UI::UIPopupController;
using Brevant::UI::UIPopupFramePrefab;
using Mode = Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode;

// A scene with one popup layer and the test catalogs. Callbacks write what ran into `calls`.
class PopupFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<UIPopupController>();
    }
    void TearDown() override {
        catalogs.reset();
        EngineFixture::TearDown();
    }

    static Engine::Ref<UIPopupController> Layer() { return UIPopupController::Instance(); }

    std::function<void()> Record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    // A suspend handler that keeps the continuation in `held`.
    UIPopupFramePrefab::ClassData::Suspend Hold() {
        // One continuation is kept at a time, so a second suspend replaces the first. The close
        // stays pending until the test calls `held`.
        return [this](std::function<void()> proceed) {
            calls.push_back("held");
            held = std::move(proceed);
        };
    }

    // A frame without contents, or with contents that carry no inner text, yields the marker
    // string, so a failed comparison reads clearly instead of dereferencing null.
    static std::string InnerText(const UIPopupFramePrefab& frame) {
        Engine::SceneObject* contents = frame.GetData().objPopupContents.Get();
        auto* text = contents ? contents->GetComponent<Brevant::UI::UIPopupInnerText>() : nullptr;
        return text ? text->Text() : "<no text contents>";
    }

    TestSupport::TempDir preferences;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    std::vector<std::string> calls;
    std::function<void()> held;
};

}  // namespace UITests
