#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Shop {

// The shop's templates of the age registration, in the shop's asset directory "Shop": the birth-date
// popup "PopUpShopAgeCheck" (a line asking for the date, the year, month and day fields with their
// units, and a note that the date cannot be changed), its confirmation "PopUpShopSmall4" and the display
// of the verified group "PopUpShopSmall5" (the three groups' labels, each its name, ':' and its limit,
// and the line naming the player's group); and the age-check button the shop's product page carries.
class ShopAgeTemplates {
public:
    static constexpr const char* Directory = "Shop";
    static constexpr const char* MessageKey = "AgeCheck_0003";
    static constexpr const char* NoteKey = "AgeCheck_0004";
    static constexpr const char* YearUnitKey = "AgeCheck_0005";
    static constexpr const char* MonthUnitKey = "AgeCheck_0006";
    static constexpr const char* DayUnitKey = "AgeCheck_0007";
    static constexpr const char* BirthDayFormatKey = "AgeCheck_0008";
    static constexpr const char* ConfirmQuestionKey = "AgeCheck_0009";
    static constexpr const char* JuniorLabelKey = "AgeCheck_0010";
    static constexpr const char* SeniorLabelKey = "AgeCheck_0011";
    static constexpr const char* AdultLabelKey = "AgeCheck_0012";
    static constexpr int YearLength = 4;
    static constexpr int MonthDayLength = 2;

    // The three templates, under their plain names.
    static std::vector<std::shared_ptr<Engine::Asset>> Set();

    static void BuildAgeCheck(Engine::SceneObject& root);
    static void BuildConfirmation(Engine::SceneObject& root);
    static void BuildGroupDisplay(Engine::SceneObject& root);
    // The age-check button, labelled with the age check's title, centred `offset` from its parent's middle.
    static void AddAgeCheckButton(Engine::Transform* parent, Engine::Vec2 offset);
};

}  // namespace Brevant::Scenes::Shop
