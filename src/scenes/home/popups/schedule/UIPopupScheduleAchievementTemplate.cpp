/*
 * Builds in code the object tree of the popup with the schedule above and the achievements below.
 * Make nests the templates: small stage rows go into schedule sections, and the sections and
 * achievement rows go into the popup. The popup's builder wires the controllers, views, grids and
 * row templates together, and UIPopupScheduleAchievementController::Open depends on that wiring
 * when it fills the two halves. The rows are made later, when the views receive their data.
 */
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/common/ScrolledColumn.h"
#include "scenes/home/popups/schedule/UIPopupAchievementListPrefab.h"
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementController.h"
#include "scenes/home/popups/schedule/UIPopupScheduleListPrefab.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using ScheduleP = UI::PopupTemplateParts;
using ScheduleT = UIPopupScheduleAchievementTemplate;

constexpr float ScheduleRowWidth = ScheduleT::Width - 20;
constexpr float ScheduleAchievementRow = 120.0f;
constexpr float ScheduleMiniRow = 96.0f;
// Both kinds of row use these two grounds, so a running stage looks the same in the schedule and
// in the achievements.
constexpr Color ScheduleNowBg{0.99f, 0.90f, 0.90f, 1.0f};
constexpr Color SchedulePlanBg{0.90f, 0.93f, 0.99f, 1.0f};
constexpr Color ScheduleTitleNow{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color ScheduleTitlePlan{0.45f, 0.55f, 0.85f, 1.0f};
constexpr Color ScheduleMaxText{0.85f, 0.35f, 0.20f, 1.0f};
constexpr Color ScheduleHelpColor{0.55f, 0.62f, 0.85f, 1.0f};

// Gives a row its size and background: 8 units less than the nominal height, so 112 for an
// achievement row and 88 for a small one. The rect and the preferred size are kept equal so that a
// layout can read either. The image gets no colour here; the row receives it as imageBg along with
// the two colours to choose from.
Engine::ImageWidget* scheduleGround(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({ScheduleRowWidth, height - 8});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(ScheduleRowWidth, height - 8);
    return root.AddComponent<Engine::ImageWidget>();
}

// A kind's count: its object holding the label and the count.
Engine::SceneObject* scheduleKind(const char* name, Engine::Transform* at, float x, Engine::Ref<Engine::TextWidget>& text) {
    // The mark and the count are both children of this object, so hiding it removes the whole kind
    // from the row. The text goes back through the reference parameter, the group as the result.
    Engine::SceneObject* group = ScheduleP::Rect(name, at, {x, -22}, {120, 40})->GetSceneObject();
    ScheduleP::Image("Mark", group->GetTransform(), {-46, 0}, {24, 24}, ScheduleP::ItemColor);
    text = ScheduleP::Text("Count", group->GetTransform(), {14, 0}, {90, 40}, 22);
    return group;
}

// Builds one achievement row and fills the fields that UIPopupAchievementListPrefab::SetUI works
// on.
void scheduleAchievementRow(Engine::SceneObject& root) {
    Engine::ImageWidget* bg = scheduleGround(root, ScheduleAchievementRow);
    auto* row = root.AddComponent<UIPopupAchievementListPrefab>();
    // The background is the image on the row's root, so its colour covers the whole row.
    row->imageBg.emplace_back(bg);
    row->spriteBgNow = ScheduleNowBg;
    row->spriteBgPlan = SchedulePlanBg;
    row->colorMaxText = ScheduleMaxText;
    Engine::Transform* at = root.GetTransform();
    row->imageStage = ScheduleP::Picture("Stage", at, {-ScheduleRowWidth / 2 + 60, 0}, {96, 96});
    row->textTitle = ScheduleP::Text("Title", at, {60, 24}, {400, 40}, 26);
    // The three kinds stand 130 apart, at -70, 60 and 190. Being 120 wide, they leave 10 between
    // them, and a hidden kind leaves its place empty, since no layout moves the others up.
    row->missionObj = scheduleKind("Mission", at, -70, row->textMission);
    row->exMissionObj = scheduleKind("MissionEx", at, 60, row->textMissionEx);
    row->secretMissionObj = scheduleKind("MissionSecret", at, 190, row->textMissionSecret);
    // Built for every row; SetUI shows it only for a stage whose season runs now.
    row->objNow = ScheduleP::Image("Now", at, {ScheduleRowWidth / 2 - 30, 30}, {30, 30}, ScheduleP::NowColor)->GetSceneObject();
}

// Builds the small row of one stage inside a schedule section: picture, title and limit text, on
// the same grounds as the achievement rows.
void scheduleMiniRow(Engine::SceneObject& root) {
    Engine::ImageWidget* bg = scheduleGround(root, ScheduleMiniRow);
    auto* row = root.AddComponent<UIPopupScheduleMiniListPrefab>();
    row->imageBg.emplace_back(bg);
    row->spriteBgNow = ScheduleNowBg;
    row->spriteBgPlan = SchedulePlanBg;
    Engine::Transform* at = root.GetTransform();
    row->imageStage = ScheduleP::Picture("Stage", at, {-ScheduleRowWidth / 2 + 50, 0}, {76, 76});
    row->textTitle = ScheduleP::Text("Title", at, {40, 16}, {420, 36}, 24);
    row->textLimit = ScheduleP::Text("Limit", at, {40, -20}, {420, 30}, 20);
}

// Builds a schedule section: a title bar with its stage rows below, in one column that grows with
// its content.
void scheduleSection(Engine::SceneObject& root, const std::shared_ptr<Engine::Template>& entry) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({ScheduleRowWidth, 60});
    auto* column = root.AddComponent<Engine::ColumnLayout>();
    column->SetSpacing(4.0f);
    column->SetControlsChildSize(false, false);
    column->SetForcesChildExpand(false, false);
    // Only the height follows the content; the width stays as set above. With a title of 50, two
    // rows of 88 and a spacing of 4, the section is 50 + 4 + 88 + 4 + 88 = 234 high, so the 60 set
    // above is just a start value.
    root.AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained, Engine::FitMode::PreferredSize);
    auto* list = root.AddComponent<UIPopupScheduleListPrefab>();
    Engine::SceneObject* title = ScheduleP::Rect("Title", root.GetTransform(), {}, {ScheduleRowWidth, 50})->GetSceneObject();
    // The title needs a preferred height of its own, because the section's height is taken from
    // the preferred sizes in the column.
    title->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(ScheduleRowWidth, 50);
    list->imageTitileBg = title->AddComponent<Engine::ImageWidget>();
    list->textTitle = ScheduleP::Text("Text", title->GetTransform(), {20, 0}, {ScheduleRowWidth - 40, 50}, 24, Color::White());
    // These two sprite fields hold colours, as the row backgrounds do.
    list->spriteTitleNow = ScheduleTitleNow;
    list->spriteTitlePlan = ScheduleTitlePlan;
    // The grid is the section's root itself, so rows added to it come after the title in the same
    // column.
    list->transGrid = root.GetTransform();
    list->objListPrefab = entry;
}

