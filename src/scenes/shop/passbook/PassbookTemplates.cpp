/*
 * Builds the jewel history page and its row template in code. BuildHistoryPage puts the view and
 * controller on one root, creates the widgets and stores them in the view's fields, while the
 * buttons call controller methods through guarded references. Page buttons, headings and the
 * no-history line start at scale 0 and appear only when the view gets a page or a count. The row
 * builder and the headings share column offsets, so a column has to be moved in both.
 */
#include "scenes/shop/passbook/PassbookTemplates.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/ClipRect.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/ShopPageButton.h"
#include "scenes/shop/passbook/PassbookController.h"
#include "scenes/shop/passbook/PassbookView.h"
#include "scenes/shop/passbook/ScrollListItemPassbook.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {
namespace {

using P = UI::PopupTemplateParts;
using Localizer::LocalizeUtil;
using PT = PassbookTemplates;

constexpr float historyPageWidth = 560.0f;
constexpr float historyPageHeight = 660.0f;
// Offsets run from the page's centre, with up positive. The top row is at 660 / 2 - 40 = 290 and
// the headings are at 240.
constexpr float historyTopRow = historyPageHeight / 2 - 40;
constexpr float historyHeadingRow = historyTopRow - 50;
constexpr float historyListHeight = 450.0f;
// Gives 240 - 20 - 225 = -5, so the list spans 220 down to -230 and stays above the bottom row at
// -290.
constexpr float historyListCentre = historyHeadingRow - 20 - historyListHeight / 2;
constexpr float historyBottomRow = -historyPageHeight / 2 + 40;
constexpr float historyChargeColumn = 140.0f;
constexpr float historyFreeColumn = 225.0f;
constexpr Engine::Color historyToolColor{0.55f, 0.70f, 0.55f, 1.0f};
constexpr Engine::Color historyPageColor{0.85f, 0.55f, 0.35f, 1.0f};

Engine::TextWidget* historyText(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size, int fontSize) {
    Engine::TextWidget* made = P::Text(name, at, offset, size, fontSize);
    // Texts take no hits, so a touch on a label is left to what lies beneath it.
    made->SetHitTarget(false);
    return made;
}

Engine::TextWidget* historyHeading(const char* name, Engine::Transform* at, float x, float width, const char* key) {
    Engine::TextWidget* made = P::Centred(historyText(name, at, {x, 0}, {width, 30}, 18));
    made->SetText(LocalizeUtil::GetString(key));
    return made;
}

// Runs for each row made from the template. It fills the row's text fields, which UpdateDisplay
// later writes to, and adds the listener that passes the list's number on to the row.
void buildHistoryRow(Engine::SceneObject& root) {
    UI::RecyclingListTemplate::RowRoot(root, {PT::RowWidth, PT::RowHeight});
    Engine::Transform* at = root.GetTransform();
    // The ground is 6 lower than the row, 70 against 76, which leaves a gap between neighbouring
    // rows.
    P::Image("Ground", at, {0, 0}, {PT::RowWidth, PT::RowHeight - 6}, P::RowColor)->SetHitTarget(false);
    auto* row = root.AddComponent<ScrollListItemPassbook>();
    // The left edge is -265, so date and time are centred at -195. Reason covers -120 to 60,
    // charge 90 to 180 and free 180 to 260, just inside the right edge at 265.
    const float left = -PT::RowWidth / 2;
    row->date = P::Centred(historyText("Date", at, {left + 70, 14}, {130, 26}, 18));
    row->time = P::Centred(historyText("Time", at, {left + 70, -14}, {130, 26}, 18));
    row->reason = historyText("Reason", at, {-30, 0}, {180, 64}, 16);
    row->charge = P::Centred(historyText("Charge", at, {historyChargeColumn - 5, 0}, {90, 30}, 20));
    row->free = P::Centred(historyText("Free", at, {historyFreeColumn - 5, 0}, {80, 30}, 20));
    const Engine::Ref<ScrollListItemPassbook> self(row);
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self) {
            self->OnChangeNumber(number);
        }
    });
}

// A button of the page that calls its controller.
void historyTool(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size, Engine::Color color,
          const std::string& label, PassbookController* controller, void (PassbookController::*handler)()) {
    UI::UIButton* button = UI::LabelledButton::Add(name, at, offset, size, color, label, 20);
    // The handler is a member pointer called on a tested Ref, so a click after the controller has
    // gone does nothing.
    const Engine::Ref<PassbookController> self(controller);
    button->Clicked.Connect([self, handler] {
        if (self) {
            (self.Get()->*handler)();
        }
    });
}

