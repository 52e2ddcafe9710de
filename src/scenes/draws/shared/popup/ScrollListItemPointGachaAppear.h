#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::Gacha::Popup {

// A row of a point draw's rates: one grade, its items with their counts, one a line, and its rate.
class ScrollListItemPointGachaAppear : public Engine::Component {
public:
    // Rates come in thousandths of a percent.
    static constexpr std::int32_t PercentRatio = 1000;

    struct ClassItem {
        std::string ItemName;
        std::int32_t ItemNum = 0;
    };
    struct ClassData {
        std::vector<ClassItem> itemList;
        std::string Grade;
        std::int32_t Rate = 0;
    };

    // The rate with two decimals, cut toward zero ("33.33%").
    static std::string RateText(std::int32_t rate);
    // Each item as its name, "×" and its count, one a line; no items, no text.
    static std::string ItemText(const std::vector<ClassItem>& items);

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textGrade;
    Engine::Ref<Engine::TextWidget> textRateValue;
};

}  // namespace Brevant::Scenes::Gacha::Popup
