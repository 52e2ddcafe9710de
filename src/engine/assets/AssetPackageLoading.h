#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageRequest.h"
#include "engine/assets/DecodedPackage.h"
#include "engine/assets/PackageDecoding.h"
#include "engine/loop/Loop.h"

namespace Engine {

// The opens of asset packages under way in a session: each is decoded on the shared thread pool
// (PackageDecoding) and handed back to the main thread, where an early-update hook makes the package
// and completes its request. A request that nobody holds any more by then is dropped unmade. The decoding
// shares nothing but its mailbox with the session, so a session may end while work items still run.
class AssetPackageLoading {
public:
    AssetPackageLoading();
    ~AssetPackageLoading();
    AssetPackageLoading(const AssetPackageLoading&) = delete;
    AssetPackageLoading& operator=(const AssetPackageLoading&) = delete;

    static AssetPackageLoading& Current();

    // `name` becomes the package's name. Fails the request at once when the pool takes no more work.
    std::shared_ptr<AssetPackageRequest> Start(std::string name, PackageDecoding::Source source);
    // See AssetPackage::WaitForOpens.
    bool WaitForDecoded(int maxMilliseconds);

private:
    struct Decoded {
        std::weak_ptr<AssetPackageRequest> request;
        std::string name;
        DecodedPackage package;
    };
    // What the work items and the main thread share.
    struct Mailbox {
        std::mutex mutex;
        std::condition_variable arrived;
        int decoding = 0;
        std::vector<Decoded> decoded;
    };

    void handOver();

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    // Swapped with the mailbox's list each frame, so that a steady frame allocates nothing.
    std::vector<Decoded> handing_;
    Loop::HookId hook_;
};

}  // namespace Engine
