#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseSingletonComponent.h"
#include "framework/navigation/SceneSwitch.h"
#include "services/gacha/GachaMessages.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Tutorial {

// Leads a new player through the beginner tutorial on the screens where its steps happen, and leaves
// only the buttons the current step marks working, with the arrow on the one to press. The step itself
// is the data manager's; this keeps only the arrow, the screen it last ran on and the buttons it found.
class TutorialManager : public Core::Manager::BaseSingletonComponent<TutorialManager> {
public:
    using SceneLevel = Core::Scene::SceneSwitch::SceneLevel;
    static constexpr const char* ArrowPath = "Tutorial/TutorialArrow";

    // Runs the current step on that screen. Once the tutorial has ended, and on a step without guided
    // screens, it does nothing and never calls onFinish.
    void ExectionTutorial(SceneLevel level, std::function<void()> onFinish);
    // onEnd at once when the tutorial has ended; otherwise the arrow goes and the step advances.
    void NotTutorialEndThenIncrementStep(std::function<void()> onEnd, std::function<void()> onError);
    // Every active button without a marker of the current step and sub-step is disabled; the arrow
    // stands on the last one that has such a marker.
    void ButtonRestrict();
    // The first owned member that is none of the three starting ones; 0 when there is none.
    static std::int32_t GetTutorialGachaMember();

    const std::vector<Engine::Ref<UI::UIButton>>& Buttons() const { return buttons; }
    Engine::SceneObject* Arrow() const { return arrowObject.Get(); }
    SceneLevel NowScene() const { return nowScene; }

protected:
    void OnDestroy() override;

private:
    using PlayAnswer = Data::TypeMap::Gacha::GachaPlayGachaDataRes;

    void beginTutorial(std::function<void()> onFinish);
    void inputName();
    void playGacha();
    static void addDrawnMember(const std::optional<PlayAnswer>& answer);
    // True when the button keeps working under the step.
    bool restrict(UI::UIButton& button);
    void placeArrow(UI::UIButton& button);
    void destroyArrow();

    Engine::Ref<Engine::SceneObject> arrowObject;
    SceneLevel nowScene{};
    std::vector<Engine::Ref<UI::UIButton>> buttons;
};

}  // namespace Brevant::Scenes::Tutorial
