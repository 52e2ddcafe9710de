/*
 * Shows a bonus value as formatted text in a frame widened to fit it, and hides it by making it
 * transparent. Hide takes the frame's size as the base, so it has to run before the first
 * PlayValue; until then the base is zero. PlayValue builds the text, sizes the frame from that
 * base, makes the readout opaque and restarts the tweens. The scene references may be unset, and
 * the step that needs one is then skipped.
 */
#include "puzzle/view/UICardSkillValue.h"

#include "engine/scene/LayoutRect.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/text/CompositeFormat.h"
#include "puzzle/stage/StageServices.h"

namespace Brevant::Scenes::Puzzle {

void UICardSkillValue::Hide() {
    shown_ = false;
    setOpacity(0.0f);
    if (Engine::LayoutRect* frame = objectRoot.Get()) {
        defaultSize = frame->Size();
    }
}

void UICardSkillValue::PlayValue(std::string_view value) {
    try {
        text_ = Solvane::CompositeFormat::Format(format(), value);
    } catch (const std::invalid_argument&) {
        // A format that does not fit shows as written rather than losing the bonus.
        text_ = format();
    }
    shown_ = true;
    ++plays_;
    if (label) {
        label->SetText(text_);
    }
    fitFrame(value);
    setOpacity(1.0f);
    restartTweens();
}

// Looked up once: the readouts show many bonuses in a play.
const std::string& UICardSkillValue::format() {
    // The key is read on the first call only; a valueFormatLabel changed after that has no effect
    // on this readout.
    if (!textFormat) {
        textFormat =
            valueFormatLabel.empty() ? std::string("{0}") : StageServices::CatalogText(valueFormatLabel);
    }
    return *textFormat;
}

// Each character of the value widens the frame by one font size.
void UICardSkillValue::fitFrame(std::string_view value) {
    Engine::LayoutRect* frame = objectRoot.Get();
    if (!frame || !label) {
        return;
    }
    // Only the value is counted, not the rest of the format: a base width of 100, font size 20 and
    // value "150" give 100 + 3 * 20 = 160. Starting from defaultSize keeps successive values from
    // adding up.
    const auto characters = static_cast<float>(Engine::DecodeUtf8(value).size());
    frame->SetSize(defaultSize.x + characters * static_cast<float>(label->Style().size), defaultSize.y);
}

void UICardSkillValue::restartTweens() {
    for (Engine::TweenPlayer* tween : {tweenScale.Get(), tweenPosition.Get(), tweenAlpha.Get()}) {
        if (tween) {
            tween->Reset();
        }
    }
    if (Engine::TweenPlayer* scale = tweenScale.Get()) {
        scale->PlayForward();
    }
}

void UICardSkillValue::setOpacity(float alpha) {
    // The group's alpha is preferred; without a group only the label fades, its colour kept.
    if (Engine::OpacityGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
        return;
    }
    if (!label) {
        return;
    }
    Engine::Color color = label->GetColor();
    color.a = alpha;
    label->SetColor(color);
}

}  // namespace Brevant::Scenes::Puzzle
