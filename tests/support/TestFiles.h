#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

// A file's bytes; empty for a file that is not there.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes as the whole file, with its folders.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// As a disk fault leaves a file: its middle 4 KiB overwritten. Answers false, touching nothing, for a
// file too short to have a middle of that size.
inline bool DamageMiddle(const std::filesystem::path& path) {
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(path));
    if (size < 8192) {
        return false;
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(size / 2 - 2048);
    file << std::string(4096, '\xa5');
    return true;
}

}  // namespace TestSupport
