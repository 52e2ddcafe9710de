#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/loop/Time.h"
#include "engine/web/CookieJar.h"
#include "engine/web/HttpReasonPhrase.h"
#include "engine/web/UrlParts.h"
#include "engine/web/WebTransferPump.h"

namespace Engine {
namespace {

constexpr int kMaxRedirects = 10;
constexpr std::size_t kMinReceiveBuffer = 1024;

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string_view trimLine(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    auto begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

// A header that could end its line early would let a value smuggle in headers of its own, and a
// peer may end a line at any control byte, not only at CR LF. A tab is whitespace inside a value.
bool isSafeHeader(const std::string& name, const std::string& value) {
    auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return !name.empty() && name.find_first_of(":; \t") == std::string::npos &&
           std::none_of(name.begin(), name.end(), control) &&
           std::none_of(value.begin(), value.end(), [&](char c) { return c != '\t' && control(c); });
}

bool sameName(std::string_view a, std::string_view b) {
    return upper(a) == upper(b);
}

bool hasHeader(const WebRequest::Headers& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return sameName(h.first, name); });
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string headerLine(const std::string& name, const std::string& value) {
    // "Name:" alone would tell the library to drop the header; "Name;" sends it empty.
    return value.empty() ? name + ";" : name + ": " + value;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Headers headers) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), std::move(headers), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, Headers headers) {
    return Post(std::move(url), std::make_shared<const Bytes>(std::move(body)), std::move(headers));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, SharedBytes body, Headers headers) {
    if (!body) {
        body = std::make_shared<const Bytes>();
    }
    return std::shared_ptr<WebRequest>(
        new WebRequest("POST", std::move(url), std::move(headers), std::move(body)));
}

WebRequest::WebRequest(std::string method, std::string url, Headers headers, SharedBytes body)
    : method_(std::move(method)),
      url_(std::move(url)),
      requestHeaders_(std::move(headers)),
      requestBody_(std::move(body)),
      hopMethod_(method_),
      redirectsLeft_(kMaxRedirects),
      finalUrl_(url_) {}

WebRequest::~WebRequest() {
    if (transfer_) {
        WebTransferPump::Instance().Release(std::move(transfer_));
    }
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    requestHeaders_[name] = value;
}

void WebRequest::SetReceiveHandler(WebReceiveHandler handler) {
    handler_ = std::move(handler);
}

void WebRequest::SetReceiveBufferSize(std::size_t bytes) {
    receiveBufferSize_ =
        bytes == 0 ? 0 : std::clamp<std::size_t>(bytes, kMinReceiveBuffer, CURL_MAX_READ_SIZE);
}

void WebRequest::SetTimeout(double seconds) {
    timeoutSeconds_ = std::max(0.0, seconds);
}

void WebRequest::Send() {
    if (state_ != State::Created) {
        return;
    }
    state_ = State::Running;
    startedAt_ = MonotonicClock::Now();
    if (auto failure = attachTransfer()) {
        finish(std::move(failure), true);
    }
}

std::optional<std::string> WebRequest::attachTransfer() {
    auto lines = headerLines();
    if (!lines) {
        return "Invalid request header";
    }
    transfer_ = makeTransfer(*lines);
    if (!transfer_) {
        return "Cannot create a transfer";
    }
    WebTransferPump::Instance().Attach(shared_from_this());
    return std::nullopt;
}

std::optional<std::vector<std::string>> WebRequest::headerLines() const {
    auto origin = UrlParts::Parse(url_);
    auto hop = UrlParts::Parse(finalUrl_);
    bool foreignHop = !origin || !hop || !origin->SameOrigin(*hop);
    bool ownCookie = false;
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& [name, value] : requestHeaders_) {
        // Credentials meant for the first address stay there.
        bool credential = sameName(name, "Cookie") || sameName(name, "Authorization");
        if (credential && foreignHop) {
            continue;
        }
        ownCookie = ownCookie || sameName(name, "Cookie");
        headers.emplace_back(name, value);
    }
    if (!ownCookie) {
        std::string cookies = CookieJar::Shared().CookieHeader(finalUrl_);
        if (!cookies.empty()) {
            headers.emplace_back("Cookie", std::move(cookies));
        }
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers) {
        if (!isSafeHeader(name, value)) {
            return std::nullopt;
        }
        lines.push_back(headerLine(name, value));
    }
    if (!hasHeader(requestHeaders_, "Expect")) {
        lines.push_back("Expect:");  // no round trip waiting for "100 Continue" before a body
    }
    return lines;
}

