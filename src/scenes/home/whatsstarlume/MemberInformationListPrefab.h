#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "storage/master/MemberMasters.h"

namespace Engine {
class ImageWidget;
class Sprite;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Home {

// One character's cell in the member information popup: the character's full-length picture over its
// cell background; a tap shows the character in the popup.
class MemberInformationListPrefab : public Engine::Component {
public:
    using OnClickCell = std::function<void(const Data::TypeMap::MasterData::PersonalMst&)>;

    void SetUI(const Data::TypeMap::MasterData::PersonalMst& personal, std::shared_ptr<Engine::Sprite> iconBg,
               OnClickCell onClick);
    void OnClick();

    const Data::TypeMap::MasterData::PersonalMst* Personal() const { return personal; }

    Engine::Ref<UI::UIImageRootObject> informationImage;
    Engine::Ref<Engine::ImageWidget> imageBg;

private:
    const Data::TypeMap::MasterData::PersonalMst* personal = nullptr;
    OnClickCell onClick;
};

}  // namespace Brevant::Scenes::Home
