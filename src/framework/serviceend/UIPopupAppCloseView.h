#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Core::Scene {

// The closing notice's texts: the notice, the end of the refund period, and the player's id with the
// paid jewels a refund would cover.
class UIPopupAppCloseView : public Engine::Component {
public:
    struct ClassData {
        std::string Comment;
        std::uint32_t PlayerId = 0;
        std::int32_t ChargeJewel = 0;
        std::string PaybackCode;
        // None while the refund period's end is not a date and time: the template's text stays.
        std::optional<Solvane::DateTime> TimeLimit;
    };

    static constexpr const char* LimitFormat = "返金申請フォーム設置期間は {0}まで";

    // The id block shows only for a known player.
    void SetData(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textLimit;
    Engine::Ref<Engine::TextWidget> textUserId;
    Engine::Ref<Engine::TextWidget> textJewel;
    Engine::Ref<Engine::SceneObject> objIdBlock;
};

}  // namespace Brevant::Core::Scene
