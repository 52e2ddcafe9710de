/*
 * Sets up the title screen and carries the player from the start tap to the loading scene. The
 * page controller's end callback enters the login chain, in which each step starts from the
 * success callback of the one before: login, initial data, sound banks, download size, storage
 * question, scene switch. The isLogin flag is the shared state that keeps a second chain from
 * starting. Callbacks that touch the controller hold a reference and test it first, because an
 * answer can arrive after the title scene is gone.
 */
#include "framework/startup/SceneTitleController.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/sound/SoundResources.h"
#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Session.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/records/EnumNames.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/text/T.h"
#include "foundation/time/DateUtil.h"
#include "framework/ApplicationManager.h"
#include "framework/input/QuitDialog.h"
#include "framework/serviceend/UIPopupAppCloseController.h"
#include "framework/startup/TermsOfServiceController.h"
#include "network/NetworkManager.h"
#include "network/config/EnvironmentDefine.h"
#include "player/UserDataCacher.h"
#include "player/prefs/SceneLoadingCache.h"
#include "scenes/home/MailerController.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Core::Scene {
namespace {

using Define::SoundDefine;

// The reference is held by the current Engine::Session instead of a static variable, so Instance()
// answers for whichever session is current.
struct TitleControllerInstance {
    Engine::Ref<SceneTitleController> live;
};

Engine::Ref<SceneTitleController>& instance() {
    return Engine::Session::Current().Get<TitleControllerInstance>().live;
}

constexpr float kTopAnimDelaySeconds = 0.5f;
constexpr float kSmallestShownMegabytes = 0.1f;
constexpr int kOrbettaArt = 1;
constexpr int kSelvarraArt = 2;
constexpr const char* kNormalContactText = "<size=24>通常お問い合わせ</size>";

}  // namespace

Engine::Ref<SceneTitleController> SceneTitleController::Instance() {
    return instance();
}

void SceneTitleController::init(int /*pageIndex*/, std::shared_ptr<SceneArgs> /*args*/) {
    instance() = this;
    isLogin = false;
    Solvane::Localize::T::ClearAllCatalogs();
    if (Engine::Ref<Manager::BGMManager> music = Manager::BGMManager::Instance()) {
        music->StopBGM();
    }
    if (controller) {
        // This must be set before StartPage() below, so that the page has its way into
        // beginLogin() from the moment it starts.
        controller->SetOnEnd([self = Engine::Ref<SceneTitleController>(this)] {
            if (self) {
                self->beginLogin();
            }
        });
        controller->StartPage();
    }
    showTitleArt();
}

void SceneTitleController::showTitleArt() {
    const auto art =
        Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::SceneLoadingCache>();
    // The end time itself still counts as running. After it, the stored art type is ignored and
    // the ordinary title is shown.
    const bool running = art.EndTime >= Common::Utility::DateUtil::Now();
    if (running && (art.Type == kOrbettaArt || art.Type == kSelvarraArt)) {
        const bool orbetta = art.Type == kOrbettaArt;
        if (controller) {
            controller->SetActiveCollabo(orbetta, !orbetta);
        }
        // The special art is used just when its file is on the device. If it is missing, control
        // falls through to the code below, which clears the flag set above and plays the ordinary
        // animation instead.
        if (checkFile(orbetta ? PageMainSceneTitleView::AssetNameOrbetta
                              : PageMainSceneTitleView::AssetNameSelvarra)) {
            UI::SceneChange::SetEnable(false, nullptr);
            return;
        }
    }
    if (controller) {
        controller->SetActiveCollabo(false, false);
    }
    StartRoutine(PlayAnim());
    UI::SceneChange::SetEnable(false, nullptr);
}

// The error_code overload reports a failed lookup through its argument instead of throwing, so a
// path that can't be examined counts as a missing file.
bool SceneTitleController::checkFile(std::string_view assetName) const {
    std::error_code unreadable;
    return std::filesystem::exists(Manager::LoaderPaths::DevicePath(directory, std::string(assetName)),
                                   unreadable);
}

Engine::Routine SceneTitleController::PlayAnim() {
    co_yield Engine::WaitForSeconds{kTopAnimDelaySeconds};
    // The page controller is tested after the wait because it can disappear during the half
    // second.
    if (controller) {
        controller->PlayTopAnim();
    }
}

void SceneTitleController::beginLogin() {
    if (isLogin) {
        return;
    }
    playTitleCall();
    // Set before the request goes out, so that a tap made while the answer is pending returns at
    // the check above. A failed login or refused terms clear it through endLogin(), and the player
    // can try again.
    isLogin = true;
    const Engine::Ref<SceneTitleController> self(this);
    Manager::NetworkManager::RequestLogin(
        [self] {
            if (self) {
                self->onLoggedIn();
            }
        },
        [self] {
            if (self) {
                self->endLogin();
            }
        },
        [self](std::function<void()> onAgreed) {
            // Agreement runs the callback received from the login request, which lets that same
            // request go on. Refusal ends the attempt.
            TermsOfServiceController::Open(std::move(onAgreed), [self] {
                if (self) {
                    self->endLogin();
                }
            });
        });
}

// The cue is found by name: a member whose personal value is 305 gives "CvTitle_305". If the enum
// has no such name, parsing yields nothing and the result is CvTitle_201, the same cue as for
// missing assets.
SoundDefine::MainTop SceneTitleController::TitleCallCue(const Scenes::Loading::LoadingProfileLogic& profile) {
    if (!profile.IsAssetsExist()) {
        return SoundDefine::MainTop::CvTitle_201;
    }
    const std::string name = Solvane::CompositeFormat::Format(
        "CvTitle_{0}", static_cast<std::int32_t>(profile.GetDisplayedMember().personal));
    return Solvane::ParseEnum<SoundDefine::MainTop>(name).value_or(SoundDefine::MainTop::CvTitle_201);
}

