#include "foundation/defines/SaveDataDefine.h"

namespace Brevant::Define {

std::string SaveDataDefine::GetTag(SaveDataTag tag) {
    switch (tag) {
        case SaveDataTag::LastPlayedMusic:
            return std::string(TagPrefix) + "LastPlayedMusic";
    }
    // An undefined tag prints as its number, as enumerations do.
    return std::string(TagPrefix) + std::to_string(static_cast<int32_t>(tag));
}

}  // namespace Brevant::Define
