#include "network/config/BridgeSources.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/bridges/PlayerBridgeSources.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/bridges/notification/LocalPushManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "framework/payment/JewelRequest.h"
#include "network/NetworkManager.h"
#include "network/wrapper/NetworkReactions.h"
#include "player/PlayerRequests.h"
#include "services/calls/contentopen/ContentsOpenService.h"
#include "services/calls/stageplay/StagePlayService.h"
#include "services/calls/tutorial/UpdateUserTutorialDataService.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Core::Config {
namespace {

using App::ClientData::PlayerRequests;

void connectPayment(PlayerRequests& requests) {
    requests.getJewelBalance = [](auto onBalance, PlayerRequests::OnError onGiveUp) {
        Payment::JewelRequest::GetBalance(std::move(onBalance), [onGiveUp](const auto&) {
            Extensions::ActionExtension::SafeCall(onGiveUp);
        });
    };
    using Notice = Manager::LocalPushManager::LocalNotificationId;
    requests.scheduleHeartsFull = [](std::int32_t seconds) {
        Manager::LocalPushManager::AddLocalNotification(Notice::HeartFullRecoverNotificationId, seconds);
    };
    requests.cancelHeartsFull = [] {
        Manager::LocalPushManager::RemoveLocalNotification(Notice::HeartFullRecoverNotificationId);
    };
}

void connectUserLists(PlayerRequests& requests) {
    using Data::Service::ContentOpen::ContentsOpenService;
    using Data::Service::StagePlay::StagePlayService;
    requests.getPlayedStages = [](PlayerRequests::OnIds onIds, PlayerRequests::OnError onError) {
        StagePlayService::RequestGetStageIdList(std::move(onIds), std::move(onError));
    };
    requests.getAnnouncedContents = [](PlayerRequests::OnIds onIds, PlayerRequests::OnError onError) {
        ContentsOpenService::RequestGetContentTypeList(
            [onIds, onError](std::optional<Data::TypeMap::ContentOpen::GetContentTypeList> answer) {
                const auto* types = answer ? &answer->DecodeContentTypes() : nullptr;
                if (types != nullptr && *types) {
                    Extensions::ActionExtension::SafeCall(onIds, **types);
                } else {
                    Extensions::ActionExtension::SafeCall(onError);
                }
            },
            onError);
    };
    requests.addPlayedStage = [](std::int32_t stageId, PlayerRequests::OnAdded onAdded,
                                 PlayerRequests::OnError onError) {
        StagePlayService::RequestRegisterStageId(
            stageId,
            [onAdded](const auto& answer) {
                Extensions::ActionExtension::SafeCall(onAdded, answer ? answer->addStageId : 0);
            },
            std::move(onError));
    };
    requests.addAnnouncedContent = [](std::int32_t type, PlayerRequests::OnAdded onAdded,
                                      PlayerRequests::OnError onError) {
        ContentsOpenService::RequestAddContentType(
            type,
            [onAdded](const auto& answer) {
                Extensions::ActionExtension::SafeCall(onAdded, answer ? answer->addContentType : 0);
            },
            std::move(onError));
    };
}

void connectTutorial(PlayerRequests& requests) {
    using Data::Service::Tutorial::UpdateUserTutorialDataService;
    requests.updateTutorialData = [](std::int32_t process, bool isClear, auto onAnswer,
                                     PlayerRequests::OnError onError) {
        UpdateUserTutorialDataService::UpdateTutorialData(
            process, isClear,
            [onAnswer = std::move(onAnswer)](const auto& answer) {
                Extensions::ActionExtension::SafeCall(onAnswer, answer && answer->updateUserTutorialData);
            },
            [onError = std::move(onError)](const auto&, const auto&) {
                Extensions::ActionExtension::SafeCall(onError);
            });
    };
    requests.openTutorialHelp = [](bool forceLook, auto pages, std::function<void()> onQuit) {
        // A help that cannot be shown counts as closed at once: the tutorial's open mark and whatever
        // waits for the close would otherwise wait for a popup that never comes.
        if (!UI::UIPopupHelp::OpenTutorial(forceLook, std::move(pages), onQuit)) {
            Extensions::ActionExtension::SafeCall(onQuit);
        }
    };
    requests.completeTutorial = [] { Adjust::AdjustController::OnCompleteTutorial(); };
}

void connectPopups(PlayerRequests& requests) {
    requests.playMiniMessage = [](const std::string& text) {
        if (auto popups = UI::UIPopupController::Instance()) {
            popups->PlayMiniMessage(text);
        }
    };
}

}  // namespace

void BridgeSources::Connect() {
    connectPayment(PlayerRequests::Current());
    connectUserLists(PlayerRequests::Current());
    connectTutorial(PlayerRequests::Current());
    connectPopups(PlayerRequests::Current());
    Manager::NetworkReactions::Bind(Manager::NetworkLinks::Current());
    Manager::NetworkManager::BusyChanged().AddListener(&UI::LoadingSign::SetEnable);
    PlayerBridgeSources::Connect();
}

}  // namespace Brevant::Core::Config
