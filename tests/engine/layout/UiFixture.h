#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "support/EngineFixture.h"

namespace UiTests {

// The screen's middle: an overlay canvas at one unit per pixel puts its children's offsets around it.
inline constexpr Engine::Vec2 kMiddle{500, 1000};

inline Engine::Vec2 At(Engine::Vec2 offset) {
    return kMiddle + offset;
}

// Screen layouts on a screen of the test's size.
class UiFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
    }
};

// A root canvas drawn over the cameras, at one layout unit per pixel unless a scaler says otherwise.
inline Engine::Canvas* AddOverlayCanvas(const std::string& name = "Canvas") {
    return Engine::SceneObject::Create(name)->AddComponent<Engine::Canvas>();
}

// The same, taking touches.
inline Engine::Canvas* AddTouchCanvas(const std::string& name = "Canvas") {
    Engine::Canvas* canvas = AddOverlayCanvas(name);
    canvas->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    return canvas;
}

inline Engine::LayoutRect* AddRect(Engine::Transform* parent, const std::string& name = "Rect") {
    return Engine::LayoutRect::Ensure(Engine::SceneObject::Create(name, parent));
}

inline Engine::LayoutRect* AddRect(Engine::Component* parent, const std::string& name = "Rect") {
    return AddRect(parent->GetTransform(), name);
}

// A plain image of `size` centred `offset` away from its parent's middle.
inline Engine::ImageWidget* AddImage(Engine::Component* parent, Engine::Vec2 offset, Engine::Vec2 size,
                                     const std::string& name = "Image") {
    auto* image =
        Engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<Engine::ImageWidget>();
    Engine::LayoutRect* rect = image->GetTransform()->GetLayoutRect();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return image;
}

// A widget on an image of `size`, centred `offset` away from its parent's middle.
template <class T>
T* AddWidget(Engine::Component* parent, Engine::Vec2 offset, Engine::Vec2 size, const std::string& name) {
    return AddImage(parent, offset, size, name)->GetSceneObject()->template AddComponent<T>();
}

// A finger put down and lifted again, a frame each.
inline void Tap(Engine::Vec2 at, int finger = 1) {
    Engine::Input::InjectTouchDown(finger, at.x, at.y);
    Engine::Loop::Step(TestSupport::kFrame);
    Engine::Input::InjectTouchUp(finger, at.x, at.y);
    Engine::Loop::Step(TestSupport::kFrame);
}

// The lower left and upper right corners in world units (screen pixels on an overlay canvas).
inline Engine::Rect WorldBox(const Engine::LayoutRect* rect) {
    auto corners = rect->WorldCorners();
    return Engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

}  // namespace UiTests
