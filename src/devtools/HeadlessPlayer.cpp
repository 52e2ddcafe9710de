#include "devtools/HeadlessPlayer.h"

#include <optional>
#include <string>
#include <utility>

#include "devtools/HeadlessBrowser.h"
#include "devtools/HeadlessPageWords.h"
#include "devtools/HeadlessPieceTap.h"
#include "devtools/PaymentStandIn.h"
#include "devtools/HeadlessSkillPress.h"
#include "devtools/ScreenTour.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/teams/Units.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/loading/SceneLoadingView.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/replay/PlayCapture.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/result/SceneGameResultController.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/expgain/UIExpGainMemberController.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/minievent/UIMiniEventController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

constexpr int kFinger = 1;

using Scenes::Puzzle::ScenePuzzle;

// The lent member and team a start goes with, as the pre-game holds them.
std::string selectionText(const App::PreGame::ScenePreGameController& preGame) {
    auto& data = Core::Manager::DataManager::Instance();
    std::string text = "team " + std::to_string(data.Units.Current().Id);
    const auto& helper = preGame.Logic().Helper;
    text += helper ? ", lent member " + std::to_string(helper->MemberId()) + " of player " +
                         std::to_string(helper->UserId())
                   : ", no lent member";
    return text;
}

// The scene a player would say they are on.
std::string sceneShown() {
    if (Engine::SceneObject::FindComponentOfType<ScenePuzzle>()) {
        return "play";
    }
    if (Engine::SceneObject::FindComponentOfType<Scenes::GameResult::SceneGameResultController>()) {
        return "result";
    }
    if (Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>()) {
        return "pre-game";
    }
    if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
        return "home";
    }
    return "";
}

// The jewels the player holds in Home beside what the payment stand-in holds and the days each of its
// balance queries asked, so that a run shows the jewels came from the service.
void noteJewels() {
    const auto& user = Core::Manager::DataManager::Instance().User();
    Engine::Log::Info("The headless player holds " + std::to_string(user.JewelTotal()) + " jewels in the home");
    QuentaGameLib::LocalPaymentPlugin* standIn = PaymentStandIn();
    if (!standIn) {
        return;
    }
    const nlohmann::json held = standIn->Server().BalanceOf(standIn->getUuid()).record;
    std::string days;
    for (const auto& call : standIn->Calls()) {
        if (call.method == "queryBalance") {
            days += (days.empty() ? "" : ", ") + call.arguments.front();
        }
    }
    Engine::Log::Info("The payment stand-in holds " + held.value("balance_charge_gem", std::string("0")) +
                      " paid and " + held.value("balance_free_gem", std::string("0")) +
                      " free jewels, its balance asked for days " + days);
}

// Whether a tour still waits to take the screen, in the stand-in player's words.
bool tourHoldsScreen(const std::string& screen) {
    ScreenTour* tour = ScreenTour::Current();
    return tour && tour->Holds(screen);
}

template <class Page>
bool pageShown() {
    const Page* page = Engine::SceneObject::FindComponentOfType<Page>();
    return page && page->IsActiveAndEnabled();
}

// The result page showing, the event's own pages before the item-and-score page they sit on.
std::string resultPage() {
    namespace Result = Scenes::GameResult;
    if (pageShown<Result::UIEventMacaron>()) {
        return "macaron";
    }
    if (pageShown<Result::UIEventTower>()) {
        return "tower";
    }
    if (pageShown<Result::Missions::UIMissionsController>()) {
        return "missions";
    }
    if (pageShown<Result::ItemAndScore::UIItemAndScoreController>()) {
        return "item and score";
    }
    if (pageShown<Result::MiniEvent::UIMiniEventController>()) {
        return "mini event";
    }
    if (pageShown<Result::ExpGainMember::UIExpGainMemberController>()) {
        return "member experience";
    }
    if (pageShown<Result::Follow::UIFollowController>()) {
        return "follow";
    }
    return "";
}

}  // namespace

