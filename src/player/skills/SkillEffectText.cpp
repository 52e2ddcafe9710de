/*
 * Joins the title and value of a popup line, either around a delimiter or through a format string.
 */
#include "player/skills/SkillEffectText.h"

#include "foundation/text/CompositeFormat.h"

namespace Brevant::App::ClientData {

std::string SkillEffectText::TitleText(std::string_view delimitar) const {
    // An empty delimiter is replaced here, so CreateText gets the default as well.
    return title + std::string(delimitar.empty() ? DefaultDelimitar : delimitar);
}

std::string SkillEffectText::CreateText(std::string_view delimitar) const {
    return TitleText(delimitar) + value;
}

std::string SkillEffectText::CreateTextWithFormat(std::string_view format) const {
    return Solvane::CompositeFormat::Format(format, title, value);
}

}  // namespace Brevant::App::ClientData
