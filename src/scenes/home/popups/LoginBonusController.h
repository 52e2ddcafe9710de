#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/notice/LoginBonusMessages.h"

namespace Brevant::Scenes::Home {

// The login bonus of the day: asks the server which campaigns moved on today and shows their sheets one
// after another in the server's order, each once the one before was closed. Run's end hears the presents
// waiting after them.
class LoginBonusController : public Engine::Component {
public:
    using OnEnd = std::function<void(int presentCount)>;
    using Record = Data::TypeMap::LoginBonus::LoginBonusDataRecord;

    static constexpr const char* ObjectName = "LoginBonusController";

    // A new object of its own, under which the sheets are made.
    static LoginBonusController* Create();

    // A refused request still ends, with the presents the visit counted, so that Home's chain goes on.
    void Run(OnEnd onEnd);
    // For developers: whatever the answer, the sheet of campaign 1 at day 2.
    void DebugRun(std::function<void()> onEnd);

private:
    static Engine::Routine showSheets(Engine::Ref<LoginBonusController> self, std::vector<Record> records,
                                      std::function<void()> onEnd);
    // The sheet of the record, made under this object; none for a record it cannot show.
    class ScrollableLoginBonusController* openSheet(const Record& record);
    void end(std::function<void()> onEnd);
};

}  // namespace Brevant::Scenes::Home
