/*
 * Carries each options control's change into the shared model and on to the sound player, the
 * device's store, the push tags and the payment service. Setters write the model first and store
 * it after; model.IsInited gates the stores and sends, so filling the controls from stored values
 * writes nothing back. The spending alert takes another way: an AlertHandler waits for the payment
 * service's outcome, and the answer is kept in session state that does not belong to one popup.
 */
#include "scenes/home/shared/OptionLogic.h"

#include <cmath>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Session.h"
#include "foundation/bridges/push/RemotePushManager.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/account/IGameLibErrorHandler.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {
namespace {

using Core::Manager::KvsManager;
using Core::Manager::SoundManager;
using Define::SoundDefine;
using Extensions::ActionExtension;

constexpr const char* OnKey = "Common_On";
constexpr const char* OffKey = "Common_Off";

}  // namespace

// Hands out a reference into the session, so callers change the kept state by assigning through
// it.
OptionModel::AlertState& OptionModel::Alert() {
    return Engine::Session::Current().Get<AlertState>();
}

std::shared_ptr<OptionLogic::AlertHandler> OptionLogic::AlertHandler::Start(Action onSuccess, Action onError,
                                                                            Action onFailed) {
    auto handler = std::make_shared<AlertHandler>();
    handler->onSuccess = std::move(onSuccess);
    handler->onError = std::move(onError);
    handler->onFailed = std::move(onFailed);
    handler->sequence = std::make_shared<Solvane::Purchase::PurchaseGameLibAlertSequence>(handler);
    // The handler owns itself on purpose: callers hold the returned pointer only for one
    // statement, and self keeps it and its sequence alive until succeed() or fail() lets go.
    handler->self = handler;
    return handler;
}

void OptionLogic::AlertHandler::OnQueryPurchaseAlertSetting(
    const QuentaGameLib::PurchaseAlertSetting& setting) {
    // Both fields are written before succeed(), so onGet already finds the value that was read.
    OptionModel::Alert() = {.AlertSetting = setting.AlertPurchase, .IsAlertSettingGot = true};
    succeed();
}

void OptionLogic::AlertHandler::OnQueryPurchaseAlertSettingFailure(
    const Solvane::GameLib::GameLibErrorModel& error) {
    // Back to not read, so the next GetAlertSetting asks the service again.
    OptionModel::Alert() = {};
    fail(error);
}

void OptionLogic::AlertHandler::OnUpdatePurchaseAlertSetting() {
    // The answer carries no value; the onSuccess given by SetAlertPush records the choice.
    succeed();
}

void OptionLogic::AlertHandler::OnUpdatePurchaseAlertSettingFailure(
    const Solvane::GameLib::GameLibErrorModel& error) {
    // Unlike a failed read, a failed write leaves the kept setting untouched.
    fail(error);
}

void OptionLogic::AlertHandler::OnProcessStart() {
    UI::LoadingSign::SetEnable(true);
}

void OptionLogic::AlertHandler::OnProcessFinished(std::function<void()> action) {
    UI::LoadingSign::SetEnable(false);
    ActionExtension::SafeCall(action);
}

void OptionLogic::AlertHandler::succeed() {
    // Released once this outcome has run, with the sequence that reported it.
    const std::shared_ptr<AlertHandler> keep = std::move(self);
    ActionExtension::SafeCall(onSuccess);
}

void OptionLogic::AlertHandler::fail(const Solvane::GameLib::GameLibErrorModel& error) {
    // Taking self into a local ends the self-ownership, yet keeps the callbacks valid until this
    // method returns.
    const std::shared_ptr<AlertHandler> keep = std::move(self);
    // Taken down here too, so the sign is gone before onFailed or the error handler runs.
    UI::LoadingSign::SetEnable(false);
    ActionExtension::SafeCall(onFailed);
    Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()->OnFailure(error, onError,
                                                                                           {});
}

void OptionLogic::GetAlertSetting(Action onGet, Action onError, Action onFailed) {
    if (OptionModel::Alert().IsAlertSettingGot) {
        ActionExtension::SafeCall(onGet);
        return;
    }
    AlertHandler::Start(std::move(onGet), std::move(onError), std::move(onFailed))
        ->Sequence()
        .GetPurchaseAlertSetting();
}

