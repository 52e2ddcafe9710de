/*
 * Fills the jewel pass page from ClassData, choosing the open or the closed block by whether
 * BuyLimit is empty, and hides or shows the page by scale. Widgets the template did not supply are
 * skipped.
 */
#include "scenes/shop/jewelpass/JewelPassView.h"

#include <charconv>
#include <cstdint>

#include "foundation/text/CompositeFormat.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Shop {
namespace {

void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void JewelPassView::SetUI(const ClassData& data) {
    std::int32_t bannerId = 0;
    const char* end = data.BannerId.data() + data.BannerId.size();
    const auto [at, error] = std::from_chars(data.BannerId.data(), end, bannerId);
    // The whole string must be a number that fits 32 bits: "12" is taken, while "12a", an empty
    // string or an overflowing value leaves the present banner in place.
    if (imageBanner && !data.BannerId.empty() && error == std::errc() && at == end) {
        imageBanner->ReplaceTexture(UI::TextureType::Banner, bannerId);
    }
    const bool running = !data.BuyLimit.empty();
    if (textLimit) {
        textLimit->SetEnabled(running);
        if (running) {
            textLimit->SetText(Solvane::CompositeFormat::Format(LimitFormat, data.BuyLimit));
        }
    }
    setActive(objOpenBlcok, running);
    setActive(objCloseBlcok, !running);
    if (buttonBuy) {
        buttonBuy->SetInteractable(false);
    }
}

void JewelPassView::SetActive(bool isActive) {
    const float scale = isActive ? 1.0f : 0.0f;
    // Scaling to zero leaves the objects active, so the block choice made by SetUI survives
    // hiding.
    for (const Engine::Ref<Engine::Transform>& object : jewelPassObjects) {
        if (object) {
            object->SetLocalScale({scale, scale, 1.0f});
        }
    }
}

}  // namespace Brevant::Scenes::Shop
