#pragma once

#include <cstdint>
#include <string>

#include "scenes/home/shared/OptionModel.h"

namespace Brevant::UI {

// What each control of the options popup does to the model, the sound player, the device's store, the
// push service's tags and the hearts-full notice. While the model is being filled only the sound player
// and the notice follow.
class OptionLogic {
public:
    enum class Volume { Bgm, Se, Voice };

    // The stored options, defaults where there are none.
    static OptionModel Read();
    // The catalog format at key with the catalog's on or off word.
    static std::string ToggleText(const char* key, bool on);

    explicit OptionLogic(OptionModel& model) : model(model) {}

    // The slider's value cut to its whole step, which the category plays at a tenth of; the step.
    std::int32_t SetVolume(Volume which, float value);
    void SetSkillVibration(bool on);
    // On shows the support skills' cut-ins.
    void SetSkillDirection(bool on);
    void SetEventPush(bool on);
    void SetRecoveryPush(bool on);
    void SetGetHeartPush(bool on);
    void SetBoostPush(bool on);

private:
    void storeGame();
    void storePush();
    // A push choice the server's side reads, told to the push service when it changed.
    void tellTag(const char* tag, bool& choice, bool on);

    OptionModel& model;
};

}  // namespace Brevant::UI
