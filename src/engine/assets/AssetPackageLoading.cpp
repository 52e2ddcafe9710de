/*
 * Carries packages from the decoding threads to the main thread. Start counts an open and hands
 * its source to PackageDecoding, whose callback puts the result in the mailbox under its mutex.
 * The early update hook then takes what has arrived, assembles it and completes or fails each
 * request.
 */
#include "engine/assets/AssetPackageLoading.h"

#include <chrono>
#include <stdexcept>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Session.h"

namespace Engine {

AssetPackageLoading::AssetPackageLoading()
    : hook_(Loop::AddHook(FramePhase::EarlyUpdate, [this] { handOver(); })) {}

AssetPackageLoading::~AssetPackageLoading() {
    // The hook captures this object, so it must not outlive it.
    Loop::RemoveHook(hook_);
}

AssetPackageLoading& AssetPackageLoading::Current() {
    return Session::Current().Get<AssetPackageLoading>();
}

std::shared_ptr<AssetPackageRequest> AssetPackageLoading::Start(std::string name,
                                                                PackageDecoding::Source source) {
    auto request = std::make_shared<AssetPackageRequest>();
    {
        std::lock_guard lock(mailbox_->mutex);
        // Counted before decoding starts, as the callback may run and count down before Start
        // returns.
        ++mailbox_->decoding;
    }
    const bool started = PackageDecoding::Start(
        std::move(source), [mailbox = mailbox_, weak = std::weak_ptr(request), name](DecodedPackage package) {
            std::lock_guard lock(mailbox->mutex);
            --mailbox->decoding;
            mailbox->decoded.push_back({weak, name, std::move(package)});
            mailbox->arrived.notify_all();
        });
    if (!started) {
        std::lock_guard lock(mailbox_->mutex);
        --mailbox_->decoding;
        request->Fail("the thread pool is shutting down");
    }
    return request;
}

bool AssetPackageLoading::WaitForDecoded(int maxMilliseconds) {
    std::unique_lock lock(mailbox_->mutex);
    // With nothing left to decode no notification would come, so it answers at once: true if a
    // result is already waiting.
    if (mailbox_->decoding == 0) {
        return !mailbox_->decoded.empty();
    }
    return mailbox_->arrived.wait_for(lock, std::chrono::milliseconds(maxMilliseconds),
                                      [this] { return !mailbox_->decoded.empty(); });
}

void AssetPackageLoading::handOver() {
    {
        std::lock_guard lock(mailbox_->mutex);
        if (mailbox_->decoded.empty()) {
            return;
        }
        // Swapped out so that assembling runs without the lock and decoding threads can go on
        // delivering; those results wait for the next run.
        handing_.swap(mailbox_->decoded);
    }
    for (Decoded& decoded : handing_) {
        std::shared_ptr<AssetPackageRequest> request = decoded.request.lock();
        // The caller let go of the request, so its assets are not made.
        if (!request) {
            continue;
        }
        if (decoded.package.Failed()) {
            request->Fail(decoded.name + ": " + decoded.package.error);
            continue;
        }
        try {
            request->SetPackage(AssetPackage::Assemble(std::move(decoded.package), decoded.name));
            request->Complete();
        } catch (const std::invalid_argument& e) {
            request->Fail(decoded.name + ": " + e.what());
        }
    }
    handing_.clear();
}

}  // namespace Engine
