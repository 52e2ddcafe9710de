#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "storage/master/MemberMasters.h"

namespace Engine {
class ImageWidget;
class Sprite;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Home {

// One idol group's panel of the character introduction: its description, title and background, and the
// button that opens the member information popup at the group's first character.
class MemberScrollView : public Engine::Component {
public:
    using PersonalMst = Data::TypeMap::MasterData::PersonalMst;
    using PersonalList = Data::TypeMap::MasterData::PersonalMstTable::List;
    using OnSelected = std::function<void(const PersonalMst&)>;

    static constexpr const char* OrbettaDescriptionLabel = "Personal_100";
    static constexpr const char* SelvarraDescriptionLabel = "Personal_200";

    // The group's characters of the master table, by officialNo ascending.
    static PersonalList GroupList(std::int32_t groupId);

    void Initialize(std::int32_t groupId, OnSelected onSelected);
    // Nothing for a group without characters.
    void OnClickInfo();

    const PersonalList& Members() const { return groupList; }

    Engine::Ref<Engine::TextWidget> groupDescriptionText;
    Engine::Ref<Engine::ImageWidget> imageBg;
    Engine::Ref<Engine::SceneObject> objTitleOrbetta;
    Engine::Ref<Engine::SceneObject> objTitleSelvarra;
    // By group id.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;

private:
    OnSelected onSelected;
    PersonalList groupList;
};

}  // namespace Brevant::Scenes::Home
