#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class LayoutRect;
class OpacityGroup;
class TweenPlayer;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// One card-skill bonus readout of the HUD: the bonus in its catalog format, in a frame that widens with
// the text, brought in by its scale, position and alpha tweens. Transparent while hidden.
class UICardSkillValue : public Engine::Component {
public:
    // Transparent until the next value; the frame's size now is the one the texts widen.
    void Hide();
    // Shows the text in the format and starts the show animation from its beginning.
    void PlayValue(std::string_view value);

    bool IsShown() const { return shown_; }
    const std::string& Text() const { return text_; }
    // How often the show animation was started.
    int32_t Plays() const { return plays_; }

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<Engine::TextWidget> label;
    Engine::Ref<Engine::LayoutRect> objectRoot;
    Engine::Ref<Engine::TweenPlayer> tweenScale;
    Engine::Ref<Engine::TweenPlayer> tweenPosition;
    Engine::Ref<Engine::TweenPlayer> tweenAlpha;
    // The catalog key of the format, "{0}" standing for the value; none shows the value as it is.
    std::string valueFormatLabel;

private:
    void setOpacity(float alpha);
    const std::string& format();
    void fitFrame(std::string_view value);
    void restartTweens();

    std::optional<std::string> textFormat;
    Engine::Vec2 defaultSize{};
    std::string text_;
    bool shown_ = false;
    int32_t plays_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