Engine::TextWidget* scheduleHeading(const char* name, Engine::Transform* at, float y, const char* key) {
    Engine::TextWidget* text = ScheduleP::Text(name, at, {0, y}, {ScheduleT::Width - 40, 40}, 26);
    text->SetText(Localizer::LocalizeUtil::GetString(key));
    return text;
}

}  // namespace

// Makes the templates from the inside out, because each outer builder captures the inner template
// by shared pointer. That keeps the inner ones alive as long as the popup's template.
std::shared_ptr<Engine::Template> UIPopupScheduleAchievementTemplate::Make() {
    const auto achievementTemplate = std::make_shared<Engine::Template>("UIPopupAchievementListPrefab", scheduleAchievementRow);
    const auto miniTemplate = std::make_shared<Engine::Template>("UIPopupScheduleMiniListPrefab", scheduleMiniRow);
    // The lambda is needed because a builder receives only the root, while scheduleSection also
    // takes the template of its rows.
    const auto sectionTemplate = std::make_shared<Engine::Template>(
        "UIPopupScheduleListPrefab", [miniTemplate](Engine::SceneObject& root) { scheduleSection(root, miniTemplate); });
    return std::make_shared<Engine::Template>(
        "UIPopupScheduleAchievement", [achievementTemplate, sectionTemplate](Engine::SceneObject& root) {
            // Two list heights plus 120 for the heading and the margins.
            Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, ListHeight * 2 + 120});
            root.AddComponent<UI::UIPopupInner>();
            auto* view = root.AddComponent<UIPopupScheduleAchievementView>();
            auto* controller = root.AddComponent<UIPopupScheduleAchievementController>();
            controller->view = view;
            Engine::Transform* top = root.GetTransform();

            // With positions taken at the centre, the schedule runs from y = 20 up to ListHeight +
            // 20, the heading below it from 0 down to -40, and the achievements from -40 down to
            // -ListHeight - 60, which is the lower edge of the root.
            Engine::SceneObject* scheduleRoot = ScheduleP::Rect("Schedule", top, {0, ListHeight / 2 + 20}, {Width, ListHeight})->GetSceneObject();
            auto* schedule = scheduleRoot->AddComponent<UIPopupScheduleController>();
            auto* scheduleView = scheduleRoot->AddComponent<UIPopupScheduleView>();
            schedule->view = scheduleView;
            scheduleView->transGrid = ScrolledColumn::Add("List", scheduleRoot->GetTransform(), Width, ListHeight);
            scheduleView->objListPrefab = sectionTemplate;
            // Open refuses the popup when this field or the achievement one below is empty.
            controller->schedule = schedule;

            scheduleHeading("AchievementTitle", top, -20, AchievementKey);
            Engine::SceneObject* achievementRoot =
                ScheduleP::Rect("Achievement", top, {0, -ListHeight / 2 - 50}, {Width, ListHeight - 20})->GetSceneObject();
            auto* achievement = achievementRoot->AddComponent<UIPopupAchievementController>();
            auto* achievementView = achievementRoot->AddComponent<UIPopupAchievementView>();
            achievement->view = achievementView;
            // Uses the same reduced height as its parent, so the list fills that part exactly.
            achievementView->transGird = ScrolledColumn::Add("List", achievementRoot->GetTransform(), Width, ListHeight - 20);
            achievementView->objListPrefab = achievementTemplate;
            controller->achievement = achievement;

            UI::UIButton* help = UI::LabelledButton::Add("Help", top, {Width / 2 - 60, -ListHeight - 40}, {100, 44},
                                                         ScheduleHelpColor, Localizer::LocalizeUtil::GetString(HelpKey), 22);
            // The reference is checked at the click, so a click after the controller is gone does
            // nothing.
            help->Clicked.Connect([owner = Engine::Ref<UIPopupScheduleAchievementController>(controller)] {
                if (owner) {
                    owner->OnClickTutorial();
                }
            });
        });
}

}  // namespace Brevant::Scenes::Home
