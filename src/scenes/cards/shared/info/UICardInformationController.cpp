/*
 * Opens the card popup, keeps it single through a static flag, and registers the shown card as a
 * favourite. Create sets the flag only once the popup is complete, and closing or destruction
 * releases it. A favourite goes from the slot choice to a server request, and the answer is
 * written into the list shared with the caller.
 */
#include "scenes/cards/shared/info/UICardInformationController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIPopupCardLoveController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Card {

using Data::Service::Profile::ProfileService;
using SetFavoriteRes = Data::TypeMap::Profile::ProfileSetFavoriteCardRes;

UICardInformationController* UICardInformationController::Create(const UICardInformationView::ClassData& _data,
                                                                 std::shared_ptr<FavoriteList> favoriteDataList) {
    if (isOpened || UI::SceneChange::IsSceneChangeing()) {
        return nullptr;
    }
    auto* popup = instantiate<UICardInformationController>(Path, Priority);
    if (!popup || !popup->view) {
        if (popup) {
            refuse(popup->GetSceneObject(), Path);
        }
        return nullptr;
    }
    if (const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->CreatCardInfoObj(popup->GetTransform());
    }
    popup->view->Init(_data);
    popup->favoriteDataList = std::move(favoriteDataList);
    UI::SceneChange::Fade(false, nullptr);
    isOpened = true;
    // Marks this popup as the one that set isOpened. Without it, an old popup whose OnDestroy runs
    // after a new one has opened would clear the new one's flag.
    popup->holdsOpened = true;
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    return popup;
}

void UICardInformationController::OnClickClose() {
    // Runs while isOpened is still set, so a Create called from within the handler returns null.
    // Clearing it afterwards keeps a second close from running it again.
    Extensions::ActionExtension::SafeCall(EventOnEnd);
    EventOnEnd = nullptr;
    if (holdsOpened) {
        holdsOpened = false;
        isOpened = false;
    }
    Engine::Destroy(GetSceneObject());
}

void UICardInformationController::OnClickLove() {
    if (!favoriteDataList) {
        return;
    }
    // Read before the choice opens, so the card registered is the one shown at the press.
    const std::int64_t cardMstId = view->Shown().cardData.CardMstId;
    UI::UIPopupCardLoveController::Create(
        *favoriteDataList, [self = Engine::Ref<UICardInformationController>(this), cardMstId](int slot) {
            // Sent even if this popup has gone by the time a slot is chosen; only taking over the
            // answer needs it alive. A refusal is logged and leaves the list as it was.
            ProfileService::RequestRegisterFavoriteCard(
                slot + 1, cardMstId,
                [self, slot](const std::optional<SetFavoriteRes>& answer) {
                    if (self && answer) {
                        self->TakeRegistered(slot, answer->setFavoriteCard.favoriteCardList);
                    }
                },
                [](const auto& error, const std::optional<SetFavoriteRes>&) {
                    Debug::LogWarning("UICardInformationController: the favourite was refused: " + error.reason);
                });
        });
}

void UICardInformationController::TakeRegistered(int slot, const std::vector<FavoriteCardData>& answered) {
    if (!favoriteDataList || answered.empty() || slot < 0) {
        return;
    }
    // Slot 4 in a list of 2 grows it to 5, with default records at positions 2 and 3. Negative
    // slots are turned away above, since the cast would make them huge.
    if (static_cast<std::size_t>(slot) >= favoriteDataList->size()) {
        favoriteDataList->resize(static_cast<std::size_t>(slot) + 1);
    }
    FavoriteCardData& kept = (*favoriteDataList)[static_cast<std::size_t>(slot)];
    kept.favoriteId = answered.front().favoriteId;
    kept.cardMstId = answered.front().cardMstId;
}

void UICardInformationController::OnDestroy() {
    // Dropped without being run: a popup destroyed without OnClickClose, as by a scene change,
    // does not report its end.
    EventOnEnd = nullptr;
    if (holdsOpened) {
        holdsOpened = false;
        isOpened = false;
    }
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Card