HeadlessPlayer* HeadlessPlayer::Start() {
    return Start(Options{});
}

HeadlessPlayer* HeadlessPlayer::Start(Options options) {
    Engine::SceneObject* object = Engine::SceneObject::Create("HeadlessPlayer");
    object->MarkPersistent();
    auto* player = object->AddComponent<HeadlessPlayer>();
    player->options = options;
    HeadlessBrowser::Install();
    return player;
}

void HeadlessPlayer::OnUpdate() {
    sinceTap += Engine::Time::UnscaledDeltaTime();
    reportProgress();
    noteArrivals();
    if (fingerDown) {
        Engine::Input::InjectTouchUp(kFinger, finger.x, finger.y);
        fingerDown = false;
        return;
    }
    // While the busy sign shows, a player waits for the answer: a tap then may be lost to the screen (a
    // strip's entry not yet taking it, say), and how long the sign shows is the machine's and the server's.
    const bool waiting = Core::Manager::NetworkManager::IsConnecting();
    const bool tapped = playOn() || (!waiting && (collectionBookVisit() || typeName() || heartShopVisit() || draws() || cardShop() || homeBackKey() || homeButtons() ||
                                                  homePresentBox() || homeShopAge() || homeMenu() || characterIntroduction() ||
                                                  characterScene() || teamEdit() || missionWheel() || helperList() ||
                                                  tapButtons()));
    watchForStuck(tapped || fingerDown || waiting);
}

// A play's main state runs on by itself and a replayed play takes no taps; anywhere else on these screens
// a player waits for a tap that some button must take, or for the screen to move on.
void HeadlessPlayer::watchForStuck(bool tapped) {
    const ScenePuzzle* play = Engine::SceneObject::FindComponentOfType<ScenePuzzle>();
    const bool playRuns = play && (play->State() == ScenePuzzle::E_GameState::eMain ||
                                   Scenes::Puzzle::PlayCapture::IsReplaying());
    const bool mustAct = shownScene == "pre-game" || shownScene == "result" || (shownScene == "play" && !playRuns) ||
                         (shownScene == "home" && choices().playFromHome);
    if (tapped || !mustAct || Core::Manager::ScreenTransitionManager::IsSwitching()) {
        framesWithoutTap = 0;
        return;
    }
    if (++framesWithoutTap < StuckFrames || stuck) {
        return;
    }
    stuck = true;
    Engine::Log::Error("The headless player is stuck in the " + shownScene + ": nothing to tap for " +
                       std::to_string(StuckFrames) + " frames; " +
                       HeadlessButtons::Refusals(choices()));
    Engine::Application::Quit();
}

// Frames of play are counted whether a piece is tapped or not, so a button's tap does not move the next
// piece's frame.
bool HeadlessPlayer::playOn() {
    ScenePuzzle* scene = Engine::SceneObject::FindComponentOfType<ScenePuzzle>();
    if (!scene) {
        return false;
    }
    tellScore(*scene);
    if (Scenes::Puzzle::PlayCapture::IsReplaying()) {
        return true;
    }
    if (Scenes::Puzzle::PlayDriver::IsWaitFrame() || !scene->Board()) {
        return false;
    }
    const bool pieceFrame = playFrames++ % PieceTapFrames == 0;
    // A tour's play is seeded and comes out alike from run to run: it is taken once, some way into it.
    if (ScreenTour* tour = ScreenTour::Current(); tour && playFrames == TourPlayFrames) {
        tour->Take("play");
    }
    if (!pieceFrame || scene->State() != ScenePuzzle::E_GameState::eMain || scene->IsEndRequested()) {
        return false;
    }
    if (const std::optional<HeadlessSkillPress::Choice> skill = HeadlessSkillPress::Choose(*scene)) {
        press(skill->at, skill->name);
        return true;
    }
    const bool saving = pieceTaps / SavingTaps % 2 == 1;
    const std::optional<HeadlessPieceTap::Choice> choice = HeadlessPieceTap::Choose(*scene, saving);
    if (!choice) {
        return false;
    }
    tourHolds();
    ++pieceTaps;
    press(choice->at, choice->What());
    return true;
}