void SceneTitleController::playTitleCall() {
    Scenes::Loading::LoadingProfileLogic profile;
    profile.Initialize();
    Manager::SoundManager::PlayPreset(TitleCallCue(profile));
}

void SceneTitleController::onLoggedIn() {
    const Engine::Ref<SceneTitleController> self(this);
    // The storage check, the Adjust start and the scene switch wait for the initial data. If the
    // data can't be fetched, the login has already succeeded, so the logout is notified first and
    // the flag is cleared in its callback.
    Config::EnvironmentDefine::SyncInitialData(
        [self] {
            if (self) {
                self->checkStorageState([] {
                    Adjust::AdjustController::Init();
                    Manager::ScreenTransitionManager::SwitchStart(SceneSwitch::SceneLevel::Loading, 1);
                });
            }
        },
        [self] {
            Manager::NetworkManager::NotifyLogout([self] {
                if (self) {
                    self->endLogin();
                }
            });
        });
}

void SceneTitleController::checkStorageState(std::function<void()> onEnough) {
    auto giveUp = [] { Manager::NetworkManager::NotifyLogout(nullptr); };
    std::shared_ptr<Manager::SoundResources> banks = Manager::SoundManager::Resources();
    if (!banks) {
        giveUp();
        return;
    }
    const Engine::Ref<SceneTitleController> self(this);
    // The two preparations run in sequence: the resource manager is asked from the sound banks'
    // success callback. The byte count it reports is the one the storage question uses.
    banks->Prepare(
        [self, onEnough = std::move(onEnough), giveUp](std::uint64_t) {
            Manager::ResourceDownloadManager::Instance().Prepare(
                [self, onEnough](std::uint64_t assetBytes) {
                    if (self) {
                        self->askForStorage(assetBytes, onEnough);
                    }
                },
                giveUp);
        },
        giveUp);
}

void SceneTitleController::askForStorage(std::uint64_t assetBytes, std::function<void()> onEnough) {
    if (isEnoughStorage(assetBytes)) {
        onStorageEnough(assetBytes, std::move(onEnough));
    } else {
        onStorageIsNotEnough(std::move(onEnough));
    }
}

// With nothing to download, no dialog opens and the chain goes straight on.
void SceneTitleController::onStorageEnough(std::uint64_t totalAssetSize, std::function<void()> onSuccess) {
    if (totalAssetSize == 0) {
        onSuccess();
        return;
    }
    // Bytes become megabytes, with a floor that keeps a tiny download from being shown as zero.
    // For example, 5,242,880 bytes give 5.0, while 20,000 bytes give about 0.02 and are raised to
    // 0.1.
    const float megabytes = std::max(static_cast<float>(totalAssetSize) * (1.0f / 1024.0f) * (1.0f / 1024.0f),
                                     kSmallestShownMegabytes);
    const Engine::Ref<SceneTitleController> self(this);
    UI::UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(DownloadSizeKey, megabytes),
                            std::move(onSuccess), [self] {
                                if (self) {
                                    self->endLogin();
                                }
                            });
}

// Too little space is a question, not a stop: accepting runs the same continuation as in the case
// with enough space.
void SceneTitleController::onStorageIsNotEnough(std::function<void()> onContinue) {
    const Engine::Ref<SceneTitleController> self(this);
    UI::UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(NotEnoughStorageKey), std::move(onContinue),
                            [self] {
                                if (self) {
                                    self->endLogin();
                                }
                            });
}

bool SceneTitleController::isEnoughStorage(std::uint64_t requiredAssetSize) {
    const std::optional<std::int64_t> freeKilobytes =
        Solvane::NativeInterfaces::NativeUtilitiesPluginInterface::GetFreeStorageSize();
    if (!freeKilobytes) {
        return false;
    }
    // Kilobytes and bytes are both cut down to whole megabytes before comparing. A download of
    // 314,572,800 bytes is 300 MB and the padding makes it 350, so 358,400 KB free (350 MB) is
    // refused and 359,424 KB (351 MB) passes.
    const std::uint64_t freeMegabytes = static_cast<std::uint64_t>(*freeKilobytes) >> 10;
    return freeMegabytes > (requiredAssetSize >> 20) + StoragePaddingMB;
}

void SceneTitleController::onBackKey() {
    Manager::SoundManager::PlayPreset(SoundDefine::MainPreset::SeSelect);
    QuitDialog::Open(nullptr);
}

void SceneTitleController::ShowRefundBalancePopup() {
    // A cached user ID other than zero opens the app-close popup. With zero, a general dialog is
    // filled in here, with an empty text if the application object is gone or holds none; its
    // contact button opens the mailer.
    if (App::ClientData::UserDataCacher::GetCachedUserData().UserID != 0) {
        UIPopupAppCloseController::Open();
    } else {
        Engine::Ref<Manager::ApplicationManager> application = Manager::ApplicationManager::Instance();
        std::string text = application ? application->AppliStatusEndText1.value_or("") : std::string();
        UI::UIDialogYesNo::Open(UIPopupAppCloseController::Title, std::move(text), kNormalContactText,
                                UI::Menu::MailerController::OpenMailer, "キャンセル", nullptr, {}, {});
    }
    // Cleared for both branches as soon as the notice is requested, without waiting for the player
    // to close it.
    isLogin = false;
}

}  // namespace Brevant::Core::Scene
