/*
 * Fills a macaron ranking row from either a friend or an overall entry. Both overloads of
 * UpdateDisplay go through show for the shared parts, and the friend one adds the overall place.
 * Numbers from the list arrive in OnChangeNumber and go to the callback, which picks the overload.
 */
#include "scenes/events/ranking/UIMacaronRankingListElement.h"

#include "player/Member.h"
#include "scenes/events/ranking/EventRankingRowTexts.h"

namespace Brevant::Scenes::Events::Ranking {

// The rank is passed apart from the user because a friend's is the model's place and an overall
// entry's is its own field.
void UIMacaronRankingListElement::show(Data::TypeMap::Event::MacaronRankingUser& user, std::int32_t rank) {
    showCommon({user.userId, user.name, user.star, user.titleId, user.supportDataId, user.memberLevel,
                user.totalScore, rank, user.isOwn == 1},
               *user.SupportMember());
}

void UIMacaronRankingListElement::UpdateDisplay(UIMacaronRankingModel::RankingUser* user) {
    if (!user) {
        return;
    }
    show(user->userData, user->rank);
    if (textAllRanking) {
        // A totalRank of -1 shows as "--", 1234 as "1,234位".
        textAllRanking->SetText(EventRankingRowTexts::OverallRank(user->userData.totalRank));
    }
}

void UIMacaronRankingListElement::UpdateDisplay(Data::TypeMap::Event::MacaronRankingTotal* user) {
    if (user) {
        show(*user, user->rank);
    }
}

void UIMacaronRankingListElement::SetFriendRow(bool isFriend) {
    if (objFirendBlock) {
        objFirendBlock->SetActive(isFriend);
    }
}

void UIMacaronRankingListElement::OnChangeNumber(int number) {
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

void UIMacaronRankingListElement::OnDestroy() {
    // Releases the callback's captures before the base class tears down.
    OnUpdateNumber = nullptr;
    EventRankingListElement::OnDestroy();
}

}  // namespace Brevant::Scenes::Events::Ranking
