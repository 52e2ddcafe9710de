#include "devtools/HeadlessButtons.h"

#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleController.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "player/prefs/EventHelp.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/home/HomePopupTemplates.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/result/SceneGameResultController.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "scenes/tutorial/TutorialManager.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOpenNotice.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/LoadingSign.h"
#include "framework/input/TouchManager.h"
#include "network/NetworkManager.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// Why a finger at the point would not reach the target: empty when the front-most part taking a touch there
// is the target's own.
std::string coverRefusal(const Engine::Component& target, Engine::Vec2 at) {
    const std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(at);
    if (hits.empty()) {
        return "nothing takes a touch there";
    }
    if (!hits.front().object->GetTransform()->IsChildOf(target.GetTransform())) {
        return "under " + hits.front().object->Name();
    }
    return "";
}

// Why a finger on the button's middle would not press it; empty when it would.
std::string refusal(const UI::UIButton& button, Engine::Vec2 at) {
    if (!button.IsActiveAndEnabled()) {
        return "hidden";
    }
    if (!button.IsInteractable()) {
        return "not interactable";
    }
    return coverRefusal(button, at);
}

UI::UIButton* titleStart() {
    Engine::Ref<Core::Scene::SceneTitleController> title = Core::Scene::SceneTitleController::Instance();
    if (!title || title->IsLogin()) {
        return nullptr;
    }
    auto* page = Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>();
    return page ? page->startButton.Get() : nullptr;
}

UI::UIButton* childButton(Engine::Component& owner, const char* name) {
    Engine::Transform* child = owner.GetTransform()->Find(name);
    return child ? child->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
}

// The encore offer is answered as told, the heart popup by its start, an opening notice and a login
// bonus's sheet by their closes, every other dialog by its yes, else its close. Whether a popup is open that the screen under it must
// wait for: the heart popup, whose start is reached only once it has come in, while the screen's start
// under it would open another, and a notice, which stands over the screen outside the popups' frames.
bool addDialogs(std::vector<UI::UIButton*>& candidates, const HeadlessButtons::Choices& choices) {
    const std::vector<UI::UIDialogOpenNotice*> notices = Engine::SceneObject::FindComponentsOfType<UI::UIDialogOpenNotice>();
    for (UI::UIDialogOpenNotice* notice : notices) {
        if (Engine::Transform* close = notice->GetTransform()->Find(Scenes::Home::HomePopupTemplates::NoticeClosePath)) {
            candidates.push_back(close->GetSceneObject()->GetComponent<UI::UIButton>());
        }
    }
    // A login bonus's sheet closes once its day's popup was closed, and keeps Home's buttons waiting until then.
    const std::vector<Scenes::Home::ScrollableLoginBonusController*> sheets =
        Engine::SceneObject::FindComponentsOfType<Scenes::Home::ScrollableLoginBonusController>();
    for (Scenes::Home::ScrollableLoginBonusController* sheet : sheets) {
        candidates.push_back(sheet->closeButton.Get());
    }
    const std::vector<App::PreGame::UIPopupHartBoostController*> hearts =
        Engine::SceneObject::FindComponentsOfType<App::PreGame::UIPopupHartBoostController>();
    for (App::PreGame::UIPopupHartBoostController* popup : hearts) {
        candidates.push_back(childButton(*popup, "Start"));
    }
    const Scenes::Puzzle::UIPopupEncoreConfirm* encore = Scenes::Puzzle::UIPopupEncoreConfirm::Current();
    for (UI::UIPopupFramePrefabBase* frame :
         Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        if (encore && frame == encore->Frame() && !choices.takeEncore) {
            candidates.push_back(&frame->ButtonNo());
            continue;
        }
        candidates.push_back(&frame->ButtonYes());
        candidates.push_back(&frame->BottomClose());
    }
    // A help the tutorial opens comes in after a wait: a tap under it meanwhile would start what the help
    // is about before it is read, and leave the help over the screen that follows.
    return !hearts.empty() || encore || !notices.empty() || !sheets.empty() || !UI::UIPopupHelp::Shown().empty();
}

