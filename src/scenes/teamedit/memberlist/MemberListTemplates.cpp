/*
 * Builds in code the object trees for the member cell, the costume cell, the member list and the
 * filter popup, and wraps each builder in an Engine::Template. The builders create widgets and
 * store them in the fields of the controllers and views, which therefore depend on those
 * assignments being complete. Buttons are connected here to controller methods, but the behaviour
 * behind them lives in those classes. The list template carries the two cell templates with it and
 * passes them to the row component that holds the elements.
 */
#include "scenes/teamedit/memberlist/MemberListTemplates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/GridLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/presentation/PopUpAnimData.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/memberlist/UIMemberElement.h"
#include "scenes/teamedit/memberlist/UIMemberElementCostume.h"
#include "scenes/teamedit/memberlist/UIMemberRoot.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterCharacter.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterController.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterFlags.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterHome.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterView.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/tweeners/UITweenerOutIn.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {
namespace {

using Engine::Color;
using Engine::Vec2;
using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using T = MemberListTemplates;

// The grid in list() is laid out around this size, and both cell kinds use it, so a change here
// also means checking the width and height of the Elements rectangle.
constexpr Vec2 CellSize{128.0f, 150.0f};
constexpr Color PanelColor{0.22f, 0.24f, 0.30f, 1.0f};
constexpr Color CellColor{0.93f, 0.90f, 0.96f, 1.0f};
constexpr Color MarkColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color BoostColor{0.96f, 0.62f, 0.20f, 1.0f};
constexpr Color OnColor{0.55f, 0.35f, 0.75f, 1.0f};
constexpr Color OffColor{0.62f, 0.62f, 0.68f, 1.0f};
constexpr Color NotOwnedTint{0.35f, 0.35f, 0.40f, 1.0f};
// Full transparency hides an image without removing it, which lets the cell root and the list's
// touch area receive touches while drawing nothing.
constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
// One toggle per leader-skill class and per support-skill type, in the filter's order.
const std::vector<const char*> SkillKeys{"MemberFilter_Skill1", "MemberFilter_Skill2", "MemberFilter_Skill3",
                                         "MemberFilter_Skill4", "MemberFilter_Skill5"};
// The position in this list becomes the position in the page's toggles vector, so inserting or
// reordering a key shifts which toggle stands for which type. Both key vectors are filled during
// static initialisation, so filterPopup must not run from the static initialiser of another source
// file.
const std::vector<const char*> AbillityKeys{
    "MemberFilter_Ability1",  "MemberFilter_Ability2",  "MemberFilter_Ability3",  "MemberFilter_Ability4",
    "MemberFilter_Ability5",  "MemberFilter_Ability6",  "MemberFilter_Ability7",  "MemberFilter_Ability8",
    "MemberFilter_Ability9",  "MemberFilter_Ability10", "MemberFilter_Ability11", "MemberFilter_Ability12",
    "MemberFilter_Ability13", "MemberFilter_Ability14", "MemberFilter_Ability15"};

// Only the alignment changes: the style is read, altered and written back, so the size and colour
// given at creation survive. Hit testing is turned off so that a label does not take the touch
// from what lies beneath it. The text is returned so that calls can be chained.
Engine::TextWidget* centred(Engine::TextWidget* text) {
    Engine::TextStyle style = text->Style();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    text->SetStyle(style);
    text->SetHitTarget(false);
    return text;
}

// Makes a small coloured plate with an optional label that fills it. With empty text no Label
// child is created at all, so code that looks for a text widget under such a mark finds none. The
// plate ignores touches, leaving them to the cell or button it decorates.
Engine::SceneObject* mark(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size, Color color,
                          const std::string& text, int fontSize = 18) {
    Engine::SceneObject* plate = P::Image(name, at, offset, size, color)->GetSceneObject();
    plate->GetComponent<Engine::ImageWidget>()->SetHitTarget(false);
    if (!text.empty()) {
        centred(P::Text("Label", plate->GetTransform(), {}, size, fontSize, Color::White()))->SetText(text);
    }
    return plate;
}

// The colour goes on the template image inside the picture root, and hit testing is turned off on
// that same image, so a costume or character picture does not block the press meant for the cell.
UI::UIImageRootObject* picture(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size, Color color) {
    UI::UIImageRootObject* root = P::Picture(name, at, offset, size);
    root->templateImage->SetColor(color);
    root->templateImage->SetHitTarget(false);
    return root;
}

// Fills one member cell. The root carries the touch image, the drag and tap sender and the
// UIMemberElement, whose fields are then pointed at the children made below. Positions are offsets
// around the cell's centre, with negative y towards the level text and the gauge at the bottom.
void cell(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(CellSize);
    // The cell takes the touch over its whole face, seen or not.
    root.AddComponent<Engine::ImageWidget>()->SetColor(Clear);
    root.AddComponent<DragTapEventSender>();
    auto* element = root.AddComponent<UIMemberElement>();
    Engine::Transform* at = root.GetTransform();
    Engine::ImageWidget* plate = P::Image("Plate", at, {}, CellSize, P::RowColor);
    plate->SetHitTarget(false);
    element->clothesImage = picture("Costume", at, {}, CellSize, CellColor);
    element->clothesImageRootObj = element->clothesImage->GetSceneObject();
    element->charaImage = picture("Chara", at, {0, 8}, {96, 120}, OffColor);
    element->charaImageRootObj = element->charaImage->GetSceneObject();
    element->loadingObject = mark("Loading", at, {0, 8}, {40, 40}, OffColor, "");
    element->textLevel = centred(P::Text("Level", at, {0, -50}, {120, 26}, 20));
    Engine::ImageWidget* track = P::Image("Gauge", at, {0, -68}, {110, 8}, OffColor);
    track->SetHitTarget(false);
    Engine::LayoutRect* fill = P::Rect("Fill", track->GetSceneObject()->GetTransform(), {}, {0, 0});
    fill->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(P::GetColor);
    auto* gauge = track->GetSceneObject()->AddComponent<Engine::SliderWidget>();
    // The slider serves as a display gauge: its value runs from 0 to 1, so a score has to be given
    // as a fraction, and it is not interactable, so a touch cannot change it.
    gauge->SetRange(0.0f, 1.0f);
    gauge->SetFillRect(fill);
    gauge->SetInteractable(false);
    element->sliderScore = gauge;
    element->nodeUnitMember = mark("InTeam", at, {0, 60}, {110, 24}, MarkColor, LocalizeUtil::GetString("UnitEdit_0013"));
    // Three small dots in a row, 12 units apart: positions 0, 1 and 2 sit at x = -50, -38 and -26.
    // The index in nodeUnitMemberPosition is the position number, so the order of insertion
    // matters.
    for (int position = 0; position < 3; ++position) {
        element->nodeUnitMemberPosition.emplace_back(mark("Position" + std::to_string(position), at,
                                                          {-50.0f + 12.0f * static_cast<float>(position), 36},
                                                          {10, 10}, MarkColor, ""));
    }
    element->nodeNewIcon = mark("New", at, {44, 36}, {36, 22}, MarkColor, "NEW", 14);
    element->objLimitBreakIcon =
        mark("LimitBreak", at, {0, -30}, {110, 22}, P::GetColor, LocalizeUtil::GetString("UnitEdit_0016"), 14);
    element->nodeEventBoostSmall = mark("EventBoostSmall", at, {-48, 36}, {24, 24}, BoostColor, "");
    element->nodeEventBoostLarge = mark("EventBoostLarge", at, {-44, 32}, {32, 32}, BoostColor, "");
    element->nodeMissionBoost = mark("MissionBoost", at, {48, -30}, {24, 24}, BoostColor, "");
    element->towStepIcon1 = mark("StepIcon1", at, {-48, -30}, {20, 20}, OffColor, "");
    element->towStepIcon2 = mark("StepIcon2", at, {-24, -30}, {20, 20}, OffColor, "");
    // Every mark made above starts switched off, here and in the lines that follow. A new cell
    // therefore shows just its plate, pictures, level and gauge until the element turns a mark on.
    // A mark added later needs the same treatment, or it will show on cells it does not apply to.
    for (Engine::SceneObject* hidden : {element->nodeNewIcon.Get(), element->objLimitBreakIcon.Get(),
                                        element->nodeEventBoostSmall.Get(), element->nodeEventBoostLarge.Get(),
                                        element->nodeMissionBoost.Get(), element->towStepIcon1.Get(),
                                        element->towStepIcon2.Get(), element->loadingObject.Get()}) {
        hidden->SetActive(false);
    }
    for (const auto& position : element->nodeUnitMemberPosition) {
        position->SetActive(false);
    }
    element->nodeUnitMember->SetActive(false);
    // The objects that the element can hide as a group. The costume picture is left out of the
    // group, and so are the marks, which have their own on and off state.
    element->hideTargets = {plate->GetSceneObject(), element->charaImageRootObj, element->textLevel->GetSceneObject(),
                            gauge->GetSceneObject()};
    // The background and the member picture have separate colour fields but share one tint here,
    // so darkening one of them alone means giving it a constant of its own.
    element->colorNotHaveBg = NotOwnedTint;
    element->colorNotHavemember = NotOwnedTint;
    element->fDragHorizonAngle = 0.785398f;
    element->fLongTapTime = 0.6f;
    element->fLongTapPosDistance = 20.0f;
}

// A costume cell has the same size as a member cell and so fits the same grid. It has no touch
// image and no DragTapEventSender, and its plate and picture are closed to hits, so it does not
// report taps or drags.
void costumeCell(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(CellSize);
    auto* costume = root.AddComponent<UIMemberElementCostume>();
    P::Image("Plate", root.GetTransform(), {}, CellSize, P::ItemColor)->SetHitTarget(false);
    costume->clothesImageRootObj = picture("CostumeList", root.GetTransform(), {}, CellSize, P::ItemColor);
}

// Two buttons of equal size lie on the same spot, with the same text and different colours, and
// UIToggleButton holds both halves. No state is chosen here, so the owner has to set one. An empty
// text is allowed and is used for the two sort directions on the home page.
UIToggleButton* toggle(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size, const std::string& text,
                       int fontSize = 22) {
    Engine::SceneObject* place = P::Rect(name, at, offset, size)->GetSceneObject();
    auto* made = place->AddComponent<UIToggleButton>();
    made->on = UI::LabelledButton::Add("On", place->GetTransform(), {}, size, OnColor, text, fontSize);
    made->off = UI::LabelledButton::Add("Off", place->GetTransform(), {}, size, OffColor, text, fontSize);
    return made;
}

}  // namespace

