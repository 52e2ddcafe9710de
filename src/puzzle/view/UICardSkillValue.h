#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::Puzzle {

// One card-skill bonus readout of the HUD. So far it keeps what it shows and writes it into its text
// widget, made transparent while hidden; the frame fitted to the text and the show animation are the
// HUD's own.
class UICardSkillValue : public Engine::Component {
public:
    // Transparent until the next value.
    void Hide();
    // Shows the text and starts the show animation from its beginning.
    void PlayValue(std::string_view value);

    bool IsShown() const { return shown_; }
    const std::string& Text() const { return text_; }
    // How often the show animation was started.
    int32_t Plays() const { return plays_; }

    Engine::Ref<Engine::TextWidget> label;

private:
    void setOpacity(float alpha);

    std::string text_;
    bool shown_ = false;
    int32_t plays_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
