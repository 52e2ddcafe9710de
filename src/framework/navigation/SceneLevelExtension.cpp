#include "framework/navigation/SceneLevelExtension.h"

namespace Brevant::Core::Scene {

std::string SceneLevelExtension::ToSceneName(SceneSwitch::SceneLevel level) {
    // A value outside the levels reads as its number, as an enumeration's text does.
    auto name = Solvane::EnumName(level);
    return "Scene" + (name ? std::string(*name) : std::to_string(static_cast<int32_t>(level)));
}

}  // namespace Brevant::Core::Scene
