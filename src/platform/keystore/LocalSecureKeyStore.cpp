/*
 * Keys are fetched from one file per name, or made from random bytes and written when no usable
 * file exists. The name is checked before any folder or file is touched, and the stored size must
 * equal the requested length for the old key to be returned.
 */
#include "platform/keystore/LocalSecureKeyStore.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/SecureRandom.h"
#include "engine/device/ApplicationFolders.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The name becomes a file name, so separators such as "/" are refused and the path stays inside
// the key folder.
bool isKeyName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative char values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// The folder, made owner-only; throws when it cannot be.
fs::path keyFolder() {
    fs::path folder = fs::path(Engine::ApplicationFolders::PersistentDataPath()) / "keys";
    fs::create_directories(folder);
    // Replace sets exactly the owner's rights, also on a folder that already existed with wider
    // ones.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    return folder;
}

// A file that cannot be opened yields an empty vector, which the caller then sees as a wrong size.
std::vector<std::uint8_t> readKey(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

fs::path LocalSecureKeyStore::KeyPath(const std::string& name) {
    if (!isKeyName(name)) {
        throw std::invalid_argument("not a key name: " + name);
    }
    return keyFolder() / (name + ".key");
}

std::vector<std::uint8_t> LocalSecureKeyStore::GetOrCreateKey(const std::string& name, std::size_t length) {
    const fs::path path = KeyPath(name);
    std::error_code error;
    // symlink_status does not follow links, so a link at this path is not read as a key. A missing
    // file does not throw here; it leads on to creation.
    if (fs::is_regular_file(fs::symlink_status(path, error))) {
        std::vector<std::uint8_t> key = readKey(path);
        if (key.size() == length) {
            return key;
        }
        Engine::Log::Error("the key " + name + " is damaged and is replaced; what it protected is lost");
    }
    std::vector<std::uint8_t> key = Engine::SecureRandom::Bytes(length);
    // The temporary file is made owner-only before a byte goes in, and the rename keeps that.
    Engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    return key;
}

}  // namespace Platform
