/*
 * Draws the loading progress and switches the layouts and the movie canvas. Init has to come
 * first, because it fetches the text format that UpdateLoadingProgress fills in. SetActiveCollabo
 * stores the flags that decide whether later progress also goes to the second bar and label.
 * Widgets are looked up through their references at each use, and one that is gone is skipped.
 */
#include "scenes/loading/SceneLoadingView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::Loading {
namespace {

// Equal but for the rounding of a few float operations, relative to their size.
bool approximately(float a, float b) {
    // The tolerance scales with the larger value but has a floor of about 9.5e-7. Up to a size of
    // about 0.95 the floor is the larger of the two, so ratios near 0 still compare as equal.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

void setObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

void SceneLoadingView::Init() {
    // Fetched before the first update, which already formats its text with it.
    loadingTextFormat = Localizer::LocalizeUtil::GetString(LoadingTextLabel);
    UpdateLoadingProgress(0.0f);
    if (MoviePlayer* player = moviePlayer.Get()) {
        player->Init();
    }
}

void SceneLoadingView::SetActiveCollabo(bool isOrbetta, bool isSelvarra) {
    for (const auto& object : objOrbetta) {
        setObjectActive(object, isOrbetta);
    }
    for (const auto& object : objSelvarra) {
        setObjectActive(object, isSelvarra);
    }
    isCollaboOrbetta = isOrbetta;
    isCollaboSelvarra = isSelvarra;
    setObjectActive(objCollabo, isCollabo());
    setObjectActive(objNormal, !isCollabo());
}

void SceneLoadingView::PlayMovie(Action onEnd) {
    if (Engine::Canvas* canvas = movieCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    if (MoviePlayer* player = moviePlayer.Get()) {
        player->Play(std::move(onEnd));
    }
}

void SceneLoadingView::HideMovie() {
    if (Engine::Canvas* canvas = movieCanvas.Get()) {
        canvas->SetEnabled(false);
    }
}

bool SceneLoadingView::IsPlayMovie() const {
    const Engine::Canvas* canvas = movieCanvas.Get();
    // Judged by the canvas, not the player, so this stays true after the movie's last frame until
    // HideMovie is called.
    return canvas && canvas->Enabled();
}

void SceneLoadingView::UpdateLoadingProgress(float ratio) {
    ratio = std::min(ratio, 1.0f);
    if (approximately(ratio, prevRatio)) {
        return;
    }
    if (Engine::SliderWidget* slider = loadingSlider.Get()) {
        slider->SetValue(ratio);
    }
    // The cast drops the fraction, so 0.999 shows 99.
    const auto percent = static_cast<std::int32_t>(ratio * 100.0f);
    const std::string text = Solvane::CompositeFormat::Format(loadingTextFormat, percent);
    if (Engine::TextWidget* label = loadingText.Get()) {
        label->SetText(text);
    }
    if (isCollabo()) {
        if (Engine::SliderWidget* slider = loadingSliderColabo.Get()) {
            slider->SetValue(ratio);
        }
        if (Engine::TextWidget* label = textParsent.Get()) {
            label->SetText(text);
        }
    }
    prevRatio = ratio;
}

}  // namespace Brevant::Scenes::Loading
