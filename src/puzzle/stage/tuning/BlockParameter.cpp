/*
 * Reads the pieces' tuning values from a JSON file. Load turns a name into a path for LoadFrom,
 * which parses the file and passes each key through a small field reader into a fresh object that
 * starts with the defaults. Bad input throws, so a caller gets either a complete set or none.
 */
#include "puzzle/stage/tuning/BlockParameter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/device/ApplicationFolders.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Holds references, so it must not outlive the JSON object and the file name; in LoadFrom all
// three are locals of the same call.
struct BlockParameterField {
    const nlohmann::json& json;
    const std::string& file;

    [[noreturn]] void fail(std::string_view key, std::string_view what) const {
        throw std::invalid_argument(file + " field " + std::string(key) + ": " + std::string(what));
    }

    void number(std::string_view key, float& out) const {
        const auto found = json.find(key);
        if (found == json.end()) {
            // A missing key leaves out untouched, which is how the default survives. A key present
            // with null is not missing and fails the check below.
            return;
        }
        if (!found->is_number()) {
            fail(key, "not a number");
        }
        // Integers pass the check too, so 2 reads as 2.0. No range is checked.
        out = found->get<float>();
    }

    void color(std::string_view key, Engine::Color& out) const {
        const auto found = json.find(key);
        if (found == json.end()) {
            return;
        }
        // The string test comes first because get<std::string> on another type would throw the
        // JSON library's own error, without the file and field.
        const auto parsed =
            found->is_string() ? Engine::Color::FromHtml(found->get<std::string>()) : std::nullopt;
        if (!parsed) {
            fail(key, "not a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        out = *parsed;
    }

    void curve(std::string_view key, Engine::Curve& out) const {
        const auto found = json.find(key);
        if (found != json.end()) {
            // The second argument gives the curve parser the file and field as context.
            out = Engine::Curve::FromJson(*found, file + " field " + std::string(key));
        }
    }
};

nlohmann::json readBlockParameterJson(const std::filesystem::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument(name + ": cannot be read");
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // ends in the throw below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        throw std::invalid_argument(name + ": not a JSON object");
    }
    return json;
}

}  // namespace

std::shared_ptr<const BlockParameter> BlockParameter::Load(std::string_view name) {
    return LoadFrom(std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "puzzle" /
                    (std::string(name) + ".json"));
}

std::shared_ptr<const BlockParameter> BlockParameter::LoadFrom(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const nlohmann::json json = readBlockParameterJson(file, name);
    const BlockParameterField read{json, name};
    // Filled while still mutable and handed out as const, so holders can share it without changing
    // it.
    auto values = std::make_shared<BlockParameter>();
    read.curve("brightCurve", values->brightCurve);
    read.number("brightTime", values->brightTime);
    read.color("chainLv1", values->chainLv1);
    read.color("chainLv2", values->chainLv2);
    read.color("chainLv3", values->chainLv3);
    read.color("chainLv4", values->chainLv4);
    read.color("chainLv5", values->chainLv5);
    read.color("afterDeleteColor", values->afterDeleteColor);
    read.number("autoDeleteLiveTime", values->autoDeleteLiveTime);
    return values;
}

Engine::Color BlockParameter::GetChainColor(int32_t level) const {
    switch (level) {
        case 1:
            return chainLv1;
        case 2:
            return chainLv2;
        case 3:
            return chainLv3;
        case 4:
            return chainLv4;
        default:
            // Also reached by 0 and negative levels, not just those above 4.
            return chainLv5;
    }
}

}  // namespace Brevant::Scenes::Puzzle
