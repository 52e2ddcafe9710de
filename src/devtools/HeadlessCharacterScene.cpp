/*
 * Drives the character scene through its stages with a HeadlessVisit, which makes the taps, while
 * this code supplies what to tap and how to tell that the tap has landed. Landing is read from the
 * unit's context, its edit mode and lent member, or from the unit being gone, and not from how the
 * screen looks. Popups are dealt with ahead of the stages, so a help can come up at any of them
 * without changing where the visit stands.
 */
#include "devtools/HeadlessCharacterScene.h"

#include "devtools/HeadlessButtons.h"
#include "engine/input/Input.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/teamedit/SceneTumbleonController.h"
#include "scenes/teamedit/memberlist/UIMemberRoot.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListView.h"
#include "scenes/teamedit/tumbleon/SceneTumbleonTemplate.h"
#include "scenes/teamedit/tumbleon/UIUnitEditController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kCharacterSceneFinger = 5;

using Scenes::TeamEdit::SceneTumbleonController;
using Scenes::TeamEdit::SceneTumbleonTemplate;
using Scenes::TeamEdit::UIUnitEditController;
using Transitions = Core::Manager::ScreenTransitionManager;

// Null until the unit has its context. The landing tests below rely on this when they call
// Context() without a check of its own.
UIUnitEditController* tumbleonUnit() {
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneTumbleonController>();
    UIUnitEditController* unit = scene ? scene->unitController.Get() : nullptr;
    return unit && unit->Context() ? unit : nullptr;
}

// Paths are looked up from the scene's root, and only once the unit is ready, so a button found
// while the scene is still being set up is not tapped.
std::optional<Engine::Vec2> sceneButtonAt(const char* path) {
    UIUnitEditController* unit = tumbleonUnit();
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneTumbleonController>();
    Engine::Transform* found = unit && scene ? scene->GetTransform()->Find(path) : nullptr;
    const auto* button = found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// The middle of the first cell showing an owned member that is not the one lent.
std::optional<Engine::Vec2> otherOwnedCell() {
    UIUnitEditController* unit = tumbleonUnit();
    if (!unit || !unit->UiMemberList || !unit->UiMemberList->view || !unit->UiMemberList->view->memberRoot) {
        return std::nullopt;
    }
    // Tapping the member already lent would leave the id as it is, and the helper stage could
    // never see its tap land.
    const std::int32_t lent = unit->Context()->HelperMemberMstId();
    for (const auto& cell : unit->UiMemberList->view->memberRoot->Children()) {
        const auto* member = cell ? cell->ShownMember() : nullptr;
        if (member && member->IsHave && member->MemberId() != lent) {
            // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200)
            // and (300, 260) give (200, 230).
            const auto corners = cell->GetTransform()->GetLayoutRect()->WorldCorners();
            return Engine::Vec2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        }
    }
    return std::nullopt;
}

}  // namespace

HeadlessCharacterScene::HeadlessCharacterScene() : visit(kCharacterSceneFinger, "the character scene") {}

bool HeadlessCharacterScene::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // An answer from Begin ends the Step with that answer; only an empty one lets the stages below
    // run.
    if (const std::optional<bool> spent =
            visit.Begin(stage, "TumbleonButton", "taps Home's characters button", Stage::memberList)) {
        return *spent;
    }
    visit.Count();
    // A first-visit help is closed unseen by the tour, the stage waiting under it.
    if (HeadlessButtons::PopupShown() || UI::PopUpAnimeParameter::IsProgress()) {
        // The stage is left untouched, so its own tap and landing test carry on once the popup is
        // gone.
        return closeHelp();
    }
    switch (stage) {
        case Stage::memberList:
            return visit.TapWhenTaken(
                sceneButtonAt(SceneTumbleonTemplate::HelperTabPath), "the lent-member tab", "tumbleon",
                tourHolds,
                [] {
                    UIUnitEditController* unit = tumbleonUnit();
                    return unit &&
                           unit->Context()->EditMode() == Scenes::TeamEdit::UIUnitEditModel::Mode::Helper;
                },
                stage, Stage::helper);
        case Stage::helper:
            // Read ahead of the tap and kept once it is not 0, so a repeated tap is still compared
            // with the member lent at the start: with 12 lent, the stage moves on when the context
            // names any id but 12.
            if (UIUnitEditController* unit = tumbleonUnit(); unit && lentBefore == 0) {
                lentBefore = unit->Context()->HelperMemberMstId();
            }
            return visit.TapWhenTaken(
                otherOwnedCell(), "a member to lend", "tumbleon helper", tourHolds,
                [this] {
                    UIUnitEditController* unit = tumbleonUnit();
                    return unit && unit->Context()->HelperMemberMstId() != lentBefore;
                },
                stage, Stage::lend);
        case Stage::lend:
            // No screen name is given, as the tour takes no picture here. The landing counts as
            // soon as the unit can no longer be found, before Home is up; the back stage covers
            // the rest.
            return visit.TapWhenTaken(
                sceneButtonAt(SceneTumbleonTemplate::BackPath), "back", nullptr, tourHolds,
                [] { return Transitions::IsSwitching() || !tumbleonUnit(); }, stage, Stage::back);
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

// True on every path, which keeps the player's taps held while a popup is up or moving. Without a
// reachable close the Step does nothing and looks again next time.
bool HeadlessCharacterScene::closeHelp() {
    if (!visit.Settled() || UI::PopUpAnimeParameter::IsProgress()) {
        return true;
    }
    if (const std::optional<Engine::Vec2> at = HeadlessVisit::PopupClose()) {
        visit.Tap(*at, "closes a help in the character scene");
    }
    return true;
}

}  // namespace Brevant::Support
