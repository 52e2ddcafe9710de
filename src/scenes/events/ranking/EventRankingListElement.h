#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::UI {
class CharaIcon;
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Events::Ranking {

// What the rows of both event rankings share: the player's name and stars, the title icon, the lent
// member's icon whose long press opens that member in the member panel, the rank badge and the marks of
// the player's own row.
class EventRankingListElement : public UI::ScrollListItemBase {
public:
    struct Shown {
        std::int32_t userId = 0;
        std::string name;
        std::int32_t star = 0;
        std::int32_t titleId = 0;
        std::int32_t supportDataId = 0;
        std::int32_t memberLevel = 0;
        std::int32_t totalScore = 0;
        std::int32_t rank = 0;
        bool isOwn = false;
    };

    // Whether a long press's lookup or its member panel is under way.
    bool IsCharaProfileDisplayed() const { return isCharaProfileDisplayed; }
    // The member icon's long press: the member in the panel, buttons off; nothing while one is pending.
    void onLongTapIcon();

    std::shared_ptr<Engine::Template> charaIconTemplate;
    Engine::Transform* charaRoot = nullptr;
    Engine::Ref<Engine::TextWidget> textUserName;
    Engine::Ref<Engine::TextWidget> textStar;
    Engine::Ref<Engine::TextWidget> textEventItem;
    Engine::Ref<UI::UIImageRootObject> titleImage;
    std::array<Engine::Ref<Engine::SceneObject>, 4> objRankingIcons;
    Engine::Ref<Engine::TextWidget> textRanking;
    std::array<Engine::Ref<Engine::ImageWidget>, 2> imageOwn;
    Engine::Ref<UI::CharaIcon> charaIcon;

protected:
    // The shared parts; member is the entry's support member, made once.
    void showCommon(const Shown& shown, App::ClientData::Member& member);
    void OnDestroy() override;

private:
    void setMemberImage(std::int32_t supportDataId, std::int32_t memberLevel, App::ClientData::Member& member);
    void setRankingImage(std::int32_t rank);

    std::int32_t userId = 0;
    std::int32_t supportDataId = 0;
    bool isCharaProfileDisplayed = false;
};

}  // namespace Brevant::Scenes::Events::Ranking
