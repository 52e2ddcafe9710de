#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// The steps of the beginner tutorial in the order it takes them; End once it has ended.
enum class TutorialStep : std::int32_t {
    None = -1,
    Start = 0,
    BeginTutorial = 1,
    InputName = 2,
    PlayGacha = 3,
    TeamEdit = 4,
    GameCycle = 5,
    End = 6,
};

}  // namespace Brevant::App::ClientData
