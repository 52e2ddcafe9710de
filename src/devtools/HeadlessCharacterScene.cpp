#include "devtools/HeadlessCharacterScene.h"

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/home/SceneHomeController.h"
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

UIUnitEditController* tumbleonUnit() {
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneTumbleonController>();
    UIUnitEditController* unit = scene ? scene->unitController.Get() : nullptr;
    return unit && unit->Context() ? unit : nullptr;
}

std::optional<Engine::Vec2> sceneButtonAt(const char* path) {
    UIUnitEditController* unit = tumbleonUnit();
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneTumbleonController>();
    Engine::Transform* found = unit && scene ? scene->GetTransform()->Find(path) : nullptr;
    const auto* button = found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

std::optional<Engine::Vec2> homeCharactersButton() {
    auto* view = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHomeView>();
    if (!view) {
        return std::nullopt;
    }
    for (UI::UIButton* button : view->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "TumbleonButton") {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

// The middle of the first cell showing an owned member that is not the one lent.
std::optional<Engine::Vec2> otherOwnedCell() {
    UIUnitEditController* unit = tumbleonUnit();
    if (!unit || !unit->UiMemberList || !unit->UiMemberList->view || !unit->UiMemberList->view->memberRoot) {
        return std::nullopt;
    }
    const std::int32_t lent = unit->Context()->HelperMemberMstId();
    for (const auto& cell : unit->UiMemberList->view->memberRoot->Children()) {
        const auto* member = cell ? cell->ShownMember() : nullptr;
        if (member && member->IsHave && member->MemberId() != lent) {
            const auto corners = cell->GetTransform()->GetLayoutRect()->WorldCorners();
            return Engine::Vec2{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        }
    }
    return std::nullopt;
}

// Where a finger closes the popup over the scene (a first-visit help), none while none is up.
std::optional<Engine::Vec2> characterScenePopupClose() {
    for (UI::UIPopupFramePrefabBase* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        for (const UI::UIButton* button : {&frame->ButtonYes(), &frame->BottomClose()}) {
            if (std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(*button)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessCharacterScene::Step(const std::function<bool(const std::string&)>& tourHolds) {
    if (finger) {
        Engine::Input::InjectTouchUp(kCharacterSceneFinger, finger->x, finger->y);
        finger.reset();
        return true;
    }
    if (stage == Stage::done) {
        return false;
    }
    if (stage == Stage::leave) {
        return leave();
    }
    if (Transitions::IsSwitching() || UI::SceneChange::IsSceneChangeing()) {
        return true;
    }
    ++frames;
    // A first-visit help is closed unseen by the tour, the stage waiting under it.
    if (HeadlessButtons::PopupShown() || UI::PopUpAnimeParameter::IsProgress()) {
        return closeHelp();
    }
    switch (stage) {
        case Stage::memberList:
            return tapWhenTaken(sceneButtonAt(SceneTumbleonTemplate::HelperTabPath), "the lent-member tab", "tumbleon",
                                tourHolds,
                                [] {
                                    UIUnitEditController* unit = tumbleonUnit();
                                    return unit && unit->Context()->EditMode() ==
                                                       Scenes::TeamEdit::UIUnitEditModel::Mode::Helper;
                                },
                                Stage::helper);
        case Stage::helper:
            if (UIUnitEditController* unit = tumbleonUnit(); unit && lentBefore == 0) {
                lentBefore = unit->Context()->HelperMemberMstId();
            }
            return tapWhenTaken(otherOwnedCell(), "a member to lend", "tumbleon helper", tourHolds,
                                [this] {
                                    UIUnitEditController* unit = tumbleonUnit();
                                    return unit && unit->Context()->HelperMemberMstId() != lentBefore;
                                },
                                Stage::lend);
        case Stage::lend:
            return tapWhenTaken(sceneButtonAt(SceneTumbleonTemplate::BackPath), "back", nullptr, tourHolds,
                                [] { return Transitions::IsSwitching() || !tumbleonUnit(); }, Stage::back);
        case Stage::back:
            if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
                Engine::Log::Info("The headless player is back in Home from the character scene");
                stage = Stage::done;
            }
            return true;
        default:
            return false;
    }
}

bool HeadlessCharacterScene::closeHelp() {
    if (frames < SettleFrames || UI::PopUpAnimeParameter::IsProgress()) {
        return true;
    }
    if (const std::optional<Engine::Vec2> at = characterScenePopupClose()) {
        Engine::Log::Info("The headless player closes a help in the character scene");
        Engine::Input::InjectTouchDown(kCharacterSceneFinger, at->x, at->y);
        finger = at;
        frames = 0;
    }
    return true;
}

bool HeadlessCharacterScene::leave() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    if (!home || Transitions::IsSwitching() || !home->IsChainEnded() || HeadlessButtons::OverHome() ||
        UI::PopUpAnimeParameter::IsProgress()) {
        frames = 0;
        return false;
    }
    // Home's buttons take taps a little after Home has come back.
    if (++frames < SettleFrames) {
        return true;
    }
    const std::optional<Engine::Vec2> at = homeCharactersButton();
    if (!at) {
        return false;
    }
    Engine::Log::Info("The headless player taps Home's characters button");
    Engine::Input::InjectTouchDown(kCharacterSceneFinger, at->x, at->y);
    finger = at;
    stage = Stage::memberList;
    frames = 0;
    return true;
}

bool HeadlessCharacterScene::tapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                                          const std::function<bool(const std::string&)>& tourHolds,
                                          const std::function<bool()>& landed, Stage next) {
    if (tapped && landed()) {
        stage = next;
        frames = 0;
        tapped = false;
        return true;
    }
    if (frames < SettleFrames || (screen && tourHolds(screen))) {
        return true;
    }
    if (!at) {
        return true;
    }
    Engine::Log::Info(std::string("The headless player taps ") + what + " in the character scene");
    Engine::Input::InjectTouchDown(kCharacterSceneFinger, at->x, at->y);
    finger = at;
    tapped = true;
    frames = 0;
    return true;
}

}  // namespace Brevant::Support
