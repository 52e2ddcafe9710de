/*
 * Builds the member panel's object tree in code and stores each part in the field through which
 * UITeamEditMemberInfo later drives it. Build makes the panel, its ground and the empty note, then
 * memberSide hangs everything about a member under one node, so the panel can switch between note
 * and member with two objects. Places are offsets from the parent's middle, with the model on the
 * left and the texts on the right. Buttons and the press area reach the panel through a checked
 * reference. The result starts in the empty state, with the member's side off.
 */
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfoTemplate.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/events/EventRelay.h"
#include "engine/physics/Spinner.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/memberlist/UIScrollText.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
// Named apart, since the screens' templates build together.
namespace MemberInfoLayout {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using Template = UITeamEditMemberInfoTemplate;
using Panel = Engine::Ref<UITeamEditMemberInfo>;

constexpr Color GroundColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color NodataColor{0.88f, 0.88f, 0.9f, 1.0f};
constexpr Color StageColor{0.86f, 0.82f, 0.92f, 1.0f};
constexpr Color ShadowColor{0.1f, 0.08f, 0.16f, 0.2f};
constexpr Color TrackColor{0.82f, 0.8f, 0.86f, 1.0f};
constexpr Color GaugeColor{0.98f, 0.66f, 0.3f, 1.0f};
constexpr Color GrowColor{0.96f, 0.56f, 0.2f, 1.0f};
constexpr Color BreakColor{0.78f, 0.42f, 0.86f, 1.0f};
constexpr Color HelpColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color BoostColor{0.95f, 0.3f, 0.35f, 1.0f};
constexpr Color MaxColor{0.95f, 0.75f, 0.2f, 1.0f};
// The model stands on the left half, its feet on the stall.
constexpr Vec2 ModelPlace{-190.0f, -150.0f};
// Covers x from -340 to -40 around the model's place, ending where the column of texts starts.
constexpr Vec2 ModelAreaSize{300.0f, 400.0f};
constexpr Engine::Vec3 ModelScale{130.0f, 130.0f, 1.0f};
// Applied as the stall's local scale, not as a layout size.
constexpr Vec2 StallSize{240.0f, 56.0f};
// The right half's texts begin here.
constexpr float InfoX = 150.0f;
// The column is centred on InfoX, so it runs from 150 - 190 = -40 to 150 + 190 = 340.
constexpr float InfoWidth = 380.0f;


Engine::TextWidget* line(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize) {
    Engine::TextWidget* made = P::Text(name, parent, offset, size, fontSize);
    // Texts take no presses, so a touch or a dropped member reaches what lies under them.
    made->SetHitTarget(false);
    return made;
}

template <class Call>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                     const std::string& text, Call call) {
    // The label size is fixed at 24 for the buttons made here.
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour, text, 24);
    made->Clicked.Connect(std::move(call));
    return made;
}

// The costume's name runs along a masked field.
void costume(UITeamEditMemberInfo& info, Engine::Transform* at) {
    Engine::LayoutRect* field = P::Rect("CostumeField", at, {InfoX, 185.0f}, {InfoWidth, 40.0f});
    // Cuts off what runs past the field; without it a long name would scroll across the
    // neighbouring parts.
    field->GetSceneObject()->AddComponent<Engine::ClipRect>();
    Engine::TextWidget* text = line("Costume", field->GetTransform(), {}, {InfoWidth, 40.0f}, 24);
    auto* scroll = field->GetSceneObject()->AddComponent<Parts::UIScrollText>();
    scroll->text = text;
    // Must equal the field's width, as the scroller has no other figure here for how much of the
    // text is visible.
    scroll->maskSize = InfoWidth;
    info.scrollTextMusic = scroll;
}