OptionModel OptionLogic::Read() {
    OptionModel model;
    model.Game = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>();
    model.Push = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::PushOption>();
    return model;
}

std::string OptionLogic::ToggleText(const char* key, bool on) {
    // Two lookups: the inner one gives the on or off word, which the outer one puts into the
    // format at key.
    return Localizer::LocalizeUtil::GetString(key, Localizer::LocalizeUtil::GetString(on ? OnKey : OffKey));
}

std::int32_t OptionLogic::SetVolume(Volume which, float value) {
    // Cut toward zero: 7.9 becomes step 7, which with ten stages plays at 0.7.
    const auto step = static_cast<std::int32_t>(std::trunc(value));
    const float share = static_cast<float>(step) / static_cast<float>(SoundDefine::VolumeStage);
    // There may be no player; the model still takes the step.
    Core::Manager::SoundPlayer* player = SoundManager::Player();
    switch (which) {
        case Volume::Bgm:
            model.Game.BgmVolume = step;
            if (player) {
                player->SetBgmVolume(share);
            }
            break;
        case Volume::Se:
            model.Game.SeVolume = step;
            if (player) {
                player->SetSeVolume(share);
            }
            break;
        case Volume::Voice:
            model.Game.VoiceVolume = step;
            if (player) {
                player->SetVoiceVolume(share);
            }
            break;
    }
    if (model.IsInited) {
        storeGame();
        // Only the effects slider plays a sample, and after the new volume is set, so it is heard
        // at that level.
        if (which == Volume::Se) {
            SoundManager::PlayPreset(SoundDefine::MainPuzzle::SeComaClear01);
        }
    }
    return step;
}

void OptionLogic::SetSkillVibration(bool on) {
    model.Game.SkillVibration = on;
    storeGame();
}

void OptionLogic::SetSkillDirection(bool on) {
    // The stored flag means skip while the toggle means show, hence the inversion: on stores
    // false.
    model.Game.SkipSupportDirection = !on;
    storeGame();
}

void OptionLogic::SetEventPush(bool on) {
    tellTag(Core::Manager::RemotePushManager::NewsTag, model.Push.Event, on);
}

void OptionLogic::SetRecoveryPush(bool on) {
    model.Push.Recovery = on;
    storePush();
    // The notice follows the stored choice, so it is set again while filling too.
    Core::Manager::DataManager::Instance().User().AddHeartNotification();
}

void OptionLogic::SetGetHeartPush(bool on) {
    tellTag(Core::Manager::RemotePushManager::ReceivedHeartTag, model.Push.GetHeart, on);
}

void OptionLogic::SetBoostPush(bool on) {
    // This choice is only stored; no push tag goes with it.
    model.Push.Boost = on;
    storePush();
}

void OptionLogic::SetAlertPush(bool on, Action onError) {
    // Without this, filling the toggle would send the account's own setting back to the payment
    // service.
    if (!model.IsInited) {
        return;
    }
    // The kept setting changes only on success; on is captured by value because the answer may
    // come after this call has returned.
    AlertHandler::Start([on] { OptionModel::Alert().AlertSetting = on; }, std::move(onError), nullptr)
        ->Sequence()
        .UpdatePurchaseAlertSetting(on, static_cast<double>(Define::GameDefine::PayAlertThreshold));
}

void OptionLogic::storeGame() {
    if (model.IsInited) {
        KvsManager::Instance().SetData(model.Game);
    }
}

void OptionLogic::storePush() {
    if (model.IsInited) {
        KvsManager::Instance().SetData(model.Push);
    }
}

void OptionLogic::tellTag(const char* tag, bool& choice, bool on) {
    // Compared before choice is overwritten, since choice refers to the model's own field. Turning
    // true to false sends the tag once; a second false is stored again but sends nothing.
    const bool changed = choice != on;
    choice = on;
    storePush();
    if (model.IsInited && changed) {
        Core::Manager::RemotePushManager::SetTag(tag, on);
    }
}

}  // namespace Brevant::UI
