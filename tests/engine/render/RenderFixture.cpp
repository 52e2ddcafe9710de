#include "RenderFixture.h"

#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextFixture.h"
#include "support/FrameCapture.h"

namespace RenderTests {
namespace {

constexpr float kPixel = 0.01f;

std::shared_ptr<Engine::Sprite> whole(std::shared_ptr<Engine::Texture> texture) {
    return Engine::Sprite::Whole(std::move(texture));
}

Engine::Color32 rgba(int r, int g, int b, int a = 255) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
            static_cast<uint8_t>(a)};
}

}  // namespace

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    Engine::Screen::SetSize(kScreenSize, kScreenSize);
}

void RenderFixture::TearDown() {
    Engine::Loop::SetBackend(nullptr);
    EngineFixture::TearDown();
}

Engine::Camera* AddCamera(Engine::Color background) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
    object->SetTag(Engine::Camera::kMainCameraTag);
    object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(static_cast<float>(Engine::Screen::Height()) * kPixel / 2.0f);
    camera->SetBackgroundColor(background);
    return camera;
}

Engine::WorldSprite* AddSprite(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vec2 pixels,
                               const std::string& layer, int order, Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create("sprite", parent);
    object->GetTransform()->SetPosition({pixels.x * kPixel, pixels.y * kPixel, 0.0f});
    auto* renderer = object->AddComponent<Engine::WorldSprite>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::WorldText* AddText(const std::string& text, const Engine::TextStyle& style, Engine::Vec2 pixels,
                           Engine::Vec2 box) {
    Engine::SceneObject* object = Engine::SceneObject::Create("text");
    object->GetTransform()->SetPosition({pixels.x * kPixel, pixels.y * kPixel, 0.0f});
    auto* renderer = object->AddComponent<Engine::WorldText>();
    renderer->SetStyle(style);
    renderer->SetText(text);
    renderer->SetSize(box * kPixel);
    return renderer;
}

std::shared_ptr<Engine::Texture> SolidPicture(Engine::Color32 color, int width, int height) {
    auto texture = std::make_shared<Engine::Texture>(width, height, color);
    texture->SetFilter(Engine::FilterMode::Point);
    return texture;
}

std::shared_ptr<Engine::Texture> QuadrantPicture(int size) {
    auto texture = SolidPicture({}, size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool right = x >= size / 2;
            bool bottom = y >= size / 2;
            texture->SetPixel(x, y,
                              bottom ? (right ? rgba(255, 255, 0) : rgba(0, 0, 255))
                                     : (right ? rgba(0, 255, 0) : rgba(255, 0, 0)));
        }
    }
    return texture;
}

std::shared_ptr<Engine::Texture> FramedPicture() {
    auto texture = SolidPicture(rgba(0, 0, 255), 12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            bool edgeX = x < 4 || x >= 8;
            bool edgeY = y < 4 || y >= 8;
            if (edgeX && edgeY) {
                texture->SetPixel(x, y, rgba(255, 0, 0));
            } else if (edgeX || edgeY) {
                texture->SetPixel(x, y, rgba(0, 255, 0));
            }
        }
    }
    return texture;
}

// Layers beat orders, and a sorting group sorts as one unit: the yellow square (own order 0) in the group
// at order 20 is drawn over the cyan one at 15, while the green one at 25 is drawn over the whole group.
void BuildSortingScene() {
    Engine::SortingLayers::Set({"Default", "Front"});
    AddCamera();
    AddSprite(whole(SolidPicture(rgba(0, 0, 255), 30, 10)), {0, -20}, "Default", -5);
    AddSprite(whole(SolidPicture(rgba(0, 255, 255), 20, 20)), {-14, 10}, "Default", 15);
    Engine::SceneObject* group = Engine::SceneObject::Create("group");
    auto* sortingGroup = group->AddComponent<Engine::SortingGroup>();
    sortingGroup->SetSortingOrder(20);
    AddSprite(whole(SolidPicture(rgba(255, 255, 0), 20, 20)), {-6, 4}, "Default", 0, group->GetTransform());
    AddSprite(whole(SolidPicture(rgba(255, 0, 255), 12, 12)), {2, -2}, "Default", 1000,
              group->GetTransform());
    AddSprite(whole(SolidPicture(rgba(0, 255, 0), 14, 14)), {8, 10}, "Default", 25);
    AddSprite(whole(SolidPicture(rgba(255, 0, 0), 16, 16)), {12, -12}, "Front", -100);
}

// Top left as it is; top right mirrored left to right; bottom left mirrored top to bottom about a pivot
// at its lower left corner (so it hangs below its position); bottom right tinted half-transparent red
// over white.
void BuildTintAndFlipScene() {
    AddCamera();
    auto quadrants = QuadrantPicture(16);
    AddSprite(whole(quadrants), {-16, 16});
    AddSprite(whole(quadrants), {16, 16})->SetFlipX(true);
    auto cornerPivot =
        std::make_shared<Engine::Sprite>(quadrants, Engine::Rect{0, 0, 16, 16}, Engine::Vec2{0, 0});
    AddSprite(cornerPivot, {-24, -8})->SetFlipY(true);
    AddSprite(whole(SolidPicture(rgba(255, 255, 255), 24, 24)), {16, -16}, "Default", -1);
    AddSprite(whole(quadrants), {16, -16})->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
}

// The framed picture stretched to 40 x 24 pixels keeps its 4-pixel corners; drawn simply below it.
void BuildSlicedScene() {
    AddCamera();
    auto framed =
        std::make_shared<Engine::Sprite>(FramedPicture(), Engine::Rect{0, 0, 12, 12},
                                         Engine::Vec2{0.5f, 0.5f}, 100.0f, Engine::SpriteBorder{4, 4, 4, 4});
    Engine::WorldSprite* sliced = AddSprite(framed, {0, 12});
    sliced->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sliced->SetSize({40 * kPixel, 24 * kPixel});
    AddSprite(framed, {0, -18});
}

