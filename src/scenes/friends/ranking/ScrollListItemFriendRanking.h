#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "services/friend/FriendData.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Ranking {

// One row of the friend ranking: the rank's mark, the player's star count, name, score (or why none
// shows), member and title, the follow-back mark, and the heart to send or the one sent.
class ScrollListItemFriendRanking : public UI::ScrollListItemBase {
public:
    static constexpr const char* ScoreReleaseConfigName = "release_ScoreMode";

    // onTap: what the send button runs.
    void UpdateDisplay(const Data::Record::Friend::FriendData& data, int number, std::function<void()> onTap);
    void OnTapSendHeartButton();
    void OnChangeNumber(int number);
    // The star count from which scores show: "release_ScoreMode", none when the row is missing.
    static std::int32_t ScoreLimit();

    Engine::Ref<Engine::TextWidget> userStarText;
    Engine::Ref<Engine::TextWidget> userNameText;
    Engine::Ref<Engine::TextWidget> scoreText;
    Engine::Ref<Engine::SceneObject> objNoOpenScore;
    Engine::Ref<Engine::SceneObject> objNoPlayScore;
    Engine::Ref<Engine::SceneObject> rankingTop1Image;
    Engine::Ref<Engine::SceneObject> rankingTop2Image;
    Engine::Ref<Engine::SceneObject> rankingTop3Image;
    Engine::Ref<Engine::SceneObject> rankingUnder4Image;
    Engine::Ref<Engine::TextWidget> rankingNumText;
    Engine::Ref<Engine::ImageWidget> followImage;
    Engine::Ref<Engine::ImageWidget> bgSelfImage;
    Engine::Ref<Engine::ImageWidget> bgOtherImage;
    Engine::Ref<UI::UIImageRootObject> titleIcon;
    Engine::Ref<Engine::SceneObject> profileButton;
    Engine::Ref<Engine::SceneObject> heartSendButton;
    Engine::Ref<Engine::SceneObject> heartSentButton;
    Engine::Ref<UI::UIButton> listItemButton;
    Engine::Ref<Engine::TextWidget> lastLoginTime;
    Engine::Ref<Engine::SceneObject> charaIconRoot;
    std::shared_ptr<Engine::Template> charaIconTemplate;

    Engine::Ref<UI::CharaIcon> charaIcon;
    std::function<void(int number, ScrollListItemFriendRanking& row)> OnUpdateNumber;
    std::function<void()> onTapSendHeartButton;

protected:
    void OnDestroy() override;

private:
    void showScore(const Data::Record::Friend::FriendData& data);
    void showRank(int number);
};

}  // namespace Brevant::Scenes::Friend::Ranking
