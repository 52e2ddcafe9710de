#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class Transform;
}

namespace Brevant::Scenes::TeamEdit::Parts {

// A text that runs out of its field to the left, comes back in fast from the field's right edge, and
// goes on doing so whatever its width, so that a short name moves like a long one.
class UIScrollText : public Engine::Component {
public:
    void Init();
    void SetText(std::string_view costumeTex);
    void ScrollStart();

    float NowPosition() const { return nowPosition; }
    bool IsReturing() const { return isReturing; }

    Engine::Ref<Engine::TextWidget> text;
    float speed = 20.0f;
    float speedMofifer = 5.0f;
    float maskSize = 170.0f;

private:
    static Engine::Routine scroll(Engine::Ref<UIScrollText> self);
    void step(float deltaTime);
    void placeAt(float x);

    float nowPosition = 0.0f;
    float scrollFirstPosX = 0.0f;
    float textWidth = 0.0f;
    Engine::Ref<Engine::Transform> textTransform;
    bool isEnableScroll = false;
    bool isReturing = false;
};

}  // namespace Brevant::Scenes::TeamEdit::Parts
