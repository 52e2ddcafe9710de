/*
 * Labels a toggle with a skill kind and reports both on a click. OnClick reports the SkillType set
 * by Init, so calling SetName alone changes the label and not the kind.
 */
#include "scenes/pregame/helpers/UIFilterSkill.h"

#include <array>
#include <string>

namespace Brevant::App::PreGame {
namespace {

// In the kinds' order of values.
constexpr std::array<std::string_view, 16> SkillNames = {
    "Unknown",    "ComboJudgement", "RandomErase",    "Metamorphose",   "FeverPlus", "SkillGagePlus",
    "ComboPlus",  "ScorePlus",      "ChargeLeader",   "CoinUp",         "BombRange", "ChainDistanceExp",
    "CreateBomb", "CreateTimeBomb", "CreateCoinBomb", "CreateScoreBomb"};

}  // namespace

std::string_view UIFilterSkill::NameOf(EffectType type) {
    const auto index = static_cast<std::size_t>(type);
    // The cast to an unsigned type turns a negative value into a very large index, so this one
    // comparison covers both ends of the table.
    return index < SkillNames.size() ? SkillNames[index] : std::string_view();
}

void UIFilterSkill::Init(EffectType type) {
    SkillType = type;
    SetName(type);
}

void UIFilterSkill::SetName(EffectType type) {
    if (textSkill) {
        textSkill->SetText(std::string(NameOf(type)));
    }
}

void UIFilterSkill::SetIsOn(bool on) {
    if (toggle) {
        toggle->SetIsOnWithoutNotify(on);
    }
}

void UIFilterSkill::OnClick() {
    if (EventOnClick) {
        EventOnClick(SkillType, IsOn());
    }
}

}  // namespace Brevant::App::PreGame
