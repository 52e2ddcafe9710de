#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "storage/master/CardMasters.h"

namespace Engine {
class ImageWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Cards {

// One row of the card skill list: the skill's icon, name, requirement and effect.
class UIPopupCardSkillListPrefab : public Engine::Component {
public:
    using PassiveSkillRow = Data::TypeMap::MasterData::CardPassiveSkillMst;

    void SetUI(const std::shared_ptr<const PassiveSkillRow>& skill);

    Engine::Ref<Engine::TextWidget> textSkillDirection;
    Engine::Ref<Engine::ImageWidget> imageIcon;
    Engine::Ref<Engine::TextWidget> textEffect;
    Engine::Ref<Engine::TextWidget> textrequirement;
};

}  // namespace Brevant::Scenes::Cards
