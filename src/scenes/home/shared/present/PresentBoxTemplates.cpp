/*
 * Builds the objects of the present box popups in code, by attaching components to a bare root,
 * placing child widgets and storing them in the fields of the views and rows. Set makes the
 * templates and hands the row and line templates to the popups that repeat them. Offsets run from
 * the parent's centre with y upwards, so in the 620 by 900 box y goes from -450 to 450. Taps and
 * list changes reach the controller or the row through an Engine::Ref that is tested before the
 * call. Fixed texts are looked up by key while an object is built.
 */
#include "scenes/home/shared/present/PresentBoxTemplates.h"

#include <string>
#include <utility>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/home/shared/present/PresentBoxSkillTicketController.h"
#include "scenes/home/shared/present/ReceivedPresentItem.h"
#include "scenes/home/shared/present/UIDialogReceiveItem.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI::PresentBox {
namespace {

using Engine::Color;
using Engine::Vec2;
using Localizer::LocalizeUtil;
using P = PopupTemplateParts;
using T = PresentBoxTemplates;

// Centred at y 30, the list spans -300 to 360: below the dropdowns, whose lower edge is at 382,
// and above the reminder, whose upper edge is at -332.
constexpr float ListHeight = 660.0f;
constexpr float RowWidth = T::Width - 20.0f;
constexpr float IconSide = 120.0f;
// A card's face is drawn for the card screens; the row shows it at the icon's height.
constexpr float CardScale = 0.55f;
constexpr float DialogWidth = 560.0f;
// The pitch of the received lines: each is 50 high and the column adds a spacing of 6.
constexpr float DialogLineHeight = 56.0f;
constexpr Color ReceiveColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color SwitchColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color ListColor{0.90f, 0.86f, 0.78f, 1.0f};
constexpr Color BoxColor{1.0f, 1.0f, 1.0f, 1.0f};

// Turns off hit testing so that the text does not take taps meant for the widget under it, and
// returns its argument so that calls can be nested.
Engine::TextWidget* presentCentred(Engine::TextWidget* text) {
    P::Centred(text)->SetHitTarget(false);
    return text;
}

Engine::TextWidget* presentLabel(const char* name, Engine::Transform* at, Vec2 offset, Vec2 size, int fontSize,
                          const char* key) {
    Engine::TextWidget* text = presentCentred(P::Text(name, at, offset, size, fontSize));
    text->SetText(LocalizeUtil::GetString(key));
    return text;
}

// The connection holds a Ref to the owner instead of a bare pointer, so a click after the owner is
// gone does nothing. The handler is a member function pointer, which lets one helper serve
// different owner types.
template <class Owner>
UIButton* presentButton(const char* name, Engine::Transform* at, Vec2 offset, Vec2 size, Color color, const char* key,
                 Owner* owner, void (Owner::*handler)()) {
    UIButton* made = LabelledButton::Add(name, at, offset, size, color, LocalizeUtil::GetString(key), 26);
    made->Clicked.Connect([self = Engine::Ref<Owner>(owner), handler] {
        if (self) {
            (self.Get()->*handler)();
        }
    });
    return made;
}

// The options are left to others: the filter's are set in presentBox, the order's by
// PresentBoxMainView whenever it shows a page.
Engine::DropdownWidget* presentDropdown(const char* name, Engine::Transform* at, Vec2 offset) {
    Engine::ImageWidget* box = P::Image(name, at, offset, {280, 56}, BoxColor);
    auto* list = box->GetSceneObject()->AddComponent<Engine::DropdownWidget>();
    list->SetCaption(presentCentred(P::Text("Caption", box->GetSceneObject()->GetTransform(), {}, {280, 56}, 24)));
    return list;
}

void presentRow(Engine::SceneObject& root) {
    // Placed down from the list's top, row by row.
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&root);
    rect->SetSize(RowWidth, T::RowHeight - 10.0f);
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* item = root.AddComponent<ScrollListItemPresentBox>();
    Engine::Transform* at = root.GetTransform();
    // With a 600 wide row this is -300 + 20 + 60 = -220, so the icon spans -280 to -160 and the
    // texts start at -150.
    const float iconX = -RowWidth / 2 + 20 + IconSide / 2;
    item->iconBg = P::Picture("IconBg", at, {iconX, 0}, {IconSide, IconSide});
    item->uiIcon = P::Picture("Icon", at, {iconX, 0}, {IconSide - 10, IconSide - 10});
    item->uiIconRectTransform = item->uiIcon->GetSceneObject()->GetTransform()->GetLayoutRect();
    // An empty holder: the row puts the card's face under it later, and the scale set here shrinks
    // that face from outside.
    Engine::LayoutRect* card = P::Rect("Card", at, {iconX, 0}, {IconSide, IconSide});
    card->GetTransform()->SetLocalScale({CardScale, CardScale, 1.0f});
    item->transCard = card->GetTransform();
    const float textX = iconX + IconSide / 2 + 10;
    // Takes x as the left edge, counted from textX, and adds half the width because P::Text places
    // by centre. Num, DayLeft and DayTimeGet thus meet end to end: 0 to 90, 90 to 170 and 170 to
    // 370.
    const auto text = [at, textX](const char* name, float x, float y, Vec2 size, int fontSize) {
        Engine::TextWidget* made = P::Text(name, at, {textX + x + size.x / 2, y}, size, fontSize);
        made->SetHitTarget(false);
        return made;
    };
    item->uiTextLabelItemName = text("ItemName", 0, 46, {300, 34}, 24);
    item->uiTextLabelInfo = text("Info", 0, 2, {300, 50}, 17);
    item->uiItemNumText = text("Num", 0, -48, {90, 30}, 20);
    item->uiTextLabelDayLeft = text("DayLeft", 90, -48, {80, 30}, 17);
    item->uiTextLabelDayTimeGet = text("DayTimeGet", 170, -48, {200, 30}, 17);
    item->buttonConfirm = LabelledButton::Add("Receive", at, {RowWidth / 2 - 80, 20}, {130, 60}, ReceiveColor,
                                              LocalizeUtil::GetString(T::ReceiveKey), 24);
    item->buttonConfirm->Clicked.Connect([self = Engine::Ref<ScrollListItemPresentBox>(item)] {
        if (self) {
            self->ListButtonCallBack();
        }
    });
    // Passes the list's index change on to OnChangeNumber, which asks for the record; without it a
    // reused row would keep its old contents.
    item->AddListener(ScrollListItemBase::Listener::OnChangeNumber,
                      [self = Engine::Ref<ScrollListItemPresentBox>(item)](int index) {
                          if (self) {
                              self->OnChangeNumber(index);
                          }
                      });
}

