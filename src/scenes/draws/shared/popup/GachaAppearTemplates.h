#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Gacha::Popup {

// The contents of the draw rates popups, laid out for the reference portrait screen: "Gacha/PopUpAppear"
// (the count of members that can come out over the list of members, each row with its names, rate and
// marks) and "Gacha/PopUpPointGachaAppearance" (the count of grades, the rare and normal tabs and a row
// per grade with its items and rate).
class GachaAppearTemplates {
public:
    static constexpr float ListHeight = 640.0f;
    static constexpr float RowHeight = 84.0f;
    static constexpr float PointRowHeight = 110.0f;

    static std::shared_ptr<Engine::Template> Member();
    static std::shared_ptr<Engine::Template> MemberRow();
    static std::shared_ptr<Engine::Template> Point();
};

}  // namespace Brevant::Scenes::Gacha::Popup