void experience(UITeamEditMemberInfo& info, Engine::Transform* at) {
    info.expSlider = P::Gauge("ExpGauge", at, {InfoX, 40.0f}, {InfoWidth, 18.0f}, TrackColor, GaugeColor);
    info.textExpPercent = line("ExpText", at, {InfoX, 10.0f}, {InfoWidth, 32.0f}, 20);
    // Built switched on, like the growth rows below; showGrowth decides which of them stays when a
    // member is shown.
    Engine::ImageWidget* max = P::Image("ExpMax", at, {InfoX + 150.0f, 80.0f}, {90.0f, 34.0f}, MaxColor);
    max->SetHitTarget(false);
    P::Centred(line("Label", max->GetTransform(), {}, {90.0f, 34.0f}, 18))->SetText(Localizer::LocalizeUtil::GetString(Template::ExpMaxLabel));
    info.objExpMax = max->GetSceneObject();
}

void growth(UITeamEditMemberInfo& info, Engine::Transform* at) {
    // Held by the button's callback and tested there, so a click that comes after the panel is
    // gone does nothing.
    const Panel panel(&info);
    Engine::SceneObject* up = P::Rect("LevelUp", at, {InfoX, -40.0f}, {InfoWidth, 60.0f})->GetSceneObject();
    // The level-up by tickets has no popup yet: its button shows where growth is possible, not to be pressed.
    UI::LabelledButton::Add("Button", up->GetTransform(), {}, {260.0f, 56.0f}, GrowColor, Localizer::LocalizeUtil::GetString(Template::LevelUpLabel), 24)
        ->SetInteractable(false);
    info.nodeLevelUp = up;
    // Laid exactly over the level-up row. That works because showGrowth never has both on.
    Engine::SceneObject* limit = P::Rect("LevelLimitBreak", at, {InfoX, -40.0f}, {InfoWidth, 60.0f})->GetSceneObject();
    button("Button", limit->GetTransform(), {}, {260.0f, 56.0f}, BreakColor, Localizer::LocalizeUtil::GetString(Template::BreakLimitLabel),
           [panel] {
               if (panel) {
                   panel->OnClickBreakLimitLevel();
               }
           });
    info.nodeLevelLimitBreak = limit;
}

// The group's and sub-unit's pictures, and one grade text per group place.
void groupMarks(UITeamEditMemberInfo& info, Engine::Transform* at) {
    // The marks stand in one row: the group picture covers x from -32 to 32, the sub-unit from 46
    // to 94, and the grade text from 110 to 230.
    info.imageGroup = P::Image("Group", at, {InfoX - 150.0f, 130.0f}, {64.0f, 64.0f}, Color::White());
    info.imageUnit = P::Image("Unit", at, {InfoX - 80.0f, 130.0f}, {48.0f, 48.0f}, Color::White());
    info.imageGroup->SetHitTarget(false);
    info.imageUnit->SetHitTarget(false);
    for (std::size_t slot = 0; slot < UITeamEditMemberInfo::GradeSlots; ++slot) {
        // All grade texts share one place, so no more than one may be on; they start hidden until
        // showGroup picks the slot of the member's group.
        info.textGrades[slot] = line(("Grade" + std::to_string(slot + 1)).c_str(), at, {InfoX + 20.0f, 130.0f},
                                     {120.0f, 40.0f}, 24);
        info.textGrades[slot]->GetSceneObject()->SetActive(false);
    }
    // The order is the lookup: a picture's index is its number minus 1. Group 4 finds
    // member_group4 at index 3, and the collaboration group's index 4 is member_group5.
    for (int group = 1; group <= 5; ++group) {
        info.spriteGroup.push_back(UI::CommonPictures::Sprite("member_group" + std::to_string(group)));
    }
    // Covers sub-units 1 to 8; a sub-unit id of 9 would give index 8, past the end, and its
    // picture would be hidden.
    for (int unit = 1; unit <= 8; ++unit) {
        info.spriteUnit.push_back(UI::CommonPictures::Sprite("member_unit" + std::to_string(unit)));
    }
}

