#include "engine/web/WebTransferPump.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/web/WebRequest.h"

namespace Engine {

WebTransfer::WebTransfer() : easy(curl_easy_init()) {}

WebTransfer::~WebTransfer() {
    if (easy) {
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
}

// The session's pump. It ends after the game's states, so the requests they hold release their
// transfers into it; the frame hook that steps it has gone with the loop by then.
struct WebTransferPump::Held {
    static constexpr SessionStage kSessionStage = SessionStage::Web;
    WebTransferPump pump;
};

WebTransferPump& WebTransferPump::Instance() {
    return Session::Current().Get<Held>().pump;
}

WebTransferPump::WebTransferPump() {
    // The transfer library is set up once for the whole process, whichever session first needs it.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

// A transfer still attached stays with its request, which may still be released later; it only leaves
// the multi handle, which goes.
WebTransferPump::~WebTransferPump() {
    for (const auto& [easy, request] : requests_) {
        removeHandle(easy);
    }
    curl_multi_cleanup(multi_);
}

void WebTransferPump::Attach(const std::shared_ptr<WebRequest>& request) {
    if (!hookInstalled_) {
        hookInstalled_ = true;
        Loop::AddHook(FramePhase::EarlyUpdate, [this] { step(); });
    }
    CURL* easy = request->transfer()->easy;
    requests_[easy] = request;
    if (inPerform_) {
        deferredAdds_.push_back(easy);
    } else {
        addHandle(easy);
    }
}

void WebTransferPump::Release(std::unique_ptr<WebTransfer> transfer) {
    if (!transfer) {
        return;
    }
    CURL* easy = transfer->easy;
    requests_.erase(easy);
    auto pendingAdd = std::find(deferredAdds_.begin(), deferredAdds_.end(), easy);
    if (pendingAdd != deferredAdds_.end()) {
        deferredAdds_.erase(pendingAdd);
        return;
    }
    if (inPerform_) {
        deferredReleases_.push_back(std::move(transfer));
    } else {
        removeHandle(easy);
    }
}

bool WebTransferPump::WaitForActivity(int maxMilliseconds) {
    if (requests_.empty()) {
        return false;
    }
    // Wake in time for the nearest time limit, which the library knows nothing of.
    double wait = std::max(0, maxMilliseconds) / 1000.0;
    double now = MonotonicClock::Now();
    for (const auto& request : liveRequests()) {
        if (auto deadline = request->deadline()) {
            wait = std::min(wait, std::max(0.0, *deadline - now));
        }
    }
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(wait * 1000.0)), nullptr);
    return true;
}

bool WebTransferPump::AdvanceUntil(std::chrono::steady_clock::time_point until) {
    for (;;) {
        if (woken_.exchange(false)) {
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (!requests_.empty()) {
            // Holding every running request keeps each one alive while the library may call into it.
            std::vector<std::shared_ptr<WebRequest>> live = liveRequests();
            perform();
            // An answer that has arrived is handed on now, so that whoever waits for it can go on
            // before the next frame rather than at it.
            if (endTransfers()) {
                return true;
            }
        }
        // With no socket to watch this is a sleep that a Wake cuts short.
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

void WebTransferPump::Wake() {
    woken_.store(true);
    curl_multi_wakeup(multi_);
}

void WebTransferPump::perform() {
    int running = 0;
    inPerform_ = true;
    curl_multi_perform(multi_, &running);
    inPerform_ = false;
    applyDeferred();
}

void WebTransferPump::step() {
    if (requests_.empty()) {
        return;
    }
    // Holding every running request keeps each one alive while the library may call into it.
    std::vector<std::shared_ptr<WebRequest>> live = liveRequests();
    perform();
    endTransfers();
    double now = MonotonicClock::Now();
    for (const auto& request : live) {
        request->checkTimeLimit(now);
    }
}

bool WebTransferPump::endTransfers() {
    struct Ended {
        std::shared_ptr<WebRequest> request;
        CURL* easy;
        CURLcode code;
    };
    std::vector<Ended> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        auto it = requests_.find(message->easy_handle);
        if (message->msg == CURLMSG_DONE && it != requests_.end()) {
            if (auto request = it->second.lock()) {
                ended.push_back({std::move(request), message->easy_handle, message->data.result});
            }
        }
    }
    // A handler run for one ended request may end or replace another, so each is checked again.
    for (const Ended& e : ended) {
        if (e.request->transfer() && e.request->transfer()->easy == e.easy) {
            e.request->onTransferEnded(e.code);
        }
    }
    return !ended.empty();
}

void WebTransferPump::applyDeferred() {
    std::vector<std::unique_ptr<WebTransfer>> releases = std::move(deferredReleases_);
    std::vector<CURL*> adds = std::move(deferredAdds_);
    deferredReleases_.clear();
    deferredAdds_.clear();
    for (auto& transfer : releases) {
        removeHandle(transfer->easy);
    }
    for (CURL* easy : adds) {
        addHandle(easy);
    }
}

void WebTransferPump::addHandle(CURL* easy) {
    curl_multi_add_handle(multi_, easy);
}

void WebTransferPump::removeHandle(CURL* easy) {
    curl_multi_remove_handle(multi_, easy);
}

std::vector<std::shared_ptr<WebRequest>> WebTransferPump::liveRequests() {
    std::vector<std::shared_ptr<WebRequest>> live;
    live.reserve(requests_.size());
    for (const auto& [easy, weak] : requests_) {
        if (auto request = weak.lock()) {
            live.push_back(std::move(request));
        }
    }
    return live;
}

}  // namespace Engine
