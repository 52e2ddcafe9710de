#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/ranking/EventRankingListElement.h"
#include "scenes/events/ranking/UIMacaronRankingModel.h"

namespace Brevant::Scenes::Events::Ranking {

// A row of the macaron ranking, of the friend list (its overall place shown in its friend part) or of
// the overall list (the friend part hidden).
class UIMacaronRankingListElement : public EventRankingListElement {
public:
    // Each nothing without a row.
    void UpdateDisplay(UIMacaronRankingModel::RankingUser* user);
    void UpdateDisplay(Data::TypeMap::Event::MacaronRankingTotal* user);
    // Friend rows show their friend part, overall rows hide it.
    void SetFriendRow(bool isFriend);
    void OnChangeNumber(int number);

    Engine::Ref<Engine::TextWidget> textAllRanking;
    Engine::Ref<Engine::SceneObject> objFirendBlock;
    std::function<void(int, UIMacaronRankingListElement&)> OnUpdateNumber;

protected:
    void OnDestroy() override;

private:
    void show(Data::TypeMap::Event::MacaronRankingUser& user, std::int32_t rank);
};

}  // namespace Brevant::Scenes::Events::Ranking
