// libFuzzer target: the package reader takes any bytes as a package, its index and its pictures, and
// never crashes, hangs or makes more pixels than the game's largest picture holds: a few kilobytes of
// PNG can claim gigabytes of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/AssetPackageFormat.h"
#include "engine/render/DecodedPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)Engine::AssetPackageFormat::IsIntact(bytes);
    const std::optional<std::vector<Engine::AssetPackageFormat::Entry>> index =
        Engine::AssetPackageFormat::ReadIndex(bytes);
    if (!index) {
        return 0;
    }
    const Engine::DecodedPicture::Limit limit;
    for (const Engine::AssetPackageFormat::Entry& entry : *index) {
        if (entry.kind != Engine::AssetPackageFormat::EntryKind::Texture) {
            continue;
        }
        const std::optional<Engine::DecodedPicture> picture = Engine::DecodedPicture::Decode(entry.bytes, limit);
        if (picture && (picture->width > limit.width || picture->height > limit.height)) {
            __builtin_trap();  // the pixels of a picture over the largest were made
        }
    }
    return 0;
}