// Adds the slide data for both page directions to the tweener's own object. Each group gets one
// exit and one entry, and the two meet edge to edge: with a width of 700, group 0 leaves from 0 to
// -700 while the new content enters from 700 to 0. Group 1 mirrors this. The data is appended, so
// calling this twice on one tweener adds a second parameter component.
void MemberListTemplates::SlideAnimation(UI::UITweenerOutIn& tweener, float width) {
    using Tween = Common::PopUp::PopUpAnimData::Tween;
    auto* anim = tweener.GetSceneObject()->AddComponent<UI::PopUpAnimeParameter>();
    tweener.animParamater = anim;
    // Group 0 turns to the next page (out to the left, in from the right), group 1 to the previous one.
    for (auto [group, side] : {std::pair{0, -1.0f}, std::pair{1, 1.0f}}) {
        Tween::Postion out;
        out.GroupNo = group;
        out.Duration = T::SlideSeconds;
        out.EaseType = Engine::Ease::Linear;
        out.From = {0.0f, 0.0f};
        out.To = {side * width, 0.0f};
        anim->AnimData.ExitPosition.push_back(out);
        // The entry starts as a copy of the exit, which keeps group, duration and easing equal.
        // Only the two end points are replaced, so a change to the timing above applies to both
        // halves and they stay in step.
        Tween::Postion in = out;
        in.From = {-side * width, 0.0f};
        in.To = {0.0f, 0.0f};
        anim->AnimData.EntryPosition.push_back(in);
    }
}

