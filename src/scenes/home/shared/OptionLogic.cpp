#include "scenes/home/shared/OptionLogic.h"

#include <cmath>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/bridges/push/RemotePushManager.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::UI {
namespace {

using Core::Manager::KvsManager;
using Core::Manager::SoundManager;
using Define::SoundDefine;

constexpr const char* OnKey = "Common_On";
constexpr const char* OffKey = "Common_Off";

}  // namespace

OptionModel OptionLogic::Read() {
    OptionModel model;
    model.Game = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>();
    model.Push = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::PushOption>();
    return model;
}

std::string OptionLogic::ToggleText(const char* key, bool on) {
    return Localizer::LocalizeUtil::GetString(key, Localizer::LocalizeUtil::GetString(on ? OnKey : OffKey));
}

std::int32_t OptionLogic::SetVolume(Volume which, float value) {
    const auto step = static_cast<std::int32_t>(std::trunc(value));
    const float share = static_cast<float>(step) / static_cast<float>(SoundDefine::VolumeStage);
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
    model.Push.Boost = on;
    storePush();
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
    const bool changed = choice != on;
    choice = on;
    storePush();
    if (model.IsInited && changed) {
        Core::Manager::RemotePushManager::SetTag(tag, on);
    }
}

}  // namespace Brevant::UI
