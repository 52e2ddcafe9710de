/*
 * Keeps the current session's assets by path, each path with a list of entries that hold a loader,
 * an asset or both. Load and LoadMatching walk that list and run loaders as they go, through
 * loadEntry. LoadAsync merely queues a request with its frame number, and CompletePendingLoads
 * later serves it through the same Load. UnloadUnused drops assets that a loader can make again,
 * which returns their entries to the unloaded state.
 */
#include "engine/assets/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

// An entry without a loader was registered with its asset ready made, and UnloadUnused passes it
// over since nothing could make it again.
struct Entry {
    Resources::Loader loader;
    std::shared_ptr<Asset> asset;
    // A loader may load other assets of its path (a sprite its texture), never itself again.
    bool loading = false;
};

struct Pending {
    std::shared_ptr<ResourceRequest> request;
    std::string path;
    int64_t frame;
};

struct ResourceState {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    std::map<std::string, std::vector<Entry>> entries;
    std::vector<Pending> requests;
};

std::map<std::string, std::vector<Entry>>& registry() {
    return Session::Current().Get<ResourceState>().entries;
}

std::vector<Pending>& pending() {
    return Session::Current().Get<ResourceState>().requests;
}

std::string lastPathPart(const std::string& path) {
    // Without a slash, find_last_of gives npos and the added one wraps to 0, so the whole path is
    // the name. "Prefabs/Common/DebugMenu" gives "DebugMenu".
    return path.substr(path.find_last_of('/') + 1);
}

void placeAt(Asset& asset, const std::string& path) {
    asset.SetPath(path);
    if (asset.Name().empty()) {
        asset.SetName(lastPathPart(path));
    }
}

// Does nothing for an entry already loaded, without a loader or in the middle of loading. A loader
// that throws a std::exception or returns none leaves the entry empty, so the next load of the
// path tries again.
void loadEntry(Entry& entry, const std::string& path) {
    if (entry.asset || !entry.loader || entry.loading) {
        return;
    }
    entry.loading = true;
    try {
        entry.asset = entry.loader();
    } catch (const std::exception& e) {
        Log::Error("Loading resource " + path + " failed: " + e.what());
    }
    entry.loading = false;
    if (entry.asset) {
        placeAt(*entry.asset, path);
    }
}

}  // namespace

void Resources::Register(const std::string& path, Loader loader) {
    registry()[path] = {Entry{std::move(loader), nullptr, false}};
}

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    if (asset) {
        placeAt(*asset, path);
    }
    // A null asset still makes an entry: Exists is then true for the path while Load finds none.
    registry()[path] = {Entry{nullptr, std::move(asset), false}};
}

void Resources::Add(const std::string& path, Loader loader) {
    registry()[path].push_back(Entry{std::move(loader), nullptr, false});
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
    return LoadMatching(path, [](const Asset&) { return true; });
}

// The path's assets load in turn until one matches, so that asking for a later type loads the ones before.
std::shared_ptr<Asset> Resources::LoadMatching(const std::string& path, bool (*matches)(const Asset&)) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        return nullptr;
    }
    // Loaders run inside this loop, so a loader must not add to, replace or unregister its own
    // path, which would invalidate the list being walked. With a texture and then a sprite under
    // the path, asking for the sprite loads the texture, passes it over and goes on.
    for (Entry& entry : it->second) {
        loadEntry(entry, path);
        if (entry.asset && matches(*entry.asset)) {
            return entry.asset;
        }
    }
    return nullptr;
}

int Resources::UnloadUnused() {
    // An asset let go may have held another (a sprite its texture), which a further round lets go.
    int total = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& [path, entries] : registry()) {
            for (Entry& entry : entries) {
                // A use count of 1 is the registry's own hold. If a texture's path sorts before
                // that of the sprite using it, the first round frees the sprite, the second the
                // texture, the third nothing, and the result is 2.
                if (entry.loader && entry.asset && entry.asset.use_count() == 1) {
                    entry.asset.reset();
                    changed = true;
                    ++total;
                }
            }
        }
    }
    return total;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    pending().push_back(Pending{request, path, Time::FrameCount()});
    return request;
}

std::vector<std::string> Resources::PathsUnder(const std::string& folder) {
    // The closing slash keeps "Prefabs" from matching "PrefabsOld/Menu". An empty folder stays an
    // empty prefix, which matches every path.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> paths;
    // The map is sorted, so paths with the prefix stand together: start at the first candidate and
    // stop at the first mismatch.
    for (auto it = registry().lower_bound(prefix); it != registry().end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) {
            break;
        }
        paths.push_back(it->first);
    }
    return paths;
}

void Resources::CompletePendingLoads() {
    // Due requests leave the queue before they are served, because a loader or a completion may
    // call LoadAsync and grow the list. A request made in frame 7 is served once the count reaches
    // 8, and completes even when its asset is none.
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
