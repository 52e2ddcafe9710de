/*
 * Builds the team editor's whole object tree in code and hands the parts to the components that
 * use them. Build lays out the canvas, the top buttons, the team view, member editing, the card
 * page, the member list and the drag layer; it stores references on the page controller and in
 * PageTeamEditView, which gets the objects belonging to its modes. Small helpers make the texts,
 * plates and buttons, while member, listIcon and dragMember fill objects that are instantiated
 * later from templates. Build has to finish before the page's Init, which relies on these
 * references.
 */
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/memberlist/MemberListTemplates.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/shared/PageCardEditController.h"
#include "scenes/teamedit/shared/PageMemberEditView.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UIDraggingMember.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionTemplate.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UITeamEditMemberCard.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamListIcon.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/tweeners/UITweenerOutIn.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using T = PageTeamEditTemplate;
using MemberScrollList::MemberListTemplates;

// Offsets and sizes below are in units of this reference size; the screen scaler set up in Build
// fits them to the real screen.
constexpr Vec2 ReferenceSize{T::Width, T::Height};
constexpr Color PageColor{0.93f, 0.9f, 0.96f, 1.0f};
constexpr Color TeamEditButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color SaveColor{0.96f, 0.56f, 0.2f, 1.0f};
constexpr Color LeaderColor{0.98f, 0.78f, 0.84f, 1.0f};
constexpr Color SupportColor{0.78f, 0.86f, 0.98f, 1.0f};
constexpr Color CardColor{0.99f, 0.97f, 0.9f, 1.0f};
constexpr Color BlockColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color MarkColor{0.62f, 0.45f, 0.85f, 1.0f};
constexpr Color IconColor{0.8f, 0.8f, 0.86f, 1.0f};
constexpr Color IconOnColor{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color BonusColor{0.9f, 0.35f, 0.1f, 1.0f};
// Alpha 0: the areas that catch drags and drops use it, so they take the pointer without being
// seen.
constexpr Color Clear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color WhiteText{1.0f, 1.0f, 1.0f, 1.0f};
// Over the screen that opened it, under the popups.
constexpr int SortingOrder = 5;
// Shared by the slot template, the sliding area and the member editing's parent, so a change here
// moves all of them; the slot positions further down are written out by hand.
constexpr Vec2 SlotSize{190.0f, 300.0f};
constexpr Vec2 CardSize{58.0f, 74.0f};
// Card width 58 plus a gap of 4. Three cards span 2 * 62 + 58 = 182, which fits the slot's 190.
constexpr float CardStep = 62.0f;
// The outer slots stand at 205 from the middle and are 190 wide, so they reach 300 and leave 10
// free on each side of 620.
constexpr float SlidingWidth = 620.0f;


// Texts give up their hit target so that a press goes to the control or area they lie on.
Engine::TextWidget* label(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                          Color colour = P::TextColor) {
    Engine::TextWidget* made = P::Centred(P::Text(name, parent, offset, size, fontSize, colour));
    made->SetHitTarget(false);
    return made;
}

// A coloured area for show, which lets presses through. Areas that must take a press use P::Image
// directly.
Engine::ImageWidget* plate(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour) {
    Engine::ImageWidget* made = P::Image(name, parent, offset, size, colour);
    made->SetHitTarget(false);
    return made;
}

// The call is moved into the button's Clicked connection and lives there, so it must not hold bare
// references to objects that can go first; onPage and onTeam wrap calls for that.
template <class Call>
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                     const std::string& text, int fontSize, Call call) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour, text, fontSize);
    made->Clicked.Connect(std::move(call));
    return made;
}

