#include "scenes/events/shared/tower/SceneEventTowerView.h"

#include <algorithm>

namespace Brevant::Scenes::PreGame::Event::Tower {

std::optional<std::string> SceneEventTowerView::BadgeText(std::int32_t count) {
    if (count < 1) {
        return std::nullopt;
    }
    return count > 99 ? std::string("99+") : std::to_string(count);
}

float SceneEventTowerView::GaugeValue(std::int64_t progress, std::int64_t goal) {
    if (goal <= 0) {
        return 1.0f;
    }
    return static_cast<float>(static_cast<double>(progress) / static_cast<double>(goal));
}

std::optional<std::size_t> SceneEventTowerView::PictureIndex(std::int32_t index, std::size_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    return std::min(static_cast<std::size_t>(std::max(index, 0)), count - 1);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