// The root of a page button, which the page scales to show or hide it.
Engine::Transform* historyPageButton(const char* name, Engine::Transform* at, float x, PassbookController* controller,
                              void (PassbookController::*handler)()) {
    // The button sits in a root of its own, so the view can scale or mirror the root without
    // touching the button's own transform.
    Engine::Transform* root = P::Rect(name, at, {x, historyBottomRow}, {60, 44})->GetTransform();
    historyTool("Button", root, {0, 0}, {60, 44}, historyPageColor, PT::NextMark, controller, handler);
    // Hidden until UpdatePages knows whether there is a page to go to.
    root->SetLocalScale({0.0f, 0.0f, 1.0f});
    return root;
}

}  // namespace

std::shared_ptr<Engine::Template> PassbookTemplates::Row() {
    return std::make_shared<Engine::Template>("ScrollListItemPassbook", buildHistoryRow);
}

void PassbookTemplates::BuildHistoryPage(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({historyPageWidth, historyPageHeight});
    auto* view = root.AddComponent<PassbookView>();
    auto* controller = root.AddComponent<PassbookController>();
    // The controller skips page updates and list set-up while view is unset, so the two are joined
    // here.
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    // The page's own root is the object that EnablePassbookObjects shows or hides, and everything
    // below goes with it.
    view->passbookObjects = {Engine::Ref<Engine::Transform>(at)};

    // Both ways back take the same spot, as the view shows at most one of them.
    Engine::Transform* toGold = P::Rect("ObjectsToGold", at, {-190, historyTopRow}, ShopPageButton::Size)->GetTransform();
    ShopPageButton::Add("ToGold", toGold, {0, 0}, ToGoldKey, &UI::ShopController::OnChangeShopTypeToGold);
    view->passbookObjectsToGold = toGold;
    Engine::Transform* toPass = P::Rect("ObjectsToJewelPass", at, {-190, historyTopRow}, ShopPageButton::Size)->GetTransform();
    ShopPageButton::Add("ToJewelPass", toPass, {0, 0}, ToJewelPassKey, &UI::ShopController::OnChangeShopTypeToJewelPass);
    view->passbookObjectsToJewelPass = toPass;
    historyTool("Reload", at, {85, historyTopRow}, {100, 44}, historyToolColor, LocalizeUtil::GetString(ReloadKey), controller,
         &PassbookController::OnUpdateButtonClicked);
    historyTool("Contact", at, {205, historyTopRow}, {130, 44}, historyToolColor, LocalizeUtil::GetString(ContactKey), controller,
         &PassbookController::OnContactButtonClicked);

    Engine::Transform* headings = P::Rect("RowTitle", at, {0, historyHeadingRow}, {RowWidth, 30})->GetTransform();
    // The same offsets as in buildHistoryRow: -265 + 70 = -195 for the date, and the column
    // constants less 5 for the jewels.
    historyHeading("Date", headings, -RowWidth / 2 + 70, 130, DateHeadingKey);
    historyHeading("Reason", headings, -30, 180, ReasonHeadingKey);
    historyHeading("Charge", headings, historyChargeColumn - 5, 90, ChargeHeadingKey);
    historyHeading("Free", headings, historyFreeColumn - 5, 80, FreeHeadingKey);
    // Shown by SetLogCount once there is at least one record.
    headings->SetLocalScale({0.0f, 0.0f, 1.0f});
    view->rowTitle = headings;

    Engine::Transform* area = P::Rect("ObjList", at, {0, historyListCentre}, {historyPageWidth, historyListHeight})->GetTransform();
    // 450 / 76 is cut to 5, plus 2 makes 7 rows: five whole ones and the parts that show above and
    // below while scrolling. A change of either height carries over by itself.
    view->commonUIList = UI::RecyclingListTemplate::List(area, {0, 0}, {historyPageWidth, historyListHeight}, Row(),
                                                         static_cast<int>(historyListHeight / RowHeight) + 2);
    // The rows show only inside the list's area.
    view->commonUIList->GetTransform()->Parent()->GetSceneObject()->AddComponent<Engine::ClipRect>();
    Engine::TextWidget* none = P::Centred(historyText("HasHistoryText", at, {0, historyListCentre}, {historyPageWidth - 40, 60}, 24));
    none->SetText(LocalizeUtil::GetString(NoHistoryKey));
    // Starts hidden, so the page does not claim an empty history before the first answer.
    none->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    view->hasHistoryText = none->GetTransform();

    // The buttons reach from 80 to 140 on either side of the centre; the page number between them
    // is 120 wide, which leaves 20 free on each side.
    view->prevButtonRoot = historyPageButton("PrevButton", at, -110, controller, &PassbookController::OnPrevButtonClicked);
    view->nextButtonRoot = historyPageButton("NextButton", at, 110, controller, &PassbookController::OnNextButtonClicked);
    view->currentPageText = P::Centred(historyText("CurrentPage", at, {0, historyBottomRow}, {120, 40}, 24));
}

}  // namespace Brevant::Scenes::Shop
