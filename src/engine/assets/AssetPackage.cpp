/*
 * Turns the decoded entries of a package into engine assets and answers lookups among them. The
 * two load calls only pair a name with a decoding source; AssetPackageLoading later passes the
 * decoded result to Assemble. That builds in three passes, so an atlas, material or template finds
 * what it names through LoadAsset on the half-built package. Any bad entry ends the build with
 * std::invalid_argument, and the package made so far is dropped with its last reference. Unload
 * empties the one list that lookups search.
 */
#include "engine/assets/AssetPackage.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetPackageLoading.h"
#include "engine/assets/PackageDecoding.h"
#include "engine/assets/TemplateData.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {
namespace PackageAssembly {

using Json = nlohmann::json;
using Kind = AssetPackageFormat::EntryKind;

// Puts the entry's name before the reason, as in "hud: not a JSON object". Being noreturn, it can
// end a function that must return a value.
[[noreturn]] void refuse(const std::string& entry, const std::string& why) {
    throw std::invalid_argument(entry + ": " + why);
}

Json document(const DecodedPackage::Entry& entry) {
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object, so syntax errors and a wrong top-level type meet the same refusal.
    Json parsed = Json::parse(entry.bytes.begin(), entry.bytes.end(), nullptr, false);
    if (!parsed.is_object()) {
        refuse(entry.name, "not a JSON object");
    }
    return parsed;
}

// Reads a value of the entry's JSON, refusing one of another type.
template <class T>
T read(const Json& value, const std::string& entry) {
    try {
        // A required field that is missing arrives here as a null Json, which converts to neither
        // a string nor a number, so it is refused like a wrong type.
        return value.get<T>();
    } catch (const Json::exception&) {
        refuse(entry, "a value of another type");
    }
}

// The shaders the format names, where the game has not registered one of that name itself.
std::shared_ptr<Shader> shaderNamed(const std::string& name, const std::string& entry) {
    // Asked first, so a shader registered under the format's own name wins over the table below.
    if (std::shared_ptr<Shader> shader = Shader::Find(name)) {
        return shader;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFormatShaders = {
        {{"Sprites/Default", "default"}, {"Sprites/Additive", "additive"}, {"UI/Default", "default"}}};
    // For example, "UI/Default" is not registered, matches the third row and yields the engine's
    // "default".
    for (auto [format, engine] : kFormatShaders) {
        if (name == format) {
            return Shader::Find(engine);
        }
    }
    refuse(entry, "no shader " + name);
}

// Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Values are not clamped
// to a range.
Color colorOf(const Json& value, const std::string& entry) {
    auto channels = read<std::vector<float>>(value, entry);
    if (channels.size() != 3 && channels.size() != 4) {
        refuse(entry, "a colour has three or four numbers");
    }
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

}  // namespace PackageAssembly
}  // namespace

std::shared_ptr<AssetPackageRequest> AssetPackage::LoadFromFileAsync(std::filesystem::path path) {
    // Taken in a statement of its own because the path is moved away in the next one, where the
    // order of evaluating the arguments is not fixed.
    std::string name = path.string();
    return AssetPackageLoading::Current().Start(std::move(name), PackageDecoding::FromFile(std::move(path)));
}

std::shared_ptr<AssetPackageRequest> AssetPackage::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    return AssetPackageLoading::Current().Start("memory", PackageDecoding::FromMemory(std::move(bytes)));
}

bool AssetPackage::WaitForOpens(int maxMilliseconds) {
    return AssetPackageLoading::Current().WaitForDecoded(maxMilliseconds);
}

std::shared_ptr<AssetPackage> AssetPackage::Assemble(DecodedPackage decoded, std::string name) {
    try {
        // JSON errors that slip past read() surface here, such as value() called on a sprite cut
        // that is a number. They become std::invalid_argument because the loader turns only that
        // type into a failed request.
        return assemble(std::move(decoded), std::move(name));
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("a package entry does not follow the format: ") + e.what());
    }
}

std::shared_ptr<AssetPackage> AssetPackage::assemble(DecodedPackage decoded, std::string name) {
    using Kind = AssetPackageFormat::EntryKind;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AssetPackage> package(new AssetPackage(std::move(name)));
    package->items_.reserve(decoded.entries.size());
    // Atlases and materials use the textures, templates all three: each kind waits for those it names.
    for (DecodedPackage::Entry& entry : decoded.entries) {
        if (entry.kind == Kind::Texture) {
            // A texture entry must come with its picture decoded. Its pixels are moved out, which
            // is why this pass takes the entries by non-const reference.
            DecodedPicture& picture = *entry.picture;
            package->add(Kind::Texture,
                         std::make_shared<Texture>(picture.width, picture.height, std::move(picture.pixels)),
                         entry.name);
        } else if (entry.kind == Kind::Data) {
            package->add(Kind::Data,
                         std::make_shared<TextAsset>(std::string(entry.bytes.begin(), entry.bytes.end())),
                         entry.name);
        }
    }
    for (const DecodedPackage::Entry& entry : decoded.entries) {
        // Atlases and materials look up textures but not each other, so one pass in index order
        // serves both.
        if (entry.kind == Kind::Atlas) {
            package->makeAtlas(entry);
        } else if (entry.kind == Kind::Material) {
            package->makeMaterial(entry);
        }
    }
    for (const DecodedPackage::Entry& entry : decoded.entries) {
        if (entry.kind == Kind::Template) {
            std::shared_ptr<const TemplateData> data;
            try {
                // Parse looks names up in the package, which by now holds its textures, data,
                // atlases and materials. Its error gains the entry's name below.
                data = TemplateData::Parse(entry.bytes, *package);
            } catch (const std::invalid_argument& e) {
                PackageAssembly::refuse(entry.name, e.what());
            }
            package->add(Kind::Template,
                         std::make_shared<Template>(
                             entry.name, [data](SceneObject& root) { data->Build(root); }, data->Materials()),
                         entry.name);
        }
    }
    return package;
}

