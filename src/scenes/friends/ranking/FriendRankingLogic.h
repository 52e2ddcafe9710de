#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "scenes/friends/ranking/FriendRankingModel.h"
#include "services/friend/SendHeartMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Ranking {

// The ranking's order and its heart requests; its touch switch is the whole ranking's.
class FriendRankingLogic : public UI::UITouchCheck::Context {
public:
    using FriendData = Data::Record::Friend::FriendData;
    using SendRecord = Data::Record::Friend::SendAllHeartDataRecord;

    void Init(std::shared_ptr<FriendRankingModel> next) { model = std::move(next); }
    // The model's rows by high score, the later login first among equal scores, the server's order
    // among rows equal in both.
    void SetSort();
    static void SortRows(std::vector<FriendData>& rows);

    // onSent has the send's outcome; onCancel runs when the request layer gave the request up. A logical
    // error calls neither. The answer is handed on, never kept here: the caller checks that it is still
    // there to take it.
    void RequestHeartSend(std::uint32_t userId, std::function<void(const SendRecord&)> onSent,
                          std::function<void()> onCancel);
    void RequestAllHeartSend(std::vector<std::uint32_t> userIds, std::function<void(const SendRecord&)> onSent,
                             std::function<void()> onCancel);

    std::shared_ptr<FriendRankingModel> model;
};

}  // namespace Brevant::Scenes::Friend::Ranking