namespace {

// Fills the list panel and links its controller, its view and the row of elements. The controller
// gets the inputs, such as the touch sender and the page slider, while the view gets the nodes it
// shows, hides or writes to.
void list(Engine::SceneObject& root, const std::shared_ptr<Engine::Template>& cellTemplate,
          const std::shared_ptr<Engine::Template>& costumeTemplate) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, T::Height});
    root.AddComponent<Engine::ImageWidget>()->SetColor(PanelColor);
    auto* controller = root.AddComponent<UIMemberScrollListController>();
    auto* view = root.AddComponent<UIMemberScrollListView>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();

    Engine::ImageWidget* area = P::Image("TouchArea", at, {0, 10}, {T::Width, 330}, Clear);
    controller->touchEventSender = area->GetSceneObject()->AddComponent<App::PreGame::TouchEventSender>();
    // The sliding node is a child of the touch area, so the area that receives swipes stays in
    // place while the elements move with the tween.
    Engine::LayoutRect* sliding = P::Rect("Slide", area->GetSceneObject()->GetTransform(), {}, {T::Width, 330});
    view->tweener = sliding->GetSceneObject()->AddComponent<UI::UITweenerOutIn>();
    MemberListTemplates::SlideAnimation(*view->tweener, T::Width);
    Engine::LayoutRect* elements = P::Rect("Elements", sliding->GetSceneObject()->GetTransform(), {}, {660, 310});
    view->nonMemberElementNode = elements->GetSceneObject();
    auto* grid = elements->GetSceneObject()->AddComponent<Engine::GridLayout>();
    // Five columns of 128 with four gaps of 5 come to 660, exactly the width of Elements. Two rows
    // of 150 with a gap of 8 need 308 of its 310 height, and a third row would not fit.
    grid->SetCellSize(CellSize);
    grid->SetSpacing({5.0f, 8.0f});
    grid->SetConstraint(Engine::GridConstraint::FixedColumnCount, 5);
    auto* row = elements->GetSceneObject()->AddComponent<UIMemberRoot>();
    // The row component receives templates, not finished cells; no element is created in this
    // function.
    row->elementTemplate = cellTemplate;
    row->costumeTemplate = costumeTemplate;
    view->memberRoot = row;
    // The empty-list message hangs from the panel itself and not from the sliding node, so page
    // animation does not move it. It is a separate node from nonMemberElementNode, which is the
    // grid object.
    Engine::SceneObject* none = centred(P::Text("NonMember", at, {0, 10}, {600, 40}, 26, Color::White()))->GetSceneObject();
    none->GetComponent<Engine::TextWidget>()->SetText(LocalizeUtil::GetString("MemberList_NoMember"));
    view->nonMemberNode = none;

    UI::UIButton* left = UI::LabelledButton::Add("ArrowLeft", at, {-340, 10}, {36, 90}, OffColor, "<", 30);
    // The handler keeps a Ref and tests it on each press, so a click that arrives without a live
    // controller is ignored. The other list buttons follow the same pattern.
    left->Clicked.Connect([owner = Engine::Ref<UIMemberScrollListController>(controller)] {
        if (owner) {
            owner->OnClickArrorwLeft();
        }
    });
    view->leftMoveNode = left->GetSceneObject();
    UI::UIButton* right = UI::LabelledButton::Add("ArrowRight", at, {340, 10}, {36, 90}, OffColor, ">", 30);
    right->Clicked.Connect([owner = Engine::Ref<UIMemberScrollListController>(controller)] {
        if (owner) {
            owner->OnClickArrorwRight();
        }
    });
    view->rightMoveNode = right->GetSceneObject();

    Engine::ImageWidget* track = P::Image("PageSlider", at, {-60, -180}, {400, 14}, OffColor);
    Engine::LayoutRect* handle = P::Rect("Handle", track->GetSceneObject()->GetTransform(), {}, {30, 30});
    handle->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(OnColor);
    auto* slider = track->GetSceneObject()->AddComponent<Engine::SliderWidget>();
    // The page slider is given a handle but no fill and no range here. Whoever drives sliderScroll
    // has to set the range that matches the number of pages.
    slider->SetHandleRect(handle);
    controller->sliderScroll = slider;

    // Created with an empty label on purpose of later writing: the view keeps the text widget as
    // filterButtonText. The lookup takes a text among the children, and it runs before the
    // Filtering mark is attached to the same button.
    UI::UIButton* filter = UI::LabelledButton::Add("Filter", at, {250, -180}, {170, 50}, OnColor, "", 22);
    filter->Clicked.Connect([owner = Engine::Ref<UIMemberScrollListController>(controller)] {
        if (owner) {
            owner->OnClickFilter();
        }
    });
    view->filterButtonText = filter->GetSceneObject()->GetComponentInChildren<Engine::TextWidget>();
    view->filteringNode = mark("Filtering", filter->GetSceneObject()->GetTransform(), {75, 20}, {16, 16}, MarkColor, "");

    Engine::SceneObject* switcher = P::Rect("OnlyHad", at, {-250, 190}, {200, 40})->GetSceneObject();
    UI::UIButton* all = UI::LabelledButton::Add("All", switcher->GetTransform(), {}, {200, 40}, OnColor,
                                                LocalizeUtil::GetString("MemberList_ShowAll"), 20);
    UI::UIButton* had = UI::LabelledButton::Add("Had", switcher->GetTransform(), {}, {200, 40}, MarkColor,
                                                LocalizeUtil::GetString("MemberList_OwnedOnly"), 20);
    // All and Had cover the same place, and the view holds each as a layer so that one can be
    // shown at a time. A press passes the wanted state itself, false for the full list and true
    // for owned members, so the handlers do not flip a stored value.
    all->Clicked.Connect([owner = Engine::Ref<UIMemberScrollListController>(controller)] {
        if (owner) {
            owner->OnClickOnlyHadMember(false);
        }
    });
    had->Clicked.Connect([owner = Engine::Ref<UIMemberScrollListController>(controller)] {
        if (owner) {
            owner->OnClickOnlyHadMember(true);
        }
    });
    view->allMemberLayer = all->GetSceneObject();
    view->hadMemberLayer = had->GetSceneObject();
    view->toggleFilterButton = all;
    view->missionFilter = toggle("MissionFilter", at, {200, 190}, {200, 40}, LocalizeUtil::GetString("MemberList_Mission"), 20);
}