std::unique_ptr<WebTransfer> WebRequest::makeTransfer(const std::vector<std::string>& headerLines) {
    auto transfer = std::make_unique<WebTransfer>();
    CURL* easy = transfer->easy;
    if (!easy) {
        return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_URL, finalUrl_.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::writeCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    if (receiveBufferSize_ > 0) {
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(receiveBufferSize_));
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string caFile = Settings::GetOr("tls.ca_file", "");
    if (!caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    }
    if (hopMethod_ == "POST") {
        // Only a POST made with a body gets here, and a redirect that keeps POST sends the same one.
        transfer->body = requestBody_;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body->size()));
    }

    for (const std::string& line : headerLines) {
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

void WebRequest::Abort() {
    if (state_ == State::Created || state_ == State::Running) {
        finish("Request aborted", true);
    }
}

void WebRequest::Dispose() {
    if (state_ == State::Disposed) {
        return;
    }
    if (state_ != State::Done) {
        finish("Request aborted", false);
    }
    state_ = State::Disposed;
    handler_ = {};
    Bytes().swap(body_);
    responseHeaders_.clear();
    responseHeaderList_.clear();
}

bool WebRequest::IsDone() const {
    return state_ == State::Done || state_ == State::Disposed;
}

float WebRequest::Progress() const {
    if (IsDone()) {
        return 1.0f;
    }
    if (!contentLength_ || *contentLength_ == 0) {
        return 0.0f;
    }
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(*contentLength_)));
}

bool WebRequest::WaitForActivity(int maxMilliseconds) {
    return WebTransferPump::Instance().WaitForActivity(maxMilliseconds);
}

void WebRequest::onTransferEnded(int curlCode) {
    if (state_ != State::Running) {
        return;
    }
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        if (auto target = followRedirects_ ? redirectTarget() : std::nullopt) {
            follow(*target);
            return;
        }
        long status = 0;
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400) {
            std::string phrase =
                reasonPhrase_.empty() ? std::string(HttpReasonPhrase(status)) : reasonPhrase_;
            finish(std::to_string(status) + " " + phrase, true);
        } else {
            finish(verify(), true);
        }
    } else if (stopReason_) {
        finish(stopReason_, true);
    } else {
        const char* detail = transfer_->errorText.data();
        finish(std::string(*detail ? detail : curl_easy_strerror(code)), true);
    }
}

std::optional<std::string> WebRequest::redirectTarget() const {
    long status = 0;
    char* target = nullptr;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    if (!isRedirect(status) ||
        curl_easy_getinfo(transfer_->easy, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target) {
        return std::nullopt;
    }
    return std::string(target);
}

void WebRequest::follow(const std::string& target) {
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    auto parts = UrlParts::Parse(target);
    // A web answer must never send the client on to a local file.
    if (!parts || !parts->IsWeb()) {
        finish("Redirect to a forbidden address", true);
        return;
    }
    if (redirectsLeft_-- <= 0) {
        finish("Too many redirects", true);
        return;
    }
    if (status == 303 || ((status == 301 || status == 302) && hopMethod_ == "POST")) {
        hopMethod_ = "GET";
    }
    WebTransferPump::Instance().Release(std::move(transfer_));
    finalUrl_ = target;
    responseHeaders_.clear();
    responseHeaderList_.clear();
    reasonPhrase_.clear();
    skipBody_ = false;
    if (auto failure = attachTransfer()) {
        finish(std::move(failure), true);
    }
}

void WebRequest::checkTimeLimit(double now) {
    if (auto limit = deadline(); limit && now >= *limit) {
        finish("Request timeout", true);
    }
}

std::optional<double> WebRequest::deadline() const {
    if (state_ != State::Running || timeoutSeconds_ <= 0.0) {
        return std::nullopt;
    }
    return startedAt_ + timeoutSeconds_;
}

void WebRequest::finish(std::optional<std::string> error, bool notify) {
    if (transfer_) {
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status_);
        if (notify) {
            reportContentLength();
        }
        WebTransferPump::Instance().Release(std::move(transfer_));
    }
    state_ = State::Done;
    error_ = std::move(error);
    if (notify && handler_.onComplete) {
        invokeHandler("completion", handler_.onComplete);
    }
}

