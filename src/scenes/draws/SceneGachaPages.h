#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/draws/PageGachaMainController.h"
#include "scenes/draws/PageGachaTopController.h"

namespace Brevant::Scenes::Gacha {

// The member draw screen's two pages under its root: the top page's banner column, and the main page's
// banner, end date, rates button, cost buttons and way back.
class SceneGachaPages {
public:
    static constexpr const char* BackLabel = "Gacha_Back";
    static constexpr const char* AppearLabel = "Gacha_Appear";

    static PageGachaTopController* BuildTop(Engine::SceneObject& root);
    static PageGachaMainController* BuildMain(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Gacha