// A card place: its ground takes the press, the face stands over it small, its number, score and skill.
UITeamEditMemberCard* card(Engine::Transform* parent, std::size_t index) {
    // Centres the row on the middle card: index 0 gives -62, index 1 gives 0 and index 2 gives 62.
    const float x = CardStep * (static_cast<float>(index) - 1.0f);
    // Made with P::Image and not plate, because the ground has to stay a hit target for the drag
    // and tap sender added below.
    Engine::ImageWidget* ground = P::Image("Card" + std::to_string(index), parent, {x, -82.0f}, CardSize, CardColor);
    Engine::SceneObject* object = ground->GetSceneObject();
    auto* made = object->AddComponent<UITeamEditMemberCard>();
    made->cardDragSender = object->AddComponent<DragTapEventSender>();
    Engine::Transform* at = object->GetTransform();
    Engine::LayoutRect* face = P::Rect("CardParent", at, {}, {UI::CardFaceTemplate::Width, UI::CardFaceTemplate::Height});
    // The face keeps its full layout size and is shrunk by the height ratio, 74 over the face's
    // height, used for both axes so its proportions hold.
    const float fit = CardSize.y / UI::CardFaceTemplate::Height;
    face->GetTransform()->SetLocalScale({fit, fit, 1.0f});
    made->transCardParent = face->GetTransform();
    made->objSelect = plate("Select", at, {0.0f, 30.0f}, {22.0f, 22.0f}, MarkColor)->GetSceneObject();
    made->textSelectNo = label("SelectNo", made->objSelect->GetTransform(), {}, {22.0f, 22.0f}, 16, WhiteText);
    made->textScore = label("Score", at, {0.0f, -47.0f}, {CardStep, 20.0f}, 16);
    // Stands exactly on the plain score, in the bonus colour, so the two are alternatives for one
    // place.
    made->textScoreUp = label("ScoreUp", at, {0.0f, -47.0f}, {CardStep, 20.0f}, 16, BonusColor);
    // The card's skill shows while the member's status is hidden.
    made->objSkill = P::Rect("Skill", at, {0.0f, -60.0f}, {CardStep, 16.0f})->GetSceneObject();
    made->textSkill = label("SkillText", made->objSkill->GetTransform(), {}, {CardStep, 20.0f}, 12);
    made->objSpecialSkill = plate("SS", at, {-22.0f, 30.0f}, {16.0f, 16.0f}, BonusColor)->GetSceneObject();
    made->objSkill->SetActive(false);
    // A card place starts hidden, since a new slot has no cards to show yet.
    made->SetActive(false);
    return made;
}

// Fills the root of one member slot. The team view and member editing share this layout through
// one template, so a change here shows in both.
void member(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(SlotSize);
    auto* slot = root.AddComponent<UITeamEditMember>();
    Engine::Transform* at = root.GetTransform();
    // The leader and the support ground cover the same full area; both are made here, and the slot
    // picks by its role later. The support name hangs under the support ground and hides with it.
    slot->centerBG = plate("CenterBG", at, {}, SlotSize, LeaderColor)->GetSceneObject();
    slot->objSuppoBg = plate("SuppoBG", at, {}, SlotSize, SupportColor)->GetSceneObject();
    slot->textSuppoName = label("SupportName", slot->objSuppoBg->GetTransform(), {0.0f, 132.0f}, {180.0f, 26.0f}, 18);
    // An unseen area over the whole slot takes the drags and taps and carries the model's swap
    // target tag, so the name and the tag must stay in step with the code that looks for them.
    Engine::ImageWidget* drop = P::Image(T::DropAreaName, at, {}, SlotSize, Clear);
    drop->GetSceneObject()->SetTag(UIUnitEditModel::SwapTargetTag);
    slot->touchEventSender = drop->GetSceneObject()->AddComponent<DragTapEventSender>();
    // The name, level, score and skill hang under one object, so a single SetActive shows or hides
    // them together.
    slot->objMemberStatus = P::Rect("MemberStatus", at, {}, SlotSize)->GetSceneObject();
    Engine::Transform* status = slot->objMemberStatus->GetTransform();
    slot->nameText = label("Name", status, {0.0f, 100.0f}, {180.0f, 32.0f}, 24);
    slot->levelText = label("Level", status, {0.0f, 68.0f}, {180.0f, 26.0f}, 20);
    slot->scoreText = label("Score", status, {0.0f, 30.0f}, {180.0f, 30.0f}, 24);
    slot->scoreBonusText = label("ScoreBonus", status, {0.0f, 30.0f}, {180.0f, 30.0f}, 24, BonusColor);
    auto* tween = slot->scoreBonusText->GetSceneObject()->AddComponent<Engine::TweenPlayer>();
    // The bonus score shrinks from 1.3 times its size to normal in 0.3 seconds, which makes a new
    // value stand out.
    tween->SetRange(Engine::TweenPlayerProperty::LocalScale, {1.3f, 1.3f, 1.0f}, {1.0f, 1.0f, 1.0f});
    tween->SetDuration(0.3f);
    slot->skillObject = P::Rect("Skill", status, {0.0f, -12.0f}, {180.0f, 44.0f})->GetSceneObject();
    slot->skillText = label("SkillName", slot->skillObject->GetTransform(), {0.0f, 10.0f}, {180.0f, 22.0f}, 16);
    slot->skillLevelText = label("SkillLevel", slot->skillObject->GetTransform(), {0.0f, -12.0f}, {180.0f, 22.0f}, 16);
    // The cards hang under the slot itself and not under the status, so they remain when the
    // status is hidden.
    for (std::size_t i = 0; i < slot->teamCards.size(); ++i) {
        slot->teamCards[i] = Engine::Ref<UITeamEditMemberCard>(card(at, i));
    }
    // Hidden until the slot is filled; PageMemberEditView turns it on through
    // SetActiveMemberStatus.
    slot->objMemberStatus->SetActive(false);
}

