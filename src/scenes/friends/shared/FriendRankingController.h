#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scenes/friends/ranking/FriendRankingLogic.h"
#include "scenes/friends/ranking/FriendRankingModel.h"
#include "scenes/friends/ranking/FriendRankingView.h"
#include "services/friend/FriendMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Friend::Ranking {
class ScrollListItemFriendRanking;
}  // namespace Brevant::Scenes::Friend::Ranking

namespace Brevant::Scenes::Friends {

// The friend ranking: the followed players and the player's own row by high score, with the hearts to
// send and the way to the follower list, the block list and the players' profiles. It lives in the
// friend scene and, opened over Home, in a popup of its own, each time with a ranking its opener asked
// for. Touch is off from the start of a heart flow until its last dialog has closed.
class FriendRankingController
    : public UI::UIController<Friend::Ranking::FriendRankingLogic, Friend::Ranking::FriendRankingView>,
      public UI::IScrollInitializedListener {
public:
    using Answer = Data::TypeMap::Friend::FriendFollowDataRes;
    static constexpr const char* ContentPath = "Friend/UIPopUpRanking";

    // None when the template cannot be had.
    static FriendRankingController* Open(Answer ranking);

    void Init(Answer res);
    const Answer& Ranking() const { return model->FriendRankingDataRes; }
    const Friend::Ranking::FriendRankingModel& Model() const { return *model; }

    void OnCloseClick();
    void OnInitializedScroll(UI::CommonUIList& list) override;
    void OnSendAllClick();
    void OnFollowerListClick();
    void OnBlockListClick();
    // The player search; a search that changed the follows refreshes the ranking.
    void OnSearchClick();
    void OnClickHelp() {}

    std::function<void()> OnQuit;

protected:
    void OnDestroy() override;

private:
    using Row = Friend::Ranking::ScrollListItemFriendRanking;
    using SendRecord = Friend::Ranking::FriendRankingLogic::SendRecord;

    void fillRow(int number, Row& row);
    void onSelected(int index);
    void onLongPressed(int index);
    void onTapSendHeartButton(int index);
    using Send = std::function<void(std::function<void(const SendRecord&)> onSent, std::function<void()> onCancel)>;
    // The held yes/no of a heart flow: Yes keeps it up while `send` runs; a send that went through shows
    // its result, one the request layer gave up refreshes the ranking at `cancelIndex`.
    void askToSend(const std::string& message, Send send, std::function<std::string(const SendRecord&)> resultText,
                   int cancelIndex);
    void answerSent(int cancelIndex);
    void openSendHeartDialog(const std::string& text);
    void refreshList(std::function<void()> onRefresh, int index);
    void showFollowPopup();
    void showFollowPopupResult();
    void enableTouch(bool on) { context().SetTouchEnable(on); }

    bool scrollReady = false;
    // The result dialog's text of the send under way once it went through.
    std::optional<std::string> sentText;
    std::shared_ptr<Friend::Ranking::FriendRankingModel> model =
        std::make_shared<Friend::Ranking::FriendRankingModel>();
};

}  // namespace Brevant::Scenes::Friends
