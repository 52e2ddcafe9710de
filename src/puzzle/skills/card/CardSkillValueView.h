#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "puzzle/view/UICardSkillValue.h"

namespace Brevant::Scenes::Puzzle {

// The HUD's five card-skill bonus readouts; each bonus the card skills announce shows in its own.
class CardSkillValueView : public Engine::Component {
public:
    // Hides every readout.
    void Init();
    void OnScore(uint64_t score);
    void OnGold(int64_t gold);
    // Milliseconds, shown in seconds.
    void OnTime(int32_t milliseconds);
    // Gauge units, shown in whole skill points.
    void OnSkill(int32_t units);
    // Per mille, shown in percent.
    void OnShowtime(int32_t perMille);

    Engine::Ref<UICardSkillValue> score;
    Engine::Ref<UICardSkillValue> gold;
    Engine::Ref<UICardSkillValue> skillPoint;
    Engine::Ref<UICardSkillValue> showtime;
    Engine::Ref<UICardSkillValue> playTime;
    std::string TimeFormat = "#.#";

private:
    static void show(const Engine::Ref<UICardSkillValue>& readout, const std::string& text);
};

}  // namespace Brevant::Scenes::Puzzle
