#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/SessionStage.h"
#include "engine/cues/CueBank.h"
#include "engine/cues/CueConfig.h"

namespace Engine {

// The session's registered sound configuration and banks. A bank is read whole from its file when
// registered, under the name its players ask for; unregistering it stops its plays. Main thread only.
class CueLibrary {
public:
    // Replaces the registered configuration; false, with the old one dropped and the reason logged,
    // when the file cannot be read or is not a configuration.
    static bool RegisterConfig(const std::string& path);
    static void UnregisterConfig();
    // None while no configuration is registered.
    static const CueConfig* Config();

    // False, logged, when the file cannot be read or is not a bank; a name already registered is
    // replaced.
    static bool RegisterBank(const std::string& name, const std::string& path);
    static void UnregisterBank(std::string_view name);
    static const CueBank* FindBank(std::string_view name);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Before the audio state, whose mixer the banks' clips were decoded for.
    struct State {
        static constexpr SessionStage kSessionStage = SessionStage::Assets;
        std::optional<CueConfig> config;
        std::unordered_map<std::string, std::unique_ptr<CueBank>, NameHash, std::equal_to<>> banks;
    };

    static State& state();
};

}  // namespace Engine
