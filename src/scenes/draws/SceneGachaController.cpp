/*
 * Assembles the member draw screen and runs it in one of two modes, chosen in init by the
 * tutorial's end flag. In page mode showPages fills the pages from the arguments' list, and page
 * turns go through OnClickChangePage. In guided mode both pages stay hidden and a press goes to
 * the tutorial manager, whose callback shows the first draw's member and restricts the buttons
 * again. Callbacks that reach the controller hold a Ref and test it first, so one that arrives
 * after the screen is gone does nothing.
 */
#include "scenes/draws/SceneGachaController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/draws/shared/direction/GachaDirectionSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "scenes/draws/SceneGachaModel.h"
#include "scenes/draws/SceneGachaPages.h"
#include "scenes/draws/shared/DrawSceneRoot.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "foundation/time/DateUtil.h"
#include "scenes/tutorial/TutorialManager.h"
#include "ui/common/LabelledButton.h"
#include "ui/display/TutorialMarker.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Level = Core::Scene::SceneSwitch::SceneLevel;
using Step = App::ClientData::TutorialStep;
using Manager = Tutorial::TutorialManager;

// GachaPageSize in SceneGachaPages.cpp holds the same numbers, so that a page covers the whole
// screen; change the two together.
constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color BackgroundColor{0.9f, 0.92f, 0.98f, 1.0f};
constexpr Engine::Color DrawColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color QuitColor{0.55f, 0.62f, 0.85f, 1.0f};

App::ClientData::Tutorial& tutorial() {
    return Core::Manager::DataManager::Instance().Tutorial();
}

// A labelled button that the tutorial leaves working at its step and sub-step.
UI::UIButton* button(const char* name, Engine::SceneObject* root, Engine::Vec2 at, Engine::Color color, const char* key,
                     Step step, int subStep) {
    UI::UIButton* made = UI::LabelledButton::Add(name, root->GetTransform(), at, {360.0f, 120.0f}, color,
                                                 Localizer::LocalizeUtil::GetString(key), 44);
    auto* marker = made->GetSceneObject()->AddComponent<UI::TutorialMarker>();
    marker->employedTutorialStep = step;
    marker->subStep = subStep;
    return made;
}

}  // namespace

// Leaves both page controllers and both buttons set. init, showPages and OnClickChangePage use
// them without a null test, so Build has to finish before init runs.
void SceneGachaController::Build() {
    Engine::SceneObject* root = MakeDrawSceneRoot(SceneName, ReferenceSize, BackgroundColor);
    auto* memberInfo = Engine::SceneObject::Create("MemberInfomationAssets", root->GetTransform())
                           ->AddComponent<Core::PellamMC::MCSceneAssets>();
    memberInfo->DirectoryName = UI::MemberInfomation::UIInfomationMainTemplate::Directory;
    memberInfo->Assets = {UI::MemberInfomation::UIInfomationMainTemplate::Make()};
    // The lever machine is found among this screen's assets when a play's answer comes.
    GachaDirectionSceneAssets::Add(*root, [](bool ready) {
        if (!ready) Engine::Log::Error("SceneGacha: the draw machine's package is not in");
    });
    auto* controller = root->AddComponent<SceneGachaController>();
    const Engine::Ref<SceneGachaController> self(controller);
    controller->gachaTopController = SceneGachaPages::BuildTop(*root);
    controller->gachaMainController = SceneGachaPages::BuildMain(*root);
    // The guided draw's button is the one the draw's help points at; after it, the way home.
    controller->drawButton = button("DrawButton", root, {0.0f, -200.0f}, DrawColor, DrawLabel, Step::PlayGacha, 1);
    controller->drawButton->Clicked.Connect([self] {
        if (self) {
            self->OnGachaPlayButtonClicked();
        }
    });
    controller->quitButton = button("QuitButton", root, {0.0f, -530.0f}, QuitColor, QuitLabel, Step::GameCycle, 1);
    controller->quitButton->Clicked.Connect([self] {
        if (self) {
            self->OnQuit();
        }
    });
}

// The page index is ignored: the opening page follows from the arguments' EventGachaId alone.
void SceneGachaController::init(int /*pageIndex*/, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    scene = std::make_shared<Core::Scene::SceneBase>();
    // The cast gives null for missing arguments as well as for another kind, so the one test below
    // covers both.
    arguments = std::dynamic_pointer_cast<Args>(std::move(sceneArgs));
    // Arguments of another kind are the caller's fault: the screen opens on its top page with no draws.
    if (!arguments) {
        Engine::Log::Error("SceneGacha: opened without its arguments");
        // Fresh arguments keep the pointer non-null for showPages, which reads it untested, and
        // their EventGachaId of 0 asks for no draw.
        arguments = std::make_shared<Args>();
    }
    if (tutorial().IsTutorialEnd) {
        showPages();
        return;
    }
    // The pages are hidden directly because OnClickChangePage would leave one of them up.
    // currentPage keeps its starting value, Top, and the quit button is left as Build made it.
    gachaTopController->GetSceneObject()->SetActive(false);
    gachaMainController->GetSceneObject()->SetActive(false);
    UI::SceneChange::SetEnable(false, [] {
        // The flag is read again here, since this callback may run later than the test above.
        if (tutorial().IsTutorialEnd) {
            return;
        }
        if (Engine::Ref<Manager> manager = Manager::Instance()) {
            // The buttons are restricted from the manager's callback, not straight after the call,
            // and the Ref is tested again because the manager may be gone by then.
            manager->ExectionTutorial(Level::Gacha, [manager] {
                if (manager) {
                    manager->ButtonRestrict();
                }
            });
        }
    });
}

