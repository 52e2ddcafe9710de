#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "services/gacha/GachaMessages.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Gacha::Popup {

// A row of a draw's member rates: the character and costume names and the rate, or "-" with the mark of
// a member whose skill is at the top and who no longer comes out; the rate-up mark on a featured member
// that can come out.
class ScrollListItemGachaAppear : public UI::ScrollListItemBase {
public:
    // Rates come in thousandths of a percent.
    static constexpr std::int32_t PercentRatio = 1000;

    // The rate with three decimals, cut toward zero ("1.500%"); "-" for a member that cannot come out.
    static std::string RateText(std::int32_t percent);

    // A member the masters do not know leaves the row as it was.
    void UpdateDisplay(const Data::Record::Gacha::MemberListDataRecord& member);

    Engine::Ref<Engine::TextWidget> uiTextCharacterName;
    Engine::Ref<Engine::TextWidget> uiTextCostumeName;
    Engine::Ref<Engine::TextWidget> uiTextRateValue;
    Engine::Ref<Engine::SceneObject> gameObjectSkillMax;
    Engine::Ref<Engine::SceneObject> gameObjectRateUp;
    std::function<void(int number, ScrollListItemGachaAppear& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::Gacha::Popup
