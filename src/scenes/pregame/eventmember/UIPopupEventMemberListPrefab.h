#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "player/MemberWraper.h"
#include "ui/widgets/CharaIcon.h"

namespace Brevant::Scenes::PreGame {

// One boosted member of the running event: its icon, name and costume, its bonus, a pick-up mark and,
// for the macaron event, the day until which the bonus is raised further.
class UIPopupEventMemberListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::shared_ptr<App::ClientData::MemberWraper> Member;
        bool IsPickUp = false;
        std::int32_t Bonus = 0;
        std::string LimitDate;
        std::int32_t OfficialNo = 0;
        Define::GameDefine::GameEventType EventType = Define::GameDefine::GameEventType::None;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textMemberName;
    Engine::Ref<Engine::SceneObject> transIconRoot;
    Engine::Ref<Engine::TextWidget> textCostumeName;
    Engine::Ref<Engine::TextWidget> textBonus;
    Engine::Ref<Engine::TextWidget> textLimitDate;
    Engine::Ref<Engine::ImageWidget> imageBg;
    Engine::Ref<Engine::TextWidget> textPickUp;
    std::shared_ptr<Engine::Template> CharaIconPrefab;

private:
    void makeIcon(const ClassData& data);

    Engine::Ref<Brevant::UI::CharaIcon> charaIcon;
};

}  // namespace Brevant::Scenes::PreGame
