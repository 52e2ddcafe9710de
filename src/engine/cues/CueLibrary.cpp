/*
 * Keeps the session's sound configuration and its banks by name, loading each from a file read
 * whole into memory. Config and FindBank hand out plain pointers into this state, which stop being
 * valid once the entry is replaced or unregistered, so callers should look them up again rather
 * than keep them.
 */
#include "engine/cues/CueLibrary.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/cues/CuePlaybacks.h"

namespace Engine {
namespace {

// The stream buffer iterators take raw bytes and skip no white space. An empty file gives an empty
// vector, which is left to the parser to refuse.
std::optional<std::vector<std::uint8_t>> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read the sound file " + path);
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

CueLibrary::State& CueLibrary::state() {
    return Session::Current().Get<State>();
}

bool CueLibrary::RegisterConfig(const std::string& path) {
    State& self = state();
    self.config.reset();
    std::optional<std::vector<std::uint8_t>> bytes = readWhole(path);
    if (bytes) {
        self.config = CueConfig::FromBytes(path, *bytes);
    }
    return self.config.has_value();
}

void CueLibrary::UnregisterConfig() {
    state().config.reset();
}

const CueConfig* CueLibrary::Config() {
    State& self = state();
    return self.config ? &*self.config : nullptr;
}

bool CueLibrary::RegisterBank(const std::string& name, const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = readWhole(path);
    std::unique_ptr<CueBank> bank = bytes ? CueBank::FromBytes(name, *bytes) : nullptr;
    if (!bank) {
        return false;
    }
    // The old bank goes only once the new one has been built, so a failed load leaves it
    // registered. It must be gone before emplace, which would not replace an existing key.
    UnregisterBank(name);
    state().banks.emplace(name, std::move(bank));
    return true;
}

void CueLibrary::UnregisterBank(std::string_view name) {
    State& self = state();
    if (auto found = self.banks.find(name); found != self.banks.end()) {
        // Plays are stopped while the bank still holds its clips; an unregistered name stops
        // nothing.
        CuePlaybacks::StopBank(name);
        self.banks.erase(found);
    }
}

const CueBank* CueLibrary::FindBank(std::string_view name) {
    State& self = state();
    auto found = self.banks.find(name);
    return found == self.banks.end() ? nullptr : found->second.get();
}

}  // namespace Engine
