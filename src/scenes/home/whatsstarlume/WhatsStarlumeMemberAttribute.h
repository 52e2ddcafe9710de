#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "storage/master/MemberMasters.h"

namespace Engine {
class ImageWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Home {

// The character's group logo, school year and sub-unit logo in the member information popup: of each
// set only the one of the character shows.
class WhatsStarlumeMemberAttribute : public Engine::Component {
public:
    static constexpr const char* SchoolYearLabel = "UnitEdit_0015";

    // Hides every logo and year, then shows the group's logo and year (by group id − 1) and the
    // sub-unit's logo (by sub-unit id − 1); an id outside its set shows nothing of that set.
    void Show(const Data::TypeMap::MasterData::PersonalMst& personal);

    std::vector<Engine::Ref<Engine::ImageWidget>> GroupLogos;
    std::vector<Engine::Ref<Engine::TextWidget>> SchoolYear;
    std::vector<Engine::Ref<Engine::ImageWidget>> UnitLogos;
};

}  // namespace Brevant::Scenes::Home
