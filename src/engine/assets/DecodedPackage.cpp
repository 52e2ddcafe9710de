/*
 * Turns a package's bytes, given or read whole from a file, into a DecodedPackage on the calling
 * thread, entry by entry. FromFile does the reading and leaves the decoding to FromBytes. A bad
 * file, index or picture comes back as a package whose error is set, so check Failed() before
 * using the entries.
 */
#include "engine/assets/DecodedPackage.h"

#include <fstream>
#include <system_error>

namespace Engine {
namespace {

DecodedPackage failed(std::string error) {
    DecodedPackage package;
    package.error = std::move(error);
    return package;
}

}  // namespace

DecodedPackage DecodedPackage::FromBytes(std::span<const std::uint8_t> bytes) {
    std::optional<std::vector<AssetPackageFormat::Entry>> index = AssetPackageFormat::ReadIndex(bytes);
    if (!index) {
        return failed("not an intact asset package");
    }
    DecodedPackage package;
    package.entries.reserve(index->size());
    for (AssetPackageFormat::Entry& entry : *index) {
        Entry decoded{entry.kind, std::move(entry.name), std::nullopt, {}};
        if (entry.kind == AssetPackageFormat::EntryKind::Texture) {
            std::string failure;
            decoded.picture = DecodedPicture::Decode(entry.bytes, &failure);
            // One unreadable picture fails the whole package; the entries decoded before it are
            // dropped with the local.
            if (!decoded.picture) {
                return failed("cannot read the picture " + decoded.name + ": " + failure);
            }
        } else {
            decoded.bytes.assign(entry.bytes.begin(), entry.bytes.end());
        }
        package.entries.push_back(std::move(decoded));
    }
    return package;
}

DecodedPackage DecodedPackage::FromFile(const std::filesystem::path& path) {
    std::error_code error;
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        return failed("cannot open " + path.string());
    }
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure: the buffer then stays empty and the test below refuses before
    // reading.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    file.seekg(0);
    if (size < 0 || !file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return failed("cannot read " + path.string());
    }
    return FromBytes(bytes);
}

}  // namespace Engine
