/*
 * Builds the member parts of the puzzle display in code: the corner character, two support icons
 * and the strip of support badges. `Place` registers the template under its path if needed,
 * instantiates it under the display and hands the three parts to the view. Each builder makes its
 * objects, then stores them in the fields of the component that drives them. The animation graphs
 * are JSON text whose curve paths are the names of the child objects, so names and graphs must
 * change together.
 */
#include "puzzle/view/hud/UIPuzzleMembersTemplate.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/text/LocalizeComponent.h"
#include "puzzle/skills/support/SupportSkillIcon.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/view/AnimStartDirectionSupportSE.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/UISupportSkill.h"
#include "puzzle/view/effects/AnimStateCanvas.h"
#include "puzzle/view/effects/AnimStateSupportMember.h"
#include "puzzle/view/hud/HudParts.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Kind = Engine::AnimatorParameterKind;

constexpr Engine::Color kBubble{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Engine::Color kInk{0.30f, 0.22f, 0.18f, 1.0f};
// The label plate is mostly opaque and dark, as the badge's label text lies on it.
constexpr Engine::Color kLabelPlate{0.12f, 0.1f, 0.22f, 0.9f};
constexpr Engine::Color kHelperPlate{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Engine::Color kArrow{1.0f, 0.75f, 0.2f, 1.0f};
// The small character in the lower left corner, its support icons above it, the badges' strip under the
// mission panel with its badges waiting right of the screen.
constexpr Engine::Vec2 kCornerAt{-280.0f, -380.0f};
// Centred at -280, the character spans -335 to -225 across, inside the left edge at -360 of the
// 720-unit layout.
constexpr Engine::Vec2 kCornerSize{110.0f, 110.0f};
constexpr Engine::Vec2 kSupportIconSize{70.0f, 70.0f};
// The screen's right edge lies at 360, half of the 720-unit width. A badge 110 wide centred at 420
// begins at 365, so it waits just out of sight; a wider badge or a smaller offset would let it
// show.
constexpr Engine::Vec2 kStripAt{420.0f, 200.0f};
constexpr float kBadgeSize = 110.0f;

// A reaction pops the character up and shows its speech picture; its end frees the character for the
// next one, which then only changes the picture and the speech. A cross voice shows the leader beside
// the partner in its place; the forced reaction at the time-up comes over any but a cross voice.
constexpr const char* kCornerGraph = R"({
  "parameters": [{"name": "animParamSd", "type": "int"}, {"name": "animParamSdEnforce", "type": "int"}],
  "clips": [
    {"name": "comment", "length": 1.5,
     "curves": [{"path": "Chara", "property": "localScale.x", "keys": [[0, 0.6], [0.15, 1.1], [0.3, 1]]},
                {"path": "Chara", "property": "localScale.y", "keys": [[0, 0.6], [0.15, 1.1], [0.3, 1]]}],
     "events": [{"time": 1.5, "name": "SetAnimType", "int": 0}]},
    {"name": "enforce", "length": 1.5,
     "curves": [{"path": "Chara", "property": "localScale.y", "keys": [[0, 1.2], [0.2, 1]]}],
     "events": [{"time": 1.5, "name": "SetAnimType", "int": 0}]},
    {"name": "crossvoice", "length": 2.5,
     "curves": [{"path": "CrossVoice", "property": "active", "keys": [[0, 1], [2.45, 1], [2.5, 0]]},
                {"path": "Chara", "property": "color.a", "keys": [[0, 0], [2.45, 0], [2.5, 1]]}],
     "events": [{"time": 2.5, "name": "SetAnimType", "int": 0}]}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Comment", "clip": "comment"}, {"name": "RestComment"},
               {"name": "CrossVoice", "clip": "crossvoice"}, {"name": "RestCrossVoice"},
               {"name": "Enforce", "clip": "enforce"}],
    "transitions": [
      {"from": "Idle", "to": "Enforce", "conditions": [{"parameter": "animParamSdEnforce", "mode": "equals", "threshold": 3}]},
      {"from": "Comment", "to": "Enforce", "conditions": [{"parameter": "animParamSdEnforce", "mode": "equals", "threshold": 3}]},
      {"from": "RestComment", "to": "Enforce", "conditions": [{"parameter": "animParamSdEnforce", "mode": "equals", "threshold": 3}]},
      {"from": "RestCrossVoice", "to": "Enforce", "conditions": [{"parameter": "animParamSdEnforce", "mode": "equals", "threshold": 3}]},
      {"from": "Idle", "to": "Comment", "conditions": [{"parameter": "animParamSd", "mode": "equals", "threshold": 1}]},
      {"from": "Idle", "to": "CrossVoice", "conditions": [{"parameter": "animParamSd", "mode": "equals", "threshold": 2}]},
      {"from": "Comment", "to": "RestComment", "exitTime": 1},
      {"from": "RestComment", "to": "CrossVoice", "conditions": [{"parameter": "animParamSd", "mode": "equals", "threshold": 2}]},
      {"from": "CrossVoice", "to": "RestCrossVoice", "exitTime": 1},
      {"from": "RestCrossVoice", "to": "Comment", "conditions": [{"parameter": "animParamSd", "mode": "equals", "threshold": 1}]},
      {"from": "Enforce", "to": "Idle", "exitTime": 1}]}]})";

