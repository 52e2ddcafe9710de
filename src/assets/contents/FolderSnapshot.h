#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Brevant::Core::Manager {

// Which asset names have a file below a root folder, each folder of the names read once, when a name
// in it is first asked about: one listing of a folder of a few thousand packages costs a fraction of a
// look-up of each of them. What is made or deleted after a folder was read is not seen.
class FolderSnapshot {
public:
    explicit FolderSnapshot(std::string root) : root(std::move(root)) {}

    // The name's file (or a folder of that name) is there.
    bool Holds(std::string_view assetName);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Names = std::unordered_set<std::string, NameHash, std::equal_to<>>;

    const Names& namesIn(std::string_view folder);

    std::string root;
    std::unordered_map<std::string, Names, NameHash, std::equal_to<>> folders;
};

}  // namespace Brevant::Core::Manager