// Whether the pre-game has met the running event's play guide: it opens over the page at the event's first
// visit once the page is ready, and a tap before it would open the confirmation under the guide.
bool eventGuideMet() {
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    const auto help = Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::EventHelp>();
    return !event || help.lastEventId == event->eventId;
}

// The macaron page's chance-time button, while a chance time can be started.
UI::UIButton* chanceTime(const App::PreGame::ScenePreGameController& preGame) {
    using Confirm = Scenes::Events::UIPopupEventChanceStartConfirmController;
    const auto& page = preGame.uiMacaronController;
    if (!page || !page->view || !eventGuideMet()) {
        return nullptr;
    }
    const bool startable = Confirm::StateOf(Core::Manager::DataManager::Instance().EventInfo.chanceTimeData,
                                            Solvane::Http::Util::ServerTime::Now()) == Confirm::ChanceTimeType::Open;
    return startable ? page->view->buttonChanceTime.Get() : nullptr;
}

// The macaron page's next button, shown once a play's count-up has ended.
UI::UIButton* macaronNext(const App::PreGame::ScenePreGameController& preGame) {
    const auto& page = preGame.uiMacaronController;
    if (!page || !page->view || !page->view->nodeHide || !page->view->nodeHide->ActiveInHierarchy()) {
        return nullptr;
    }
    return page->view->nodeHide->GetComponent<UI::UIButton>();
}

void addPreGame(std::vector<UI::UIButton*>& candidates, const HeadlessButtons::Choices& choices) {
    using App::PreGame::ScenePreGameView;
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    if (!preGame || !preGame->view) {
        return;
    }
    // Team editing stands over the screen until its done ends it.
    if (auto* editor = Engine::SceneObject::FindComponentOfType<Scenes::TeamEdit::PageTeamEditController>()) {
        candidates.push_back(childButton(*editor, Scenes::TeamEdit::PageTeamEditTemplate::BackPath));
        candidates.push_back(childButton(*editor, Scenes::TeamEdit::PageTeamEditTemplate::HomePath));
        return;
    }
    candidates.push_back(macaronNext(*preGame));
    if (!choices.chanceTimeAsked) {
        candidates.push_back(chanceTime(*preGame));
    }
    ScenePreGameView& view = *preGame->view;
    if (view.CenterBtnType() == ScenePreGameView::CenterButtonType::start && !choices.itemPicked &&
        view.boostItemView && !view.boostItemView->itemList.empty() && view.boostItemView->itemList.front()) {
        candidates.push_back(view.boostItemView->itemList.front()->imageButton.Get());
    }
    candidates.push_back(view.startButton.Get());
    candidates.push_back(view.challengeButton.Get());
}

// The button the beginner tutorial's arrow stands on, the one its step leaves working.
UI::UIButton* tutorialPointed() {
    Engine::Ref<Scenes::Tutorial::TutorialManager> tutorial = Scenes::Tutorial::TutorialManager::Instance();
    Engine::SceneObject* arrow = tutorial ? tutorial->Arrow() : nullptr;
    Engine::Transform* button = arrow ? arrow->GetTransform()->Parent() : nullptr;
    return button ? button->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
}

UI::UIButton* homePlay(const HeadlessButtons::Choices& choices) {
    if (!choices.playFromHome) {
        return nullptr;
    }
    auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return home ? home->playButton.Get() : nullptr;
}

void addResultCloses(std::vector<UI::UIButton*>& candidates) {
    for (UI::UIButton* button : Engine::SceneObject::FindComponentsOfType<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "Close") {
            candidates.push_back(button);
        }
    }
}

}  // namespace

std::optional<Engine::Vec2> HeadlessButtons::ScreenPointOf(const Engine::Component& target) {
    const Engine::LayoutRect* rect = target.GetTransform()->GetLayoutRect();
    const Engine::Canvas* canvas = target.GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) {
        return std::nullopt;
    }
    const auto corners = rect->WorldCorners();
    const Engine::Vec3 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f,
                              (corners[0].z + corners[2].z) / 2.0f};
    const Engine::Camera* camera = canvas->RootCanvas()->EventCamera();
    if (!camera) {
        return Engine::Vec2{middle.x, middle.y};
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(middle);
    return Engine::Vec2{screen.x, screen.y};
}

