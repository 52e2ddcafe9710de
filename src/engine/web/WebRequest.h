#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/routine/YieldInstruction.h"

namespace Engine {

struct WebTransfer;

// One response header line as it came, name spelled as the server spelled it.
struct HttpHeader {
    std::string name;
    std::string value;
};

// Takes the body of an answer as it arrives, in place of the request buffering it. The callbacks run on
// the main thread during the frame's transfer step; an exception thrown by one stops the transfer.
struct WebReceiveHandler {
    // One chunk of the body; answering false stops the transfer with an error.
    std::function<bool(std::span<const std::uint8_t>)> onData;
    // The announced body length, before the first chunk, when the answer tells it.
    std::function<void(std::uint64_t)> onContentLength;
    // Once the whole body of an answer that is not an error (status below 400, or a local file) has
    // arrived, before the request is done: an error text it returns fails the request with that text.
    // A checksum test of a download goes here.
    std::function<std::optional<std::string>()> onVerify;
    // Once, when the request ends, whether it succeeded or not; never after Dispose.
    std::function<void()> onComplete;
};

// An HTTP(S) or file:// request on the session's shared transfer engine, stepped once per frame on the
// main thread. Build it with Get or Post, adjust it, then Send. Main thread only. Dropping the last
// reference to a running request stops it, so a handler never outlives the code that set it.
//
// Outcome: Error() is absent on success. An answer with status 400 or more is an error whose text is
// exactly "<status> <reason phrase>" ("404 Not Found"), with body and headers still readable; a
// transport failure gives the transfer library's text; the time limit gives "Request timeout"; Abort
// gives "Request aborted"; a body over SetMaxBodyBytes gives "Answer larger than <n> bytes".
//
// Cookies: unless the caller sets a "Cookie" header, the shared CookieJar supplies it; every
// Set-Cookie of an answer is stored there. Redirects between http and https addresses are followed,
// each hop with the jar's cookies for its own address; the caller's "Cookie" and "Authorization"
// headers never go to another origin. TLS peers are always verified, against the CA file of the
// setting "tls.ca_file" (empty: the system's store).
class WebRequest final : public IYieldInstruction, public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::map<std::string, std::string>;
    using Bytes = std::vector<std::uint8_t>;
    // A body that never changes once made, shared by every request that sends it (the retries of one
    // call, the hops of a redirect) instead of copied into each.
    using SharedBytes = std::shared_ptr<const Bytes>;

    static std::shared_ptr<WebRequest> Get(std::string url, Headers headers = {});
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, Headers headers = {});
    // None sends an empty body.
    static std::shared_ptr<WebRequest> Post(std::string url, SharedBytes body, Headers headers = {});
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send.
    void SetHeader(const std::string& name, const std::string& value);
    void SetReceiveHandler(WebReceiveHandler handler);
    // The largest chunk a receive handler is given at once (0: the transfer library's default). Kept
    // between 1 KB and 10 MB.
    void SetReceiveBufferSize(std::size_t bytes);
    // Total time allowed from Send, on the monotonic clock; 0 (the default) is no limit. May change
    // while the request runs.
    void SetTimeout(double seconds);
    // The most bytes a body held by the request itself may have (0, the default: no limit). A larger
    // answer fails while it streams in, with "Answer larger than <n> bytes", as soon as its announced
    // length or the bytes received tell, and what had come of it is dropped. A receive handler's body
    // is the handler's to bound.
    void SetMaxBodyBytes(std::uint64_t bytes) { maxBodyBytes_ = bytes; }
    // Whether a redirect is followed (the default). Not following, a redirect is the answer: its status,
    // headers (the Location among them) and body, without an error.
    void SetFollowRedirects(bool follow) { followRedirects_ = follow; }

    // Starts the transfer; a second call does nothing.
    void Send();
    // Ends a request that has not ended yet with the error "Request aborted" (completion handler runs).
    void Abort();
    // Stops the request without telling anyone, drops the handler and the response; nothing happens
    // after it. Safe to call more than once.
    void Dispose();

    bool IsDone() const;
    bool KeepWaiting() const override { return !IsDone(); }
    // Bytes received over the announced length; 0 while the length is unknown, 1 once done.
    float Progress() const;

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const Headers& RequestHeaders() const { return requestHeaders_; }
    double Timeout() const { return timeoutSeconds_; }

    // 0 until an answer came and for file:// addresses.
    long StatusCode() const { return status_; }
    const std::optional<std::string>& Error() const { return error_; }
    // Empty when a receive handler takes the body.
    const Bytes& Body() const { return body_; }
    // What a POST sends; none for a GET.
    const SharedBytes& RequestBody() const { return requestBody_; }
    std::uint64_t BytesReceived() const { return received_; }
    // Names in upper case. A repeated header's values are joined with ", ", except SET-COOKIE, whose
    // last value is kept (joining would corrupt dates); ResponseHeaderList has every line.
    const Headers& ResponseHeaders() const { return responseHeaders_; }
    const std::vector<HttpHeader>& ResponseHeaderList() const { return responseHeaderList_; }
    // The address that answered, after redirects; the request's own address until then.
    const std::string& FinalUrl() const { return finalUrl_; }

    // Blocks until a running transfer has something to do, at most the given time; returns at once,
    // with false, when nothing runs. Tests and the application's loop call it between frames instead of
    // spinning.
    static bool WaitForActivity(int maxMilliseconds);

private:
    friend class WebTransferPump;
    enum class State { Created, Running, Done, Disposed };

    WebRequest(std::string method, std::string url, Headers headers, SharedBytes body);

    // Builds the transfer of the current hop and hands it to the pump; the failure text otherwise.
    std::optional<std::string> attachTransfer();
    // Every header line of the current hop, the jar's Cookie among them; absent when one of them could
    // break its line.
    std::optional<std::vector<std::string>> headerLines() const;
    std::unique_ptr<WebTransfer> makeTransfer(const std::vector<std::string>& headerLines);
    std::optional<std::string> redirectTarget() const;
    void follow(const std::string& target);
    void finish(std::optional<std::string> error, bool notify);
    std::optional<std::string> verify();
    void reportContentLength();
    bool deliver(std::span<const std::uint8_t> data);
    void receiveHeaderLine(std::string_view line);
    void invokeHandler(const char* what, const std::function<void()>& call);

    // Called by the transfer pump.
    void onTransferEnded(int curlCode);
    void checkTimeLimit(double now);
    std::optional<double> deadline() const;
    WebTransfer* transfer() const { return transfer_.get(); }

    static std::size_t writeCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t headerCallback(char* data, std::size_t size, std::size_t count, void* self);

    State state_ = State::Created;
    std::string method_;
    std::string url_;
    Headers requestHeaders_;
    SharedBytes requestBody_;
    WebReceiveHandler handler_;
    double timeoutSeconds_ = 0.0;
    std::uint64_t maxBodyBytes_ = 0;
    std::size_t receiveBufferSize_ = 0;
    double startedAt_ = 0.0;
    std::unique_ptr<WebTransfer> transfer_;
    std::optional<std::string> stopReason_;
    std::string hopMethod_;
    int redirectsLeft_ = 0;
    bool skipBody_ = false;
    bool followRedirects_ = true;

    long status_ = 0;
    std::string reasonPhrase_;
    std::optional<std::string> error_;
    Bytes body_;
    std::uint64_t received_ = 0;
    std::optional<std::uint64_t> contentLength_;
    bool contentLengthReported_ = false;
    Headers responseHeaders_;
    std::vector<HttpHeader> responseHeaderList_;
    std::string finalUrl_;
};

}  // namespace Engine