// Once the play's end has gone to the server, what it sent is final.
void HeadlessPlayer::tellScore(ScenePuzzle& scene) {
    if (scoreTold || !scene.IsEndRequested()) {
        return;
    }
    scoreTold = true;
    const Scenes::Puzzle::ScenePuzzleModel& model = scene.Model();
    Engine::Log::Info("The headless player's play ended with score " + std::to_string(model.GetScore()) +
                      ", chain " + std::to_string(model.GetMaxChain()) + ", combo " +
                      std::to_string(model.GetMaxCombo()));
}

bool HeadlessPlayer::tapButtons() {
    if (sinceTap < TapInterval) {
        return true;
    }
    const std::optional<HeadlessButtons::Target> target = HeadlessButtons::Next(choices());
    if (!target) {
        return false;
    }
    if (tourHolds()) {
        return true;
    }
    const Scenes::Puzzle::UIPopupEncoreConfirm* encore = Scenes::Puzzle::UIPopupEncoreConfirm::Current();
    if (encore && encore->Frame() && target->button == &encore->Frame()->ButtonYes()) {
        encoreTaken = true;
    }
    if (target->button && HeadlessButtons::IsBoostItem(*target->button)) {
        ++itemTaps;
    }
    if (target->button && HeadlessButtons::IsChanceTime(*target->button)) {
        chanceTimeAsked = true;
    }
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    if (preGame && preGame->view && target->button == preGame->view->startButton.Get()) {
        Engine::Log::Info("The headless player starts with " + selectionText(*preGame));
    }
    press(target->at, target->name);
    sinceTap = 0.0;
    return true;
}

// As a keyboard would: the field takes the focus, then the name and Return, which ends the edit.
bool HeadlessPlayer::typeName() {
    auto* entry = Engine::SceneObject::FindComponentOfType<UI::UIDialogInputName>();
    if (!entry || entry == namedEntry.Get() || !entry->inputField || !entry->IsActiveAndEnabled() ||
        Core::Manager::ScreenTransitionManager::IsSwitching()) {
        return false;
    }
    namedEntry = entry;
    entry->inputField->Focus();
    Engine::Input::InjectText(std::string(StandInName) + "\n");
    Engine::Log::Info(std::string("The headless player types the name ") + StandInName);
    return true;
}

bool HeadlessPlayer::homeBackKey() {
    return ScreenTour::Current() && shownScene == "home" && !Core::Manager::ScreenTransitionManager::IsSwitching() &&
           backKey.Step([this] { return tourHolds(); });
}

bool HeadlessPlayer::characterIntroduction() {
    // Home's own buttons' popups are the tour's to take first, while the player is still in Home.
    return ScreenTour::Current() && homePopups.Done() && menu.Done() && (shownScene == "home" || shownScene.empty()) &&
           introduction.Step([](const std::string& screen) { return ScreenTour::Current()->Holds(screen); });
}

bool HeadlessPlayer::homeMenu() {
    return ScreenTour::Current() && homePopups.Done() && shownScene == "home" &&
           !Core::Manager::ScreenTransitionManager::IsSwitching() &&
           menu.Step([] { return ScreenTour::Current()->Holds("home"); });
}

bool HeadlessPlayer::characterScene() {
    return ScreenTour::Current() && introduction.Done() && (shownScene == "home" || shownScene.empty()) &&
           characters.Step([](const std::string& screen) { return ScreenTour::Current()->Holds(screen); });
}

bool HeadlessPlayer::teamEdit() {
    return ScreenTour::Current() && characters.Done() && (shownScene == "home" || shownScene.empty()) &&
           teams.Step(tourHoldsScreen);
}

