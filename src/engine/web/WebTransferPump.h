#pragma once

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class WebRequest;

// One transfer handle together with everything the transfer library reads through pointers while it
// runs: the header list, the request body and the error buffer. Destroying it frees the handle.
struct WebTransfer {
    WebTransfer();
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<const std::vector<std::uint8_t>> body;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

// The session's one multi handle. It steps every running request once per frame (an EarlyUpdate
// hook installed with the first request) and ends those whose transfer finished or whose time limit
// passed. Between frames the application's loop lets the transfers advance as their sockets wake it, so
// that an exchange of several round trips (a connection, its handshake, the request, the answer) is
// not held to one round trip a frame; the requests that end meanwhile are ended by the next frame's
// step, so that what waits for them always hears of it inside a frame. The transfer library forbids
// adding or removing handles from inside its own callbacks, and a request's handlers run there, so
// such changes wait until the library has returned.
class WebTransferPump {
public:
    static WebTransferPump& Instance();

    void Attach(const std::shared_ptr<WebRequest>& request);
    void Release(std::unique_ptr<WebTransfer> transfer);
    // False when no transfer runs, so nothing was waited for.
    bool WaitForActivity(int maxMilliseconds);
    // Between frames: moves the running transfers on as their sockets become ready, and otherwise
    // sleeps, until the given time (to the millisecond, not past it), a Wake or the end of a transfer,
    // whose request is then done. True when woken or a transfer ended.
    bool AdvanceUntil(std::chrono::steady_clock::time_point until);
    // Any thread: ends the current AdvanceUntil, or the next one if none runs, at once.
    void Wake();

private:
    struct Held;
    WebTransferPump();
    ~WebTransferPump();
    void step();
    // One turn of the transfer library over every transfer.
    void perform();
    // Hands each transfer the library has finished to its request; true when there was one.
    bool endTransfers();
    void applyDeferred();
    void addHandle(CURL* easy);
    void removeHandle(CURL* easy);
    std::vector<std::shared_ptr<WebRequest>> liveRequests();

    CURLM* multi_ = nullptr;
    bool hookInstalled_ = false;
    bool inPerform_ = false;
    std::atomic<bool> woken_{false};
    std::unordered_map<CURL*, std::weak_ptr<WebRequest>> requests_;
    std::vector<CURL*> deferredAdds_;
    std::vector<std::unique_ptr<WebTransfer>> deferredReleases_;
};

}  // namespace Engine
