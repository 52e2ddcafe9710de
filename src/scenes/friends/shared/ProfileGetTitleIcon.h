#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Friends {

// One cell of the titles-acquired list: the title's picture, or nothing for an empty cell.
class ProfileGetTitleIcon : public Engine::Component {
public:
    void Init(const Data::TypeMap::MasterData::TitleMst* title);

    Engine::Ref<UI::UIImageRootObject> icon;
};

}  // namespace Brevant::Scenes::Friends
