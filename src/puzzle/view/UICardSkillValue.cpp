#include "puzzle/view/UICardSkillValue.h"

namespace Brevant::Scenes::Puzzle {

void UICardSkillValue::Hide() {
    shown_ = false;
    setOpacity(0.0f);
}

void UICardSkillValue::PlayValue(std::string_view value) {
    text_ = value;
    shown_ = true;
    ++plays_;
    if (label) {
        label->SetText(value);
    }
    setOpacity(1.0f);
}

void UICardSkillValue::setOpacity(float alpha) {
    if (!label) {
        return;
    }
    Engine::Color color = label->GetColor();
    color.a = alpha;
    label->SetColor(color);
}

}  // namespace Brevant::Scenes::Puzzle
