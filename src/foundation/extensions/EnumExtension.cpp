#include "foundation/extensions/EnumExtension.h"

namespace Brevant::Extensions {

Engine::TextAlignment EnumExtension::ToTMPAlignmentOption(Engine::TextAlignment anchor) {
    using Engine::TextAlignment;
    switch (anchor) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return anchor;
        case TextAlignment::MiddleLeft:
            return TextAlignment::MidlineLeft;
        case TextAlignment::MiddleCenter:
            return TextAlignment::MidlineCenter;
        case TextAlignment::MiddleRight:
            return TextAlignment::MidlineRight;
        default:
            return TextAlignment::UpperLeft;
    }
}

}  // namespace Brevant::Extensions
