/*
 * Looks up cue names in the enum names registered beside the cue enums, so a cue added there
 * without being registered gets its bank's fallback text.
 */
#include "foundation/defines/SoundDefineExt.h"

#include <optional>

namespace Brevant::Define {
namespace {

template <class Cue>
std::string nameOrEmpty(Cue cue) {
    return std::string(Solvane::EnumName(cue).value_or(""));
}

}  // namespace

std::string MainHomeExt::ToCueName(SoundDefine::MainHome cue) {
    return nameOrEmpty(cue);
}

// Empty text never signals an unknown cue here: 42 has no member and gives "42".
std::string MainPresetExt::ToCueName(SoundDefine::MainPreset cue) {
    std::optional<std::string_view> name = Solvane::EnumName(cue);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(cue));
}

std::string MainPuzzleExt::ToCueName(SoundDefine::MainPuzzle cue) {
    return nameOrEmpty(cue);
}

std::string MainTopExt::ToCueName(SoundDefine::MainTop cue) {
    return nameOrEmpty(cue);
}

}  // namespace Brevant::Define
