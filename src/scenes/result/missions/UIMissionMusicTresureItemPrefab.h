#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI::GameResult {

// One item of the treasure panel: its icon, name and count.
class UIMissionMusicTresureItemPrefab : public Engine::Component {
public:
    struct ClassData {
        std::string ItemName;
        std::int32_t ItemNum = 0;
        std::int32_t ItemMstId = 0;
    };

    void SetUI(const ClassData& row);

    Engine::Ref<Engine::TextWidget> textItem;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<UIImageRootObject> icon;
};

}  // namespace Brevant::UI::GameResult
