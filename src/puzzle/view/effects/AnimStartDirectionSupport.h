#pragma once

#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

// The support members' line-up of the start direction. Until it is drawn it keeps the team it is
// shown and ends as soon as it is asked.
class AnimStartDirectionSupport : public Engine::Component {
public:
    void SetIconImage(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) {
        calls_.Add("SetIconImage", unit != nullptr, helper != nullptr);
    }
    bool AnimEndFlg() const { return animEnd_; }
    void SetAnimEndFlg(bool ended) { animEnd_ = ended; }

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
    bool animEnd_ = true;
};

}  // namespace Brevant::Scenes::Puzzle
