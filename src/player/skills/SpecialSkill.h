#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/skills/ISkillDataHolder.h"
#include "player/skills/SkillBase.h"
#include "storage/master/CardMasters.h"

namespace Brevant::App::ClientData {

// A card's special skill: the active skill of the leader's first card, at a level its owner chooses
// (for cards, their rarity). It gains no experience toward a next level.
class SpecialSkill : public SkillBase, public ISkillDataHolder {
public:
    using Row = Data::TypeMap::MasterData::CardSpecialSkillMst;

    // A definition that cannot be read leaves the skill without one.
    SpecialSkill(std::int32_t skillId, std::int32_t level, std::int32_t experience);

    Scenes::Puzzle::SkillDefine::Category Category() const override {
        return Scenes::Puzzle::SkillDefine::Category::Special;
    }
    Scenes::Puzzle::SkillDefine::ESkillType SkillType() const override {
        return static_cast<Scenes::Puzzle::SkillDefine::ESkillType>(skillMD.type);
    }
    const std::optional<Scenes::Puzzle::EffectData>& SkillConfig() const override { return effectData; }
    std::string BinaryMap() const override { return skillMD.binaryMap; }

    std::int32_t Id() const override { return skillMD.cardSpecialSkillMstId; }
    std::string Name() const override { return skillMD.name; }
    std::string Description() const override { return skillMD.explanation; }
    std::int32_t NeedNum() const override { return 0; }
    std::string MotionData() const override { return {}; }
    std::int32_t CurrentLevel() const override { return skillMD.skillLevel; }
    std::int32_t MaxLevel() const override;
    std::int32_t CoolTime() const { return skillMD.coolTime; }
    std::int32_t ExpNextLevel() const { return expNextLevel; }
    std::int32_t ExpCurrent() const override { return skillActiveExperience; }
    float ExpProgress() const override;
    std::int32_t ExpProgressPercent() const override;
    std::vector<SkillEffectText> EffectTexts() const override;

private:
    Row skillMD;
    std::int32_t skillActiveExperience;
    std::optional<Scenes::Puzzle::EffectData> effectData;
    std::int32_t expNextLevel = 0;
};

}  // namespace Brevant::App::ClientData
