#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace UiTests {

// Screen layouts on a screen of the test's size; the screen's settings come back at the end.
class UiFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Screen::Reset();
    }
};

// A root canvas drawn over the cameras, at one layout unit per pixel unless a scaler says otherwise.
inline Engine::Canvas* AddOverlayCanvas(const std::string& name = "Canvas") {
    return Engine::SceneObject::Create(name)->AddComponent<Engine::Canvas>();
}

inline Engine::LayoutRect* AddRect(Engine::Transform* parent, const std::string& name = "Rect") {
    return Engine::LayoutRect::Ensure(Engine::SceneObject::Create(name, parent));
}

inline Engine::LayoutRect* AddRect(Engine::Component* parent, const std::string& name = "Rect") {
    return AddRect(parent->GetTransform(), name);
}

// The lower left and upper right corners in world units (screen pixels on an overlay canvas).
inline Engine::Rect WorldBox(const Engine::LayoutRect* rect) {
    auto corners = rect->WorldCorners();
    return Engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

}  // namespace UiTests
