/*
 * Runs the strip of item buttons: it creates them, passes their taps on, and updates their costs
 * and the message line. Init makes the buttons in the order of the offered items, and UpdateView
 * later pairs the two by index. A tap changes no selection here; it goes to the handler set from
 * outside, and SetSelect shows the result.
 */
#include "scenes/pregame/UIPuzzleBoostItemView.h"

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::App::PreGame {
namespace {

const Engine::Vec3 visibleScale{1.0f, 1.0f, 1.0f};
// Scaling to zero hides the strip while its object stays active.
const Engine::Vec3 hiddenScale{0.0f, 0.0f, 1.0f};

}  // namespace

void UIPuzzleBoostItemView::Init(const SelectablePuzzleItems& items, Define::GameDefine::GameMode gameMode) {
    defaultMessage = Localizer::LocalizeUtil::GetString(defaultMessage);
    if (!itemList.empty()) {
        return;
    }
    Engine::Ref<UIPuzzleBoostItemView> self(this);
    for (const auto& item : items.HasItems()) {
        auto* button = buttonTemplate->Instantiate(itemRoot.Get())->GetComponent<UIPuzzleItem>();
        button->Init(item, gameMode);
        // Taps go through onClickItem instead of straight to the handler, so a handler set or
        // replaced after Init still takes effect.
        button->EventOnClickButton = [self](const std::shared_ptr<PuzzleItem>& tapped) {
            if (self) {
                self->onClickItem(tapped);
            }
        };
        itemList.emplace_back(button);
    }
    IsTapEnable = true;
}

void UIPuzzleBoostItemView::SetSelect(PuzzleItem& item, bool isSelect) {
    for (const auto& button : itemList) {
        if (button->IsMatch(item.Id())) {
            button->Select(isSelect);
            // Switching an item off brings back the default message, even if other items are still
            // selected.
            message->SetText(isSelect ? item.Description() : defaultMessage);
            return;
        }
    }
}

void UIPuzzleBoostItemView::UpdateView(SelectablePuzzleItems& selectItems, std::uint64_t totalGold) {
    const auto& offer = selectItems.HasItems();
    for (std::size_t i = 0; i < offer.size() && i < itemList.size(); ++i) {
        PuzzleItem& item = *offer[i];
        if (!selectItems.Item(item.Id())) {
            itemList[i]->SetConsumeCost(item, totalGold);
            continue;
        }
        // Taken while the item still counts as paid in jewels, so its own gold price is not
        // included. With 1000 gold and 800 for the others, CheckSelectCost switches a 300 item to
        // gold. The new total of 1100 less 300 gives 800 again, and SetConsumeCost returns the
        // item to jewels because 1100 exceeds 1000. At a price of 200 it would stay on gold.
        const auto goldBefore = static_cast<std::uint64_t>(selectItems.CalculatePriceGold());
        if (itemList[i]->CheckSelectCost(item, goldBefore)) {
            // The item now counts in the gold total: what is left is the other items' gold.
            const auto others = selectItems.CalculatePriceGold() - item.PriceGold();
            itemList[i]->SetConsumeCost(item, static_cast<std::uint64_t>(others > 0 ? others : 0));
        }
    }
}

void UIPuzzleBoostItemView::SetVisible(bool isVisible) {
    GetTransform()->SetLocalScale(isVisible ? visibleScale : hiddenScale);
}

void UIPuzzleBoostItemView::SetActiveTutorial(bool isActive) {
    objNoramlCover->SetActive(isActive);
    objTutorialBlock->SetActive(isActive);
    objNormalBlock->SetActive(!isActive);
}

void UIPuzzleBoostItemView::PlayAnimTutorial() {
    if (isPlayerTutorialAnim) {
        SetActiveTutorial(false);
        return;
    }
    if (animTutorial) {
        animTutorial->Reset();
        animTutorial->PlayForward();
    }
    // Set even without a tween, so the next call still takes the cover off.
    isPlayerTutorialAnim = true;
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
}

void UIPuzzleBoostItemView::CheckTutorialAnim() {
    // Before the animation has played, this call leaves the cover in place.
    if (isPlayerTutorialAnim) {
        SetActiveTutorial(false);
    }
}

void UIPuzzleBoostItemView::OnDestroy() {
    // Releases whatever the handler captured along with the strip.
    onSelectItem = nullptr;
}

void UIPuzzleBoostItemView::onClickItem(const std::shared_ptr<PuzzleItem>& item) {
    if (IsTapEnable) {
        Extensions::ActionExtension::SafeCall(onSelectItem, item);
    }
}

}  // namespace Brevant::App::PreGame
