/*
 * Builds a full-screen curtain on an overlay canvas: a tiled pattern and three icons in a row.
 * `Build` makes one material and gives the same instance to the pattern and to each icon, so a
 * property set on it reaches them all together. The widgets and the icon textures of four groups
 * are then stored in the `SceneChange` component on the root.
 */
#include "ui/common/SceneChangeTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextureWidget.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/SceneCurtainShader.h"

namespace Brevant::UI {
namespace {

constexpr float kPatternSpeedY = -0.03f;
constexpr float kPatternScale = 7.0f;
constexpr float kIconSpacing = 200.0f;

// Picture numbers start at 1 while the list starts at 0: for "quillmere" and 2 it asks for
// `icon_quillmere1` and `icon_quillmere2`, kept at indices 0 and 1.
std::vector<std::shared_ptr<Engine::Texture>> groupIcons(const std::string& group, int count) {
    std::vector<std::shared_ptr<Engine::Texture>> icons;
    for (int number = 1; number <= count; ++number) {
        icons.push_back(CommonPictures::Texture("icon_" + group + std::to_string(number)));
    }
    return icons;
}

std::shared_ptr<Engine::Material> curtainMaterial() {
    // Registration comes first because the material is made from the shader's name alone.
    SceneCurtainShader::Register();
    auto material = std::make_shared<Engine::Material>(SceneCurtainShader::Name);
    material->SetFloat(SceneChange::MaskProperty, 1.0f);
    material->SetFloat(SceneChange::SpeedYProperty, kPatternSpeedY);
    material->SetFloat(SceneChange::ScaleProperty, kPatternScale);
    return material;
}

Engine::SceneObject* stretchedChild(const char* name, Engine::SceneObject& parent) {
    Engine::SceneObject* child = Engine::SceneObject::Create(name, parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(child);
    // With the anchors on opposite corners, the size delta is what is added to the parent's size,
    // so zero is an exact fit. `Build` later uses the same rule to make the pattern taller than
    // the screen.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return child;
}

Engine::TextureWidget* icon(Engine::SceneObject& parent, int slot,
                            const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create("Icon" + std::to_string(slot + 1), parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSize(SceneChangeTemplate::IconSize, SceneChangeTemplate::IconSize);
    // Slots 0, 1 and 2 land at x = -200, 0 and 200; with icons 160 wide that leaves gaps of 40.
    rect->SetAnchoredPosition({(static_cast<float>(slot) - 1.0f) * kIconSpacing, 0.0f});
    auto* widget = object->AddComponent<Engine::TextureWidget>();
    widget->SetHitTarget(false);
    widget->SetSharedMaterial(material);
    // The widget is built without a texture, so it starts switched off.
    widget->SetEnabled(false);
    return widget;
}

}  // namespace

void SceneChangeTemplate::Build(Engine::SceneObject& root) {
    Engine::Canvas* canvas = ScreenCanvas::Add(root);

    std::shared_ptr<Engine::Material> material = curtainMaterial();
    Engine::SceneObject* pattern = stretchedChild("Transition", root);
    auto* image = pattern->AddComponent<Engine::ImageWidget>();
    // The curtain only shows: it covers the whole screen even when open, and the touch gate is what
    // refuses touches while it moves.
    image->SetHitTarget(false);
    // The sprite has to be set before `NativeSize` is read further down, since the tile's height
    // comes from it: a tile 100 high would add 200 to the pattern's height, 100 at each end.
    image->SetSprite(CommonPictures::Sprite("curtain_tile"));
    image->SetType(Engine::ImageType::Tiled);
    image->SetSharedMaterial(material);

    // A tile more above and below, so that the scroll never uncovers an edge.
    pattern->GetTransform()->GetLayoutRect()->SetSizeDelta({0.0f, 2.0f * image->NativeSize().y});

    auto* curtain = root.AddComponent<SceneChange>();
    curtain->canvas = canvas;
    curtain->imageTransition = image;
    // The icons stay where they are while the pattern under them scrolls.
    for (int slot = 0; slot < 3; ++slot) {
        curtain->iconImages[static_cast<size_t>(slot)] = icon(root, slot, material);
    }
    // All 23 icon textures are requested here, while the curtain is built, and the component's
    // lists share ownership of them.
    curtain->texturesOrbetta = groupIcons("orbetta", 9);
    curtain->texturesSelvarra = groupIcons("selvarra", 9);
    curtain->texturesVelloran = groupIcons("velloran", 3);
    curtain->texturesQuillmere = groupIcons("quillmere", 2);
}

}  // namespace Brevant::UI