bool HeadlessPlayer::draws() {
    ScreenTour* tour = ScreenTour::Current();
    // The draw screen comes after the tour's other visits from Home.
    return drawVisit.Step(
        tour && characters.Done() && teams.Done(),
        [tour](const std::string& screen) { return tour && tour->Holds(screen); },
        [tour](const std::string& name) {
            if (tour) tour->Take(name);
        });
}

// The card shop comes after the member draws.
bool HeadlessPlayer::cardShop() {
    return ScreenTour::Current() && drawVisit.Done() && cardShopVisit.Step(tourHoldsScreen);
}

// The hearts the heart shop adds show on every later screen's header, so it comes after the last play;
// the member panel's level-up would show on the team's, so it comes last of all.
bool HeadlessPlayer::heartShopVisit() {
    if (!lastVisitsDue() || !lastPlayEnded()) {
        return false;
    }
    if (!heartShop.Done()) {
        if (shownScene != "pre-game") {
            return false;
        }
        if (ScreenTour::Current() && earnedTitles.Step(tourHoldsScreen)) {
            return true;
        }
        if (heartShop.Step(tourHoldsScreen)) {
            return true;
        }
    }
    if (memberPanel.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && friendRanking.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && ownProfile.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && socialLink.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && friendSearch.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && friendSort.Step(tourHoldsScreen)) {
        return true;
    }
    if (ScreenTour::Current() && boostList.Step(tourHoldsScreen)) {
        return true;
    }
    Engine::Application::Quit();
    return true;
}

bool HeadlessPlayer::lastVisitsDue() const {
    return ScreenTour::Current() || options.lastVisits;
}

bool HeadlessPlayer::homeButtons() {
    return ScreenTour::Current() && shownScene == "home" && !Core::Manager::ScreenTransitionManager::IsSwitching() &&
           homePopups.Step();
}

bool HeadlessPlayer::homePresentBox() {
    return ScreenTour::Current() && homePopups.Done() && shownScene == "home" &&
           !Core::Manager::ScreenTransitionManager::IsSwitching() && presents.Step([](const std::string& screen) {
               return ScreenTour::Current()->Holds(screen.empty() ? "home" : screen);
           });
}

// A tour visits the shop once Home's own buttons are done; a run without a tour only when asked.
bool HeadlessPlayer::homeShopAge() {
    const bool due = ScreenTour::Current() ? homePopups.Done() : options.shopVisit;
    return due && shownScene == "home" && !Core::Manager::ScreenTransitionManager::IsSwitching() &&
           shopAge.Step(tourHoldsScreen);
}

bool HeadlessPlayer::missionWheel() {
    const bool playsLeft = options.quitAfterPlays > 0 && playsEnded < options.quitAfterPlays;
    return options.playFromHome && options.playFromWheel && playsLeft && shownScene == "home" &&
           wheel.Step(tourHoldsScreen);
}

// Read once the title shows: the visit's own login would write the book's cache.
bool HeadlessPlayer::collectionBookVisit() {
    if (!options.collectionBook) {
        return false;
    }
    if (!bookDevicePlayed) {
        if (!Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>()) {
            return false;
        }
        bookDevicePlayed = HeadlessCollectionBook::DeviceHasPlayed();
        if (!*bookDevicePlayed) {
            Engine::Log::Info("The headless player has not played on this device: no collection book to visit");
        }
    }
    if (!*bookDevicePlayed || collectionBook.Done()) {
        return false;
    }
    const bool acted = collectionBook.Step(tourHoldsScreen);
    if (collectionBook.Stuck() && !stuck) {
        stuck = true;
        Engine::Application::Quit();
    } else if (collectionBook.Done()) {
        Engine::Application::Quit();
    }
    return acted;
}

bool HeadlessPlayer::helperList() {
    return options.helperFromList && shownScene == "pre-game" && helpers.Step(tourHoldsScreen);
}

