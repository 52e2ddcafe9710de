/*
 * Runs the player's own profile popup and keeps the view up to date while the name, title and
 * Twitter link are changed. Open copies the template, lets init fill the view from the record and
 * opens the frame, whose callbacks lead back to onOpen and OnCloseClick. A new name is sent
 * through a service call, the titles to choose from are fetched by another, and link changes come
 * back from child popups through their OnQuit. An accepted name or a chosen title sets isDirty,
 * which the close reports to OnQuit.
 */
#include "scenes/friends/profile/ProfileSelfController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "scenes/draws/SceneBrigthwingShopArgs.h"
#include "scenes/friends/profile/ProfileUserTitleController.h"
#include "scenes/friends/profile/ProfileTwitterSettingController.h"
#include "scenes/social/link/TwitterLinkController.h"
#include "scenes/social/link/TwitterRelinkController.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "services/calls/profile/ProfileGetTitleService.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogInputName.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/LongTap.h"

namespace Brevant::Scenes::Profile::ProfileSelf {

using Localizer::LocalizeUtil;
using Data::Service::Profile::ProfileService;

ProfileSelfController* ProfileSelfController::Open(const Record& record) {
    // The record is copied, so edits made in the popup do not reach the caller's.
    return Open(std::make_shared<Record>(record));
}

ProfileSelfController* ProfileSelfController::Open(std::shared_ptr<Record> record) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<ProfileSelfController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    // init must run before OpenPopup: onOpen reads the model, which is empty until init creates
    // it.
    controller->init(std::move(record));
    const Engine::Ref<ProfileSelfController> self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::NormalBottomBlockHide;
    data.actionClose = [self] {
        if (self) {
            self->OnCloseClick();
        }
    };
    data.onOpen = [self] {
        if (self) {
            self->onOpen();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

void ProfileSelfController::init(std::shared_ptr<Record> record) {
    model.emplace(std::move(record));
    view->Init(*model);
    if (view->textCollection) {
        const Record& data = model->Data();
        // Gives for example "12/ 340", with a space only after the slash.
        view->textCollection->SetText(std::to_string(data.cardCollectionCount) + "/ " +
                                      std::to_string(data.cardCollectionMaxCount));
    }
    setUICard();
    // The link counts only when the link manager and the record both say so. When either does not,
    // the public flag is shown off and the name and icon empty, whatever the record holds.
    const bool linked = Social::SNSLinkManager::Twitter().IsLinked() && model->IsMyTwitterLinked();
    view->SetTwitterLinked(linked);
    view->SetTwitterPublic(linked && model->IsTwitterPublic());
    view->SetTwitterInfo(linked ? model->TwitterName() : std::string(), linked ? model->TwitterIconUrl() : std::string());
    bindName();
}

// Three slots, each filled from the favourite of its number; a tap on any leaves for the collection.
void ProfileSelfController::setUICard() {
    const Engine::Ref<ProfileSelfController> self(this);
    const auto tapped = [self] {
        if (self) {
            self->OnCardCollection();
        }
    };
    for (std::size_t slot = 0; slot < view->transGridCard.size(); ++slot) {
        Engine::Transform* at = view->transGridCard[slot];
        if (!at) {
            continue;
        }
        // Zero stands for an empty slot. Slot 0 looks for favoriteId 1 and slot 2 for favoriteId
        // 3; if a number occurred twice, the later entry would win.
        std::int64_t card = 0;
        for (const auto& favorite : model->Data().favoriteCardList) {
            if (favorite.favoriteId == static_cast<std::int32_t>(slot) + 1) {
                card = favorite.cardMstId;
            }
        }
        // An empty slot keeps this long press that does nothing, so LongTap is given a callable
        // either way.
        std::function<void()> longTap = [] {};
        if (card > 0) {
            if (UI::CardBasePrefab* face = UI::CardBasePrefab::Make(card, at)) {
                face->SetActiveLv(false);
            }
            // The long press depends on the card id alone, so it is set even when no face could be
            // made. The id is captured by value because it is local to this pass of the loop.
            longTap = [card] {
                Card::SceneCardLogic().OpenCardInfoOther(card, Card::SceneCardLogic::ViewType::Sample, [] {}, nullptr);
            };
        }
        UI::LongTap::AddComponent(at->GetSceneObject(), std::move(longTap), tapped);
    }
}

void ProfileSelfController::bindName() {
    // Without a name field nothing is connected, so OnChangeUserName, which uses the field
    // unchecked, is not reached from here.
    if (!view->userName) {
        return;
    }
    view->userName->SetValidator(UI::UIDialogInputName::ValidateInput);
    view->userName->EditEnded.Connect([self = Engine::Ref<ProfileSelfController>(this)](const std::string& text) {
        if (self) {
            self->OnChangeUserName(text);
        }
    });
}

void ProfileSelfController::OnChangeUserName(const std::string& text) {
    using Res = Data::TypeMap::Profile::ProfileChangeNameDataRes;
    // A blank entry is not sent; the field goes back to the name the model holds.
    if (text.empty() || UI::UIDialogInputName::IsBlank(text)) {
        view->userName->SetTextWithoutNotify(model->Name());
        return;
    }
    // Ending an edit without a change would otherwise send a request for the same name.
    if (text == model->Name()) {
        return;
    }
    const Engine::Ref<ProfileSelfController> self(this);
    ProfileService::RequestUpdateName(
        text,
        [self, text](const std::optional<Res>&) {
            if (!self) {
                return;
            }
            // The model takes the name only once the request has succeeded, so until then Name()
            // still gives the old one for the refusal branch to restore.
            self->view->userName->SetTextWithoutNotify(text);
            self->model->Data().name = text;
            self->isDirty = true;
        },
        // The field shows the name the server holds, and the player hears why.
        [self](const Solvane::Http::DorroResError& error, const std::optional<Res>&) {
            Debug::LogError("ProfileSelfController: the name was refused: " + error.reason);
            if (self) {
                self->view->userName->SetTextWithoutNotify(self->model->Name());
            }
            // This needs nothing from self, so it is shown even if the profile popup has gone in
            // the meantime.
            UI::UIDialogOk::Open(error.reason, nullptr);
        });
}

void ProfileSelfController::OnClickCopy() {
    Solvane::NativeInterfaces::NativeUtilitiesPluginInterface::SetClipBoard(
        std::to_string(Core::Manager::DataManager::Instance().User().PlayerId));
    UI::UIDialogOk::Open(LocalizeUtil::GetString(CopiedKey), nullptr);
}

void ProfileSelfController::OnClickChangeTitleButton() {
    using Res = Data::TypeMap::Profile::ProfileGetTitleDataRes;
    const Engine::Ref<ProfileSelfController> self(this);
    // The titles are fetched on each press, and the selection opens only if the answer has content
    // and this popup still exists when it arrives.
    Data::Service::Profile::ProfileGetTitleService::GetUserTitle(
        [self](const std::optional<Res>& answer) {
            if (!self || !answer) {
                return;
            }
            auto* selection = ProfileUserTitle::ProfileUserTitleController::Open(*answer);
            if (!selection) {
                return;
            }
            selection->OnQuit = [self](std::int32_t titleMstId) {
                // An id below 1 is treated as no choice: the icon and isDirty stay as they were
                // and no message is shown.
                if (!self || titleMstId < 1) {
                    return;
                }
                self->view->SetTitleIcon(titleMstId);
                self->isDirty = true;
                UI::UIDialogOk::Open(LocalizeUtil::GetString(TitleChangedKey), nullptr);
            };
        },
        [](const Solvane::Http::DorroResError&, const std::optional<Res>&) {});
}

void ProfileSelfController::OnClickTwitterLinkButton() {
    auto* link = Social::TwitterLinkController::Open(Social::TwitterLinkModel::LinkType::Normal);
    if (link) {
        // The link popup's result takes the same path as that of the relink offer in onOpen.
        link->OnQuit = [self = Engine::Ref<ProfileSelfController>(this)](bool linked, bool isPublic,
                                                                          const std::optional<std::string>& name,
                                                                          const std::optional<std::string>& url) {
            if (self) {
                self->onLinkEnded(linked, isPublic, name, url);
            }
        };
    }
}

void ProfileSelfController::OnClickTwitterSettingButton() {
    auto* settings = ProfileTwitterSetting::ProfileTwitterSettingController::Open(model->IsTwitterPublic());
    if (settings) {
        // The settings popup reports no name or icon, so those keep their values and just the link
        // and public flags are set.
        settings->OnQuit = [self = Engine::Ref<ProfileSelfController>(this)](bool linked, bool isPublic) {
            if (self) {
                self->SetTwitterLinked(linked);
                self->SetTwitterPublic(isPublic);
            }
        };
    }
}

// A link the server has lost is offered again as the popup opens.
void ProfileSelfController::onOpen() {
    // The offer is made only when the link manager still holds a link that the record reports as
    // lost; otherwise nothing further happens on opening.
    if (!Social::SNSLinkManager::Twitter().IsLinked() || !model->IsTwitterLinkLost()) {
        return;
    }
    if (auto* relink = Social::TwitterRelinkController::Open()) {
        relink->OnQuit = [self = Engine::Ref<ProfileSelfController>(this)](bool linked, bool isPublic,
                                                                            const std::optional<std::string>& name,
                                                                            const std::optional<std::string>& url) {
            if (self) {
                self->onLinkEnded(linked, isPublic, name, url);
            }
        };
    }
}

void ProfileSelfController::onLinkEnded(bool linked, bool isPublic, const std::optional<std::string>& name,
                                        const std::optional<std::string>& iconUrl) {
    SetTwitterInfo(name, iconUrl);
    SetTwitterLinked(linked);
    SetTwitterPublic(isPublic);
}

void ProfileSelfController::SetTwitterInfo(const std::optional<std::string>& name,
                                           const std::optional<std::string>& iconUrl) {
    // A missing name or icon address is stored as an empty string, so values from an earlier link
    // do not linger.
    model->Data().twitterName = name.value_or("");
    model->Data().twitterIconUrl = iconUrl.value_or("");
    view->SetTwitterInfo(model->TwitterName(), model->TwitterIconUrl());
}

void ProfileSelfController::SetTwitterLinked(bool linked) {
    // The record holds the flag as a number, 1 or 0, and is written together with the view so that
    // both agree.
    model->Data().isTwitter = linked ? 1 : 0;
    view->SetTwitterLinked(linked);
}

void ProfileSelfController::SetTwitterPublic(bool isPublic) {
    model->Data().isTwitterOpen = isPublic ? 1 : 0;
    view->SetTwitterPublic(isPublic);
}

void ProfileSelfController::OnCardCollection() {
    using Args = BrightwingShop::SceneBrigthwingShopArgs;
    Debug::Log("図鑑に遷移", this);
    // The open popups, this one included, are told to close before the scene switch is started.
    UI::UIPopupController::Instance()->ClosePopupAll();
    auto args = std::make_shared<Args>();
    args->pageType = Args::PageType::Collection;
    Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::BrightwingShop, 1,
                                                        true, std::move(args));
}

void ProfileSelfController::OnCloseClick() {
    context().SetTouchEnable(false);
    // OnQuit is emptied as it is passed on, so a repeated close reports nothing more. isDirty is
    // true only after an accepted name or a chosen title.
    Extensions::ActionExtension::SafeCall(std::exchange(OnQuit, nullptr), isDirty);
}

void ProfileSelfController::OnDestroy() {
    // Drops the callback and whatever it captured without calling it, so destruction alone reports
    // nothing.
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Profile::ProfileSelf
