/*
 * Builds the tower page on a scene object from a template's fields: the view, the scrolling area
 * and the row of area buttons. Make is the entry point, which RegisterComponents ties to the
 * template type. It first asks MissingFields what is lacking and stops there if anything is,
 * because the later steps read sprite lists without checking them. It then adds TowerView and
 * TowerViewArea, points them at each other, and fills them by reading the fields and making the
 * child objects.
 */
#include "scenes/events/shared/tower/TowerViewTemplate.h"

#include <algorithm>
#include <string>

#include "engine/assets/TemplateComponents.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/log/Debug.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 AreaButtonSize{210.0f, 110.0f};
constexpr Engine::Color AreaButtonColor{0.28f, 0.36f, 0.62f, 0.95f};
constexpr Engine::Color EffNormalColor{0.45f, 0.80f, 1.0f, 0.6f};
constexpr Engine::Color EffHardColor{1.0f, 0.35f, 0.35f, 0.6f};
constexpr Engine::Color CompleteColor{0.98f, 0.80f, 0.25f, 1.0f};
constexpr Engine::Color TowerViewLockColor{0.15f, 0.15f, 0.18f, 0.85f};
constexpr Engine::Color TowerViewLightText{1.0f, 1.0f, 1.0f, 1.0f};
// Twenty units more than the height of a button.
constexpr float AreaBlockHeight = 130.0f;

// MissingFields refuses a template in which any of these lists is empty. readTowerFields relies on
// that, as it calls front() on three of them; a name dropped from here could leave it reading an
// empty list.
const char* const RequiredSprites[] = {"spriteSpotProgress", "spriteSpotProgressBig", "spriteSpotProgressBg",
                                       "spriteTreasure",     "spriteTreasureClear",   "spriteAreaBg",
                                       "spriteSpot"};

// Areas are numbered from 1 in the field names: "spotPosArea" and 2 give "spotPosArea2".
std::string towerAreaField(const char* base, int area) { return base + std::to_string(area); }

// The field is a flat list of x and y in turn: 10, 20, 30, 40 gives (10, 20) and (30, 40). A
// single number left at the end is dropped, and an empty list gives no positions. Testing k + 1
// against the size avoids subtracting from an unsigned zero.
std::vector<Engine::Vec2> towerSpotPositions(const Engine::TemplateFields& fields, const std::string& name) {
    const std::vector<float> numbers = fields.Numbers(name);
    std::vector<Engine::Vec2> positions;
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
        positions.push_back({numbers[k], numbers[k + 1]});
    }
    return positions;
}