void skills(UITeamEditMemberInfo& info, Engine::Transform* at) {
    const Panel panel(&info);
    // Fills the panel's field through the reference passed in and returns the row, so that each
    // help button can be hung on its own row.
    const auto block = [at](const char* name, float y, const char* label, Engine::Ref<Engine::TextWidget>& text) {
        Engine::Transform* row = P::Rect(name, at, {InfoX, y}, {InfoWidth, 70.0f})->GetTransform();
        // Narrowed by 80 and moved left by 40, so the text ends at 110 within the row and leaves
        // room for the help button, which begins at 160 - 28 = 132.
        line("Label", row, {-40.0f, 16.0f}, {InfoWidth - 80.0f, 30.0f}, 18)->SetText(Localizer::LocalizeUtil::GetString(label));
        text = line("Name", row, {-40.0f, -16.0f}, {InfoWidth - 80.0f, 34.0f}, 24);
        return row;
    };
    Engine::Transform* center = block("CenterSkill", -125.0f, Template::CenterSkillLabel, info.textCenterSkill);
    button("HelpButton", center, {InfoWidth / 2.0f - 30.0f, 0.0f}, {56.0f, 56.0f}, HelpColor, "?", [panel] {
        if (panel) {
            panel->OnClickSkilHelp();
        }
    });
    // The rows are 70 high and 80 apart, which leaves a gap of 10 between them.
    Engine::Transform* support = block("SupportSkill", -205.0f, Template::SupportSkillLabel, info.textSupportSkill);
    button("HelpButton", support, {InfoWidth / 2.0f - 30.0f, 0.0f}, {56.0f, 56.0f}, HelpColor, "?", [panel] {
        if (panel) {
            panel->OnClickAbilityHelp();
        }
    });
}

// The stall the model stands on, the turning stage and its shadow; the clear area over them takes the
// presses that turn it.
void stage(UITeamEditMemberInfo& info, Engine::SceneObject& panelObject, Engine::Transform* at) {
    // Hung beside the turning stage rather than on it, so it lies still while the model turns.
    Engine::ImageWidget* shadow = P::Image("Shadow", at, {ModelPlace.x, ModelPlace.y - 6.0f}, {160.0f, 20.0f}, ShadowColor);
    shadow->SetHitTarget(false);
    info.meshShadow = shadow->GetSceneObject();
    Engine::SceneObject* stall = Engine::SceneObject::Create("FootStall", at);
    stall->GetTransform()->SetLocalPosition({ModelPlace.x, ModelPlace.y, 0.0f});
    stall->GetTransform()->SetLocalScale({StallSize.x, StallSize.y, 1.0f});
    auto* stallQuad = stall->AddComponent<Engine::QuadRenderer>();
    stallQuad->SetSharedMaterial(std::make_shared<Engine::Material>());
    // Starts off; the panel passes this renderer on to the model loader as meshMember.
    stall->SetActive(false);
    info.meshMember = stallQuad;
    // The turning stage stays at the middle of its place, which stands where the model does.
    Engine::SceneObject* place = Engine::SceneObject::Create("ModelPlace", at);
    // The offset belongs on this outer object. The panel sets the cover's local position to zero
    // on every update, so an offset on the cover itself would be lost and the model would jump to
    // the panel's middle.
    place->GetTransform()->SetLocalPosition({ModelPlace.x, ModelPlace.y, 0.0f});
    Engine::SceneObject* cover = Engine::SceneObject::Create("ModelCircleCover", place->GetTransform());
    info.transModelCircleCover = cover->GetTransform();
    // The spinner sits on the same object that a drag turns, so the spin after a release carries
    // on from the angle the finger left.
    info.rigidChara = cover->AddComponent<Engine::Spinner>();
    Engine::SceneObject* holder = Engine::SceneObject::Create("Model", cover->GetTransform());
    // Scaled here, below the cover, so the turning object itself stays unscaled and loaded models
    // take their size from this holder.
    holder->GetTransform()->SetLocalScale(ModelScale);
    info.trans3DParent = holder->GetTransform();

    // Fully clear, and a child of the panel rather than of the member's side, so it stays on while
    // no member is shown; the panel therefore checks for a member before it reports a long press.
    // Its middle is at y -150 + 200 - 20 = 30, so it reaches from -170 to 230, a little below the
    // feet.
    Engine::ImageWidget* area = P::Image(Template::ModelAreaPath, panelObject.GetTransform(),
                                         {ModelPlace.x, ModelPlace.y + ModelAreaSize.y / 2.0f - 20.0f}, ModelAreaSize,
                                         {1.0f, 1.0f, 1.0f, 0.0f});
    // Dropped members land on the panel here too.
    area->GetSceneObject()->SetTag(UIUnitEditModel::SwapTargetTag);
    // Only press and release are relayed; the movement between them is read by the panel's
    // OnUpdate.
    auto* relay = area->GetSceneObject()->AddComponent<Engine::EventRelay>();
    const Panel panel(&info);
    relay->On(Engine::PointerEventKind::Down, [panel](Engine::PointerEventData& data) {
        if (panel) {
            panel->OnPointerDown(data);
        }
    });
    relay->On(Engine::PointerEventKind::Up, [panel](Engine::PointerEventData&) {
        if (panel) {
            panel->OnPointerUp();
        }
    });
}