// A support icon pops up, stays a moment and shrinks away; a second skill pops it again.
constexpr const char* kSupportIconGraph = R"({
  "parameters": [{"name": "AnimSupprt", "type": "trigger"}],
  "clips": [
    {"name": "pop", "length": 1.6,
     "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 0], [0.2, 1.15], [0.3, 1], [1.3, 1], [1.6, 0]]},
                {"path": "", "property": "localScale.y", "keys": [[0, 0], [0.2, 1.15], [0.3, 1], [1.3, 1], [1.6, 0]]}]}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Pop", "clip": "pop"}],
    "transitions": [{"to": "Pop", "conditions": [{"parameter": "AnimSupprt", "mode": "if"}]},
                    {"from": "Pop", "to": "Idle", "exitTime": 1}]}]})";

// The text is parsed on each call, and malformed JSON throws from `parse`, so a slip in a graph
// appears when the template is instantiated and not at compile time.
std::shared_ptr<const Engine::AnimationGraph> graphOf(const char* json) {
    return Engine::AnimationGraph::FromJson(nlohmann::json::parse(json), nullptr);
}

// A 4 by 4 texture of one colour, with a sprite covering all of it; being uniform, it can be
// stretched to any size.
std::shared_ptr<Engine::Sprite> plainPicture(Engine::Color32 colour) {
    auto texture = std::make_shared<Engine::Texture>(4, 4, colour);
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 4, 4});
}

// No text is set here. The label goes to a localizing component on the text's own object.
Engine::TextWidget* catalogText(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                Engine::Vec2 size, int fontSize, Engine::Color colour, const char* label) {
    Engine::TextWidget* text =
        HudParts::Text(name, parent, at, size, fontSize, Engine::TextAlignment::MiddleCenter, colour);
    text->GetSceneObject()->AddComponent<Localizer::LocalizeComponent>(label);
    return text;
}

void makeCorner(Engine::Transform* top) {
    Engine::SceneObject* corner = HudParts::Part("SdChara", top, kCornerAt, kCornerSize);
    auto* chara = corner->AddComponent<AnimStateReset>();
    Engine::Transform* at = corner->GetTransform();
    // The name `Chara` is the path that the corner graph's scale and alpha curves use; under
    // another name they would not find this picture.
    chara->sdCharImage = HudParts::Image("Chara", at, {0, 0}, kCornerSize, Engine::Color::White());
    Engine::SceneObject* pair = HudParts::Part("CrossVoice", at, {0, 0}, kCornerSize);
    // Hidden until the cross voice clip, which turns the pair on at its start and off at 2.5
    // seconds while the single character's alpha is held at 0.
    pair->SetActive(false);
    chara->sdCharImageCenter =
        HudParts::Image("Leader", pair->GetTransform(), {-20.0f, 0}, {90.0f, 90.0f}, Engine::Color::White());
    chara->sdCharImageSupport =
        HudParts::Image("Partner", pair->GetTransform(), {40.0f, -10.0f}, {80.0f, 80.0f}, Engine::Color::White());
    // One bubble for each entry of `messageImage`, all at the same spot, so the index is the
    // message type. `MessageLabels` must have a label for every index.
    for (size_t type = 0; type < chara->messageImage.size(); ++type) {
        // The bubble is 180 wide and centred 150 to the right, so it starts at 60, just past the
        // character's half width of 55.
        Engine::ImageWidget* bubble =
            HudParts::Image("Message" + std::to_string(type), at, {150.0f, 30.0f}, {180.0f, 50.0f}, kBubble);
        catalogText("Text", bubble->GetTransform(), {0, 0}, {170.0f, 46.0f}, 24, kInk,
                    UIPuzzleMembersTemplate::MessageLabels[type]);
        // All bubbles start hidden, as they would otherwise cover each other.
        bubble->GetSceneObject()->SetActive(false);
        chara->messageImage[type] = bubble;
    }
    // Bound to the parts it moves, so made after them.
    chara->animator = corner->AddComponent<Engine::StateAnimator>();
    // Each clip in this graph ends with a `SetAnimType` event carrying 0, timed at the clip's full
    // length. A clip whose length changes needs its event moved with it.
    chara->animator->SetGraph(graphOf(kCornerGraph));
}