// Anchors on the parent's corners with zero offsets make the part fill its parent and follow its
// size. The same rect is returned so that calls can be nested.
Engine::LayoutRect* stretchTowerViewPart(Engine::LayoutRect* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

// The scroll of the tower over the whole view; its content hangs from the bottom and is as high as the
// shown area.
void makeTowerScroll(Engine::SceneObject& object, TowerViewArea& tower) {
    Engine::LayoutRect* viewport = stretchTowerViewPart(P::Rect("Scroll", object.GetTransform(), {}, {}));
    viewport->GetSceneObject()->AddComponent<Engine::ClipRect>();
    auto* scroll = viewport->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    // The height of 1334 holds only until SetUISpot sets the height of the shown area.
    Engine::LayoutRect* content = P::Rect("Content", viewport->GetTransform(), {}, {0.0f, 1334.0f});
    // Anchors and pivot all sit on the bottom edge, so a change of height grows the content
    // upwards and the spot positions, measured from the bottom, stay valid. The side anchors keep
    // it as wide as the viewport.
    content->SetAnchorMin({0.0f, 0.0f});
    content->SetAnchorMax({1.0f, 0.0f});
    content->SetPivot({0.5f, 0.0f});
    content->SetOffsetMin({0.0f, 0.0f});
    content->SetOffsetMax({0.0f, 1334.0f});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The tower scrolls up and down only; movingPosScroll likewise leaves the horizontal position
    // alone.
    scroll->SetAxes(false, true);
    scroll->SetMovement(Engine::ScrollMovement::Clamped);
    tower.scrollBg = scroll;
    tower.rectContent = content;
    Engine::LayoutRect* background = stretchTowerViewPart(P::Rect("Bg", content->GetTransform(), {}, {}));
    tower.imageBg = background->GetSceneObject()->AddComponent<Engine::ImageWidget>();
    // Spots get a parent of their own beside the background, so SetActiveViewStage can hide them
    // while the background stays.
    tower.transSpotParent = stretchTowerViewPart(P::Rect("Spots", content->GetTransform(), {}, {}))->GetSceneObject();
}

// Area buttons 1 to 3 side by side along the bottom.
void makeTowerAreaButtons(Engine::SceneObject& object, TowerView& view) {
    Engine::LayoutRect* block = P::Rect("AreaBlock", object.GetTransform(), {}, {0.0f, AreaBlockHeight});
    block->SetAnchorMin({0.0f, 0.0f});
    block->SetAnchorMax({1.0f, 0.0f});
    block->SetPivot({0.5f, 0.0f});
    block->SetOffsetMin({0.0f, 0.0f});
    block->SetOffsetMax({0.0f, AreaBlockHeight});
    view.objAreaBlock = block->GetSceneObject();
    for (int area = 1; area <= TowerViewTemplate::AreaCount; ++area) {
        // Area 2 sits in the middle. With buttons 210 wide and a gap of 20, areas 1 to 3 land at x
        // = -230, 0 and 230. The 2.0 is the middle of three, so another number of areas would need
        // a different centre.
        const Engine::Vec2 at{(static_cast<float>(area) - 2.0f) * (AreaButtonSize.x + 20.0f), 0.0f};
        TowerView::AreaButton button;
        Engine::Transform* parent = block->GetTransform();
        Engine::SceneObject* root = P::Rect("Area" + std::to_string(area), parent, at, AreaButtonSize)->GetSceneObject();
        Engine::Transform* in = root->GetTransform();
        // Both effects are 16 units larger than the button each way, which leaves a rim of 8 units
        // around its face.
        button.objBgEffNormal = P::Image("EffNormal", in, {}, AreaButtonSize + Engine::Vec2{16.0f, 16.0f}, EffNormalColor)
                                    ->GetSceneObject();
        button.objBgEffHard =
            P::Image("EffHard", in, {}, AreaButtonSize + Engine::Vec2{16.0f, 16.0f}, EffHardColor)->GetSceneObject();
        Engine::ImageWidget* face = P::Image("Button", in, {}, AreaButtonSize, AreaButtonColor);
        button.buttonArea = face->GetSceneObject()->AddComponent<UI::UIButton>();
        // The area number is captured by value, since the loop variable changes and is gone by the
        // time of a click. The view is held through a Ref and checked, as the click may come after
        // it has been removed.
        button.buttonArea->Clicked.Connect([owner = Engine::Ref<TowerView>(&view), area] {
            if (owner) {
                owner->OnClickAreaButton(area);
            }
        });
        P::Centred(P::Text("Name", in, {0.0f, 28.0f}, {200.0f, 40.0f}, 26, TowerViewLightText))->SetText("AREA " + std::to_string(area));
        // The step count, the opening date and the complete plate take up nearly the same strip of
        // the button, at y = -18, -20 and -18, so showing more than one at once makes them
        // overlap.
        button.textStepNum = P::Centred(P::Text("StepNum", in, {0.0f, -18.0f}, {200.0f, 40.0f}, 26, TowerViewLightText));
        button.textOpenDate = P::Centred(P::Text("OpenDate", in, {0.0f, -20.0f}, {200.0f, 60.0f}, 20, TowerViewLightText));
        button.imageComplete = P::Image("Complete", in, {0.0f, -18.0f}, {150.0f, 36.0f}, CompleteColor);
        P::Centred(P::Text("Text", button.imageComplete->GetSceneObject()->GetTransform(), {}, {150.0f, 36.0f}, 22))
            ->SetText("COMPLETE");
        button.imageHardIcon = P::Image("HardIcon", in, {-80.0f, 36.0f}, {40.0f, 40.0f}, EffHardColor);
        button.imageHardLock = P::Image("HardLock", in, {}, AreaButtonSize, TowerViewLockColor);
        button.imageNowPos = P::Image("NowPos", in, {0.0f, 70.0f}, {48.0f, 48.0f}, Engine::Color::White());
        // The position mark and both effects start hidden, until other code switches them on.
        button.imageNowPos->GetSceneObject()->SetActive(false);
        button.objBgEffNormal->SetActive(false);
        button.objBgEffHard->SetActive(false);
        // The button is copied into the list once its parts are filled in. Areas are added in
        // order, so area n is at index n - 1.
        view.objAreaButton.push_back(button);
    }
}

void readTowerFields(TowerViewArea& tower, const Engine::TemplateFields& fields) {
    // Entries are appended, so this has to run once on a new component; a second run would add the
    // areas again behind the first ones. Area n ends up at index n - 1, which is how TowerViewArea
    // looks it up through AreaNo - 1.
    for (int area = 1; area <= TowerViewTemplate::AreaCount; ++area) {
        tower.listSpotPosArea.push_back(towerSpotPositions(fields, towerAreaField("spotPosArea", area)));
        tower.listSpotPosAreaHard.push_back(towerSpotPositions(fields, towerAreaField("spotPosAreaHard", area)));
    }
    tower.contentHeightArea = fields.Numbers("contentHeightArea");
    tower.contentHeightAreaHard = fields.Numbers("contentHeightAreaHard");
    tower.spriteSpotProgress = fields.SpriteList("spriteSpotProgress");
    tower.spriteSpotProgressBig = fields.SpriteList("spriteSpotProgressBig");
    // front() needs a list with an entry, which MissingFields has made sure of before Make gets
    // here.
    tower.spriteSpotProgressBg = fields.SpriteList("spriteSpotProgressBg").front();
    tower.spriteTreasure = fields.SpriteList("spriteTreasure").front();
    tower.spriteTreasureClear = fields.SpriteList("spriteTreasureClear").front();
    tower.spriteAreaBg = fields.SpriteList("spriteAreaBg");
    tower.spriteSpot = fields.SpriteList("spriteSpot");
    // An optional field: the component's own default of 0.5 is passed in as the fallback, and
    // MissingFields does not ask for it.
    tower.ScrollMoveDuration = fields.Number("ScrollMoveDuration", tower.ScrollMoveDuration);
}

}  // namespace

