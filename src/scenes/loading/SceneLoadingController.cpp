/*
 * Runs the start of the game from the loading screen to the first playable scene. The path is
 * init, an optional silent sign-in, sound download, asset download, cue sheet registration, the
 * application's ready chain, the player data loads, and then the tutorial or the home scene. Each
 * step starts the next from its completion callback, so the order lies in the callbacks and a
 * dropped one stops the start. Callbacks hold a Ref to the controller and test it, because the
 * scene may be gone when they run. Failures end in a logout notice, the write-failure handler or a
 * dialog that restarts from boot.
 */
#include "scenes/loading/SceneLoadingController.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/reset/AssetsDeleter.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/text/T.h"
#include "foundation/time/DateUtil.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "network/VersionManager.h"
#include "network/wrapper/CdnManager.h"
#include "player/DataManager.h"
#include "player/prefs/MovieCache.h"
#include "player/prefs/SceneLoadingCache.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "scenes/social/managers/SocialManager.h"
#include "scenes/tutorial/TutorialManager.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Loading {
namespace {

using Core::Manager::DataManager;
using Core::Manager::KvsManager;
using Core::Manager::ScreenTransitionManager;
using Extensions::ActionExtension;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using App::ClientData::TutorialStep;

// The members whose voice banks the tutorial puzzle needs. The array's size is also the number of
// completions downloadTutorialBanks waits for, so adding a member here raises both together.
constexpr std::array<std::int32_t, 9> TutorialMembers{
    Puzzle::PuzzleDefine::TutorialMemberIdSorvi,    Puzzle::PuzzleDefine::TutorialMemberIdIvolet,
    Puzzle::PuzzleDefine::TutorialMemberIdOppeline, Puzzle::PuzzleDefine::TutorialMemberIdNerow,
    Puzzle::PuzzleDefine::TutorialMemberIdCadwin,   Puzzle::PuzzleDefine::TutorialMemberIdVelisse,
    Puzzle::PuzzleDefine::TutorialMemberIdTiberra,  Puzzle::PuzzleDefine::TutorialMemberIdBrindel,
    Puzzle::PuzzleDefine::TutorialMemberIdEssany};

App::ClientData::Prefs::MovieCache movieCache() {
    return KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::MovieCache>();
}

TutorialStep tutorialStep() {
    return DataManager::Instance().Tutorial().Tutorialstep();
}

}  // namespace

void SceneLoadingController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) {
    SceneBaseController::init(pageIndex, std::move(args));
    // Keeps the screen on through long downloads. onReadyOk gives the setting back before moving
    // on, and OnDestroy does so when the scene ends in another way.
    Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);
    Engine::Application::SetTargetFrameRate(FrameRate);
    if (SceneLoadingView* shown = view.Get()) {
        shown->Init();
    }
    showCollaboration();
    if (LoadingProfileController* profile = profileController.Get()) {
        profile->Initialize();
    }
    if (LoadingTumbleonController* tumbleon = tumbleonController.Get()) {
        tumbleon->Initialize();
    }
    // Emptied before the ready chain and the loads in onReady fill it again, so it must not move
    // behind them.
    DataManager::Instance().ClearData();
    // Only read here; downloadResource clears the flag. If the run ends during sign-in, the flag
    // is still set and the movie plays again at the next start.
    if (movieCache().IsFirstTime) {
        if (SceneLoadingView* shown = view.Get()) {
            shown->PlayMovie([movie = Engine::Ref<SceneLoadingView>(shown)] {
                if (SceneLoadingView* playing = movie.Get()) {
                    playing->HideMovie();
                }
            });
        }
    }
    if (Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->RemoveAllCaches();
    }
    if (Social::SocialManager::EnableSilentSignIn()) {
        auto self = Engine::Ref<SceneLoadingController>(this);
        const auto next = [self] {
            if (self) {
                self->downloadResource();
            }
        };
        // The same continuation serves success and failure, so a failed sign-in does not hold up
        // the start.
        Social::SocialManager::SignIn(next, next);
        // The continuation calls downloadResource itself; falling through would start the
        // downloads twice.
        return;
    }
    downloadResource();
}