// Returns the icon's parts by value; the objects themselves belong to the scene under `parent`.
AnimStateSupport makeSupportIcon(const std::string& name, Engine::Transform* parent, Engine::Vec2 at) {
    Engine::SceneObject* root = HudParts::Part(name, parent, at, kSupportIconSize);
    root->AddComponent<Engine::Canvas>();
    auto* layer = root->AddComponent<AnimStateCanvas>();
    // The layer's canvas is looked up on the same object, so the canvas is added before this.
    layer->canvas = root->GetComponent<Engine::Canvas>();
    layer->animator = root->AddComponent<Engine::StateAnimator>();
    // This graph's curves have an empty path, meaning the root itself, so the frame, background
    // and face scale together. That is also why the animator can be made before the pictures,
    // unlike the corner's.
    layer->animator->SetGraph(graphOf(kSupportIconGraph));
    // Hidden only after the canvas and the animator are set on the layer.
    layer->Hide();
    AnimStateSupport icon;
    icon.stateCanvas = layer;
    Engine::Transform* on = root->GetTransform();
    // The three pictures share a centre and shrink from 70 to 62 to 58, which leaves a 4-unit
    // frame and then a 2-unit rim of background around the face.
    icon.imageFrame = HudParts::Image("Frame", on, {0, 0}, kSupportIconSize, Engine::Color::White());
    icon.imageBg = HudParts::Image("Bg", on, {0, 0}, {62.0f, 62.0f}, Engine::Color::White());
    icon.imageChara = HudParts::Image("Chara", on, {0, 0}, {58.0f, 58.0f}, Engine::Color::White());
    return icon;
}

void makeSupportMembers(Engine::Transform* top) {
    Engine::SceneObject* root = HudParts::Part("SupportMembers", top, kCornerAt, kCornerSize);
    auto* members = root->AddComponent<AnimStateSupportMember>();
    // Two pairs of background and frame, pink for one group and blue for the other. They are plain
    // colours made here, so no picture asset is needed.
    members->spriteBgOrbetta = plainPicture({255, 214, 228, 255});
    members->spriteFrameOrbetta = plainPicture({236, 90, 150, 255});
    members->spriteBgSelvarra = plainPicture({206, 228, 255, 255});
    members->spriteFrameSelvarra = plainPicture({80, 140, 240, 255});
    // The root sits on the corner character's place, and the icons are raised by 100. At 70 units
    // high they begin at 65, above the character's top at 55. Their centres are 80 apart, which
    // leaves a gap of 10 between them.
    members->stateSupport1 = makeSupportIcon("Support1", root->GetTransform(), {-30.0f, 100.0f});
    members->stateSupport2 = makeSupportIcon("Support2", root->GetTransform(), {50.0f, 100.0f});
}