std::optional<std::string> WebRequest::verify() {
    if (!handler_.onVerify) {
        return std::nullopt;
    }
    std::optional<std::string> failure;
    invokeHandler("verification", [&] { failure = handler_.onVerify(); });
    if (!failure && stopReason_) {
        failure = stopReason_;
    }
    return failure;
}

void WebRequest::reportContentLength() {
    if (contentLengthReported_ || !transfer_) {
        return;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) {
        return;
    }
    contentLengthReported_ = true;
    contentLength_ = static_cast<std::uint64_t>(length);
    if (handler_.onContentLength) {
        invokeHandler("content length", [&] { handler_.onContentLength(*contentLength_); });
    }
}

bool WebRequest::deliver(std::span<const std::uint8_t> data) {
    if (state_ != State::Running) {
        return false;
    }
    if (skipBody_) {
        return true;  // the body of a redirect about to be followed
    }
    reportContentLength();
    if (!handler_.onData && maxBodyBytes_ > 0 && !stopReason_ &&
        (contentLength_.value_or(0) > maxBodyBytes_ || data.size() > maxBodyBytes_ - body_.size())) {
        stopReason_ = "Answer larger than " + std::to_string(maxBodyBytes_) + " bytes";
        Bytes().swap(body_);  // a part of an answer is of no use to anyone
    }
    if (stopReason_) {
        return false;
    }
    received_ += data.size();
    if (!handler_.onData) {
        body_.insert(body_.end(), data.begin(), data.end());
        return true;
    }
    bool goOn = false;
    invokeHandler("data", [&] { goOn = handler_.onData(data); });
    if (!goOn && !stopReason_) {
        stopReason_ = "Receive handler stopped the transfer";
    }
    // The handler may have ended the request itself.
    return goOn && state_ == State::Running;
}

void WebRequest::receiveHeaderLine(std::string_view raw) {
    std::string_view line = trimLine(raw);
    if (raw.substr(0, 5) == "HTTP/") {
        // Each answer of a redirect chain starts its own header block.
        responseHeaders_.clear();
        responseHeaderList_.clear();
        auto code = line.find(' ');
        auto phrase = code == std::string_view::npos ? code : line.find(' ', code + 1);
        reasonPhrase_ =
            phrase == std::string_view::npos ? "" : std::string(trimLine(line.substr(phrase + 1)));
        skipBody_ = false;
        return;
    }
    if (line.empty()) {
        // The library resolves the target only once the answer is over; a Location is enough to know.
        long status = 0;
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
        skipBody_ = followRedirects_ && isRedirect(status) && responseHeaders_.count("LOCATION") > 0;
        return;
    }
    if ((raw.front() == ' ' || raw.front() == '\t') && !responseHeaderList_.empty()) {
        HttpHeader& last = responseHeaderList_.back();
        last.value += " " + std::string(line);
        responseHeaders_[upper(last.name)] += " " + std::string(line);
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    HttpHeader header{std::string(trimLine(line.substr(0, colon))),
                      std::string(trimLine(line.substr(colon + 1)))};
    std::string key = upper(header.name);
    auto [it, inserted] = responseHeaders_.try_emplace(key, header.value);
    if (!inserted) {
        it->second = key == "SET-COOKIE" ? header.value : it->second + ", " + header.value;
    }
    if (key == "SET-COOKIE") {
        CookieJar::Shared().Store(finalUrl_, header.value);
    }
    responseHeaderList_.push_back(std::move(header));
}

void WebRequest::invokeHandler(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        stopReason_ = std::string("Receive handler failed: ") + e.what();
        Log::Error(std::string("web request ") + what + " handler threw: " + e.what());
    } catch (...) {
        stopReason_ = "Receive handler failed";
        Log::Error(std::string("web request ") + what + " handler threw");
    }
}

std::size_t WebRequest::writeCallback(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t length = size * count;
    bool goOn = request->deliver({reinterpret_cast<const std::uint8_t*>(data), length});
    return goOn ? length : 0;
}

std::size_t WebRequest::headerCallback(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t length = size * count;
    if (request->state_ != State::Running) {
        return 0;
    }
    request->receiveHeaderLine({data, length});
    return length;
}

}  // namespace Engine