void SceneLoadingController::OnDestroy() {
    SceneBaseController::OnDestroy();
    Engine::Screen::SetSleepTimeout(Engine::Screen::kSystemSleepSetting);
}

void SceneLoadingController::showCollaboration() {
    SceneLoadingView* shown = view.Get();
    if (!shown) {
        return;
    }
    const auto cache = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::SceneLoadingCache>();
    // The end time itself still counts as running: with an end of 12:00, the collaboration shows
    // at 12:00 and is over at the first later moment. Types other than 1 and 2 switch both flags
    // off, as does an expired entry.
    const bool running = !(cache.EndTime < Common::Utility::DateUtil::Now());
    shown->SetActiveCollabo(running && cache.Type == 1, running && cache.Type == 2);
}

void SceneLoadingController::downloadResource() {
    // Cleared before the downloads start, so that a run cut short from here on never plays it again.
    auto movie = movieCache();
    // Written only when it changes, so later starts skip the store.
    if (movie.IsFirstTime) {
        movie.IsFirstTime = false;
        KvsManager::Instance().SetData(movie);
    }
    auto self = Engine::Ref<SceneLoadingController>(this);
    requestDownload([self] {
        if (!self) {
            return;
        }
        // Applied only once both downloads have ended, so a run that stops earlier does not mark
        // the resources as current.
        Core::Manager::VersionManager::Instance().ApplyVersion(Core::Manager::VersionCategory::RESOURCE);
        self->progress(1.0f);
        self->ready();
    });
}

// Chains sound before assets; onEnd travels through both and runs after the second. The token is
// refreshed ahead of the first request.
void SceneLoadingController::requestDownload(Action onEnd) {
    if (Engine::Ref<Core::Manager::CdnManager> cdn = Core::Manager::CdnManager::Instance()) {
        cdn->RefreshToken();
    }
    auto self = Engine::Ref<SceneLoadingController>(this);
    downloadSound([self, onEnd = std::move(onEnd)] {
        if (self) {
            self->downloadAssets(onEnd);
        }
    });
}

void SceneLoadingController::downloadSound(Action onEnd) {
    // The bar runs once for sound and, if assets are needed, again from 0, so a fall from 1 to 0
    // between the two is expected.
    progress(0.0f);
    auto self = Engine::Ref<SceneLoadingController>(this);
    // Only the first of the two error reports is acted on.
    const auto firstError = [self](Action handle) {
        // Wraps a handler so that both reports share one flag on the controller. If the logout
        // report comes first, a write failure after it does nothing, and the other way round.
        // Nothing here resets the flag.
        return [self, handle = std::move(handle)] {
            if (self && !self->soundErrorHandled) {
                self->soundErrorHandled = true;
                handle();
            }
        };
    };
    Core::Manager::SoundManager::Resources()->DownloadAllAcb(
        [self, onEnd = std::move(onEnd)] {
            if (self) {
                self->progress(1.0f);
                ActionExtension::SafeCall(onEnd);
            }
        },
        [self](float ratio) {
            if (self) {
                self->progress(ratio);
            }
        },
        firstError([] { Core::Manager::NetworkManager::NotifyLogout(nullptr); }),
        firstError([] { Core::Manager::ResourceDownloadManager::Instance().OnWriteFailed(); }));
}

