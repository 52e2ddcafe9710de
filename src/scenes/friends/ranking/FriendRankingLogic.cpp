/*
 * Sorts the ranking's rows in place and sends heart requests, for one player or for several. Both
 * requests use the same pair of handler templates, made for their own response type: one passes
 * the send record on, the other drops a logical error.
 */
#include "scenes/friends/ranking/FriendRankingLogic.h"

#include <algorithm>
#include <utility>

#include "services/calls/friend/SendHeartDataService.h"

namespace Brevant::Scenes::Friend::Ranking {
namespace {

using Data::Service::Friend::SendHeartDataService;

// One template serves both responses because each carries a sendHeart record; an absent answer or
// an empty onSent ends without a call.
template <class Response>
auto rankingSendAnswer(std::function<void(const FriendRankingLogic::SendRecord&)> onSent) {
    return [onSent = std::move(onSent)](const std::optional<Response>& answer) {
        if (answer && onSent) {
            onSent(answer->sendHeart);
        }
    };
}

template <class Response>
auto rankingSendRefused() {
    return [](const Solvane::Http::DorroResError&, const std::optional<Response>&) {};
}

}  // namespace

// Rows() hands out the model's own vector here, so the sort changes the order that GetRecord and
// SendHeartFriendList read. Without a model nothing happens.
void FriendRankingLogic::SetSort() {
    if (model) {
        SortRows(model->Rows());
    }
}

void FriendRankingLogic::SortRows(std::vector<FriendData>& rows) {
    // Scores 500 (login 10), 800 and 500 (login 20) come out as 800, 500 (login 20), 500 (login
    // 10). The sort must stay a stable one, or rows equal in both keys could change places.
    std::stable_sort(rows.begin(), rows.end(), [](const FriendData& a, const FriendData& b) {
        if (a.highScore != b.highScore) {
            return a.highScore > b.highScore;
        }
        return a.lastLoginTime.Ticks() > b.lastLoginTime.Ticks();
    });
}

void FriendRankingLogic::RequestHeartSend(std::uint32_t userId, std::function<void(const SendRecord&)> onSent,
                                          std::function<void()> onCancel) {
    using Response = Data::TypeMap::Friend::SendHeartDataRes;
    SendHeartDataService::GetSendHeartData(userId, rankingSendAnswer<Response>(std::move(onSent)),
                                           rankingSendRefused<Response>(), std::move(onCancel));
}

void FriendRankingLogic::RequestAllHeartSend(std::vector<std::uint32_t> userIds,
                                             std::function<void(const SendRecord&)> onSent,
                                             std::function<void()> onCancel) {
    using Response = Data::TypeMap::Friend::SendAllHeartDataRes;
    SendHeartDataService::GetSendAllHeartData(std::move(userIds), rankingSendAnswer<Response>(std::move(onSent)),
                                              rankingSendRefused<Response>(), std::move(onCancel));
}

}  // namespace Brevant::Scenes::Friend::Ranking
