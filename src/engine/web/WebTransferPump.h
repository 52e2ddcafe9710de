#pragma once

#include <curl/curl.h>

#include <array>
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
// passed. The transfer library forbids adding or removing handles from inside its own callbacks, and a
// request's handlers run there, so such changes wait until the step is out of the library.
class WebTransferPump {
public:
    static WebTransferPump& Instance();

    void Attach(const std::shared_ptr<WebRequest>& request);
    void Release(std::unique_ptr<WebTransfer> transfer);
    // False when no transfer runs, so nothing was waited for.
    bool WaitForActivity(int maxMilliseconds);

private:
    struct Held;
    WebTransferPump();
    ~WebTransferPump();
    void step();
    void applyDeferred();
    void addHandle(CURL* easy);
    void removeHandle(CURL* easy);
    std::vector<std::shared_ptr<WebRequest>> liveRequests();

    CURLM* multi_ = nullptr;
    bool hookInstalled_ = false;
    bool inPerform_ = false;
    std::unordered_map<CURL*, std::weak_ptr<WebRequest>> requests_;
    std::vector<CURL*> deferredAdds_;
    std::vector<std::unique_ptr<WebTransfer>> deferredReleases_;
};

}  // namespace Engine
