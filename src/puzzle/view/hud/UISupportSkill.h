#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

// The strip of the support members' skill icons. Until it is drawn it keeps what it is asked to show.
class UISupportSkill : public Engine::Component {
public:
    enum class AnimationState : int32_t { Wait = 0, Active = 1, End = 2 };

    void Init(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) {
        calls_.Add("Init", unit != nullptr, helper != nullptr);
    }
    void SetAnimation(int32_t iconPosition, int32_t displayPosition, AnimationState state) {
        calls_.Add("SetAnimation", iconPosition, displayPosition, state);
    }
    void MovePosition(int32_t iconPosition, int32_t displayPosition) {
        calls_.Add("MovePosition", iconPosition, displayPosition);
    }

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
