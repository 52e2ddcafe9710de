#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetPackageFormat.h"
#include "engine/assets/AssetPackageRequest.h"
#include "engine/assets/DecodedPackage.h"
#include "engine/render/Sprite.h"

namespace Engine {

// An opened asset package (content/PACKAGES.md) and the assets made from its entries: a Texture per
// texture, a SpriteSheet per atlas (its sprites cut from the texture it names, in the package's
// order), a Material per material, a Template per object template and a TextAsset per data entry,
// each named after its entry. Opening is asynchronous: the file is read, checked and its pictures
// decoded on the shared thread pool (PackageDecoding), then, at the early update of a later frame on
// the main thread, the assets are made and the request completes. A package whose checksum, index or entries
// are bad opens as none. Main thread only.
class AssetPackage {
public:
    static std::shared_ptr<AssetPackageRequest> LoadFromFileAsync(std::filesystem::path path);
    static std::shared_ptr<AssetPackageRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // Blocks until an open has been decoded and waits for the main thread, at most the given time;
    // returns at once, with false, when none is being decoded. Tests and benchmarks call it between
    // frames instead of spinning.
    static bool WaitForOpens(int maxMilliseconds);

    // Makes the assets of a decoded package. Throws std::invalid_argument when an entry cannot be
    // made: its JSON does not follow the format, or it names an entry the package lacks.
    static std::shared_ptr<AssetPackage> Assemble(DecodedPackage decoded, std::string name);

    // The file's path, or "memory" for a package opened from bytes.
    const std::string& Name() const { return name_; }

    // The asset of the entry of that name that is a T; none when there is none or the package has been
    // unloaded. The same object for every call while the package is open.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        for (const Item& item : items_) {
            if (item.asset->Name() == name) {
                if (auto match = std::dynamic_pointer_cast<T>(item.asset)) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    // The sprites of the atlas of that name, in the package's order; empty when there is none.
    std::vector<std::shared_ptr<Sprite>> LoadSprites(std::string_view name) const;
    std::size_t AssetCount() const { return items_.size(); }

    // Lets go of the package's assets. Those already taken out stay alive and usable, templates
    // included; the package serves nothing afterwards.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

private:
    struct Item {
        AssetPackageFormat::EntryKind kind;
        std::shared_ptr<Asset> asset;
    };

    explicit AssetPackage(std::string name) : name_(std::move(name)) {}
    static std::shared_ptr<AssetPackage> assemble(DecodedPackage decoded, std::string name);
    void add(AssetPackageFormat::EntryKind kind, std::shared_ptr<Asset> asset, std::string name);
    void makeAtlas(const DecodedPackage::Entry& entry);
    void makeMaterial(const DecodedPackage::Entry& entry);

    std::string name_;
    std::vector<Item> items_;
    bool unloaded_ = false;
};

}  // namespace Engine