// The font size is fixed at 20, and the callback is moved into the Clicked signal, so callers hand
// over their captures and keep no link to it.
UI::UIButton* plainButton(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size, Color color,
                          const std::string& text, std::function<void()> onClick) {
    UI::UIButton* button = UI::LabelledButton::Add(name.c_str(), at, offset, size, color, text, 20);
    button->Clicked.Connect(std::move(onClick));
    return button;
}

// Columns of `perRow` toggles `size` big from the top left corner at `origin`.
Vec2 gridAt(Vec2 origin, Vec2 size, int index, int perRow) {
    // The step is the toggle size plus a gap of 8, and y falls as rows go down. With origin {-200,
    // 270}, size {190, 44} and 3 per row, index 4 is column 1 of row 1 and lands at {-2, 218}.
    // perRow must not be zero, since it divides.
    return {origin.x + static_cast<float>(index % perRow) * (size.x + 8.0f),
            origin.y - static_cast<float>(index / perRow) * (size.y + 8.0f)};
}

void homePage(Engine::SceneObject* page, Popup::UIPopupMemberFilterHome* home) {
    Engine::Transform* at = page->GetTransform();
    centred(P::Text("SortTitle", at, {-200, 250}, {200, 36}, 22))->SetText(LocalizeUtil::GetString("MemberList_SortTitle"));
    Engine::ImageWidget* box = P::Image("Sort", at, {60, 250}, {300, 50}, Color::White());
    auto* dropdown = box->GetSceneObject()->AddComponent<Engine::DropdownWidget>();
    Engine::TextWidget* caption = centred(P::Text("Caption", box->GetSceneObject()->GetTransform(), {}, {300, 50}, 22));
    dropdown->SetCaption(caption);
    std::vector<Engine::DropdownOption> options;
    // The dropdown's option order is the order of these keys, with indexes 0 to 3, so code that
    // maps an index to a sort kind depends on it.
    for (const char* key : {"UnitEdit_0005", "UnitEdit_0006", "UnitEdit_0007", "UnitEdit_0008"}) {
        options.push_back({LocalizeUtil::GetString(key), nullptr});
    }
    dropdown->SetOptions(std::move(options));
    home->dropDownSort = dropdown;
    home->upperSort = toggle("Upper", at, {-120, 170}, {220, 50}, "");
    home->lowerSort = toggle("Lower", at, {120, 170}, {220, 50}, "");
    home->character = toggle("Character", at, {0, 70}, {460, 56}, LocalizeUtil::GetString("UnitEdit_0020"));
    home->skill = toggle("Skill", at, {0, 0}, {460, 56}, LocalizeUtil::GetString("UnitEdit_0021"));
    home->ability = toggle("Ability", at, {0, -70}, {460, 56}, LocalizeUtil::GetString("UnitEdit_0022"));
    // The handler tests its Ref to the home page before calling OnDefault, the same guard as on
    // the list's buttons.
    plainButton("Default", at, {0, -180}, {220, 56}, MarkColor, LocalizeUtil::GetString("MemberList_Reset"),
                [owner = Engine::Ref<Popup::UIPopupMemberFilterHome>(home)] {
                    if (owner) {
                        owner->OnDefault();
                    }
                });
}