void listIcon(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({70.0f, 50.0f});
    // The image sits on the root beside the button, giving the icon an area to press; the plates
    // and texts added below let presses through.
    root.AddComponent<Engine::ImageWidget>()->SetColor(IconColor);
    auto* icon = root.AddComponent<UITeamEditTeamListIcon>();
    auto* press = root.AddComponent<UI::UIButton>();
    press->Clicked.Connect([icon = Engine::Ref<UITeamEditTeamListIcon>(icon)] {
        if (icon) {
            icon->OnClick();
        }
    });
    Engine::Transform* at = root.GetTransform();
    // The lit plate and its white number cover the plain icon at the same size, so switching
    // between the states moves nothing.
    icon->imageOn = plate("On", at, {}, {70.0f, 50.0f}, IconOnColor)->GetSceneObject();
    icon->textNo = label("No", at, {}, {70.0f, 50.0f}, 26);
    icon->textNoOn = label("NoOn", at, {}, {70.0f, 50.0f}, 26, WhiteText);
}

void dragMember(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({120.0f, 160.0f});
    auto* dragging = root.AddComponent<UIDraggingMember>();
    UI::UIImageRootObject* picture = P::Picture("Image", root.GetTransform(), {}, {120.0f, 160.0f});
    // The picture follows the finger, so it must not take hits itself, or it would stand between
    // the pointer and the slot below.
    picture->GetSceneObject()->GetComponent<Engine::ImageWidget>()->SetHitTarget(false);
    dragging->image = Engine::Ref<UI::UIImageRootObject>(picture);
}

