/*
 * Runs a text to the left frame by frame, in a slow phase outward and a fast one back in. Init has
 * to come first, as it stores the transform and the start position; without them ScrollStart
 * starts nothing. SetText measures the new text and restarts the run from that position.
 */
#include "scenes/teamedit/memberlist/UIScrollText.h"

#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::TeamEdit::Parts {

void UIScrollText::Init() {
    if (!text) {
        return;
    }
    textTransform = text->GetTransform();
    scrollFirstPosX = textTransform->LocalPosition().x;
}

void UIScrollText::SetText(std::string_view costumeTex) {
    if (!text) {
        return;
    }
    text->SetText(costumeTex);
    textWidth = text->LayoutSizesAlong(0).preferred;
    ScrollStart();
}

void UIScrollText::ScrollStart() {
    // Ends the former routine first; two running at once would each move the text every frame.
    StopAllRoutines();
    isEnableScroll = false;
    if (!textTransform || !IsActiveAndEnabled()) {
        return;
    }
    isReturing = false;
    placeAt(scrollFirstPosX);
    isEnableScroll = true;
    StartRoutine(scroll(Engine::Ref<UIScrollText>(this)));
}

Engine::Routine UIScrollText::scroll(Engine::Ref<UIScrollText> self) {
    while (self && self->isEnableScroll) {
        self->step(Engine::Time::DeltaTime());
        co_yield nullptr;
    }
}

void UIScrollText::step(float deltaTime) {
    float x = textTransform->LocalPosition().x;
    if (!isReturing) {
        if (x < -textWidth) {
            return;
        }
        // With the default speeds, a text 60 wide starting at 0 takes 3 seconds to leave, then
        // covers the 170 back to 0 at 100 per second in 1.7.
        x -= speed * deltaTime;
        if (x < -textWidth) {
            // Back in from the right edge of the field, fast.
            x = maskSize;
            isReturing = true;
        }
    } else if (x > 0.0f) {
        x -= speed * speedMofifer * deltaTime;
        if (x <= 0.0f) {
            isReturing = false;
        }
    } else {
        isReturing = false;
    }
    placeAt(x);
}

void UIScrollText::placeAt(float x) {
    nowPosition = x;
    const Engine::Vec3 at = textTransform->LocalPosition();
    textTransform->SetLocalPosition({x, at.y, at.z});
}

}  // namespace Brevant::Scenes::TeamEdit::Parts
