/*
 * Builds the widget tree of the item-use popup in code and hands the finished parts to the
 * components that fill them later. Small helpers create a sized object and put a label, picture or
 * button on it. Make nests the two row templates: it stores them on the popup component,
 * instantiates the first rows from them, and then adds the comment and the two links. The popup
 * component gets its parts only through these assignments, so a part left out here stays unset
 * there.
 */
#include "scenes/pregame/UIPopUpBoostItemTemplate.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/UIPopupItemConsumeRoot.h"
#include "scenes/pregame/UIPopupItemRoot.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

// Full-width strips and the root share this width. The widest content is the pair of links, 2 x
// 260 = 520, which leaves 40 for gaps.
constexpr float BoostPopupWidth = 560.0f;

Engine::SceneObject* boostPopupPart(const char* name, Engine::Transform* parent, float width, float height) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(part)->SetSize(width, height);
    return part;
}

// The height is fixed at 32, which fills the cost strip of an item row and fits in a spending row
// of 36.
Engine::TextWidget* boostPopupLabel(const char* name, Engine::Transform* parent, float width) {
    return boostPopupPart(name, parent, width, 32.0f)->AddComponent<Engine::TextWidget>();
}

UI::UIImageRootObject* boostPopupPicture(const char* name, Engine::Transform* parent, float side) {
    return boostPopupPart(name, parent, side, side)->AddComponent<UI::UIImageRootObject>();
}

// A link drawn as a plate, which is also what a finger hits.
UI::UIButton* boostPopupLink(const char* name, Engine::Transform* parent) {
    Engine::SceneObject* link = boostPopupPart(name, parent, 260.0f, 40.0f);
    link->AddComponent<Engine::ImageWidget>()->SetColor({0.9f, 0.86f, 0.8f, 1.0f});
    return link->AddComponent<UI::UIButton>();
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopUpBoostItemTemplate::MakeItemRow() {
    return std::make_shared<Engine::Template>("ItemRow", [](Engine::SceneObject& root) {
        // Five of these rows take 500 of the popup's 560 across. Downwards the picture of 90 and
        // the cost strip of 32 make 122 of the 130.
        Engine::LayoutRect::Ensure(&root)->SetSize(100.0f, 130.0f);
        root.AddComponent<Engine::ColumnLayout>();
        auto* row = root.AddComponent<UIPopupItemRoot>();
        row->itemImage = boostPopupPicture("Item", root.GetTransform(), 90.0f);
        // Picture and number get a strip of their own so that they stand side by side inside the
        // column; 28 + 70 = 98 fits its width of 100.
        Engine::SceneObject* cost = boostPopupPart("Cost", root.GetTransform(), 100.0f, 32.0f);
        cost->AddComponent<Engine::RowLayout>();
        row->consumeItemImage = boostPopupPicture("Currency", cost->GetTransform(), 28.0f);
        row->consumeNumText = boostPopupLabel("Count", cost->GetTransform(), 70.0f);
        // Only the root is switched off, so whoever fills the row has a single object to switch
        // on.
        root.SetActive(false);
    });
}

std::shared_ptr<Engine::Template> UIPopUpBoostItemTemplate::MakeSpendingRow() {
    return std::make_shared<Engine::Template>("SpendingRow", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(BoostPopupWidth, 36.0f);
        root.AddComponent<Engine::RowLayout>();
        auto* row = root.AddComponent<UIPopupItemConsumeRoot>();
        row->itemNameText = boostPopupLabel("Name", root.GetTransform(), 200.0f);
        // The order of the two emplace_back calls matters: index 0 is the icon beside the count
        // before, index 1 the one beside the count after. The parts add up to 200 + 28 + 120 + 28
        // + 120 = 496 of 560.
        row->itemIconList.emplace_back(boostPopupPicture("IconBefore", root.GetTransform(), 28.0f));
        row->countBefore = boostPopupLabel("Before", root.GetTransform(), 120.0f);
        row->itemIconList.emplace_back(boostPopupPicture("IconAfter", root.GetTransform(), 28.0f));
        row->countAfter = boostPopupLabel("After", root.GetTransform(), 120.0f);
        root.SetActive(false);
    });
}

std::shared_ptr<Engine::Template> UIPopUpBoostItemTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopUpBoostItem", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(BoostPopupWidth, 520.0f);
        root.AddComponent<UI::UIPopupInner>();
        root.AddComponent<Engine::ColumnLayout>();
        auto* popup = root.AddComponent<UIPopupPuzzleItemUse>();
        // Both templates must be set before the loops below, which instantiate the rows through
        // these members.
        popup->itemRowTemplate = MakeItemRow();
        popup->consumeRowTemplate = MakeSpendingRow();
        Engine::SceneObject* items = boostPopupPart("Items", root.GetTransform(), BoostPopupWidth, 130.0f);
        items->AddComponent<Engine::RowLayout>();
        // The popup keeps the parent of the first rows, so that rows made later can join the same
        // strip.
        popup->itemRowRoot = items->GetTransform();
        for (int i = 0; i < ItemRows; ++i) {
            popup->uiPopupItemRootList.emplace_back(
                popup->itemRowTemplate->Instantiate(items->GetTransform(), false)
                    ->GetComponent<UIPopupItemRoot>());
        }
        // The height follows from the number of rows: 6 x 36 = 216 fits in 220. A higher
        // SpendingRows needs a taller strip.
        Engine::SceneObject* spending = boostPopupPart("Spending", root.GetTransform(), BoostPopupWidth, 220.0f);
        spending->AddComponent<Engine::ColumnLayout>();
        popup->consumeRowRoot = spending->GetTransform();
        for (int i = 0; i < SpendingRows; ++i) {
            popup->uiPopupItemConsumeList.emplace_back(
                popup->consumeRowTemplate->Instantiate(spending->GetTransform(), false)
                    ->GetComponent<UIPopupItemConsumeRoot>());
        }
        popup->textComment = boostPopupLabel("Comment", root.GetTransform(), BoostPopupWidth);
        // The click handlers capture this Ref and test it before each call, so a click that comes
        // when the popup component is gone does nothing.
        Engine::Ref<UIPopupPuzzleItemUse> self(popup);
        Engine::SceneObject* links = boostPopupPart("Links", root.GetTransform(), BoostPopupWidth, 40.0f);
        links->AddComponent<Engine::RowLayout>();
        auto* history = boostPopupLink("GoldHistory", links->GetTransform());
        history->Clicked.Connect([self] {
            if (self) {
                self->OnGoldHistoryButtonCliked();
            }
        });
        auto* terms = boostPopupLink("TransactionTerms", links->GetTransform());
        terms->Clicked.Connect([self] {
            if (self) {
                self->OnTransactionTermsButtonClicked();
            }
        });
        // Every text lies on the popup's light plate or on the links' light plates.
        UI::PopupTemplateParts::InkTexts(root);
    });
}

}  // namespace Brevant::App::PreGame