// The center skill, the special skill and the team bonus, each under a parent of its own in the team
// list and in member editing.
void blocks(Engine::Transform* team, Engine::Transform* memberEdit, UITeamEditTeamView& view, PageTeamEditView& modes) {
    // The parents come in pairs, one under the team list and one under member editing, with equal
    // offsets and sizes. A block moved from one to the other therefore keeps its place on the
    // screen.
    Engine::Transform* skillMain = P::Rect("SkillMain", team, {0.0f, 92.0f}, {700.0f, 150.0f})->GetTransform();
    Engine::Transform* bonusMain = P::Rect("TeamBonusMain", team, {0.0f, -15.0f}, {700.0f, 50.0f})->GetTransform();
    modes.transSKillMain = Engine::Ref<Engine::Transform>(skillMain);
    modes.transTeamBonusMain = Engine::Ref<Engine::Transform>(bonusMain);
    modes.transSKillMemberSelect =
        Engine::Ref<Engine::Transform>(P::Rect("SkillSelect", memberEdit, {0.0f, 92.0f}, {700.0f, 150.0f})->GetTransform());
    modes.transTeamBonusMemberselect =
        Engine::Ref<Engine::Transform>(P::Rect("TeamBonusSelect", memberEdit, {0.0f, -15.0f}, {700.0f, 50.0f})->GetTransform());

    // The block's contents are made once and start under the team list's parent; the view holds
    // its texts, so they stay valid whichever parent the block is under.
    Engine::Transform* skill = plate("Skill", skillMain, {}, {700.0f, 150.0f}, BlockColor)->GetTransform();
    modes.transSKill = Engine::Ref<Engine::Transform>(skill);
    label("CenterSkillLabel", skill, {-260.0f, 50.0f}, {170.0f, 30.0f}, 20)->SetText(Localizer::LocalizeUtil::GetString("UnitEdit_0021"));
    view.centerSkillLevelText = label("CenterSkillLevel", skill, {-140.0f, 50.0f}, {80.0f, 30.0f}, 20);
    view.centerSkillDescription = P::Text("CenterSkillDescription", skill, {110.0f, 50.0f}, {460.0f, 30.0f}, 18);
    // Two effect lines, 26 apart: the first at 18, the second at -8, between the center skill and
    // the special skill rows.
    for (int line = 0; line < 2; ++line) {
        view.textEffects.emplace_back(
            P::Text("Effect" + std::to_string(line), skill, {110.0f, 18.0f - 26.0f * static_cast<float>(line)},
                    {460.0f, 26.0f}, 16));
    }
    label("SpecialSkillLabel", skill, {-260.0f, -50.0f}, {170.0f, 30.0f}, 20)->SetText(Localizer::LocalizeUtil::GetString("MemberInfo_0008"));
    view.specialSkillLevelText = label("SpecialSkillLevel", skill, {-140.0f, -50.0f}, {80.0f, 30.0f}, 20);
    view.specialSkillDescription = P::Text("SpecialSkillDescription", skill, {110.0f, -50.0f}, {460.0f, 30.0f}, 18);

    // Made once like the skill block, starting under the team list's parent.
    Engine::Transform* bonus = P::Rect("TeamBonus", bonusMain, {}, {700.0f, 50.0f})->GetTransform();
    modes.transTeamBonus = Engine::Ref<Engine::Transform>(bonus);
    view.iconGroup = plate("Group", bonus, {-250.0f, 0.0f}, {170.0f, 44.0f}, MarkColor)->GetSceneObject();
    view.textGroup = label("GroupName", view.iconGroup->GetTransform(), {}, {170.0f, 44.0f}, 20, WhiteText);
    view.objGrade = plate("Grade", bonus, {-70.0f, 0.0f}, {150.0f, 44.0f}, MarkColor)->GetSceneObject();
    view.textGrade = label("GradeText", view.objGrade->GetTransform(), {}, {150.0f, 44.0f}, 20, WhiteText);
    view.iconUnit = plate("SubUnit", bonus, {80.0f, 0.0f}, {110.0f, 44.0f}, MarkColor)->GetSceneObject();
    label("SubUnitMark", view.iconUnit->GetTransform(), {}, {110.0f, 44.0f}, 20, WhiteText)->SetText("UNIT");
    view.objTeamBonusBlock = plate("TeamBonusBlock", bonus, {250.0f, 0.0f}, {170.0f, 44.0f}, BonusColor)->GetSceneObject();
    view.textTeamBonus = label("TeamBonusText", view.objTeamBonusBlock->GetTransform(), {}, {170.0f, 44.0f}, 24, WhiteText);
    // The marks start hidden, as no team has been read yet and their texts are empty.
    view.iconGroup->SetActive(false);
    view.objGrade->SetActive(false);
    view.iconUnit->SetActive(false);
    view.objTeamBonusBlock->SetActive(false);
}

// Wraps a page action for a button: the closure holds a Ref instead of the bare pointer and does
// nothing once the page is gone.
template <class Call>
auto onPage(PageTeamEditController& page, Call call) {
    return [owner = Engine::Ref<PageTeamEditController>(&page), call] {
        if (owner) {
            call(*owner);
        }
    };
}

// The same guard for the team controller, which the arrows call directly so that it can run its
// slide.
template <class Call>
auto onTeam(UITeamEditTeamController& team, Call call) {
    return [owner = Engine::Ref<UITeamEditTeamController>(&team), call] {
        if (owner) {
            call(*owner);
        }
    };
}

