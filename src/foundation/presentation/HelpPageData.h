#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Common::PopUp {

enum class HelpPageType : std::int32_t { Subject = 0, Content = 1 };
enum class HelpDisplayType : std::int32_t {
    Subject = 0,
    Help = 1,
    SkillActive = 2,
    SkillPassive = 3,
    StageMission = 4,
    Tutorial = 5,
};

// One page of a paged help popup. The model below the popups builds pages (the tutorial's help books)
// before any popup exists, so the record lives down here and the popup takes it as it is.
struct HelpPageData {
    HelpPageType PageType = HelpPageType::Content;
    HelpDisplayType DispType = HelpDisplayType::Help;
    // Empty when the page's picture comes from its picture set by SpriteID.
    std::string SpritePath;
    // -1: no picture.
    std::int32_t SpriteID = -1;
    std::string Text;
    std::string Title;

    bool operator==(const HelpPageData&) const = default;
};

}  // namespace Brevant::Common::PopUp
