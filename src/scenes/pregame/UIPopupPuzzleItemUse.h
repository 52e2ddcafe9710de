#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/UIPopupItemConsumeRoot.h"
#include "scenes/pregame/UIPopupItemRoot.h"
#include "scenes/pregame/shared/PuzzleItemList.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"

namespace Brevant::App::PreGame {

// The confirmation before a play with boost items: each selected item with its cost, then the tickets,
// gold and free and paid jewels the selection spends, before and after. Yes starts the play.
class UIPopupPuzzleItemUse : public UI::UIPopupBaseControllerYes {
public:
    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopUpBoostItem";
    static constexpr float OpenWait = 0.25f;

    // totalPrice is not shown: the rows say what is spent. None when the contents cannot be loaded.
    static UIPopupPuzzleItemUse* Create(const PuzzleItemList& puzzleItems, std::int32_t totalPrice);

    using UIPopupBaseController::init;
    void init(const PuzzleItemList& puzzleItems);
    // The frame's opening is the popup's: it ends the fitting of the frame to the rows.
    void onOpen() {
        isPopupOpen = true;
        state = State::Open;
    }
    void OnGoldHistoryButtonCliked();
    void OnTransactionTermsButtonClicked();

    std::vector<Engine::Ref<UIPopupItemRoot>> uiPopupItemRootList;
    std::vector<Engine::Ref<UIPopupItemConsumeRoot>> uiPopupItemConsumeList;
    // Where rows past the template's are made, and what from.
    std::shared_ptr<Engine::Template> itemRowTemplate;
    std::shared_ptr<Engine::Template> consumeRowTemplate;
    Engine::Ref<Engine::Transform> itemRowRoot;
    Engine::Ref<Engine::Transform> consumeRowRoot;
    Engine::Ref<Engine::TextWidget> textComment;
    bool isPopupOpen = false;

private:
    UIPopupItemRoot& itemRow(std::size_t index);
    UIPopupItemConsumeRoot& consumeRow(std::size_t index);
};

}  // namespace Brevant::App::PreGame
