#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Brevant::UI {

// The view of a reward result: the score line and one row per reward.
class UIDialogRewardResultView : public UIDialogView {
public:
    using ItemData = UIPopupScoreRewardListHighScoreItemPrefab::ClassData;

    // The score in units of ten thousand: the digits below 10^4, the "Common_10k" text below 10^8, the
    // "Common_10m" text below 10^12, and nothing from there on.
    static std::string checkCurrencyUnit(std::uint64_t num);

    void SetUI(std::uint64_t score, const std::vector<ItemData>& itemListData);

    Engine::Ref<Engine::TextWidget> score;
    Engine::Transform* transItemGrid = nullptr;
    std::shared_ptr<Engine::Template> objItemPrefab;
};

}  // namespace Brevant::UI
