/*
 * Gives tests a skill row made by hand: fromText parses a JSON definition into a Holder, and the
 * builder then reads kind, definition and pattern back through the ISkillDataHolder overrides.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "player/skills/EffectData.h"
#include "player/skills/ISkillDataHolder.h"

namespace SkillTests {

// A skill row as the builder reads it: its kind, its parsed definition and its board pattern.
class Holder : public Brevant::App::ClientData::ISkillDataHolder {
public:
    using Kind = Brevant::Scenes::Puzzle::SkillDefine::ESkillType;

    Holder(Kind kind, std::optional<Brevant::Scenes::Puzzle::EffectData> definition, std::string map = {})
        : kind_(kind), definition_(std::move(definition)), map_(std::move(map)) {}
    Brevant::Scenes::Puzzle::SkillDefine::Category Category() const override {
        return Brevant::Scenes::Puzzle::SkillDefine::Category::Tumbleon;
    }
    Kind SkillType() const override { return kind_; }
    // Returns a reference into this holder, so the holder must outlive any use of it.
    const std::optional<Brevant::Scenes::Puzzle::EffectData>& SkillConfig() const override {
        return definition_;
    }
    std::string BinaryMap() const override { return map_; }
    std::string Name() const override { return "test skill"; }

private:
    Kind kind_;
    std::optional<Brevant::Scenes::Puzzle::EffectData> definition_;
    std::string map_;
};

// The 1 passed to Parse is the row id, the same for each definition made here.
inline Holder fromText(Holder::Kind kind, const char* json, std::string map = {}) {
    return Holder(kind, Brevant::Scenes::Puzzle::EffectData::Parse(json, 1), std::move(map));
}

}  // namespace SkillTests
