#pragma once

#include <cstdint>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::PreGame {

// The members whose costumes raise the running event's result, pick-ups first, read from the event's
// effect row in force for the area: the area last played of a tower event, area 0 otherwise.
class UIPopupEventMemberController
    : public Brevant::UI::UIController<Brevant::UI::UITouchCheck::Context, UIPopupEventMemberView> {
public:
    using Row = UIPopupEventMemberView::Row;
    using EventType = Define::GameDefine::GameEventType;
    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopupEventMemberList";

    // The rows and the event they belong to. A missing event, effect row or member row, or an effect
    // text that does not read, gives fewer rows (none at worst), with the reason in the log.
    struct MemberList {
        std::vector<Row> rows;
        std::int32_t eventId = 0;
        EventType eventType = EventType::None;
    };

    // None when the contents cannot be loaded.
    static UIPopupEventMemberController* Open();
    static MemberList ReadMembers();

    void init();
};

}  // namespace Brevant::Scenes::PreGame
