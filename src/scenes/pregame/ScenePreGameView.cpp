#include "scenes/pregame/ScenePreGameView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"

namespace Brevant::App::PreGame {
namespace {

using ConsumeType = PuzzleItem::ConsumeType;

ClientData::User& account() {
    return Core::Manager::DataManager::Instance().User();
}

// What is left of `held` once `price` is paid; none when the price is above it.
std::optional<std::uint64_t> leftAfter(std::uint64_t held, std::int32_t price) {
    const auto cost = static_cast<std::uint64_t>(price > 0 ? price : 0);
    return held >= cost ? std::optional(held - cost) : std::nullopt;
}

}  // namespace

void ScenePreGameView::InitBoostItemView(const SelectablePuzzleItems& items,
                                         Define::GameDefine::GameMode gameMode,
                                         UIPuzzleBoostItemView::SelectHandler selectItem) {
    boostItemView->Init(items, gameMode);
    boostItemView->SetOnSelectItem(std::move(selectItem));
    selectTotalGold = account().Gold;
    selectTotalJewel = account().JewelTotal();
}

void ScenePreGameView::SetSelectedItem(PuzzleItem& item, SelectablePuzzleItems& items, std::int32_t totalGold,
                                       std::int32_t totalJewel) {
    if (item.SelectTypePreferentially() == ConsumeType::Gold) {
        const auto left = leftAfter(account().Gold, totalGold);
        if (left) {
            header->UpdateDisplayingGoldValueWithCountDown(selectTotalGold, *left, nullptr);
        } else {
            header->UpdateDisplayingGoldValueDirectly(0);
        }
        selectTotalGold = left.value_or(0);
    } else if (item.SelectTypePreferentially() == ConsumeType::Jewel) {
        const auto left = leftAfter(account().JewelTotal(), totalJewel);
        if (left) {
            header->UpdateDisplayingJewelValueWithCountDown(selectTotalJewel, *left, nullptr);
        } else {
            header->UpdateDisplayingJewelValue(0);
        }
        selectTotalJewel = left.value_or(0);
    }
    boostItemView->SetSelect(item, true);
    boostItemView->UpdateView(items, static_cast<std::uint64_t>(totalGold > 0 ? totalGold : 0));
}

void ScenePreGameView::SetDeselectedItem(PuzzleItem& item, SelectablePuzzleItems& items) {
    const auto refresh = [&] {
        boostItemView->SetSelect(item, false);
        boostItemView->UpdateView(items, static_cast<std::uint64_t>(std::max(items.CalculatePriceGold(), 0)));
    };
    refresh();
    const std::uint64_t gold = leftAfter(account().Gold, items.CalculatePriceGold()).value_or(0);
    header->UpdateDisplayingGoldValueWithCountUp(selectTotalGold, gold, nullptr);
    selectTotalGold = gold;
    const std::uint64_t jewel = leftAfter(account().JewelTotal(), items.CalculatePriceJewel()).value_or(0);
    header->UpdateDisplayingJewelValueWithCountUp(selectTotalJewel, jewel, nullptr);
    selectTotalJewel = jewel;
    refresh();
}

void ScenePreGameView::SetSelectItemCancel(SelectablePuzzleItems& items) {
    showSelection(items, false);
}

void ScenePreGameView::SetSelectAllItem(SelectablePuzzleItems& items) {
    showSelection(items, true);
}

void ScenePreGameView::showSelection(SelectablePuzzleItems& items, bool lit) {
    for (const auto& item : items.GetSelection()) {
        boostItemView->SetSelect(*item, lit);
    }
    boostItemView->UpdateView(items, static_cast<std::uint64_t>(std::max(items.CalculatePriceGold(), 0)));
}

void ScenePreGameView::SetCenterButton(CenterButtonType type) {
    centerBtnType = type;
    if (challengeButton) {
        challengeButton->GetSceneObject()->SetActive(type == CenterButtonType::challenge);
    }
    if (startButton) {
        startButton->GetSceneObject()->SetActive(type == CenterButtonType::start);
    }
}

void ScenePreGameView::SetUIChanceTime(const ClassDataChanceTime& data) {
    chanceTime = data;
    SetActiveChanceTime(data.isChance);
}

void ScenePreGameView::SetActiveChanceTime(bool isActive) {
    chanceTimeShown = isActive && chanceTime.isChance;
}

void ScenePreGameView::SetMacaronBonusIconHelper(std::shared_ptr<ClientData::Helper> helper) {
    if (helper) {
        bonusIconHelper = std::move(helper);
    }
}

void ScenePreGameView::SetFollowerBoostText(std::int32_t totalBoost) {
    followerBoostShown = totalBoost;
}

// The field has no move of its own yet: it stands on the spot at once.
void ScenePreGameView::JumpMission(std::int32_t, std::function<void()> onEnd) {
    if (onEnd) {
        onEnd();
    }
}

void ScenePreGameView::ActivityBoostItemView(bool isActivity) {
    if (boostItemView) {
        boostItemView->SetVisible(isActivity);
    }
}

void ScenePreGameView::SetTapEnableItems(bool value) {
    if (boostItemView) {
        boostItemView->IsTapEnable = value;
    }
}

void ScenePreGameView::setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace Brevant::App::PreGame
