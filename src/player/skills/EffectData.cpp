/*
 * Reads a skill definition from JSON text and turns the expected parsing failures into a logged
 * error and an empty result.
 */
#include "player/skills/EffectData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/log/Debug.h"
#include "foundation/text/T.h"

namespace Brevant::Scenes::Puzzle {

namespace {

std::string unreadableDefinition(std::int32_t skillId, const std::exception& error) {
    return Solvane::Localize::T::Get()->GetString("SkillData_0006", skillId, error.what());
}

}  // namespace

std::optional<EffectData> EffectData::Parse(std::string_view json, std::int32_t skillId) {
    try {
        // The callback gives FromJson the same wording for a malformed text as the log below uses.
        return Extensions::JsonUtilityEx::FromJson<EffectData>(
            json,
            [skillId](const std::invalid_argument& error) { return unreadableDefinition(skillId, error); });
    } catch (const std::invalid_argument& error) {
        Debug::LogError(unreadableDefinition(skillId, error));
    } catch (const std::out_of_range& error) {
        // The JSON library's exceptions derive from std::exception alone, so neither standard type
        // here would catch them; exceptions of other kinds still reach the caller.
        Debug::LogError(unreadableDefinition(skillId, error));
    } catch (const nlohmann::json::exception& error) {
        Debug::LogError(unreadableDefinition(skillId, error));
    }
    return std::nullopt;
}

}  // namespace Brevant::Scenes::Puzzle
