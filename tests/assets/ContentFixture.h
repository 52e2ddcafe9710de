#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/contents/LocalAssetList.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/Base64.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/Crypto.h"
#include "network/WrapperFixture.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"

namespace AssetsTests {

using Brevant::Core::Manager::LocalAssetList;
using Brevant::Core::Manager::ResourceDownloadManager;

// One file the content network publishes: a package of that size, or the given bytes.
struct Published {
    std::string name;
    std::size_t size = 0;
    std::optional<std::string> body;
    // Another folder below "/contents/" than the asset packages'; such a file is not listed.
    std::optional<std::string> folder;
};

// The running client with the game's own set-up, its content domain on the local server's content
// network ("/contents/"), and a cache folder of its own for every test.
class ContentFixture : public NetworkTests::WrapperFixture {
protected:
    void SetUp() override {
        WrapperFixture::SetUp();
        server().Command({{"cmd", "content_clear"}});
        Brevant::Core::Config::EnvironmentDefine::Instance()->OnSyncResourceDomain(server().Url("/contents/"),
                                                                                   false);
    }
    void TearDown() override {
        WrapperFixture::TearDown();
        server().Command({{"cmd", "content_clear"}});
    }

    static ResourceDownloadManager& manager() { return ResourceDownloadManager::Instance(); }

    // The content folder the client reads for a kind of resource, below "/contents/": the resource
    // version and "Android" or "Sound".
    static std::string folder(
        Brevant::Core::Config::ResourceType type = Brevant::Core::Config::ResourceType::AssetBundle) {
        std::string url = Brevant::Core::Config::BrevantGlobalDefine::GetResourceUrl(type);
        url.erase(0, server().Url("/contents/").size());
        url.pop_back();
        return url;
    }
    // A package's asset name: the directory and the scrambled plain name.
    static std::string name(const std::string& directory, const std::string& plain) {
        return directory + "/" + Brevant::Common::Utility::Crypto::Encrypto(plain + ".dat");
    }

    // Publishes the files and their list "v0" (or the given list text); the hashes by name.
    static std::map<std::string, std::string> publish(const std::vector<Published>& files,
                                                      std::optional<std::string> list = std::nullopt) {
        nlohmann::json entries = nlohmann::json::array();
        for (const Published& file : files) {
            nlohmann::json entry = {{"name", file.name}, {"size", file.size}};
            if (file.body) {
                entry["body_base64"] = base64(*file.body);
            }
            if (file.folder) {
                entry["folder"] = *file.folder;
            }
            entries.push_back(entry);
        }
        nlohmann::json command = {{"cmd", "content_publish"}, {"folder", folder()}, {"files", entries}};
        if (list) {
            command["list_base64"] = base64(*list);
        }
        return server().Command(command).at("hashes").get<std::map<std::string, std::string>>();
    }
    // How the server answers one listed file from now on; see tests/server/contents.py.
    static void fault(const std::string& assetName, nlohmann::json fault) {
        fault["cmd"] = "content_fault";
        fault["path"] = folder() + "/" + assetName;
        server().Command(fault);
    }
    // The listed files asked for since the test began, the list "v0" included, in order.
    static std::vector<std::string> requested() {
        std::vector<std::string> names;
        const nlohmann::json answer = server().Command({{"cmd", "content_requests"}});
        for (const nlohmann::json& path : answer.at("requests")) {
            names.push_back(path.get<std::string>().substr(folder().size() + 1));
        }
        return names;
    }

    // What one Prepare reported.
    struct Prepared {
        std::optional<std::uint64_t> size;
        int errors = 0;
    };
    // Calls Prepare and steps frames until it has answered (or a dialog is up).
    static Prepared prepare() {
        auto answer = std::make_shared<Prepared>();
        manager().Prepare([answer](std::uint64_t size) { answer->size = size; },
                          [answer] { ++answer->errors; });
        until([&] { return answer->size || answer->errors > 0 || !Dialogs().empty(); });
        return *answer;
    }

    // What one DownloadAll reported.
    struct Run {
        int completed = 0;
        int cancelled = 0;
        int failed = 0;
        std::vector<float> progress;
        bool ended() const { return completed + cancelled + failed > 0; }
    };
    static std::shared_ptr<Run> downloadAll() {
        auto run = std::make_shared<Run>();
        manager().DownloadAll([run] { ++run->completed; }, [run](float p) { run->progress.push_back(p); },
                              [run] { ++run->cancelled; }, [run] { ++run->failed; });
        return run;
    }

    // Steps frames, answering each retry dialog with No and closing each other one, until `ended`.
    static bool giveUpUntil(const std::function<bool()>& ended) {
        return until([&] {
            std::vector<Brevant::UI::UIPopupFramePrefab*> dialogs = Dialogs();
            if (!dialogs.empty()) {
                auto* front = dialogs.back();
                if (front->GetData().popupMode == Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo) {
                    front->ButtonNo().Press();
                } else {
                    front->BottomClose().Press();
                }
            }
            return ended();
        });
    }

    static std::filesystem::path deviceFile(const std::string& assetName) {
        return std::filesystem::path(ResourceDownloadManager::LocalAssetPath()) / assetName;
    }
    // The local list as (name, hash) pairs; none when there is none or it does not parse.
    static std::optional<std::vector<std::pair<std::string, std::string>>> localList() {
        const std::optional<std::string> bytes =
            LocalAssetList::Read(ResourceDownloadManager::LocalCRCPath());
        const auto records = bytes ? LocalAssetList::Parse(*bytes) : std::nullopt;
        if (!records) {
            return std::nullopt;
        }
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const LocalAssetList::Record& record : *records) {
            pairs.emplace_back(record.name, record.hash);
        }
        return pairs;
    }
    static std::vector<std::pair<std::string, std::string>> localHashes() {
        return localList().value_or(decltype(localList())::value_type{});
    }

    static std::string base64(std::string_view text) {
        return Engine::Base64::Encode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
};

}  // namespace AssetsTests
