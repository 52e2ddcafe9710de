#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Engine {
class ImageWidget;
}

namespace Brevant::Scenes::Puzzle {

// The tint behind the board: black in showtime, grey otherwise. It also keeps the showtime switches it
// is given.
class UIPuzzle : public Engine::Component {
public:
    static constexpr Engine::Color FeverColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color NormalColor{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

    void SetFeverMode(bool isFever);
    static Engine::Color GetRGBColor(int r, int g, int b);

    const PuzzleCallLog& Calls() const { return calls_; }

    // The board background; none tints nothing.
    Engine::Ref<Engine::ImageWidget> _bg;

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
