/*
 * Gives button tests a canvas and drives it with injected touches. Each press or lift is followed
 * by one frame, so the buttons have handled it before the test looks at their scale or at the
 * recorded clicks.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/UIButton.h"

namespace UITests {

// A screen of 1000 x 2000 pixels with a touch canvas; buttons record their clicks in `clicks` and dip to
// 80 % over 0.1 s under a finger, coming back over 0.2 s.
class ButtonScreenFixture : public UiTests::UiFixture {
protected:
    static constexpr float kReleaseSeconds = 0.2f;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = UiTests::AddTouchCanvas();
    }

    Brevant::UI::UIButton* AddButton(Engine::Component* parent, Engine::Vec2 offset,
                                     const std::string& name) {
        auto* button = UiTests::AddWidget<Brevant::UI::UIButton>(parent, offset, {100, 100}, name);
        button->AnimData.Press = {{0.8f, 0.8f}, 0.1f, Engine::Ease::Linear};
        button->AnimData.Release = {{1.0f, 1.0f}, kReleaseSeconds, Engine::Ease::Linear};
        // The name is captured by value, since the click comes long after the caller's string may
        // be gone.
        button->Clicked.Connect([this, name] { clicks.push_back(name); });
        return button;
    }

    static void Press(Engine::Vec2 at) {
        Engine::Input::InjectTouchDown(1, at.x, at.y);
        Frames(1);
    }
    static void Lift(Engine::Vec2 at) {
        // The same touch id as in Press(), so this ends that touch.
        Engine::Input::InjectTouchUp(1, at.x, at.y);
        Frames(1);
    }
    // Rounds down and adds one, so the time has fully passed: with frames of 0.05 s, 0.12 s gives
    // 2 + 1 = 3.
    static int FramesFor(float seconds) { return static_cast<int>(seconds / TestSupport::kFrame) + 1; }
    static float ScaleOf(const Engine::Component* button) { return button->GetTransform()->LocalScale().x; }

    Engine::Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace UITests
