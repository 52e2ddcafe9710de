#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI::PresentBox {

// What a member already at the skill maximum turned into: the member on its costume and the ticket.
class PresentBoxSkillTicketView : public Engine::Component {
public:
    struct ClassData {
        std::int32_t ItemId = 0;
        std::int32_t MemberId = 0;
        std::int32_t CostumeId = 0;
        std::string ItemName;
        std::string MemberName;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textMemberName;
    Engine::Ref<Engine::TextWidget> textTicket;
    Engine::Ref<UIImageRootObject> imageMember;
    Engine::Ref<UIImageRootObject> imageCostume;
    Engine::Ref<UIImageRootObject> imageItem;
};

}  // namespace Brevant::UI::PresentBox
