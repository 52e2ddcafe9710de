#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "scenes/home/loginbonus/LoginBonusRewardData.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusLogic.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusView.h"
#include "services/notice/LoginBonusMessages.h"
#include "ui/controllers/UIController.h"

namespace Engine {
class ScrollArea;
class RowLayout;
}  // namespace Engine

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Home {

// One campaign's sheet of the day: it runs from its record until the player closed it, which the close
// button allows once today's reward popup was closed. Its share button hands a picture of the screen to
// the device's share sheet; the first share it hears succeed is counted for the attribution service.
class ScrollableLoginBonusController
    : public UI::UIController<ScrollableLoginBonusLogic, ScrollableLoginBonusView> {
public:
    using Record = Data::TypeMap::LoginBonus::LoginBonusDataRecord;
    using Campaign = Data::TypeMap::MasterData::LoginBonusMst;

    static constexpr const char* PrefabPath = "Home/LoginBonus";
    static constexpr const char* ShareLabel = "ShareLoginBonus_{0:00000000}";
    static constexpr const char* ShareBirthdayLabel = "ShareBirthdayLoginBonus_{0:00000000}";

    // The campaign's master row; none when the master tables lack it.
    static std::shared_ptr<const Campaign> CampaignOf(std::int32_t loginBonusMstId);
    // The campaign's days in day order, its title (empty without its row) and today's day.
    static LoginBonusRewardData CreateRewardData(const Record& record, const Campaign* campaign);
    static std::string ShareMessage(const Campaign& campaign);

    // Ends once the sheet is closed, or at once for a campaign the master tables lack.
    Engine::Routine Run(Record record);

    void OnGotPresentEvent();
    void OnCloseButtonClicked();
    void OnSkipButtonclicked();
    void OnTweetButtonClicked();

    bool IsClosable() const;

    Engine::Ref<Engine::ScrollArea> rect;
    Engine::Ref<Engine::RowLayout> layoutGroup;
    Engine::Ref<UI::UIButton> closeButton;
    bool isRequireClosed = false;
    std::string shareMessage;
    bool isShared = false;

private:
    static Engine::Routine run(Engine::Ref<ScrollableLoginBonusController> self, Record record);

    bool isClosing = false;
};

}  // namespace Brevant::Scenes::Home
