/*
 * Helpers for tests of the sound bank list: they put banks and a list on the local content server,
 * drive a resources object and read back what was requested and what was saved. A test publishes
 * first, then prepares, since preparing is what obtains the list, and downloads last. Results come
 * through callbacks into shared structures, so a helper either waits for the answer itself or
 * hands the structure to the test to wait on.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/ContentFixture.h"
#include "assets/contents/FileManager.h"
#include "assets/sound/SoundHashList.h"
#include "assets/sound/SoundResources.h"
#include "network/url/ResourceType.h"

namespace AssetsTests {

// The bank list of a client whose sound folder on the local server's content network holds the
// published banks.
class SoundResourcesFixture : public ContentFixture {
protected:
    using SoundResources = Brevant::Core::Manager::SoundResources;
    using FileManager = Brevant::Core::Manager::FileManager;
    using ResourceType = Brevant::Core::Config::ResourceType;

    // A bank of exactly that many bytes, or of the given ones.
    struct Bank {
        std::string name;
        std::size_t size = 0;
        std::vector<std::uint8_t> body;
    };

    // Publishes the banks below the sound folder with the list text as it is.
    static void publishSound(const std::vector<Bank>& banks, const std::string& list) {
        nlohmann::json entries = nlohmann::json::array();
        for (const Bank& bank : banks) {
            // A non-empty body wins over the size; without one, a size of 10 gives ten 'b'
            // characters and a size of 0 an empty bank.
            const std::string body = bank.body.empty() ? std::string(bank.size, 'b')
                                                       : std::string(bank.body.begin(), bank.body.end());
            entries.push_back({{"name", bank.name}, {"body_base64", base64(body)}});
        }
        // Nothing here compares the list with the bodies, so a test can list 10 bytes for a bank
        // of 12.
        server().Command({{"cmd", "content_publish"},
                          {"folder", folder(ResourceType::Sound)},
                          {"files", entries},
                          {"list_base64", base64(list)}});
    }
    // The name is relative to the sound folder; the fault is taken by value, so the added keys
    // stay out of the caller's object.
    static void soundFault(const std::string& name, nlohmann::json fault) {
        fault["cmd"] = "content_fault";
        fault["path"] = folder(ResourceType::Sound) + "/" + name;
        server().Command(fault);
    }
    static std::vector<std::string> soundRequests() {
        std::vector<std::string> names;
        const std::string prefix = folder(ResourceType::Sound) + "/";
        const nlohmann::json answer = server().Command({{"cmd", "content_requests"}});
        for (const nlohmann::json& path : answer.at("requests")) {
            // Cuts by length without comparing, so the recorded paths must lie below the sound
            // folder.
            names.push_back(path.get<std::string>().substr(prefix.size()));
        }
        return names;
    }

    Prepared prepareSound() {
        // The callbacks share ownership, so one that comes after the wait has run out still writes
        // to live memory.
        auto answer = std::make_shared<Prepared>();
        resources->Prepare([answer](std::uint64_t size) { answer->size = size; },
                           [answer] { ++answer->errors; });
        // The size is an optional: an answer of 0 bytes ends the wait too.
        until([&] { return answer->size || answer->errors > 0; });
        return *answer;
    }
    // Returns without waiting, so a test can look at the device halfway through the run.
    std::shared_ptr<Run> downloadAllSound() {
        auto run = std::make_shared<Run>();
        resources->DownloadAllAcb([run] { ++run->completed; }, [run](float p) { run->progress.push_back(p); },
                                  [run] { ++run->cancelled; }, [run] { ++run->failed; });
        return run;
    }

    // The device's list as (name, hash) pairs, decrypted; none when there is none.
    static std::optional<std::vector<std::pair<std::string, std::string>>> soundList() {
        const std::optional<std::string> text =
            FileManager::ReadText(FileManager::DataType::Sound, "v0", true);
        // No readable text gives nullopt, which a test can tell from a list without entries.
        if (!text) {
            return std::nullopt;
        }
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& entry : Brevant::Core::Manager::SoundHashList::Parse(*text).entries) {
            pairs.emplace_back(entry.Name, entry.Hash);
        }
        return pairs;
    }
    static std::filesystem::path deviceBank(const std::string& name) {
        return std::filesystem::path(FileManager::GetVizSoundDataPath()) / "Acb" / name;
    }

    std::shared_ptr<SoundResources> resources = std::make_shared<SoundResources>();
};

}  // namespace AssetsTests
