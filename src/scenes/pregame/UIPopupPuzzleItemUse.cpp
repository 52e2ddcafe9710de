/*
 * Builds the confirmation popup and opens it in a Yes/No frame. Create instantiates the contents,
 * runs the base init and then the one that takes the items, and hands the contents and callbacks
 * to the popup controller. The item init makes one row per item and totals what the selection
 * spends, drawing its rows from itemRow and consumeRow, which grow their lists on demand. It
 * relies on each item's selected payment type being settled beforehand.
 */
#include "scenes/pregame/UIPopupPuzzleItemUse.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/pregame/CurrencyIcons.h"
#include "scenes/shop/ShopController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::App::PreGame {
namespace {

using ConsumeType = PuzzleItem::ConsumeType;
using Localizer::LocalizeUtil;

bool tutorialStageOver() {
    return Core::Manager::DataManager::Instance().Tutorial().IsTutorialStageEnd;
}

}  // namespace

UIPopupPuzzleItemUse* UIPopupPuzzleItemUse::Create(const PuzzleItemList& puzzleItems, std::int32_t) {
    // Failed loading ends in a warning and a null result, so callers must check what they get.
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupPuzzleItemUse: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupPuzzleItemUse>();
    popup->init();
    popup->init(puzzleItems);

    // The frame's callbacks hold this reference and test it on each call, so a callback that finds
    // the popup gone does nothing.
    Engine::Ref<UIPopupPuzzleItemUse> self(popup);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("PreGame_0020");
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strInnerText = {};
    data.actionClose = [self] {
        if (self) {
            self->OnClickClose();
        }
    };
    data.actionYes = [self] {
        if (self) {
            self->OnClickYes();
        }
    };
    data.onOpen = [self] {
        if (self) {
            self->onOpen();
        }
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait);
    // The rows were made by init above, so their number is settled when the content is sized.
    popup->SetContentSize();
    return popup;
}

void UIPopupPuzzleItemUse::init(const PuzzleItemList& puzzleItems) {
    // Counts the spending rows handed out so far, which keeps them free of gaps. Each ticket item
    // takes a row of its own, while gold and jewels are summed first. Two ticket items plus gold
    // items at 300 and 500 give ticket rows 0 and 1 and a gold row 2 with a cost of 800.
    std::size_t spending = 0;
    std::uint64_t gold = 0;
    std::int32_t jewel = 0;
    for (std::size_t i = 0; i < puzzleItems.size(); ++i) {
        const PuzzleItem& item = *puzzleItems[i];
        itemRow(i).Init(item, item.SelectTypePreferentially());
        switch (item.SelectTypePreferentially()) {
            case ConsumeType::Ticket: {
                auto& row = consumeRow(spending++);
                row.SetTicket(item);
                row.LoadItemIcon(item.Id());
                break;
            }
            case ConsumeType::Gold:
                // Negative prices count as 0 before the cast, which would otherwise turn them into
                // a huge unsigned cost.
                gold += static_cast<std::uint64_t>(std::max(item.PriceGold(), 0));
                break;
            case ConsumeType::Jewel:
                jewel += item.PriceJewel();
                break;
        }
    }
    // While the tutorial stage runs the items are free, and the row says so with its 0.
    if (gold > 0 || (!tutorialStageOver() && !puzzleItems.empty())) {
        auto& row = consumeRow(spending++);
        row.SetGold(LocalizeUtil::GetString("Puzzle_0004"), gold);
        if (const auto icon = CurrencyIcons::Gold()) {
            row.LoadItemIcon(*icon);
        }
    }
    if (jewel >= 1) {
        const auto& user = Core::Manager::DataManager::Instance().User();
        std::uint64_t paidAfter = 0;
        std::uint64_t freeAfter = 0;
        // Both results are unsigned 64-bit values, paid first and free second. Swapping them would
        // still compile and would exchange the figures of the two rows below.
        user.EstimateJewelUsedValue(jewel, paidAfter, freeAfter);
        const auto jewelRow = [&](const char* key, std::uint64_t before, std::uint64_t after) {
            // Jewels of a kind the estimate leaves untouched get no row, so a cost met wholly from
            // one kind shows a single jewel row.
            if (before == after) {
                return;
            }
            auto& row = consumeRow(spending++);
            row.SetJewel(LocalizeUtil::GetString(key), before, after);
            if (const auto icon = CurrencyIcons::Jewel()) {
                row.LoadItemIcon(*icon);
            }
        };
        jewelRow("PreGame_0021", user.JewelFree(), freeAfter);
        jewelRow("PreGame_0022", user.Jewel(), paidAfter);
    }
    textComment->SetText(LocalizeUtil::GetString(tutorialStageOver() ? "PreGame_0027" : "PreGame_0028"));
}

void UIPopupPuzzleItemUse::OnGoldHistoryButtonCliked() {
    UI::ShopController::OpenPassbookToGold(nullptr);
}

void UIPopupPuzzleItemUse::OnTransactionTermsButtonClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

UIPopupItemRoot& UIPopupPuzzleItemUse::itemRow(std::size_t index) {
    // Rows already in the list are reused, and new ones are made until the index exists. The
    // result refers to the component, not to the list's slot, so it stays valid when the list
    // grows later.
    while (uiPopupItemRootList.size() <= index) {
        uiPopupItemRootList.emplace_back(
            itemRowTemplate->Instantiate(itemRowRoot.Get(), false)->GetComponent<UIPopupItemRoot>());
    }
    return *uiPopupItemRootList[index];
}

UIPopupItemConsumeRoot& UIPopupPuzzleItemUse::consumeRow(std::size_t index) {
    // Grows in the same way as itemRow, but its index counts spending rows and not items.
    while (uiPopupItemConsumeList.size() <= index) {
        uiPopupItemConsumeList.emplace_back(consumeRowTemplate->Instantiate(consumeRowRoot.Get(), false)
                                                ->GetComponent<UIPopupItemConsumeRoot>());
    }
    return *uiPopupItemConsumeList[index];
}

}  // namespace Brevant::App::PreGame
