#pragma once

#include <functional>
#include <vector>

#include "scenes/result/minievent/UIMiniEventModel.h"
#include "scenes/result/minievent/UIMiniEventView.h"
#include "services/result/GameResultRecords.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::GameResult::MiniEvent {

// The mini-event page of the result: the gauge of the first mini event of the reply fills once a frame;
// the close button skips a running fill and, once it has ended, takes the page away.
class UIMiniEventController : public UI::UIController<UIMiniEventModel, UIMiniEventView> {
public:
    using Record = Data::TypeMap::GameResult::GameResultRes::MiniEvent;
    static constexpr const char* PrefabPath = "GameResult/UIMiniEvent";
    static constexpr int SortingPriority = 3;

    // None when the page's template is missing or there is no record.
    static UIMiniEventController* Open(const std::vector<Record>& records);
    void init(const std::vector<Record>& records);
    void OnClickClose();

    std::function<void()> EventOnEnd;

protected:
    void OnUpdate() override;
};

}  // namespace Brevant::Scenes::GameResult::MiniEvent
