#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/skills/ISkillDataHolder.h"
#include "player/skills/SkillBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::App::ClientData {

// A member's center skill: the active skill the leader fires once the skill gauge is full, at the level
// and experience the member has reached in it.
class CenterSkill : public SkillBase, public ISkillDataHolder {
public:
    using Row = Data::TypeMap::MasterData::SkillActiveMst;

    // A member without a skill row, and any member in skill-viewer mode, gets a plain one-target skill.
    // A definition that cannot be read leaves the skill without one.
    CenterSkill(std::int32_t member, std::int32_t level, std::int32_t experience);

    Scenes::Puzzle::SkillDefine::Category Category() const override {
        return Scenes::Puzzle::SkillDefine::Category::Tumbleon;
    }
    Scenes::Puzzle::SkillDefine::ESkillType SkillType() const override {
        return static_cast<Scenes::Puzzle::SkillDefine::ESkillType>(skillMD.type);
    }
    const std::optional<Scenes::Puzzle::EffectData>& SkillConfig() const override { return effectData; }
    std::string BinaryMap() const override { return skillMD.binaryMap; }
    std::string SkillRangeText() const { return effectData ? effectData->text : std::string(); }

    std::int32_t Id() const override { return skillMD.skillActiveMstId; }
    std::int32_t MemberMstId() const { return skillMD.memberMstId; }
    std::string Name() const override { return skillMD.name; }
    std::string Description() const override { return skillMD.explanation; }
    std::int32_t NeedNum() const override { return skillMD.num; }
    std::string MotionData() const override { return {}; }
    std::int32_t CurrentLevel() const override { return skillMD.skillLevel; }
    std::int32_t MaxLevel() const override;
    std::int32_t ExpNextLevel() const { return expNextLevel; }
    std::int32_t ExpCurrent() const override { return skillActiveExperience; }
    float ExpProgress() const override;
    std::int32_t ExpProgressPercent() const override;
    std::vector<SkillEffectText> EffectTexts() const override;

    // The skill after one more point of experience; at the top level it only gains the point.
    CenterSkill EstimateCenterSkillUp() const;

private:
    Row skillMD;
    std::int32_t skillActiveExperience;
    std::optional<Scenes::Puzzle::EffectData> effectData;
    std::int32_t expNextLevel;
    std::int32_t memberId;
};

}  // namespace Brevant::App::ClientData