std::optional<Engine::Vec2> HeadlessButtons::Reachable(const UI::UIButton& button) {
    const std::optional<Engine::Vec2> at = ScreenPointOf(button);
    return at && refusal(button, *at).empty() ? at : std::nullopt;
}

std::optional<Engine::Vec2> HeadlessButtons::Touchable(const Engine::Component& target) {
    if (!target.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const std::optional<Engine::Vec2> at = ScreenPointOf(target);
    return at && coverRefusal(target, *at).empty() ? at : std::nullopt;
}

bool HeadlessButtons::PopupShown() {
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    return popups && (popups->GetIsPopupViewing() || popups->IsTutorialViewing());
}

bool HeadlessButtons::OverHome() {
    return PopupShown() || Engine::SceneObject::FindComponentOfType<UI::UIDialogOpenNotice>() ||
           Engine::SceneObject::FindComponentOfType<Scenes::Home::ScrollableLoginBonusController>() ||
           !UI::UIPopupHelp::Shown().empty();
}

bool HeadlessButtons::IsChanceTime(const UI::UIButton& button) {
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    const auto* page = preGame ? preGame->uiMacaronController.Get() : nullptr;
    return page && page->view && page->view->buttonChanceTime.Get() == &button;
}

bool HeadlessButtons::IsBoostItem(const UI::UIButton& button) {
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    if (!preGame || !preGame->view || !preGame->view->boostItemView) {
        return false;
    }
    for (const auto& item : preGame->view->boostItemView->itemList) {
        if (item && item->imageButton.Get() == &button) {
            return true;
        }
    }
    return false;
}

// The buttons a player would look at, front-most first, and whether the result screen shows under them.
std::vector<UI::UIButton*> HeadlessButtons::candidates(const Choices& choices, bool& result) {
    // While a popup is open, what lies under it waits: a tap there could open another.
    std::vector<UI::UIButton*> buttons;
    const bool popupOpen = addDialogs(buttons, choices);
    result = !popupOpen && Engine::SceneObject::FindComponentOfType<Scenes::GameResult::SceneGameResultController>();
    if (!popupOpen) {
        buttons.push_back(titleStart());
        buttons.push_back(tutorialPointed());
        buttons.push_back(homePlay(choices));
        addPreGame(buttons, choices);
    }
    if (result) {
        addResultCloses(buttons);
    }
    std::erase(buttons, nullptr);
    return buttons;
}

std::optional<HeadlessButtons::Target> HeadlessButtons::Next(const Choices& choices) {
    if (Core::Manager::ScreenTransitionManager::IsSwitching()) {
        return std::nullopt;
    }
    bool result = false;
    for (UI::UIButton* button : candidates(choices, result)) {
        if (const std::optional<Engine::Vec2> at = Reachable(*button)) {
            return Target{button, *at, button->GetSceneObject()->Name()};
        }
    }
    if (result) {
        return Target{nullptr,
                      {static_cast<float>(Engine::Screen::Width()) / 2.0f,
                       static_cast<float>(Engine::Screen::Height()) / 2.0f},
                      "the screen"};
    }
    return std::nullopt;
}

std::string HeadlessButtons::Refusals(const Choices& choices) {
    if (Core::Manager::ScreenTransitionManager::IsSwitching()) {
        return "the screen is switching";
    }
    bool result = false;
    std::string text;
    for (UI::UIButton* button : candidates(choices, result)) {
        const std::optional<Engine::Vec2> at = ScreenPointOf(*button);
        text += (text.empty() ? "" : ", ") + button->GetSceneObject()->Name() + " (" +
                (at ? refusal(*button, *at) : std::string("off the screen")) + ")";
    }
    return text.empty() ? "no button to look at" : text;
}

UI::UIPopupFramePrefab* HeadlessButtons::FrameOf(const Engine::Component* contents) {
    return contents ? contents->GetSceneObject()->GetComponentInParent<UI::UIPopupFramePrefab>() : nullptr;
}

bool HeadlessButtons::Still() {
    return !UI::PopUpAnimeParameter::IsProgress() && !Core::Manager::TouchManager::isTouchFlag() &&
           !UI::LoadingSign::IsEnabled() && !Core::Manager::NetworkManager::IsConnecting();
}

}  // namespace Brevant::Support
