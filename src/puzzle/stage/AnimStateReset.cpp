/*
 * Switches the small character's animation and pictures on the puzzle screen. SetSdAnim starts or
 * stops a reaction through two animator integers and records it in `animType`; the picture and
 * message setters consult that value and refuse changes during certain reactions. Animation events
 * come back through OnAnimationEvent to SetAnimType, which updates the same value and so lifts or
 * sets those refusals.
 */
#include "puzzle/stage/AnimStateReset.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr const char* kAnimParamSd = "animParamSd";
constexpr const char* kAnimParamSdEnforce = "animParamSdEnforce";

void showImage(Engine::ImageWidget* image, bool shown) {
    if (image) {
        image->GetSceneObject()->SetActive(shown);
    }
}

void setPicture(const Engine::Ref<Engine::ImageWidget>& image, const std::shared_ptr<Engine::Sprite>& picture) {
    if (Engine::ImageWidget* target = image.Get(); target && picture) {
        target->SetSprite(picture);
    }
}

}  // namespace

void AnimStateReset::OnStart() {
    SetSdAnim(ESdAnimType::None);
}

void AnimStateReset::SetSdAnim(ESdAnimType kind) {
    Engine::StateAnimator* controller = animator.Get();
    Engine::ImageWidget* picture = sdCharImage.Get();
    if (!controller || !picture) {
        return;
    }
    if (kind != ESdAnimType::None) {
        // Comes before anything is changed, so a refused reaction leaves the animator and
        // `animType` as they were. None does not pass through here and can stop a cross voice.
        if (isPlayingCrossVoice()) {
            return;
        }
        controller->SetEnabled(true);
        if (kind == ESdAnimType::NormalEnforcement) {
            // The enforced reaction has its own parameter, so the ordinary one is set to 0 to keep
            // it from choosing a reaction as well.
            controller->SetInteger(kAnimParamSd, 0);
            controller->SetInteger(kAnimParamSdEnforce, static_cast<int>(ESdAnimType::NormalEnforcement));
        } else {
            controller->SetInteger(kAnimParamSd, static_cast<int>(kind));
        }
        showImage(picture, true);
    } else {
        controller->SetEnabled(false);
        showImage(picture, false);
        SetMessage(EMessageType::eNon);
    }
    animType = static_cast<int32_t>(kind);
}

void AnimStateReset::SetSdImage(const std::shared_ptr<Engine::Sprite>& picture) {
    if (!isPlayingNormal()) {
        setPicture(sdCharImage, picture);
    }
}

void AnimStateReset::SetMessage(EMessageType message) {
    if (isPlayingNormal()) {
        return;
    }
    for (size_t slot = 0; slot < messageImage.size(); ++slot) {
        // eChain (4) shows slot 4 and hides the other seven; eNon (99) matches no slot and so
        // hides them all.
        showImage(messageImage[slot].Get(), static_cast<int32_t>(slot) == static_cast<int32_t>(message));
    }
}

void AnimStateReset::SetSdImageCrossVoice(const std::shared_ptr<Engine::Sprite>& leader,
                                          const std::shared_ptr<Engine::Sprite>& partner) {
    if (isPlayingCrossVoice()) {
        return;
    }
    setPicture(sdCharImageCenter, leader);
    setPicture(sdCharImageSupport, partner);
}

void AnimStateReset::SetAnimType(ESdAnimType kind) {
    // Recorded even without an animator, so the refusals follow the event in that case too.
    animType = static_cast<int32_t>(kind);
    if (Engine::StateAnimator* controller = animator.Get()) {
        controller->SetInteger(kAnimParamSdEnforce, static_cast<int>(kind));
    }
}

bool AnimStateReset::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name != "SetAnimType") {
        return false;
    }
    SetAnimType(static_cast<ESdAnimType>(event.intParameter));
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
