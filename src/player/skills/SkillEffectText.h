#pragma once

#include <string>
#include <string_view>

namespace Brevant::App::ClientData {

// One line of a skill's information popup: what the skill does and by how much.
class SkillEffectText {
public:
    static constexpr std::string_view DefaultDelimitar = ": ";

    SkillEffectText(std::string title, std::string value)
        : title(std::move(title)), value(std::move(value)) {}

    // An empty delimiter stands for the default one.
    std::string TitleText(std::string_view delimitar = DefaultDelimitar) const;
    const std::string& ValueText() const { return value; }
    std::string CreateText(std::string_view delimitar = DefaultDelimitar) const;
    // {0} is the title, {1} the value.
    std::string CreateTextWithFormat(std::string_view format) const;

    bool operator==(const SkillEffectText&) const = default;

private:
    std::string title;
    std::string value;
};

}  // namespace Brevant::App::ClientData