// Puts the team controller and its view on one object and connects them, then adds the title, the
// sliding slots, the arrows, the icons and the save button. The slots and icons themselves are not
// made here; the view gets their templates and parents.
UITeamEditTeamController* teamView(Engine::Transform* at, PageTeamEditController& page, PageTeamEditView& modes,
                                   const std::shared_ptr<Engine::Template>& memberTemplate) {
    Engine::SceneObject* team = P::Rect("Team", at, {}, ReferenceSize)->GetSceneObject();
    auto* controller = team->AddComponent<UITeamEditTeamController>();
    auto* view = team->AddComponent<UITeamEditTeamView>();
    controller->view = view;
    view->pageController = Engine::Ref<PageTeamEditController>(&page);
    Engine::Transform* teamAt = team->GetTransform();
    view->teamNameTitle = label("Title", teamAt, {0.0f, 520.0f}, {400.0f, 50.0f}, 32);
    Engine::LayoutRect* slide = P::Rect("Slide", teamAt, {0.0f, 330.0f}, {SlidingWidth, SlotSize.y});
    // The slide animation moves this object alone, so the slots and their drag area travel
    // together while the title and the arrows stay put.
    controller->tweener = slide->GetSceneObject()->AddComponent<UI::UITweenerOutIn>();
    MemberListTemplates::SlideAnimation(*controller->tweener, SlidingWidth);
    Engine::ImageWidget* area = P::Image("SlotArea", slide->GetTransform(), {}, {SlidingWidth, SlotSize.y}, Clear);
    view->memberDragSender = area->GetSceneObject()->AddComponent<DragTapEventSender>();
    view->scrollRoot = P::Rect("Slots", slide->GetTransform(), {}, {SlidingWidth, SlotSize.y})->GetTransform();
    // Slots of 190 set 205 apart leave a gap of 15.
    view->slotPositions = {Vec2{-205.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{205.0f, 0.0f}};
    view->objTamMemberPrefab = memberTemplate;
    UI::UIButton* left = button("ArrowLeft", teamAt, {-345.0f, 330.0f}, {50.0f, 120.0f}, TeamEditButtonColor, "<", 32,
                                onTeam(*controller, [](UITeamEditTeamController& c) { c.OnClickArrorwLeft(); }));
    UI::UIButton* right = button("ArrowRight", teamAt, {345.0f, 330.0f}, {50.0f, 120.0f}, TeamEditButtonColor, ">", 32,
                                 onTeam(*controller, [](UITeamEditTeamController& c) { c.OnClickArrorwRight(); }));
    view->transListIconGrid = P::Rect("Icons", teamAt, {0.0f, -80.0f}, {700.0f, 50.0f})->GetTransform();
    view->objListIconPrefab = std::make_shared<Engine::Template>("UITeamEditTeamListIcon", listIcon);
    view->objSaveBtn = button("SaveButton", teamAt, {290.0f, 610.0f}, {150.0f, 70.0f}, SaveColor, Localizer::LocalizeUtil::GetString(T::SaveKey),
                              28, onPage(page, [](PageTeamEditController& p) { p.OnClickSave(); }))
                           ->GetSceneObject();
    // Stays hidden until showSave finds a change in the model.
    view->objSaveBtn->SetActive(false);
    // The objects shown for the team list. The save button and the parents of the skill and bonus
    // blocks are not among them, so this list does not switch them.
    modes.objViewTeamList = {Engine::Ref<Engine::SceneObject>(view->teamNameTitle->GetSceneObject()),
                             Engine::Ref<Engine::SceneObject>(slide->GetSceneObject()),
                             Engine::Ref<Engine::SceneObject>(left->GetSceneObject()),
                             Engine::Ref<Engine::SceneObject>(right->GetSceneObject()),
                             Engine::Ref<Engine::SceneObject>(view->transListIconGrid->GetSceneObject())};
    return controller;
}

PageMemberEditView* memberEdit(Engine::Transform* at, PageTeamEditController& page, PageTeamEditView& modes,
                               const std::shared_ptr<Engine::Template>& memberTemplate) {
    Engine::SceneObject* object = P::Rect("MemberEdit", at, {}, ReferenceSize)->GetSceneObject();
    auto* view = object->AddComponent<PageMemberEditView>();
    Engine::Transform* editAt = object->GetTransform();
    button("TeamListButton", editAt, {-260.0f, 520.0f}, {180.0f, 56.0f}, TeamEditButtonColor, Localizer::LocalizeUtil::GetString("PreGame_Back"), 26,
           onPage(page, [](PageTeamEditController& p) { p.OnClickBackTeamList(); }));
    view->transMemberParent = P::Rect("Slots", editAt, {0.0f, 330.0f}, {720.0f, SlotSize.y})->GetTransform();
    // The gap is wider here than in the team view: 235 apart leaves 45. The outer edge is at 330,
    // inside the parent's half width of 360.
    view->slotPositions = {Vec2{-235.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{235.0f, 0.0f}};
    view->objTamMemberPrefab = memberTemplate;
    // The whole editing object is handed over as one entry, so its back button, slots and block
    // parents switch together.
    modes.MemberEdit = {Engine::Ref<Engine::SceneObject>(object)};
    return view;
}

// Registers the popup templates the page needs, under the directory names their templates define.
// The holders are children of the root, so they belong to the page and go with it.
void addPopupAssets(Engine::SceneObject& root) {
    auto* decision = Engine::SceneObject::Create("TeamEditPopupAssets", root.GetTransform())
                         ->AddComponent<Core::PellamMC::MCSceneAssets>();
    decision->DirectoryName = UIPopupTeamDecisionTemplate::Directory;
    decision->Assets = {UIPopupTeamDecisionTemplate::Make()};
    auto* filter = Engine::SceneObject::Create("MemberListPopupAssets", root.GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    filter->DirectoryName = MemberListTemplates::PopupDirectory;
    filter->Assets = {MemberListTemplates::MakePopup()};
}

}  // namespace

std::shared_ptr<Engine::Template> PageTeamEditTemplate::MakeMember() {
    return std::make_shared<Engine::Template>("UITeamEditMember", member);
}

// Fills an empty root and the page's public references. Parts are made in dependency order: the
// mode view first, then the team view and member editing that add to it, then the blocks that need
// both.
void PageTeamEditTemplate::Build(Engine::SceneObject& root, PageTeamEditController& page) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize(ReferenceSize);
    root.AddComponent<Engine::CanvasHitTest>();
    Engine::Transform* at = Engine::LayoutRect::Ensure(&root)->GetTransform();
    plate("Ground", at, {}, ReferenceSize, PageColor);
    label("Heading", at, {0.0f, 610.0f}, {300.0f, 60.0f}, 34)->SetText(Localizer::LocalizeUtil::GetString("UnitEdit_0013"));

    auto* modes = root.AddComponent<PageTeamEditView>();
    page.editView = Engine::Ref<PageTeamEditView>(modes);
    // Back and home stand in the same place; the page's Init picks one through
    // SetActiveBackButton, depending on where the editor was opened from.
    modes->objBackButton = button(BackPath, at, {-290.0f, 610.0f}, {150.0f, 70.0f}, TeamEditButtonColor,
                                  Localizer::LocalizeUtil::GetString("PreGame_Back"), 28,
                                  onPage(page, [](PageTeamEditController& p) { p.OnClickBack(); }))
                               ->GetSceneObject();
    modes->objHomeButton = button(HomePath, at, {-290.0f, 610.0f}, {150.0f, 70.0f}, TeamEditButtonColor,
                                  Localizer::LocalizeUtil::GetString("PreGame_Home"), 28,
                                  onPage(page, [](PageTeamEditController& p) { p.OnQuit(); }))
                               ->GetSceneObject();

    const std::shared_ptr<Engine::Template> memberTemplate = MakeMember();
    page.uiTeam = Engine::Ref<UITeamEditTeamController>(teamView(at, page, *modes, memberTemplate));
    page.memberEditView = Engine::Ref<PageMemberEditView>(memberEdit(at, page, *modes, memberTemplate));
    // Needs uiTeam with its view and memberEditView already set, since it dereferences them for
    // the parents and the texts.
    blocks(page.uiTeam->GetTransform(), page.memberEditView->GetTransform(), *page.uiTeam->view, *modes);

    // The card page gets its controller but no layout here; its object is what the card editing
    // mode switches.
    Engine::SceneObject* cardPage = Engine::SceneObject::Create("CardEdit", at);
    page.cardEditController = Engine::Ref<PageCardEditController>(cardPage->AddComponent<PageCardEditController>());
    modes->objCardEdit = {Engine::Ref<Engine::SceneObject>(cardPage)};

    Engine::SceneObject* list = MemberListTemplates::MakeList()->Instantiate(at);
    Engine::LayoutRect::Ensure(list)->SetAnchoredPosition({0.0f, -430.0f});
    page.UiMemberList = Engine::Ref<MemberScrollList::UIMemberScrollListController>(
        list->GetComponent<MemberScrollList::UIMemberScrollListController>());

    // The dragged picture gets a full-size layer of its own, so it is not moved by the team's
    // slide or hidden when a mode hides its objects.
    modes->nodeDragMember = P::Rect("DragMember", at, {}, ReferenceSize)->GetTransform();
    modes->prefabDragMember = std::make_shared<Engine::Template>("UIDraggingMember", dragMember);
    addPopupAssets(root);
}

}  // namespace Brevant::Scenes::TeamEdit
