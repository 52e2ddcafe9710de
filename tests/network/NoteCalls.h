#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroResError.h"

namespace NetworkTests {

struct NoteReq {
    std::string text;
    SOLVANE_RECORD(NoteReq, text)
};

struct NoteRes {
    std::string text;
    SOLVANE_RECORD(NoteRes, text)
};

// Calls of the request wrapper on top of a world with the local server, whose ends are written into
// the world's `heard`.
template <class World>
class NoteCalls : public World {
protected:
    using NetworkManager = Brevant::Core::Manager::NetworkManager;

    // Posts a payload call to the path that writes what became of it into `heard`.
    void PostNote(const std::string& path, const std::string& text = "n") {
        NetworkManager::Post<NoteReq, NoteRes>(
            path, NoteReq{text},
            NetworkManager::PayloadHandlers<NoteRes>{
                .onSuccess =
                    [this, path](const std::optional<NoteRes>& res) {
                        this->heard.push_back(path + " ok" + (res ? ":" + res->text : ""));
                    },
                .onLogicalError =
                    [this, path](const Solvane::Http::DorroResError& e, const std::optional<NoteRes>&) {
                        this->heard.push_back(path + " error:" + std::to_string(e.code));
                    },
                .onCancel = [this, path] { this->heard.push_back(path + " cancel"); }});
    }
    bool Heard(const std::string& what) {
        const auto& heard = this->heard;
        return World::until([&] { return std::find(heard.begin(), heard.end(), what) != heard.end(); });
    }
};

}  // namespace NetworkTests
