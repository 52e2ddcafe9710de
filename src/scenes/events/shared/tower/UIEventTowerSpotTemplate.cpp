/*
 * Builds in code the two templates the tower page needs, the spot and the member marker. Each
 * template holds a function that fills an empty root object. The spot's function also hands every
 * part it makes to the UIEventTowerSpotPrefab on the root, which later draws through those
 * references. Sprites, numbers and states are left to that component; here only places, sizes and
 * starting colours are set.
 */
#include "scenes/events/shared/tower/UIEventTowerSpotTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Color RoadColor{0.62f, 0.48f, 0.32f, 1.0f};
constexpr Engine::Color SpotColor{0.93f, 0.90f, 0.82f, 1.0f};
constexpr Engine::Color ProgressColor{0.20f, 0.20f, 0.25f, 0.8f};
constexpr Engine::Color GlowColor{1.0f, 0.92f, 0.45f, 0.55f};
constexpr Engine::Color LockColor{0.25f, 0.25f, 0.30f, 1.0f};
constexpr Engine::Color MarkerColor{0.30f, 0.45f, 0.95f, 1.0f};

}  // namespace

std::shared_ptr<Engine::Template> UIEventTowerSpotTemplate::Make() {
    return std::make_shared<Engine::Template>("UIEventTowerSpotPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&root);
        // Both anchors sit at the parent's bottom middle, so an anchored position is measured from
        // there. SetLoad subtracts the positions of two spots, which works only while all spots
        // share these anchors.
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetSizeDelta({Side, Side});
        auto* spot = root.AddComponent<UIEventTowerSpotPrefab>();
        spot->rectThis = rect;
        Engine::Transform* at = root.GetTransform();
        // The road leaves from the spot's middle, so it turns about its left end.
        Engine::ImageWidget* road = P::Image("Load", at, {}, {Side, RoadHeight}, RoadColor);
        road->GetSceneObject()->GetTransform()->GetLayoutRect()->SetPivot({0.0f, 0.5f});
        spot->rectLoad = road->GetSceneObject()->GetTransform()->GetLayoutRect();
        // 24 larger than the base, which is 134 against 110, so 12 units of glow show on each side
        // of it.
        spot->objClearEff = P::Image("ClearEff", at, {}, {Side + 24.0f, Side + 24.0f}, GlowColor)->GetSceneObject();
        spot->imageBase = P::Image("Base", at, {}, {Side, Side}, SpotColor);
        auto* button = spot->imageBase->GetSceneObject()->AddComponent<UI::UIButton>();
        // The handler keeps a Ref and tests it at each tap, rather than holding the bare pointer.
        button->Clicked.Connect([self = Engine::Ref<UIEventTowerSpotPrefab>(spot)] {
            if (self) {
                self->OnClick();
            }
        });
        // The base is the one image listed here, so it alone is tinted by setUILock.
        spot->imageLockIcon.emplace_back(spot->imageBase);
        // Placed 55 below the spot's middle, which is on its lower edge.
        spot->imageProgressIconBg = P::Image("ProgressBg", at, {0.0f, -Side * 0.5f}, {96.0f, 30.0f}, ProgressColor);
        for (int k = 0; k < 3; ++k) {
            // The three icons stand at x -30, 0 and 30, and at 26 wide they leave gaps of 4. Their
            // parent is the progress ground, so hiding it hides them too.
            spot->imageProgressIcon[static_cast<std::size_t>(k)] =
                P::Image("Progress" + std::to_string(k + 1), spot->imageProgressIconBg->GetSceneObject()->GetTransform(),
                         {-30.0f + 30.0f * static_cast<float>(k), 0.0f}, {26.0f, 26.0f}, Engine::Color::White());
        }
        spot->imageTreasureBox = P::Image("TreasureBox", at, {38.0f, 30.0f}, {48.0f, 40.0f}, Engine::Color::White());
        spot->textPosition = P::Centred(P::Text("Number", at, {0.0f, 8.0f}, {Side, 40.0f}, 30));
        // Off until setUISpotNo finds a number to show.
        spot->textPosition->SetEnabled(false);
        spot->objLockIcon = P::Image("LockIcon", at, {}, {44.0f, 52.0f}, LockColor)->GetSceneObject();
        // A small rect on the spot's upper edge, 55 above its middle, that gives a place and draws
        // nothing itself.
        spot->rectUnitPos = P::Rect("UnitPos", at, {0.0f, Side * 0.5f}, {10.0f, 10.0f});
    });
}

std::shared_ptr<Engine::Template> UIEventTowerSpotTemplate::MakeMarker() {
    return std::make_shared<Engine::Template>("UIEventTowerMember", [](Engine::SceneObject& root) {
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&root);
        // The pivot at the bottom middle makes the marker's position the point where its foot
        // stands.
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({80.0f, 110.0f});
        root.AddComponent<Engine::ImageWidget>()->SetColor(MarkerColor);
        P::Picture("Face", root.GetTransform(), {0.0f, 25.0f}, {60.0f, 60.0f});
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
