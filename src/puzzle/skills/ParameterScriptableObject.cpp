/*
 * Cuts ids out of effect names by dropping a prefix of fixed length, whatever its text.
 */
#include "puzzle/skills/ParameterScriptableObject.h"

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Puzzle::SkillViewer {

namespace {

// substr throws for a start past the end, so a too-short name gives an empty id; 12 characters
// with prefix 9 leave 3.
std::string nameFrom(const std::shared_ptr<const Engine::Template>& effect, size_t prefix) {
    if (!effect) {
        return {};
    }
    const std::string& name = effect->Name();
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

}  // namespace

std::string ParameterScriptableObject::GetMemberID() const {
    return nameFrom(memberEffect, 9);
}

std::string ParameterScriptableObject::GetSPSkillID() const {
    return nameFrom(specialSkillEffect, 12);
}

}  // namespace Brevant::Scenes::Puzzle::SkillViewer
