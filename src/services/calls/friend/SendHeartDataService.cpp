/*
 * Posts heart sends and, through ServicePost::AfterChange, ties the local flag update to an
 * accepted answer. Each call builds a stamp callback that owns its ids, so the request and the
 * later update of DataManager's SendHeartFlags name the same players.
 */
#include "services/calls/friend/SendHeartDataService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Friend {

using namespace TypeMap::Friend;
using Core::Manager::DataManager;
using Core::Manager::NetworkManager;

// A single player travels as a list of one: for id 42 the request carries {42} and the stamp
// touches 42 alone.
void SendHeartDataService::GetSendHeartData(std::uint32_t _userId,
                                            ServicePost::OnSuccess<SendHeartDataRes> onSuccess,
                                            ServicePost::OnError<SendHeartDataRes> onError,
                                            ServicePost::OnCancel onCancel) {
    auto stamp = [_userId](const SendHeartDataRes&) {
        DataManager::Instance().SendHeartFlags()->UpdateSendTime(_userId);
    };
    NetworkManager::Post<SendHeartDataReq, SendHeartDataRes>(
        SendHeart, SendHeartDataReq{.targetIdList = {_userId}},
        ServicePost::Answer<SendHeartDataRes>(
            ServicePost::AfterChange<SendHeartDataRes>(std::move(onSuccess), stamp), std::move(onError),
            std::move(onCancel)));
}

void SendHeartDataService::GetSendAllHeartData(std::vector<std::uint32_t> _userIdList,
                                               ServicePost::OnSuccess<SendAllHeartDataRes> onSuccess,
                                               ServicePost::OnError<SendAllHeartDataRes> onError,
                                               ServicePost::OnCancel onCancel) {
    // Copied before the post below moves _userIdList away. With ids 7 and 9, both request and
    // stamp hold 7 and 9; a reference would outlive the parameter.
    auto stamp = [sent = _userIdList](const SendAllHeartDataRes&) {
        DataManager::Instance().SendHeartFlags()->UpdateSendTimes(sent);
    };
    NetworkManager::Post<SendAllHeartDataReq, SendAllHeartDataRes>(
        SendAllHeart, SendAllHeartDataReq{.targetIdList = std::move(_userIdList)},
        ServicePost::Answer<SendAllHeartDataRes>(
            ServicePost::AfterChange<SendAllHeartDataRes>(std::move(onSuccess), std::move(stamp)),
            std::move(onError), std::move(onCancel)));
}

}  // namespace Brevant::Data::Service::Friend