void characterPage(Engine::SceneObject* page, Popup::UIPopupMemberFilterCharacter* character) {
    Engine::Transform* at = page->GetTransform();
    const Vec2 size{180, 40};
    character->orbetta = toggle("Orbetta", at, {-200, 290}, size, LocalizeUtil::GetString("GroupName_1"), 18);
    character->selvarra = toggle("Selvarra", at, {0, 290}, size, LocalizeUtil::GetString("GroupName_2"), 18);
    character->others = toggle("Others", at, {200, 290}, size, LocalizeUtil::GetString("MemberFilter_Group3"), 18);
    int index = 0;
    // The loop goes through pointers to the fields, so this order sets both the place in the row
    // and the year. The remainder restarts the count after three: index 2 gives year 3, and index
    // 3 gives year 1 for the second group.
    for (auto* field : {&character->orbettaGrade1, &character->orbettaGrade2, &character->orbettaGrade3,
                        &character->selvarraGrade1, &character->selvarraGrade2, &character->selvarraGrade3}) {
        const int year = index % 3 + 1;
        std::string text = LocalizeUtil::GetString("UnitEdit_0015");
        // Only the first {0} in the localised text is replaced. A translation without it is shown
        // as it stands, and the three toggles of a group then read alike.
        if (const auto at0 = text.find("{0}"); at0 != std::string::npos) {
            text.replace(at0, 3, std::to_string(year));
        }
        *field = toggle("Grade" + std::to_string(index), at, gridAt({-250, 240}, {92, 36}, index, 6), {92, 36}, text, 16);
        ++index;
    }
    index = 0;
    // Each field is paired with its text key, so the pairs can be reordered without mixing up
    // names; only the place in the row and the object name follow the index.
    for (auto [field, key] : {std::pair{&character->sorrelle, "UnitName_1"},
                              std::pair{&character->kestra, "UnitName_2"},
                              std::pair{&character->dunmoor, "UnitName_3"},
                              std::pair{&character->tavisk, "UnitName_4"},
                              std::pair{&character->pennick, "UnitName_5"},
                              std::pair{&character->brannoc, "UnitName_6"}}) {
        *field = toggle(std::string("Unit") + std::to_string(index), at, gridAt({-250, 195}, {92, 36}, index, 6),
                        {92, 36}, LocalizeUtil::GetString(key), 16);
        ++index;
    }
    for (int group = 0; group < 2; ++group) {
        auto& toggles = group == 0 ? character->orbettaPersons : character->selvarraPersons;
        for (int i = 0; i < 9; ++i) {
            // Ids run from 101 to 109 for the first group and from 201 to 209 for the second, and
            // index i in a persons vector always means the first id plus i. With 5 per row, each
            // group takes a row of five and a row of four.
            const std::int32_t id = (group == 0 ? 101 : 201) + i;
            const std::string name = LocalizeUtil::GetString("PersonalName_" + std::to_string(id));
            toggles.emplace_back(toggle("Person" + std::to_string(id), at,
                                        gridAt({-240, group == 0 ? 130.0f : -40.0f}, {112, 36}, i, 5), {112, 36}, name,
                                        16));
        }
    }
}

