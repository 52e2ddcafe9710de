/*
 * Keeps at most one menu playback and lets its status decide whether a call starts the music,
 * relabels it or leaves it alone.
 */
#include "assets/soundmanager/BGMManager.h"

#include <string>

#include "assets/soundmanager/SoundManager.h"

namespace Brevant::Core::Manager {

std::string_view BGMManager::LabelName(HomeSelectorLabel label) {
    switch (label) {
        case HomeSelectorLabel::Default:
            return "Default";
        case HomeSelectorLabel::Edit:
            return "Edit";
        case HomeSelectorLabel::Gacha:
            return "Gacha";
        case HomeSelectorLabel::Pregame:
            return "Pregame";
        case HomeSelectorLabel::Friend:
            return "Friend";
    }
    // Reached only by a value outside the enum.
    return "";
}

void BGMManager::PlayMenuBGM(HomeSelectorLabel label) {
    // The handle outlives its sound, so a play that has ended shows as Removed and is replaced
    // like a missing one.
    if (!menuBGMSource || menuBGMSource->GetStatus() == SoundSource::Status::Removed) {
        menuBGMSource = SoundManager::PlayPreset(
            Define::SoundDefine::MainHome::BgmHome,
            Define::SoundDefine::SoundParam{std::string(HomeSelectorName), std::string(LabelName(label)), 0});
        return;
    }
    if (menuBGMSource->IsPlaying()) {
        SetMenuBGMSelectorLabel(label);
    }
}

void BGMManager::SetMenuBGMSelectorLabel(HomeSelectorLabel label) {
    if (menuBGMSource) {
        menuBGMSource->SetSelectorLabel(std::string(HomeSelectorName), std::string(LabelName(label)));
    }
}

void BGMManager::StopBGM() {
    if (menuBGMSource) {
        menuBGMSource->Stop();
    }
    // Dropping the handle lets the next PlayMenuBGM start afresh at once, without waiting for the
    // stopped play to reach Removed.
    menuBGMSource.reset();
}

}  // namespace Brevant::Core::Manager