void SceneLoadingController::downloadAssets(Action onEnd) {
    auto& downloads = Core::Manager::ResourceDownloadManager::Instance();
    // With nothing to fetch, the chain goes on at once and the bar stays at the 1 the sound step
    // left.
    if (!downloads.CheckDownloadAllIsNeeded()) {
        ActionExtension::SafeCall(onEnd);
        return;
    }
    progress(0.0f);
    auto self = Engine::Ref<SceneLoadingController>(this);
    // Started from the task host rather than inside the sound download's completion.
    Core::Manager::CoroutineManager::Invoke(0.0f, [self, onEnd = std::move(onEnd)] {
        if (!self) {
            return;
        }
        // The manager is fetched again because this runs later, when the reference taken above is
        // out of scope. onEnd is passed on unguarded; the callback downloadResource supplies tests
        // the controller itself.
        Core::Manager::ResourceDownloadManager::Instance().DownloadAll(
            onEnd,
            [self](float ratio) {
                if (self) {
                    self->progress(ratio);
                }
            },
            [self] {
                // A give-up reported in the same frame as one already handled is the same failure.
                if (self && self->assetErrorTime != Engine::Time::ScaledTime()) {
                    self->assetErrorTime = Engine::Time::ScaledTime();
                    Core::Manager::NetworkManager::NotifyLogout(nullptr);
                }
            },
            [self] {
                // Acts only while no positive error time is recorded, so a write failure after a
                // handled give-up is dropped. The give-up handler above compares for the same time
                // instead, so it can act again at a later time.
                if (self && self->assetErrorTime <= 0.0) {
                    self->assetErrorTime = Engine::Time::ScaledTime();
                    Core::Manager::ResourceDownloadManager::Instance().OnWriteFailed();
                }
            });
    });
}

void SceneLoadingController::setLoadedSound(Action OnEndSet) {
    Core::Manager::CoroutineManager::Coroutine(registerCueSheets(std::move(OnEndSet)));
}

// Spreads the two registrations over separate steps by yielding before each, so the screen can
// update in between. onEnd is taken by value because the coroutine outlives the call that started
// it.
Engine::Routine SceneLoadingController::registerCueSheets(Action onEnd) {
    co_yield nullptr;
    Core::Manager::SoundManager::Player()->RegisterAcb(std::string(Define::SoundDefine::MainHomeName));
    co_yield nullptr;
    Core::Manager::SoundManager::Player()->RegisterAcb(std::string(Define::SoundDefine::MainPuzzleName));
    co_yield nullptr;
    ActionExtension::SafeCall(onEnd);
}

// Waits for the cue sheets before the ready chain, so the home and puzzle sounds are registered by
// the time a scene opens. The application root is looked up inside the callback and may be gone by
// then.
void SceneLoadingController::ready() {
    auto self = Engine::Ref<SceneLoadingController>(this);
    setLoadedSound([self] {
        Engine::Ref<ApplicationManager> root = ApplicationManager::Instance();
        if (!self || !root) {
            return;
        }
        root->Ready(
            [self](ApplicationManager::ReadyOkStatus status) {
                if (self) {
                    self->onReady(status);
                }
            },
            [self](ApplicationManager::ReadyNGStatus status) {
                if (self) {
                    self->onNg(status);
                }
            });
    });
}

void SceneLoadingController::onReady(ApplicationManager::ReadyOkStatus /*status*/) {
    auto& data = DataManager::Instance();
    auto self = Engine::Ref<SceneLoadingController>(this);
    // The three loads run one after another, each started by the one before, so onReadyOk begins
    // with all of them finished. The controller is tested only at the end, since the loads
    // themselves do not need it.
    data.MusicFlags()->Load([self] {
        DataManager::Instance().OpenedContents()->Load([self] {
            DataManager::Instance().FollowHistory()->Load([self] {
                if (self) {
                    Core::Manager::CoroutineManager::Coroutine(onReadyOk(self));
                }
            });
        });
    });
}

void SceneLoadingController::onNg(ApplicationManager::ReadyNGStatus status) {
    // Only StatusError leads to a dialog; any other status is logged and the screen stays as it
    // is.
    if (status != ApplicationManager::ReadyNGStatus::StatusError) {
        Debug::LogError("the ready chain ended in an unknown status");
        return;
    }
    const auto restart = [] { ScreenTransitionManager::SwitchStart(Level::Boot, 0, true); };
    // A damaged player file would fail every later start the same way; only the clear removes it.
    if (!Core::Manager::LocalDBManager::DamagedFiles().empty()) {
        // Yes clears the local files and then restarts, whatever result the deleter reports. No
        // restarts with the files untouched, so the same question can come up again.
        UI::UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(DamagedDataLabel),
                                [restart] { Core::Utility::AssetsDeleter::Start([restart](bool) { restart(); }); },
                                restart);
        return;
    }
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(ReadyErrorLabel), restart);
}