// Wires the main page, fills the banners, then picks the opening page. The top page needs its list
// before a draw is opened, because OnGoToGacha asks it for that draw's members and information by
// id alone.
void SceneGachaController::showPages() {
    drawButton->GetSceneObject()->SetActive(false);
    const Engine::Ref<SceneGachaController> self(this);
    // The comparison is with the list the screen opened with: onBackToTop hands a fresh list to
    // the banners and leaves the arguments as they were. A screen already gone answers false,
    // which means no change.
    gachaMainController->Init([self] { if (self) self->onBackToTop(); },
                              [self](const Args::OpenList& fresh) {
                                  return self && SceneGachaModel::IsGachaUpdated(self->arguments->GachaOpenList, fresh);
                              });
    const Args::OpenList& list = arguments->GachaOpenList;
    gachaTopController->Inittialize(list, [self](const ListRecord& draw, std::int32_t getListTime) {
        if (self) {
            self->OnGoToGacha(draw, getListTime, nullptr);
        }
    });
    const std::int32_t wanted = arguments->EventGachaId;
    const auto named = std::find_if(list.gachaList.begin(), list.gachaList.end(),
                                    [wanted](const ListRecord& draw) { return draw.gachaId == wanted; });
    // With draws 10 and 12 in the list, an EventGachaId of 12 opens draw 12, while 15 or 0 falls
    // through to the top page. The test for 0 keeps "none asked for" apart from a match by id.
    if (wanted != 0 && named != list.gachaList.end()) {
        // SetEnable(false) is passed on as the last action, so it comes after the main page is
        // filled and turned to; the top page below keeps the same order.
        OnGoToGacha(*named, list.getListTime, [] { UI::SceneChange::SetEnable(false, nullptr); });
        return;
    }
    OnClickChangePage(PageType::Top);
    UI::SceneChange::SetEnable(false, nullptr);
}

// Gathers what the main page needs: the record goes into both the view and the model data, and the
// top page supplies the member and information lists. `then` may be empty, as it is when a banner
// is tapped.
void SceneGachaController::OnGoToGacha(const ListRecord& draw, std::int32_t getListTime,
                                       const std::function<void()>& then) {
    PageGachaMainController::DataGacha view;
    view.GachaId = draw.gachaId;
    view.DateLimit = draw.endTime;
    view.GachaRecord = draw;
    PageGachaMainModel::ModelData data;
    data.record = draw;
    data.getListTime = getListTime;
    data.memberList = gachaTopController->CreateMemberList(draw.gachaId);
    data.informationList = gachaTopController->CreateInformationList(draw.gachaId);
    // The main page is filled before it is turned to, so it appears with this draw in place and
    // not the one opened before.
    gachaMainController->SetView(data, view);
    OnClickChangePage(PageType::Gacha);
    if (then) {
        then();
    }
}

// Keeps the pages, the way home and currentPage in step. Top shows the banners with the quit
// button; Gacha shows the main page alone, whose own back button leads to the top.
void SceneGachaController::OnClickChangePage(PageType type) {
    gachaTopController->GetSceneObject()->SetActive(type == PageType::Top);
    gachaMainController->GetSceneObject()->SetActive(type == PageType::Gacha);
    quitButton->GetSceneObject()->SetActive(type == PageType::Top);
    currentPage = type;
}

// The banners take the list fetched afresh; the page turns at once, unless the list on show is of another
// day: then the page stays, and the next back, on a list of today, turns it.
void SceneGachaController::onBackToTop() {
    const Engine::Ref<SceneGachaController> self(this);
    // Each back sends this request, whether or not the page turns below. An answer without data
    // leaves the banners as they are.
    Data::Service::Gacha::GachaGetGachaOpenListDataService::GetGachaOpenListData(
        [self](const auto& answer) {
            if (self && answer) {
                self->gachaTopController->UpdateView(answer->getGachaOpenList);
            }
        },
        nullptr);
    if (!gachaTopController->IsDateChanged(Common::Utility::DateUtil::Now())) {
        OnClickChangePage(PageType::Top);
    }
}

void SceneGachaController::OnGachaPlayButtonClicked() {
    if (isDrawing || tutorial().IsTutorialEnd) {
        return;
    }
    Engine::Ref<Manager> manager = Manager::Instance();
    if (!manager) {
        return;
    }
    // The flag goes up only once a manager is at hand, so a press that found none can be repeated.
    // Nothing lowers it again, so one screen plays the guided draw at most once.
    isDrawing = true;
    // During the tutorial nothing is sent: the step goes on, stored or not, and the first draw's member
    // is the one shown.
    const auto show = [self = Engine::Ref<SceneGachaController>(this)] {
        if (self) {
            self->showTutorialDraw();
        }
    };
    manager->NotTutorialEndThenIncrementStep(show, show);
}

void SceneGachaController::showTutorialDraw() {
    Engine::Log::Info("The tutorial's draw shows member " + std::to_string(Manager::GetTutorialGachaMember()));
    // The sub-step moves before the buttons are restricted, so that the restriction goes by the
    // new position and not by the one just played.
    tutorial().IncrementTutorialSubStep();
    if (Engine::Ref<Manager> manager = Manager::Instance()) {
        manager->ButtonRestrict();
    }
}

void SceneGachaController::OnQuit() {
    Core::Manager::ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
}

}  // namespace Brevant::Scenes::Gacha