// Shared by the skill and ability pages, which differ here only in their keys. toggles[i] belongs
// to keys[i]. The fifteen ability keys fill five rows of three, the last at y = 62, well above the
// two buttons at -250.
void flagsPage(Engine::SceneObject* page, Popup::UIPopupMemberFilterFlags* flags, const std::vector<const char*>& keys) {
    Engine::Transform* at = page->GetTransform();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        flags->toggles.emplace_back(toggle(keys[i], at, gridAt({-200, 270}, {190, 44}, static_cast<int>(i), 3),
                                           {190, 44}, LocalizeUtil::GetString(keys[i]), 18));
    }
    const Engine::Ref<Popup::UIPopupMemberFilterFlags> owner(flags);
    // The page keeps the image of each button, not the button itself, so that the plate can be
    // recoloured. Both start white, and this function does not apply the on or off colour to them.
    flags->onButton = plainButton("AllOn", at, {-120, -250}, {200, 50}, Color::White(),
                                  LocalizeUtil::GetString("MemberList_AllOn"),
                                  [owner] {
                                      if (owner) {
                                          owner->OnAllON();
                                      }
                                  })
                          ->GetSceneObject()
                          ->GetComponent<Engine::ImageWidget>();
    flags->offButton = plainButton("AllOff", at, {120, -250}, {200, 50}, Color::White(),
                                   LocalizeUtil::GetString("MemberList_AllOff"),
                                   [owner] {
                                       if (owner) {
                                           owner->OnAllOFF();
                                       }
                                   })
                           ->GetSceneObject()
                           ->GetComponent<Engine::ImageWidget>();
    // Despite their names, these two fields hold colours, not sprites.
    flags->onSprite = OnColor;
    flags->offSprite = OffColor;
}

