#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Ranking {

class FriendRankingModel;
class ScrollListItemFriendRanking;

// The ranking's face: the list of rows, the follower and block counts, the time left in the ranking's
// week and the send-all button, lit while some row can take a heart.
class FriendRankingView : public UI::UIDialogView {
public:
    using RowCallback = std::function<void(int number, ScrollListItemFriendRanking& row)>;

    // The ranking's week ends on the coming Sunday (today when it is one) at 23:59:59.
    static Solvane::DateTime GetLastDayOfWeek(Solvane::DateTime now);

    // Shows the rows of the model and scrolls to row `index` once the frame has laid the list out.
    void SetFriendFollow(const FriendRankingModel& model, int index);
    // Binds every row under the list once and starts it empty.
    void InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber);

    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::TextWidget> followerNum;
    Engine::Ref<Engine::TextWidget> blockNum;
    Engine::Ref<Engine::TextWidget> scoreLimit;
    Engine::Ref<UI::UIButton> sendAllHeartButton;
    Engine::Ref<Engine::ImageWidget> heartImage;
    Engine::Ref<Engine::ImageWidget> grayHeartImage;
    std::function<void(int)> OnSelected;
    std::function<void(int)> OnLongPressed;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Friend::Ranking
