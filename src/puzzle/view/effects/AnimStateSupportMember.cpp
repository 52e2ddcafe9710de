/*
 * Passes pictures and a show request on to the two support icons. The component picks which icon
 * and which sprites apply, and each icon hands them to its own widgets. No call depends on an
 * earlier one, and a widget or canvas reference that resolves to nothing is skipped.
 */
#include "puzzle/view/effects/AnimStateSupportMember.h"

#include "engine/core/Random.h"
#include "engine/ui/ImageWidget.h"
#include "puzzle/view/effects/AnimStateCanvas.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The reference is resolved on each call, so a missing widget drops the picture quietly. A null
// picture is still handed to the widget.
void setSprite(const Engine::Ref<Engine::ImageWidget>& image, const std::shared_ptr<Engine::Sprite>& picture) {
    if (Engine::ImageWidget* target = image.Get()) {
        target->SetSprite(picture);
    }
}

}  // namespace

void AnimStateSupport::SetUIChara(const std::shared_ptr<Engine::Sprite>& picture) const {
    if (picture) {
        setSprite(imageChara, picture);
    }
}

// Unlike the character picture, a null backdrop or frame is passed on too.
void AnimStateSupport::SetUIFrame(const std::shared_ptr<Engine::Sprite>& backdrop,
                                  const std::shared_ptr<Engine::Sprite>& frame) const {
    setSprite(imageBg, backdrop);
    setSprite(imageFrame, frame);
}

void AnimStateSupport::SetAnim() const {
    if (AnimStateCanvas* layer = stateCanvas.Get()) {
        layer->Show();
    }
}

void AnimStateSupport::SetUIComment(const std::shared_ptr<Engine::Sprite>& picture) const {
    setSprite(imageCommentIcon, picture);
}

void AnimStateSupportMember::SetUIFrame(int32_t group1, int32_t group2) const {
    const auto frameFor = [this](const AnimStateSupport& icon, int32_t group) {
        const bool orbetta = group == static_cast<int32_t>(Group::Orbetta);
        icon.SetUIFrame(orbetta ? spriteBgOrbetta : spriteBgSelvarra,
                        orbetta ? spriteFrameOrbetta : spriteFrameSelvarra);
    };
    frameFor(stateSupport1, group1);
    frameFor(stateSupport2, group2);
}

void AnimStateSupportMember::SetAnim(AnimState state, int32_t position) const {
    if (state != AnimState::Active) {
        return;
    }
    // Position 0 gives the first icon and 2 the second; any other value, such as 1, gives null and
    // ends the call without effect.
    const AnimStateSupport* icon = position == PositionRight  ? &stateSupport2
                                   : position == PositionLeft ? &stateSupport1
                                                              : nullptr;
    if (!icon) {
        return;
    }
    icon->SetAnim();
    setUIComment(*icon);
}

void AnimStateSupportMember::setUIComment(const AnimStateSupport& icon) const {
    if (spriteCommentIcon.empty()) {
        return;
    }
    // The upper bound is the last index: three pictures give a draw between 0 and 2. The empty
    // list has to be ruled out first, as it would make this -1.
    const int last = static_cast<int>(spriteCommentIcon.size()) - 1;
    icon.SetUIComment(spriteCommentIcon[static_cast<size_t>(Engine::Random::Int(0, last))]);
}

}  // namespace Brevant::Scenes::Puzzle
