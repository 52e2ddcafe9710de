/*
 * Puts members' faces into three picture slots and switches their images on or off, passing over
 * slots that are not set.
 */
#include "ui/widgets/LoadingTumbleonView.h"

#include <array>

namespace Brevant::Scenes::Loading {
namespace {

void showFace(const Engine::Ref<UI::UIImageRootObject>& slot, std::int32_t memberId) {
    if (slot) {
        slot->ReplaceTexture(UI::TextureType::PuzzleChara, memberId);
    }
}

}  // namespace

void LoadingTumbleonView::Initialize(std::int32_t left, std::int32_t center, std::int32_t right) {
    // Tested before any slot is touched, so that a new team never mixes with the old one: 12, 0, 7
    // leaves all three pictures.
    if (left == 0 || center == 0 || right == 0) {
        return;
    }
    showFace(rightTumbleon, right);
    showFace(centerTumbleon, center);
    showFace(leftTumbleon, left);
}

void LoadingTumbleonView::SetDisplay(bool enable) {
    for (const auto& slot : std::array{rightTumbleon, centerTumbleon, leftTumbleon}) {
        if (slot) {
            slot->Image()->SetEnabled(enable);
        }
    }
}

}  // namespace Brevant::Scenes::Loading
