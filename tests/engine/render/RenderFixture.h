#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/text/TextStyle.h"
#include "support/EngineFixture.h"

namespace RenderTests {

// The pictures of these tests are 64 pixels square, and their camera shows one world unit as 100
// pixels, so that a sprite's texture pixel (at 100 pixels per unit) is one screen pixel.
inline constexpr int kScreenSize = 64;
// The text scenes are wider, so that a line holds a few words.
inline constexpr int kTextSceneWidth = 128;
inline constexpr int kTextSceneHeight = 64;

class RenderFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Shows the screen's height at one world unit to 100 pixels.
Engine::Camera* AddCamera(Engine::Color background = {0.1f, 0.1f, 0.1f, 1.0f});
// A sprite centred `pixels` away from the world's origin.
Engine::WorldSprite* AddSprite(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vec2 pixels,
                               const std::string& layer = "Default", int order = 0,
                               Engine::Transform* parent = nullptr);

// A text set in a box of `box` pixels (at 100 pixels per unit) centred `pixels` away from the origin.
Engine::WorldText* AddText(const std::string& text, const Engine::TextStyle& style, Engine::Vec2 pixels,
                           Engine::Vec2 box);

// Pictures made in code, drawn pixel for pixel (point filtering).
std::shared_ptr<Engine::Texture> SolidPicture(Engine::Color32 color, int width, int height);
// Red top left, green top right, blue bottom left, yellow bottom right.
std::shared_ptr<Engine::Texture> QuadrantPicture(int size);
// 12 pixels square: red 4-pixel corners, green edges, a blue middle.
std::shared_ptr<Engine::Texture> FramedPicture();

// The scenes the pixel tests draw.
void BuildSortingScene();
void BuildTintAndFlipScene();
void BuildSlicedScene();
void BuildLineScene();
void BuildMaterialScene();
void BuildCamerasScene();
// On a screen of kTextSceneWidth x kTextSceneHeight.
void BuildRichTextScene();
void BuildJapaneseWrapScene();

// Runs one frame and returns what ScreenCapture read in an end-of-frame routine.
std::shared_ptr<Engine::Texture> CaptureFrame();

}  // namespace RenderTests
