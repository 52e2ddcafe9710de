#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Brevant::Scenes::BrightwingShop {

// The pack opening of one card play: the pack and the cards it reveals, in draw order. So far it ends
// on its first frame, once the finish action is set; the opening itself comes with the pack direction.
class CardGachaDirection : public Engine::Component {
public:
    std::int32_t CardPackId = 0;
    std::vector<std::uint64_t> CardIds;

    void SetOnFinish(std::function<void()> onFinish) { this->onFinish = std::move(onFinish); }
    void Dispose();

protected:
    void OnUpdate() override;

private:
    std::function<void()> onFinish;
    bool finished = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
