#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brevant::Define {

class SaveDataDefine {
public:
    static constexpr std::string_view TagPrefix = "SaveDataTag_";

    enum class SaveDataTag : int32_t { LastPlayedMusic = 0 };

    // TagPrefix followed by the tag's name: "SaveDataTag_LastPlayedMusic".
    static std::string GetTag(SaveDataTag tag);
};

}  // namespace Brevant::Define
