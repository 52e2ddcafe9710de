#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Template;
}

namespace Brevant::Scenes::Gacha {

class IGachaDirector;

// Makes the machine that reveals a drawn member, by the draw's kind: the lever of the member draws, the
// wheel of the collaboration draws, or the play button of the point draws.
class GachaDirectionFactory {
public:
    enum class DirectionType : std::int32_t { Normal = 0, Pastelia = 1, GachaPoint = 2 };
    // The look of a point draw's machine: its plain or its rare particles and texture.
    enum class DirectionPatern : std::int32_t { Normal = 0, Rare = 1 };

    struct DirectionParam {
        std::int32_t gachaId = 0;
        std::int32_t memberId = 0;
        std::int32_t playCount = 0;
        DirectionType directionType = DirectionType::Normal;
        DirectionPatern directionPatern = DirectionPatern::Normal;
    };

    // Always the plain look: a caller that wants the rare one sets it on the record before creating.
    static DirectionParam CreateDirectionParam(std::int32_t gachaId, std::int32_t memberId, std::int32_t playCount,
                                               DirectionType directionType) {
        return {gachaId, memberId, playCount, directionType, DirectionPatern::Normal};
    }

    // The lever machine, found among the scene's assets.
    static constexpr const char* DirectionTemplatePath = "Gacha/GachaDirection";

    // Makes the machine of the record's kind, gives it the loader of that kind and starts its loads;
    // `onEndLoad` gets it then (its assets may still be coming). The lever machine is made at once, the
    // others once their package is in. A machine whose template cannot be had is an error logged that
    // names it, and `onEndLoad` gets none, so that the caller goes on as after a machine's end.
    static void Create(DirectionParam dp, std::function<void(IGachaDirector*)> onEndLoad);
    // The same from a template at hand: what Create does once it has the machine's template.
    static IGachaDirector* Place(const std::shared_ptr<Engine::Template>& machine, DirectionParam dp);
};

}  // namespace Brevant::Scenes::Gacha
