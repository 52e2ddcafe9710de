#pragma once

#include <cstdint>

namespace Brevant::Core::Config {

// The content network's two folders below the resource version: the platform's asset packages, and
// the sound banks. BrevantGlobalDefine::ResourceType is this type; it lives down here so that the
// content lists, which are handed the folders' addresses, can name it.
enum class ResourceType : std::int32_t { AssetBundle = 0, Sound = 1 };

}  // namespace Brevant::Core::Config