void SceneLoadingController::progress(float ratio) {
    if (SceneLoadingView* shown = view.Get()) {
        shown->UpdateLoadingProgress(ratio);
    }
}

// Takes the controller as a Ref and tests it at each use, because the routine can outlive the
// scene. The closing steps do not depend on the controller, so the start still moves on if it has
// gone.
Engine::Routine SceneLoadingController::onReadyOk(Engine::Ref<SceneLoadingController> self) {
    if (LoadingProfileController* profile = self ? self->profileController.Get() : nullptr) {
        // Saved only now, after a successful start, so the panels of this run keep their members
        // and the new choice waits for the next loading screen.
        profile->Save();
    }
    if (LoadingTumbleonController* tumbleon = self ? self->tumbleonController.Get() : nullptr) {
        tumbleon->Save();
    }
    // The ready chain has just loaded the teams.
    if (Engine::Ref<UI::SceneChange> curtain = UI::SceneChange::Instance()) {
        curtain->ImageChange();
    }
    // Everything may be loaded while the intro still plays; the scene change waits, checking once
    // per step. A missing controller or view ends the wait.
    while (self && self->view && self->view->IsPlayMovie()) {
        co_yield nullptr;
    }
    Engine::Screen::SetSleepTimeout(Engine::Screen::kSystemSleepSetting);
    incrementTutorialBegan(route);
}

// Moves the step on just once: a player below BeginTutorial is incremented and onEnd follows from
// that call, while one already there passes straight through. Either way route runs after the step
// is settled.
void SceneLoadingController::incrementTutorialBegan(Action onEnd) {
    if (tutorialStep() < TutorialStep::BeginTutorial) {
        DataManager::Instance().Tutorial().IncrementTutorialStep(std::move(onEnd), nullptr);
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

void SceneLoadingController::route() {
    // The tutorial runs until the name entry step is reached; from InputName onwards the player
    // goes home.
    if (tutorialStep() < TutorialStep::InputName) {
        if (Engine::Ref<Tutorial::TutorialManager> tutorial = Tutorial::TutorialManager::Instance()) {
            // The tutorial manager receives the bank download as its continuation, which in turn
            // opens the puzzle.
            tutorial->ExectionTutorial(Level::Loading, downloadTutorialBanks);
        }
        return;
    }
    openHome();
}

void SceneLoadingController::downloadTutorialBanks() {
    using Core::Manager::SoundManager;
    using Define::SoundDefine;
    // A bank that cannot be had ends the run at the logout notice once: the puzzle never opens without
    // every voice.
    auto failed = std::make_shared<bool>(false);
    const auto onError = [failed] {
        if (!*failed) {
            *failed = true;
            Core::Manager::NetworkManager::NotifyLogout(nullptr);
        }
    };
    SoundManager::Download(
        SoundDefine::SoundType::Puzzle, std::to_string(App::ClientData::Tutorial::TutorialStageId),
        [onError] {
            // Counts finished member banks. The eighth completion leaves it at 8 and nothing
            // happens; the ninth makes it 9 and opens the puzzle. A failed bank does not add to
            // it, so one failure is enough to keep the puzzle closed.
            auto loaded = std::make_shared<std::size_t>(0);
            for (std::int32_t member : TutorialMembers) {
                SoundManager::Download(
                    SoundDefine::SoundType::Member, std::to_string(member),
                    [loaded] {
                        if (++*loaded == TutorialMembers.size()) {
                            // The text catalogs are dropped just before the switch, as openHome
                            // also does, so the next scene does not start with those loaded here.
                            Solvane::Localize::T::ClearAllCatalogs();
                            ScreenTransitionManager::SwitchStart(Level::Puzzle, 0, true);
                        }
                    },
                    nullptr, onError);
            }
        },
        nullptr, onError);
}

void SceneLoadingController::openHome() {
    Solvane::Localize::T::ClearAllCatalogs();
    ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
}

}  // namespace Brevant::Scenes::Loading
