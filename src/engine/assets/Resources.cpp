#include "engine/assets/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

struct Entry {
    Resources::Loader loader;
    std::shared_ptr<Asset> asset;
};

struct Pending {
    std::shared_ptr<ResourceRequest> request;
    std::string path;
    int64_t frame;
};

struct ResourceState {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    std::map<std::string, Entry> entries;
    std::vector<Pending> requests;
};

std::map<std::string, Entry>& registry() {
    return Session::Current().Get<ResourceState>().entries;
}

std::vector<Pending>& pending() {
    return Session::Current().Get<ResourceState>().requests;
}

std::string lastPathPart(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

void placeAt(Asset& asset, const std::string& path) {
    asset.SetPath(path);
    if (asset.Name().empty()) {
        asset.SetName(lastPathPart(path));
    }
}

}  // namespace

void Resources::Register(const std::string& path, Loader loader) {
    registry()[path] = Entry{std::move(loader), nullptr};
}

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    if (asset) {
        placeAt(*asset, path);
    }
    registry()[path] = Entry{nullptr, std::move(asset)};
}

void Resources::RegisterTemplate(const std::string& path, Template::Builder builder) {
    Register(path, std::make_shared<Template>(lastPathPart(path), std::move(builder)));
}

void Resources::Unregister(const std::string& path) {
    registry().erase(path);
}

bool Resources::Exists(const std::string& path) {
    return registry().count(path) != 0;
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.asset && entry.loader) {
        try {
            entry.asset = entry.loader();
        } catch (const std::exception& e) {
            Log::Error("Loading resource " + path + " failed: " + e.what());
        }
        if (entry.asset) {
            placeAt(*entry.asset, path);
        }
    }
    return entry.asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    pending().push_back(Pending{request, path, Time::FrameCount()});
    return request;
}

std::vector<std::string> Resources::PathsUnder(const std::string& folder) {
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> paths;
    for (auto it = registry().lower_bound(prefix); it != registry().end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) {
            break;
        }
        paths.push_back(it->first);
    }
    return paths;
}

void Resources::CompletePendingLoads() {
    std::vector<Pending> due;
    auto& all = pending();
    for (auto it = all.begin(); it != all.end();) {
        if (it->frame < Time::FrameCount()) {
            due.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        p.request->SetAsset(Load(p.path));
        p.request->Complete();
    }
}

}  // namespace Engine