void memberSide(UITeamEditMemberInfo& info, Engine::SceneObject& panelObject) {
    // As large as the panel and at its middle, so offsets below it count as offsets in the panel.
    Engine::SceneObject* side = P::Rect("Member", panelObject.GetTransform(), {}, Template::Size)->GetSceneObject();
    Engine::Transform* at = side->GetTransform();
    stage(info, panelObject, at);
    info.imageMember2D = P::Image("Picture2D", at, {-300.0f, 220.0f}, {80.0f, 80.0f}, Color::White());
    info.imageMember2D->SetHitTarget(false);
    info.textMemberName = line("Name", at, {InfoX, 235.0f}, {InfoWidth, 50.0f}, 34);
    costume(info, at);
    groupMarks(info, at);
    info.textMemberLv = line("Level", at, {InfoX - 60.0f, 80.0f}, {InfoWidth - 120.0f, 40.0f}, 28);
    // Has to be set before a member is first shown, because the panel takes the widget's text at
    // that time as its format for good.
    info.textMemberLv->SetText(Template::LevelFormat);
    info.textMemberScore = line("Score", at, {InfoX + 60.0f, 80.0f}, {InfoWidth - 120.0f, 40.0f}, 28);
    info.textMemberScore->SetText(Template::ScoreFormat);
    // Both marks stand at the same spot in two sizes, and the panel hands them together to the
    // member's SetEventBoostIcon. Each entry carries the address of the field it fills.
    for (auto [name, size, icon] : {std::tuple{"EventIconSmall", 40.0f, &info.objEventIconSmall},
                                    std::tuple{"EventIconLarge", 60.0f, &info.objEventIconLarge}}) {
        Engine::ImageWidget* made = P::Image(name, at, {-300.0f, 150.0f}, {size, size}, BoostColor);
        made->SetHitTarget(false);
        *icon = made->GetSceneObject();
    }
    experience(info, at);
    growth(info, at);
    skills(info, at);
    info.objOnData = side;
}

}  // namespace
}  // namespace MemberInfoLayout

UITeamEditMemberInfo* UITeamEditMemberInfoTemplate::Build(Engine::Transform* parent, Engine::Vec2 offset) {
    using namespace MemberInfoLayout;
    Engine::SceneObject* object = P::Rect("MemberInfo", parent, offset, Size)->GetSceneObject();
    auto* info = object->AddComponent<UITeamEditMemberInfo>();
    // Made before the note and the member's side, so that it lies beneath them.
    Engine::ImageWidget* ground = P::Image("DropArea", object->GetTransform(), {}, Size, GroundColor);
    // The same tag as on the model's press area: that area covers part of the ground, and a drop
    // there has to count as well.
    ground->GetSceneObject()->SetTag(UIUnitEditModel::SwapTargetTag);
    // Leaves a rim of 20 on each side, where the ground shows.
    Engine::ImageWidget* nodata = P::Image("Nodata", object->GetTransform(), {}, {Size.x - 40.0f, Size.y - 40.0f}, NodataColor);
    nodata->SetHitTarget(false);
    info->objNoData = nodata->GetSceneObject();
    memberSide(*info, *object);
    // Switched off only after everything is built and stored. Together with the note left on, this
    // matches what setActiveNodata(true) sets.
    info->objOnData->SetActive(false);
    return info;
}

}  // namespace Brevant::Scenes::TeamEdit
