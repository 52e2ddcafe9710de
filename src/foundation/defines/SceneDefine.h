/*
 * Numbers the loading kinds from 1, so a zero-initialised value matches neither.
 */
#pragma once

#include <cstdint>

namespace Brevant::Define {

class SceneDefine {
public:
    enum class LoadingType : int32_t { HomeLoading = 1, MusicDownloading = 2 };
};

}  // namespace Brevant::Define
