#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "puzzle/view/hud/UIFeverScoreCount.h"

namespace Engine {
class ImageWidget;
class Material;
class SliderWidget;
class StateAnimator;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class UIColorAnimator;
class UIFeverAddTime;

// The showtime meter: it fills towards showtime, and while showtime runs it lights up, shows the added
// seconds and counts showtime's own score.
class UIFever : public Engine::Component {
public:
    static constexpr const char* FeverParameter = "fever";
    static constexpr const char* LightAlphaA = "_AdditiveTexAAlpha";
    static constexpr const char* LightAlphaB = "_AdditiveTexBAlpha";

    Engine::Ref<Engine::SliderWidget> _feverMeater;
    Engine::Ref<Engine::ImageWidget> feverImage;
    Engine::Ref<UIFeverScoreCount> _feverScoreCount;
    Engine::Ref<UIFeverAddTime> _feverAddTime;
    Engine::Curve feverLightFadeA;
    Engine::Curve feverLightFadeB;
    Engine::Ref<UIColorAnimator> feverGauge;

    void Init();
    void UpdateFeverMeater(float value, bool isFever);
    // `visibleCount` off leaves showtime's score unseen, as a macaron bonus stage wants.
    void FeverLightOn(UIFeverScoreCount::Settle onSettle, bool visibleCount);
    void FeverLightOff();
    void UpdateFeverScoreAppointment(bool add);
    void SetTargetScore(uint64_t score);
    bool IsFeverLightOn() const { return _isFeverLight_on; }
    const std::shared_ptr<Engine::Material>& FeverMaterial() const { return feverMaterial; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void setLight(bool on);

    Engine::Ref<Engine::StateAnimator> _feverMeaterAnimator;
    std::shared_ptr<Engine::Material> feverMaterial;
    bool _isFeverLight_on = false;
};

}  // namespace Brevant::Scenes::Puzzle
