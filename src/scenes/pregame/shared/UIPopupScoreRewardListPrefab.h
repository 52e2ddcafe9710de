#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// One threshold of the weekly total-score ladder: the score, the reward, and the got and now marks.
class UIPopupScoreRewardListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::uint64_t Score = 0;
        std::int32_t ItemNum = 0;
        // The member id when isMember.
        std::int32_t ItemId = 0;
        std::string ItemName;
        bool IsItemGet = false;
        bool isNow = false;
        bool isMember = false;
    };

    void SetUI(const ClassData& data);
    void HideItemNum();

    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<UI::UIImageRootObject> imageBg;
    Engine::Ref<Engine::SceneObject> imageNumRoot;
    Engine::Ref<Engine::SceneObject> objGet;
    Engine::Ref<Engine::SceneObject> objNow;
    Engine::Ref<Engine::SceneObject> objNowBg;
};

}  // namespace Brevant::App::PreGame