// An encore is taken once a play: the offer comes again after each, and a play taking every one never ends.
HeadlessButtons::Choices HeadlessPlayer::choices() const {
    // A tap the strip did not take (in its entry, say) is made again, three times at most.
    auto* preGame = Engine::SceneObject::FindComponentOfType<App::PreGame::ScenePreGameController>();
    // The strip is built after the screen's logic, which is read only then.
    const bool stripBuilt = preGame && preGame->view && preGame->view->boostItemView &&
                            !preGame->view->boostItemView->itemList.empty();
    const bool itemOn = stripBuilt && preGame->Logic().SelectPuzzleItem.IsSelectedItems();
    // Home's play button is tapped only while a play of the run's count is still to be made.
    const bool playsLeft = options.quitAfterPlays > 0 && playsEnded < options.quitAfterPlays;
    return {options.takeEncore && !encoreTaken, itemOn || itemTaps >= MaxItemTaps,
            options.playFromHome && !options.playFromWheel && playsLeft, chanceTimeAsked};
}

// A tour takes the screen before the player acts on it.
bool HeadlessPlayer::tourHolds() const {
    ScreenTour* tour = ScreenTour::Current();
    return tour && tour->Holds(shownPage.empty() ? shownScene : shownScene + " " + shownPage);
}

void HeadlessPlayer::press(Engine::Vec2 at, const std::string& what) {
    Engine::Log::Info("The headless player taps " + what);
    Engine::Input::InjectTouchDown(kFinger, at.x, at.y);
    fingerDown = true;
    finger = at;
}

void HeadlessPlayer::noteArrivals() {
    if (Core::Manager::ScreenTransitionManager::IsSwitching()) {
        return;
    }
    const std::string scene = sceneShown();
    notePage();
    if (scene == shownScene) {
        return;
    }
    // The first tutorial's play has no result screen: it ends in Home.
    const bool afterPlay =
        (shownScene == "result" && scene == "pre-game") || (shownScene == "play" && scene == "home");
    shownScene = scene;
    if (scene.empty()) {
        return;
    }
    Engine::Log::Info("The headless player is in the " + scene);
    if (scene == "play") {
        playFrames = 0;
        pieceTaps = 0;
        encoreTaken = false;
        scoreTold = false;
    } else if (scene == "home") {
        noteJewels();
    } else if (scene == "pre-game") {
        itemTaps = 0;
        chanceTimeAsked = false;
    }
    if (afterPlay) {
        ++playsEnded;
        Engine::Log::Info("The headless player is back in the " + scene + " after play " +
                          std::to_string(playsEnded));
        // A run with the visits that follow the last play ends once they are done.
        if (lastPlayEnded() && !lastVisitsDue()) {
            Engine::Application::Quit();
        }
    }
}

// A page's words are those of each of its views' last frame, told once the page has gone: by then its
// counters have run up and its marks are up.
void HeadlessPlayer::notePage() {
    const std::string page = resultPage();
    if (page != shownPage) {
        if (!pageWords.empty()) {
            Engine::Log::Info("The headless player saw on the " + shownPage + " page: " + pageWords);
        }
        pageWords.clear();
        if (!page.empty()) {
            Engine::Log::Info("The headless player sees the " + page + " page");
        }
    }
    shownPage = page;
    HeadlessPageWords::Fold(pageWords, HeadlessPageWords::Shown(page));
}

void HeadlessPlayer::reportProgress() {
    auto* loading = Engine::SceneObject::FindComponentOfType<Scenes::Loading::SceneLoadingView>();
    if (!loading) {
        return;
    }
    if (loading->IsPlayMovie() != movieShown) {
        movieShown = !movieShown;
        Engine::Log::Info(movieShown ? "The intro movie plays" : "The intro movie has ended");
    }
    if (loading->loadingText && loading->loadingText->Text() != shownProgress) {
        shownProgress = loading->loadingText->Text();
        Engine::Log::Info("Loading shows " + shownProgress);
    }
}

}  // namespace Brevant::Support
