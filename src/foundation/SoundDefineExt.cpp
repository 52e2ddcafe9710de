/*
 * Turns a sound cue's enum value back into its name. The cue-list macros expand into constexpr
 * tables, one per cue family, and each ToCueName scans its own table from the front, so the first
 * row wins where two cues share a value. A value without a row gives the empty text, except for
 * MainPreset, which falls back to the number.
 */
#include "foundation/SoundDefineExt.h"

#include <algorithm>
#include <array>

namespace Brevant::Define {
namespace {

struct Cue {
    int32_t value;
    const char* name;
};

// Stringizing the name keeps the text identical to the spelling in the cue list, so a new cue
// needs no edit here.
#define BREVANT_CUE_ROW(name, value) Cue{value, #name},
constexpr std::array kMainHome = {BREVANT_MAIN_HOME_CUES(BREVANT_CUE_ROW)};
constexpr std::array kMainPreset = {BREVANT_MAIN_PRESET_CUES(BREVANT_CUE_ROW)};
constexpr std::array kMainPuzzle = {BREVANT_MAIN_PUZZLE_CUES(BREVANT_CUE_ROW)};
constexpr std::array kMainTop = {BREVANT_MAIN_TOP_CUES(BREVANT_CUE_ROW)};
#undef BREVANT_CUE_ROW

template <size_t N>
const char* nameOf(const std::array<Cue, N>& cues, int32_t value) {
    auto it = std::find_if(cues.begin(), cues.end(), [value](const Cue& cue) { return cue.value == value; });
    return it == cues.end() ? nullptr : it->name;
}

template <size_t N, class E>
std::string nameOrEmpty(const std::array<Cue, N>& cues, E cue) {
    const char* name = nameOf(cues, static_cast<int32_t>(cue));
    return name ? name : "";
}

}  // namespace

std::string MainHomeExt::ToCueName(SoundDefine::MainHome cue) {
    return nameOrEmpty(kMainHome, cue);
}

std::string MainPresetExt::ToCueName(SoundDefine::MainPreset cue) {
    const char* name = nameOf(kMainPreset, static_cast<int32_t>(cue));
    // An unlisted preset stays recognizable: a value of 7 without a row comes back as "7".
    return name ? name : std::to_string(static_cast<int32_t>(cue));
}

std::string MainPuzzleExt::ToCueName(SoundDefine::MainPuzzle cue) {
    return nameOrEmpty(kMainPuzzle, cue);
}

std::string MainTopExt::ToCueName(SoundDefine::MainTop cue) {
    return nameOrEmpty(kMainTop, cue);
}

}  // namespace Brevant::Define