// A badge as the strip moves it: its face, the skill's label on a plate below, the arrow of a raising
// skill and the lent member's mark above.
SupportSkillIcon* makeBadge(const std::string& name, Engine::Transform* strip) {
    Engine::SceneObject* root = HudParts::Part(name, strip, {0, 0}, {kBadgeSize, kBadgeSize});
    auto* badge = root->AddComponent<SupportSkillIcon>();
    // The animator gets a single integer parameter, `animSup`; the badge's motion is chosen by its
    // value.
    badge->animator = HudParts::Animator(root, {{"animSup", Kind::Int}});
    badge->supportSe = root->AddComponent<AnimStartDirectionSupportSE>();
    Engine::Transform* on = root->GetTransform();
    badge->charaImage = HudParts::Image("Face", on, {0, 8.0f}, {96.0f, 96.0f}, Engine::Color::White());
    // The face has no picture yet and would show as a white square, so the image is disabled while
    // its object stays active.
    badge->charaImage->SetEnabled(false);
    Engine::SceneObject* label = HudParts::Part("Label", on, {0, -44.0f}, {kBadgeSize, 28.0f});
    // The plate and the text are both children of the label, so this one opacity group fades them
    // together.
    badge->skillBg = label->AddComponent<Engine::OpacityGroup>();
    HudParts::Image("Plate", label->GetTransform(), {0, 0}, {kBadgeSize, 28.0f}, kLabelPlate);
    badge->text = HudParts::Text("Text", label->GetTransform(), {0, 0}, {kBadgeSize, 28.0f}, 16);
    Engine::ImageWidget* helper = HudParts::Image("Helper", on, {-22.0f, 44.0f}, {64.0f, 24.0f}, kHelperPlate);
    catalogText("Text", helper->GetTransform(), {0, 0}, {64.0f, 24.0f}, 16, Engine::Color::White(),
                UIPuzzleMembersTemplate::HelperLabel);
    // The plate's object serves as the root, so switching it also switches the text under it.
    badge->helperRoot = helper->GetSceneObject();
    badge->helperRoot->SetActive(false);
    badge->allowRoot = HudParts::Image("Arrow", on, {40.0f, 40.0f}, {22.0f, 22.0f}, kArrow)->GetSceneObject();
    // Like the helper mark, the arrow starts off, so a new badge claims neither a lent member nor
    // a raising skill.
    badge->allowRoot->SetActive(false);
    return badge;
}

void makeStrip(Engine::Transform* top) {
    Engine::SceneObject* root = HudParts::Part("SupportSkillStrip", top, kStripAt, {kBadgeSize, kBadgeSize});
    auto* strip = root->AddComponent<UISupportSkill>();
    // The strip's own array decides how many badges are made. They all start at the strip's
    // centre, one over another, and are named `Badge0`, `Badge1` and so on.
    for (size_t at = 0; at < strip->icons.size(); ++at) {
        strip->icons[at] = makeBadge("Badge" + std::to_string(at), root->GetTransform());
    }
}

}  // namespace

std::shared_ptr<Engine::Template> UIPuzzleMembersTemplate::Make() {
    // The function given to the template fills the root it receives and captures nothing, so it
    // depends on no state from the time `Make` was called.
    return std::make_shared<Engine::Template>("UIPuzzleMembers", [](Engine::SceneObject& root) {
        // The root takes the size of the main display, so that the offsets above are measured in
        // the same layout.
        Engine::LayoutRect::Ensure(&root)->SetSize(UIGameMainTemplate::Width, UIGameMainTemplate::Height);
        Engine::Transform* top = root.GetTransform();
        makeStrip(top);
        makeSupportMembers(top);
        makeCorner(top);
    });
}

void UIPuzzleMembersTemplate::Place(ScenePuzzleView& view, Engine::Transform* hud) {
    // A template already registered under this path is kept, so later calls reuse the first one.
    if (!Engine::Resources::Exists(Path)) {
        Engine::Resources::Register(Path, Make());
    }
    // Every call makes a new copy under `hud`. Calling it again leaves the earlier copy in place
    // and points the view at the new one.
    Engine::SceneObject* members = Engine::Resources::Load<Engine::Template>(Path)->Instantiate(hud);
    // The parts are found by component type and not by name, so the template must keep exactly one
    // of each; with a second one, the view could be given the wrong part.
    view._sdCharObj = members->GetComponentInChildren<AnimStateReset>(true);
    view.supportIconObj = members->GetComponentInChildren<AnimStateSupportMember>(true);
    view._supportSkillUI = members->GetComponentInChildren<UISupportSkill>(true);
}

}  // namespace Brevant::Scenes::Puzzle