// Returns the names of the fields that are absent or too short, in a form ready for the log; an
// empty result means the template can be built.
std::vector<std::string> TowerViewTemplate::MissingFields(const Engine::TemplateFields& fields) {
    std::vector<std::string> missing;
    for (int area = 1; area <= AreaCount; ++area) {
        for (const char* base : {"spotPosArea", "spotPosAreaHard"}) {
            // Two numbers make one position, the least an area may have. Having fewer positions
            // than missions is not refused here, because the number of missions is known only when
            // SetUISpot runs.
            if (fields.Numbers(towerAreaField(base, area)).size() < 2) {
                missing.push_back(towerAreaField(base, area));
            }
        }
    }
    for (const char* name : {"contentHeightArea", "contentHeightAreaHard"}) {
        // One height is needed for each area, as the lists are indexed by area.
        if (fields.Numbers(name).size() < static_cast<std::size_t>(AreaCount)) {
            missing.emplace_back(name);
        }
    }
    for (const char* name : RequiredSprites) {
        if (fields.SpriteList(name).empty()) {
            missing.emplace_back(name);
        }
    }
    // Three small and three big step icons: the spots and the panel show one per step.
    for (const char* name : {"spriteSpotProgress", "spriteSpotProgressBig"}) {
        const std::size_t count = fields.SpriteList(name).size();
        // An empty list has already been reported by the loop above, so only one or two icons
        // count here. Two small icons add "spriteSpotProgress (three icons)".
        if (count > 0 && count < 3) {
            missing.push_back(std::string(name) + " (three icons)");
        }
    }
    return missing;
}

void TowerViewTemplate::Make(Engine::SceneObject& object, const Engine::TemplateFields& fields) {
    const std::vector<std::string> missing = MissingFields(fields);
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) {
            // The separator goes before every name but the first, giving "a, b, c".
            names += (names.empty() ? "" : ", ") + name;
        }
        Debug::LogError("TowerView: the tower template " + object.Name() + " lacks " + names);
        // Leaves before any component or child is added, so an incomplete template does not
        // produce a half-built page.
        return;
    }
    stretchTowerViewPart(Engine::LayoutRect::Ensure(&object));
    auto* view = object.AddComponent<TowerView>();
    auto* tower = object.AddComponent<TowerViewArea>();
    // Each component needs the other: the view drives the area, and the area reports taps and the
    // tap cover back to the view.
    view->towerViewArea = tower;
    tower->towerView = view;
    // The field list holds floats, so each page number is cut to a whole number. A template
    // without this field simply gets no guide pages.
    for (const float page : fields.Numbers("listPlayGuide")) {
        view->listPlayGuide.push_back(static_cast<std::int32_t>(page));
    }
    readTowerFields(*tower, fields);
    makeTowerScroll(object, *tower);
    makeTowerAreaButtons(object, *view);
}

// Has to run before a template of this Type is built, since the registration is what leads to
// Make.
void TowerViewTemplate::RegisterComponents() { Engine::TemplateComponents::Register(Type, Make); }

}  // namespace Brevant::Scenes::PreGame::Event::Tower
