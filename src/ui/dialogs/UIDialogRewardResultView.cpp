#include "ui/dialogs/UIDialogRewardResultView.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::UI {
namespace {
namespace CurrencyUnits {

constexpr std::uint64_t kUnit = 10000;
constexpr std::array<const char*, 2> kUnitLabels = {"Common_10k", "Common_10m"};

// The first power of ten thousand the score does not reach, counted from 1: whole numbers, so that a
// score just under a boundary stays in the smaller unit.
int unitStep(std::uint64_t num) {
    int step = 0;
    for (std::uint64_t limit = kUnit; step < 3 && num >= limit; limit *= kUnit) {
        ++step;
    }
    return step;
}

}  // namespace CurrencyUnits
}  // namespace

std::string UIDialogRewardResultView::checkCurrencyUnit(std::uint64_t num) {
    const int step = CurrencyUnits::unitStep(num);
    if (step == 0) {
        return std::to_string(num);
    }
    if (step > static_cast<int>(CurrencyUnits::kUnitLabels.size())) {
        return std::string();
    }
    std::uint64_t value = num;
    for (int i = 0; i < step; ++i) {
        value /= CurrencyUnits::kUnit;
    }
    const char* label = CurrencyUnits::kUnitLabels[static_cast<std::size_t>(step - 1)];
    return Localizer::LocalizeUtil::GetPluralString(label, static_cast<std::int64_t>(value), value);
}

void UIDialogRewardResultView::SetUI(std::uint64_t scoreValue, const std::vector<ItemData>& itemListData) {
    if (score) {
        score->SetText(Localizer::LocalizeUtil::GetString("UIPopup_0010", checkCurrencyUnit(scoreValue)));
    }
    UIPopupScoreRewardListHighScoreItemPrefab::FillGrid(objItemPrefab, transItemGrid, itemListData);
}

}  // namespace Brevant::UI
