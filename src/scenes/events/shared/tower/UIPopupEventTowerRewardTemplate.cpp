/*
 * Builds the reward popup and its reusable row in code. Make lays out the banner, header and list,
 * joins the controller to the view, and gives the list the template from Row. Row places an open
 * and a locked face on one ground and starts with the locked one hidden; the row's SetUI switches
 * them later. A change of row number passes through the listener set here to OnUpdateNumber, which
 * the controller supplies and which fills the row.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerRewardTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/events/shared/tower/TowerPopupParts.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardListPrefab.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;
using ListRowPrefab = UIPopupEventTowerRewardListPrefab;
// 580 wide, which leaves 10 to the popup's edge on either side.
constexpr float ListRowWidth = UIPopupEventTowerRewardTemplate::Width - 20.0f;
constexpr float ListRowInner = UIPopupEventTowerRewardTemplate::RowHeight - 10.0f;
constexpr Engine::Color ListPickUpColor{0.98f, 0.85f, 0.45f, 1.0f};
constexpr Engine::Color ListNowGroundColor{1.0f, 0.86f, 0.88f, 1.0f};
constexpr Engine::Color ListLockColor{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Engine::Color ListBannerColor{0.45f, 0.35f, 0.70f, 1.0f};

// Places the parts of the open face and stores them in the row. Both coloured grounds and the
// title begin hidden until SetUI asks for them.
void openFace(ListRowPrefab& row, Engine::Transform* at) {
    // Offsets count from the centre: left is -290, so the threshold text sits at -200 and the
    // reward at -70.
    const float left = -ListRowWidth / 2;
    row.imagePickUpBg = P::Image("ImagePickUpBg", at, {0, 0}, {ListRowWidth, ListRowInner}, ListPickUpColor);
    row.imagePickUpBg->GetSceneObject()->SetActive(false);
    row.imageNowBg = P::Image("ImageNowBg", at, {0, 0}, {ListRowWidth, ListRowInner}, ListNowGroundColor);
    row.imageNowBg->GetSceneObject()->SetActive(false);
    row.textStarNum = P::Text("TextStarNum", at, {left + 90, 0}, {150, 40}, 26);
    row.imageItem = P::Picture("ImageItem", at, {left + 220, 0}, {80, 80});
    // Same place as the item picture, as SetUI shows one or the other.
    row.transCard = TowerPopupParts::CardHolder(at, {left + 220, 0}, 0.5f);
    row.textItemNum = P::Text("TextItemNum", at, {left + 360, 0}, {120, 36}, 24);
    row.imageTitle = P::Picture("ImageTitle", at, {left + 470, 0}, {100, 36});
    row.imageTitle->GetSceneObject()->SetActive(false);
    row.imageGetIcon = TowerPopupParts::Mark("ImageGetIcon", at, {ListRowWidth / 2 - 50, 0}, {80, 36}, P::GetColor, "GET");
    // Can share the got mark's place: got needs a total at or above the threshold, next a total
    // below it.
    row.imageNowIcon = TowerPopupParts::Mark("ImageNowIcon", at, {ListRowWidth / 2 - 50, 0}, {80, 36}, P::NowColor, "NEXT");
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventTowerRewardTemplate::Row() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerRewardListPrefab", [](Engine::SceneObject& root) {
        UI::RecyclingListTemplate::RowRoot(root, {ListRowWidth, ListRowInner});
        P::Image("Ground", root.GetTransform(), {0, 0}, {ListRowWidth, ListRowInner}, P::RowColor);
        auto* row = root.AddComponent<ListRowPrefab>();
        // One parent for the whole open face, so a single SetActive hides all of it while the
        // ground stays.
        Engine::SceneObject* open = P::Rect("ObjOpen", root.GetTransform(), {0, 0}, {ListRowWidth, ListRowInner})->GetSceneObject();
        openFace(*row, open->GetTransform());
        row->objOpen = open;
        Engine::ImageWidget* lock = P::Image("ObjLock", root.GetTransform(), {0, 0}, {ListRowWidth, ListRowInner}, ListLockColor);
        // The text is set once here, since SetUI writes nothing on a locked row.
        P::Centred(P::Text("TextLock", lock->GetTransform(), {0, 0}, {ListRowWidth, ListRowInner}, 28, {1, 1, 1, 1}))
            ->SetText(LockText);
        lock->GetSceneObject()->SetActive(false);
        row->objLock = lock->GetSceneObject();
        const Engine::Ref<ListRowPrefab> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
            // OnUpdateNumber is empty until the controller sets it, and calling an empty
            // std::function throws.
            if (self && self->OnUpdateNumber) {
                self->OnUpdateNumber(number, *self);
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIPopupEventTowerRewardTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerReward", [](Engine::SceneObject& root) {
        // 360 + 190 = 550, so top is 275: the banner's centre is at 215, the header at 135, and
        // the list runs from 105 down to -255.
        const float height = ListHeight + 190.0f;
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventTowerRewardView>();
        root.AddComponent<UIPopupEventTowerRewardController>()->view = view;
        Engine::Transform* at = root.GetTransform();
        const float top = height / 2;
        view->imageBanner = P::Picture("ImageBanner", at, {0, top - 60}, {Width - 40, 100});
        view->imageBanner->templateImage->SetColor(ListBannerColor);
        const auto header = TowerPopupParts::Header(at, top - 140);
        view->textEventName = header.textEventName;
        view->textEventNum = header.textEventNum;
        // The last argument is the 360 / 120 = 3 rows that fill the list's height plus 2, so 5.
        view->commonUIList = UI::RecyclingListTemplate::List(at, {0, top - 170 - ListHeight / 2}, {Width, ListHeight}, Row(),
                                                   static_cast<int>(ListHeight / RowHeight) + 2);
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