// A zigzag from 2 to 8 pixels wide, red to blue.
void BuildLineScene() {
    AddCamera();
    auto* line = Engine::SceneObject::Create("line")->AddComponent<Engine::WorldLine>();
    line->SetPositions({{-24 * kPixel, -20 * kPixel, 0},
                        {-8 * kPixel, 16 * kPixel, 0},
                        {8 * kPixel, -16 * kPixel, 0},
                        {24 * kPixel, 20 * kPixel, 0}});
    line->SetStartWidth(2 * kPixel);
    line->SetEndWidth(8 * kPixel);
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({0, 0, 1, 1});
}

// Top left: a shader of the game's that scales the colour by a material float and a global float and
// tints by a colour property (white becomes a dim orange). Top right: green added over red. Bottom:
// the default material with a colour, and a grey square multiplied over a yellow one.
void BuildMaterialScene() {
    AddCamera();
    Engine::Shader::Register(std::make_shared<Engine::Shader>(
        "test/exposure", Engine::BlendMode::Alpha,
        [](const Engine::Material& material, std::span<Engine::Vertex> vertices) {
            float factor = material.GetFloat("_Brightness") * Engine::Shader::GetGlobalFloat("_Exposure");
            Engine::Color tint = material.GetColor("_Tint");
            for (Engine::Vertex& v : vertices) {
                Engine::Color c = v.color.ToColor();
                v.color = Engine::Color32::From(
                    {c.r * tint.r * factor, c.g * tint.g * factor, c.b * tint.b * factor, c.a});
            }
        },
        std::vector<std::string>{"_Brightness", "_Tint"}));
    Engine::Shader::SetGlobalFloat("_Exposure", 1.5f);
    auto white = whole(SolidPicture(rgba(255, 255, 255), 20, 20));

    auto exposure = std::make_shared<Engine::Material>("test/exposure");
    exposure->SetFloat("_Brightness", 0.5f);
    exposure->SetColor("_Tint", {1.0f, 0.5f, 0.0f, 1.0f});
    AddSprite(white, {-16, 16})->SetSharedMaterial(exposure);

    AddSprite(whole(SolidPicture(rgba(255, 0, 0), 20, 20)), {12, 16});
    Engine::WorldSprite* added =
        AddSprite(whole(SolidPicture(rgba(0, 255, 0), 20, 20)), {20, 12}, "Default", 1);
    added->SetSharedMaterial(std::make_shared<Engine::Material>("additive"));

    AddSprite(white, {-16, -16})->GetMaterial()->SetColor({0.0f, 0.5f, 1.0f, 1.0f});

    AddSprite(whole(SolidPicture(rgba(255, 255, 0), 20, 20)), {12, -16});
    Engine::WorldSprite* multiplied =
        AddSprite(whole(SolidPicture(rgba(128, 128, 128), 20, 20)), {20, -20}, "Default", 1);
    multiplied->SetSharedMaterial(std::make_shared<Engine::Material>("multiply"));
}

// The main camera sees everything but layer 3 over a grey background; a second one, deeper, draws onto
// the lower right quarter over it and sees only layer 3, where a red square waits.
void BuildCamerasScene() {
    Engine::Camera* main = AddCamera({0.5f, 0.5f, 0.5f, 1.0f});
    main->SetCullingMask(~(1u << 3));
    AddSprite(whole(SolidPicture(rgba(255, 255, 255), 40, 40)), {0, 0});
    Engine::Camera* inset = AddCamera({0.0f, 0.0f, 0.3f, 1.0f});
    inset->GetSceneObject()->SetTag("Untagged");
    inset->SetDepth(1.0f);
    inset->SetViewportRect({0.5f, 0.0f, 0.5f, 0.5f});
    inset->SetCullingMask(1u << 3);
    Engine::WorldSprite* hidden = AddSprite(whole(SolidPicture(rgba(255, 0, 0), 24, 24)), {0, 0});
    hidden->GetSceneObject()->SetLayer(3);
}

// DejaVu Sans at 15 pixels over a blue band: a gold colour tag, a bold part and an italic one, with a
// one-pixel black outline and a shadow two pixels right and down, wrapped over three centred lines.
void BuildRichTextScene() {
    AddCamera({0.15f, 0.25f, 0.5f, 1.0f});
    Engine::TextStyle style;
    style.font = Engine::Font::Open(TextTesting::kLatinFontPath);
    style.size = 15;
    style.alignment = Engine::TextAlignment::MiddleCenter;
    style.outlineWidth = 1;
    style.shadow = true;
    style.shadowOffset = {2.0f, 2.0f};
    style.shadowColor = {0.0f, 0.0f, 0.0f, 0.6f};
    AddText("Some <color=#ffcc00>gold</color> coins, <b>bold</b> and <i>leaning</i>", style, {0, 0},
            {124, 60});
}

// Noto Sans CJK at 14 pixels in white on dark grey, upper left in a box eight characters and a half
// wide: the full stop that would start the second line may not, so the character before it goes down
// with it.
void BuildJapaneseWrapScene() {
    AddCamera();
    Engine::TextStyle style;
    style.font = Engine::Font::Open(TextTesting::kCjkFontPath);
    style.size = 14;
    AddText("今日はいい天気だ。散歩に行く。", style, {0, 0}, {120, 60});
}

std::shared_ptr<Engine::Texture> CaptureFrame() {
    return TestSupport::CaptureFrame();
}

}  // namespace RenderTests
