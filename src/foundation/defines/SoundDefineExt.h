#pragma once

#include <string>

#include "foundation/defines/SoundDefine.h"

namespace Brevant::Define {

// Cue names of the common banks: each cue is named exactly as its member. A value that is no member
// gives empty text, except for the preset bank, whose unknown values give their number.
class MainHomeExt {
public:
    static std::string ToCueName(SoundDefine::MainHome cue);
};

class MainPresetExt {
public:
    static std::string ToCueName(SoundDefine::MainPreset cue);
};

class MainPuzzleExt {
public:
    static std::string ToCueName(SoundDefine::MainPuzzle cue);
};

class MainTopExt {
public:
    static std::string ToCueName(SoundDefine::MainTop cue);
};

}  // namespace Brevant::Define
