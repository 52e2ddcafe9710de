#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"
#include "foundation/records/EnumNames.h"

namespace Brevant::Extensions {

class EnumExtension {
public:
    // Stores the member named exactly `valueName` (letter case counts) in `enumValue`; an unknown name
    // leaves the variable as it is.
    template <Solvane::NamedEnum E>
    static void SetFromString(E& enumValue, std::string_view valueName) {
        if (auto member = Solvane::ParseEnum<E>(valueName)) {
            enumValue = *member;
        }
    }

    // The alignment a rich-text label takes for one of the nine anchors of a text: the middle row goes to
    // the midline row, which centres the ink rather than the lines' boxes. Anything that is not one of the
    // nine anchors is upper left.
    static Engine::TextAlignment ToTMPAlignmentOption(Engine::TextAlignment anchor);
};

}  // namespace Brevant::Extensions
