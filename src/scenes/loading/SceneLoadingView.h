#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "assets/movie/MoviePlayer.h"
#include "engine/core/Ref.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::Scenes::Loading {

// The loading screen: the progress bar and its percentage in the normal or a collaboration layout, and
// the intro movie over it on a first run.
class SceneLoadingView : public Engine::Component {
public:
    using Action = std::function<void()>;

    // The catalog text of the percentage, with the whole percent as its one argument.
    static constexpr const char* LoadingTextLabel = "SceneLoading_0000";

    void Init();
    void SetActiveCollabo(bool isOrbetta, bool isSelvarra);
    void PlayMovie(Action onEnd);
    void HideMovie();
    bool IsPlayMovie() const;
    // Shows ratio, capped at 1, as the bars' fill and as whole percent truncated; a ratio about equal
    // to the one shown changes nothing.
    void UpdateLoadingProgress(float ratio);

    Engine::Ref<Engine::TextWidget> loadingText;
    Engine::Ref<Engine::SliderWidget> loadingSlider;
    Engine::Ref<Engine::SliderWidget> loadingSliderColabo;
    Engine::Ref<Engine::TextWidget> textParsent;
    Engine::Ref<MoviePlayer> moviePlayer;
    Engine::Ref<Engine::Canvas> movieCanvas;
    std::vector<Engine::Ref<Engine::SceneObject>> objOrbetta;
    std::vector<Engine::Ref<Engine::SceneObject>> objSelvarra;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objCollabo;

    std::string loadingTextFormat;
    // Lower than any ratio, so that the first one always shows.
    float prevRatio = std::numeric_limits<float>::lowest();
    bool isCollaboOrbetta = false;
    bool isCollaboSelvarra = false;

private:
    bool isCollabo() const { return isCollaboOrbetta || isCollaboSelvarra; }
};

}  // namespace Brevant::Scenes::Loading
