#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/MemberWraper.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

// One star step of the star reward popup: the members it pays, with the reached and within-reach marks.
class UIPopupStarRewardListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::vector<std::shared_ptr<App::ClientData::MemberWraper>> listMember;
        bool isNow = false;
        bool isGet = false;
        std::int32_t Star = 0;
        std::string CostumeName;
    };
    // A member's place on the row: its costume's picture behind its own.
    struct MemberIcon {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<UI::UIImageRootObject> imageBg;
        Engine::Ref<UI::UIImageRootObject> imageMember;
    };
    static constexpr const char* StarLabel = "★{0}達成";

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textStar;
    Engine::Ref<Engine::TextWidget> textCostume;
    Engine::Ref<Engine::SceneObject> objNow;
    Engine::Ref<Engine::SceneObject> objGet;
    std::vector<MemberIcon> members;
};

}  // namespace Brevant::Scenes::Home