CommonUIList* presentList(Engine::Transform* at, std::shared_ptr<Engine::Template> rowTemplate) {
    Engine::ImageWidget* ground = P::Image("List", at, {0, 30}, {T::Width, ListHeight}, ListColor);
    Engine::SceneObject* area = ground->GetSceneObject();
    area->AddComponent<Engine::ScrollArea>()->SetAxes(false, true);
    area->AddComponent<Engine::ClipRect>();
    // Anchored and pivoted at the top with zero height, so that the content grows downwards from
    // 10 below the list's upper edge.
    Engine::LayoutRect* content = P::Rect("Content", area->GetTransform(), {0, -10}, {T::Width, 0});
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    auto* scroll = content->GetSceneObject()->AddComponent<InfiniteScroll>();
    scroll->itemPrototype = std::move(rowTemplate);
    // At a pitch of 150 the 660 high view can touch six rows at once, as when 10 of the first and
    // 50 of the last show; the seventh is a spare.
    scroll->instantateItemCount = 7;
    auto* limited = content->GetSceneObject()->AddComponent<ItemControllerLimited>();
    auto* made = content->GetSceneObject()->AddComponent<CommonUIList>();
    made->infiniteScroll = scroll;
    made->itemControllerLimited = limited;
    return made;
}

// A page's own parts: its empty message, its switch to the other page and, on the waiting page, the
// reminder of the limits.
Engine::SceneObject* presentPageBlock(const char* name, Engine::Transform* at, const char* emptyKey,
                               Engine::Ref<Engine::TextWidget>& empty) {
    // As large as the box and centred in it, so offsets inside a block are the same as offsets in
    // the box.
    Engine::SceneObject* block = P::Rect(name, at, {}, {T::Width, T::Height})->GetSceneObject();
    empty = presentLabel("Empty", block->GetTransform(), {0, 30}, {T::Width - 40, 50}, 26, emptyKey);
    return block;
}

void presentBox(Engine::SceneObject& root, const std::shared_ptr<Engine::Template>& rowTemplate) {
    Engine::LayoutRect::Ensure(&root)->SetSize(T::Width, T::Height);
    root.AddComponent<UIPopupInner>();
    auto* view = root.AddComponent<PresentBoxMainView>();
    auto* controller = root.AddComponent<PresentBoxMainController>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    view->commonUIList = presentList(at, rowTemplate);

    view->dropdownSort = presentDropdown("Sort", at, {-150, T::Height / 2 - 40});
    std::vector<Engine::DropdownOption> filters;
    // An option's position becomes the value given to OnClickSort, so reordering the keys changes
    // what a choice means.
    for (const char* key : T::FilterKeys) {
        filters.push_back({LocalizeUtil::GetString(key), nullptr});
    }
    view->dropdownSort->SetOptions(std::move(filters));
    view->dropdownSort2 = presentDropdown("Sort2", at, {150, T::Height / 2 - 40});
    const Engine::Ref<PresentBoxMainController> owner(controller);
    view->dropdownSort->ValueChanged.Connect([owner](int value) {
        if (owner) {
            owner->OnClickSort(value);
        }
    });
    view->dropdownSort2->ValueChanged.Connect([owner](int value) {
        if (owner) {
            owner->OnClickSort2(value);
        }
    });

    // Shared by both switch buttons, which sit in different blocks: since one block is active at a
    // time, the way back appears where the way out was.
    const Vec2 switchAt{-150, -T::Height / 2 + 40};
    Engine::SceneObject* receipt = presentPageBlock("Receipt", at, T::ReceiptEmptyKey, view->receiptEmpty);
    presentLabel("Attention", receipt->GetTransform(), {0, -T::Height / 2 + 100}, {T::Width - 20, 36}, 20, T::AttentionKey);
    presentButton("History", receipt->GetTransform(), switchAt, {260, 64}, SwitchColor, T::HistoryKey, controller,
           &PresentBoxMainController::OnClickHistory);
    view->receiptBlock = receipt;
    Engine::SceneObject* history = presentPageBlock("History", at, T::HistoryEmptyKey, view->historyEmpty);
    presentButton("Receipt", history->GetTransform(), switchAt, {260, 64}, SwitchColor, T::ReceiptKey, controller,
           &PresentBoxMainController::OnClickReceipt);
    view->historyBlock = history;
    // A child of the box itself, not of the receipt block, which is why PresentBoxMainView hides
    // it separately on the history page.
    view->buttonReceiveAll = presentButton("ReceiveAll", at, {150, -T::Height / 2 + 40}, {260, 64}, ReceiveColor,
                                    T::ReceiveAllKey, controller, &PresentBoxMainController::OnReceiveAll);
}

