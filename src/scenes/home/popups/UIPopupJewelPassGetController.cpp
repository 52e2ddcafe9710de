/*
 * Shows the jewels a pass granted and holds the popup's close until the jewel balance has been
 * asked for. Open copies the contents, fills in the picture and the amount, and hangs
 * syncThenClose on the frame's onCloseSuspend. The frame's close then arrives there as a function
 * to call, and both outcomes of SyncJewel call it.
 */
#include "scenes/home/popups/UIPopupJewelPassGetController.h"

#include <memory>
#include <utility>

#include "foundation/defines/ItemDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/home/popups/HomeNoticeFrame.h"
#include "storage/master/ItemMasterTables.h"

namespace Brevant::Scenes::Home {
namespace {

// The item that stands for jewels: the first of their category.
std::int32_t jewelItem() {
    // Gives 0 when the table has no row of the category, which Open takes as a sign to leave the
    // picture as the contents have it.
    const auto jewel = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(
        [](const Data::TypeMap::MasterData::ItemMst& row) {
            return row.itemCategory == static_cast<std::int32_t>(Define::ItemDefine::ECategory::Jewel);
        });
    return jewel ? jewel->itemMstId : 0;
}

}  // namespace

UIPopupJewelPassGetController* UIPopupJewelPassGetController::Open(
    const Data::TypeMap::Basic::Everytime::TundrelPassportRecord& pass, std::function<void()> onFinish) {
    auto* popup = HomeNoticeFrame::Copy<UIPopupJewelPassGetController>(
        PrefabPath, &UIPopupJewelPassGetController::view, onFinish);
    if (!popup) {
        return nullptr;
    }
    if (const std::int32_t jewel = jewelItem(); jewel != 0) {
        popup->view->imageItem->ReplaceTexture(UI::TextureType::ItemIcon, jewel);
    }
    popup->view->textItemNum->SetText("×" + std::to_string(pass.amount));
    auto frame = HomeNoticeFrame::Over(*popup->GetSceneObject(), Localizer::LocalizeUtil::GetString(TitleKey),
                                       UI::UIPopupFramePrefabBase::EnumPopupMode::Normal, onFinish, false);
    // Must be set before the frame is moved into HomeNoticeFrame::Open. The Ref is tested first
    // because the close comes later, when the popup may be gone.
    frame.onCloseSuspend =
        [self = Engine::Ref<UIPopupJewelPassGetController>(popup)](std::function<void()> proceed) {
            if (self) {
                self->syncThenClose(std::move(proceed));
            }
        };
    if (!HomeNoticeFrame::Open(
            std::move(frame),
            "the jewel pass's bonus: " + std::to_string(pass.amount) + " of " + pass.amenityLabel,
            onFinish)) {
        return nullptr;
    }
    return popup;
}

void UIPopupJewelPassGetController::syncThenClose(std::function<void()> proceed) {
    // A second close while the balance is asked for would close the frame twice.
    if (syncing) {
        return;
    }
    // Stays set for the rest of the popup's life, so one close at most gets past the check above.
    syncing = true;
    // Both callbacks need proceed, which can be moved only once, so they share one holder.
    auto once = std::make_shared<std::function<void()>>(std::move(proceed));
    Core::Manager::DataManager::Instance().User().SyncJewel(
        [once] { Extensions::ActionExtension::SafeCall(*once); },
        [once] {
            Debug::LogWarning("UIPopupJewelPassGetController: the jewel balance could not be had; closing");
            Extensions::ActionExtension::SafeCall(*once);
        });
}

}  // namespace Brevant::Scenes::Home