// Builds the popup with its four pages, all of the same size and on the same spot. None is
// switched off here, so the view has to choose the visible one. For each page the component is
// added first and its builder then fills in the fields, while the controller keeps the component
// and the view keeps the object.
void filterPopup(Engine::SceneObject& root) {
    constexpr Vec2 size{640, 640};
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(size);
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<Popup::UIPopupMemberFilterView>();
    auto* controller = root.AddComponent<Popup::UIPopupMemberFilterController>();
    controller->popup = inner;
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    view->home = P::Rect("Home", at, {}, size)->GetSceneObject();
    view->character = P::Rect("Character", at, {}, size)->GetSceneObject();
    view->skill = P::Rect("Skill", at, {}, size)->GetSceneObject();
    view->abillity = P::Rect("Abillity", at, {}, size)->GetSceneObject();
    controller->nodeHome = view->home->AddComponent<Popup::UIPopupMemberFilterHome>();
    homePage(view->home.Get(), controller->nodeHome.Get());
    controller->nodeCharacter = view->character->AddComponent<Popup::UIPopupMemberFilterCharacter>();
    characterPage(view->character.Get(), controller->nodeCharacter.Get());
    controller->nodeSkill = view->skill->AddComponent<Popup::UIPopupMemberFilterSkill>();
    flagsPage(view->skill.Get(), controller->nodeSkill.Get(), SkillKeys);
    controller->nodeAbillity = view->abillity->AddComponent<Popup::UIPopupMemberFilterAbillity>();
    flagsPage(view->abillity.Get(), controller->nodeAbillity.Get(), AbillityKeys);
    // Runs last, when the texts of all four pages already exist under the root.
    P::InkTexts(root);
}

}  // namespace

std::shared_ptr<Engine::Template> MemberListTemplates::MakeCell() {
    return std::make_shared<Engine::Template>("UIMemberElement", cell);
}

std::shared_ptr<Engine::Template> MemberListTemplates::MakeCostumeCell() {
    return std::make_shared<Engine::Template>("UIMemberElementCostume", costumeCell);
}

std::shared_ptr<Engine::Template> MemberListTemplates::MakeList() {
    auto cellTemplate = MakeCell();
    auto costumeTemplate = MakeCostumeCell();
    // The lambda captures both shared pointers by value, so the cell templates live as long as
    // this builder does. Lists made from one template share the same two cell templates, while
    // another call to MakeList creates a new pair.
    return std::make_shared<Engine::Template>(ListName, [cellTemplate, costumeTemplate](Engine::SceneObject& root) {
        list(root, cellTemplate, costumeTemplate);
    });
}

std::shared_ptr<Engine::Template> MemberListTemplates::MakePopup() {
    // filterPopup captures nothing and takes its keys from the vectors at the top, so the popup
    // needs no other template.
    return std::make_shared<Engine::Template>(PopupName, filterPopup);
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