std::vector<std::shared_ptr<Sprite>> AssetPackage::LoadSprites(std::string_view name) const {
    for (const Item& item : items_) {
        // The kind is tested before the cast: makeAtlas is the only place that adds an Atlas item,
        // and it always adds a SpriteSheet. After Unload the list is empty and so is the result.
        if (item.kind == AssetPackageFormat::EntryKind::Atlas && item.asset->Name() == name) {
            return static_cast<const SpriteSheet&>(*item.asset).Sprites();
        }
    }
    return {};
}

void AssetPackage::Unload() {
    // Drops only the package's own references. Calling it again changes nothing.
    items_.clear();
    items_.shrink_to_fit();
    unloaded_ = true;
}

void AssetPackage::add(AssetPackageFormat::EntryKind kind, std::shared_ptr<Asset> asset, std::string name) {
    // The name must be set on the asset itself, since the lookups compare Asset::Name and Item
    // stores no name.
    asset->SetName(std::move(name));
    items_.push_back({kind, std::move(asset)});
}

void AssetPackage::makeAtlas(const DecodedPackage::Entry& entry) {
    using namespace PackageAssembly;
    const Json atlas = document(entry);
    const auto textureName = read<std::string>(atlas.value("texture", Json()), entry.name);
    // The lookup is by type as well as name, so an atlas "hud" can use a texture also called
    // "hud".
    std::shared_ptr<Texture> texture = LoadAsset<Texture>(textureName);
    if (!texture) {
        refuse(entry.name, "no texture " + textureName + " in the package");
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->SetName(entry.name);
    // Without "sprites" the atlas is made with no sprites rather than refused.
    for (const Json& cut : atlas.value("sprites", Json::array())) {
        // These four have no default, so a cut lacking one of them refuses the whole package. The
        // pivot falls back to the middle, and the name to an empty one.
        const Rect rect{read<float>(cut.value("x", Json()), entry.name),
                        read<float>(cut.value("y", Json()), entry.name),
                        read<float>(cut.value("width", Json()), entry.name),
                        read<float>(cut.value("height", Json()), entry.name)};
        const auto pivot =
            read<std::array<float, 2>>(cut.value("pivot", Json::array({0.5, 0.5})), entry.name);
        auto sprite = std::make_shared<Sprite>(texture, rect, Vec2{pivot[0], pivot[1]});
        sprite->SetName(read<std::string>(cut.value("name", Json("")), entry.name));
        sheet->Add(std::move(sprite));
    }
    add(AssetPackageFormat::EntryKind::Atlas, std::move(sheet), entry.name);
}

void AssetPackage::makeMaterial(const DecodedPackage::Entry& entry) {
    using namespace PackageAssembly;
    const Json source = document(entry);
    auto material = std::make_shared<Material>(
        shaderNamed(read<std::string>(source.value("shader", Json()), entry.name), entry.name));
    // Kept in a named variable because items() refers to the object it is called on, and a
    // temporary would be gone before the loop ran.
    const Json properties = source.value("properties", Json::object());
    for (const auto& [property, value] : properties.items()) {
        // The JSON form picks the setter: 2 sets a float, {"int": 2} an integer, [1, 0, 0] a
        // colour and {"texture": "noise"} a texture. The plain number must mean a float even when
        // written without a point, which is why integers need the wrapper.
        if (value.is_number()) {
            material->SetFloat(property, value.get<float>());
        } else if (value.is_array()) {
            material->SetColor(property, colorOf(value, entry.name));
        } else if (value.is_object() && value.contains("int")) {
            material->SetInt(property, read<int>(value["int"], entry.name));
        } else {
            // An object with neither "int" nor "texture" reads as null here and is refused. A
            // string or boolean makes value() throw, which Assemble translates.
            const auto textureName = read<std::string>(value.value("texture", Json()), entry.name);
            std::shared_ptr<Texture> texture = LoadAsset<Texture>(textureName);
            if (!texture) {
                refuse(entry.name, "no texture " + textureName + " in the package");
            }
            material->SetTexture(property, std::move(texture));
        }
    }
    add(AssetPackageFormat::EntryKind::Material, std::move(material), entry.name);
}

}  // namespace Engine