void presentReceivedLine(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(DialogWidth - 40, DialogLineHeight - 6);
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(DialogWidth - 40, DialogLineHeight - 6);
    root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
    auto* line = root.AddComponent<ReceivedPresentItem>();
    // The name spans -250 to 130 and the count 140 to 240, in a line reaching from -260 to 260.
    line->itemText = P::Text("Item", root.GetTransform(), {-60, 0}, {DialogWidth - 180, 40}, 24);
    line->countText = P::Text("Count", root.GetTransform(), {DialogWidth / 2 - 90, 0}, {100, 40}, 24);
}

void presentReceivedList(Engine::SceneObject& root, const std::shared_ptr<Engine::Template>& lineTemplate) {
    constexpr float height = 420.0f;
    Engine::LayoutRect::Ensure(&root)->SetSize(DialogWidth, height);
    root.AddComponent<UIPopupInner>();
    auto* dialog = root.AddComponent<UIDialogReceiveItem>();
    auto* view = root.AddComponent<UIDialogReceiveItemView>();
    dialog->view = view;
    Engine::Transform* at = root.GetTransform();
    view->attention =
        presentLabel("Attention", at, {0, height / 2 - 30}, {DialogWidth - 20, 40}, 22, T::SomeReceiveKey)->GetSceneObject();
    // The area is 340 high, from -200 to 140, which leaves 20 under the notice; six lines take 6 *
    // 50 + 5 * 6 = 330.
    Engine::LayoutRect* items = P::Rect("Items", at, {0, -30}, {DialogWidth - 40, height - 80});
    auto* layout = items->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    layout->SetSpacing(6.0f);
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    view->itemRoot = items->GetTransform();
    view->itemPrefab = lineTemplate;
}

void presentSkillTicket(Engine::SceneObject& root) {
    constexpr float height = 520.0f;
    Engine::LayoutRect::Ensure(&root)->SetSize(DialogWidth, height);
    root.AddComponent<UIPopupInner>();
    auto* controller = root.AddComponent<PresentBoxSkillTicketController>();
    auto* view = root.AddComponent<PresentBoxSkillTicketView>();
    // PresentBoxSkillTicketController::Open refuses a copy whose view is unset, so the popup would
    // not open without this.
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    presentLabel("Message", at, {0, height / 2 - 40}, {DialogWidth - 20, 60}, 22, T::SkillTicketKey);
    // Shares its centre with the member picture but is 20 larger, so the costume reaches 10 past
    // the member on each side.
    view->imageCostume = P::Picture("Costume", at, {0, 70}, {220, 220});
    view->imageMember = P::Picture("Member", at, {0, 70}, {200, 200});
    view->textMemberName = presentCentred(P::Text("MemberName", at, {0, -90}, {DialogWidth - 40, 70}, 24));
    view->imageItem = P::Picture("Item", at, {-150, -190}, {90, 90});
    view->textTicket = P::Text("Ticket", at, {60, -190}, {300, 40}, 24);
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> PresentBoxTemplates::Set() {
    // The row and line templates are not in the returned set; the builders that capture them keep
    // them alive. A returned template's name is the last part of its load path, as in
    // PresentBox/UIPopUpPresentBoxSkillTicket, so the name and the path must change together.
    auto rowTemplate = std::make_shared<Engine::Template>("ScrollListItemPresentBox", presentRow);
    auto lineTemplate = std::make_shared<Engine::Template>("ReceivedPresentItem", presentReceivedLine);
    return {std::make_shared<Engine::Template>("UIPopUpPresentBoxMain",
                                               [rowTemplate](Engine::SceneObject& root) { presentBox(root, rowTemplate); }),
            std::make_shared<Engine::Template>("UIDialogReceiveItem",
                                               [lineTemplate](Engine::SceneObject& root) { presentReceivedList(root, lineTemplate); }),
            std::make_shared<Engine::Template>("UIPopUpPresentBoxSkillTicket", presentSkillTicket)};
}

}  // namespace Brevant::UI::PresentBox
