#pragma once

#include <sys/types.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

// How the server answers a scripted path. The body holds raw bytes.
struct ScriptedAnswer {
    int status = 200;
    HeaderPairs headers;  // a name may repeat (several Set-Cookie)
    std::string body;
    std::string method;  // empty: any method
    int times = 0;       // answers this many requests, then the path's next script applies; 0: every one
    bool queue = false;  // after the path's earlier scripts instead of replacing them
    double delaySeconds = 0.0;
    std::optional<std::size_t> stallAfterBytes;  // send the headers and this much body, then stop...
    double stallSeconds = 0.0;                   // ...for this long
    std::size_t trickleChunk = 0;                // send the body in pieces this big...
    double trickleSeconds = 0.0;                 // ...this far apart
    bool chunked = false;                        // chunked encoding, no Content-Length
};

struct ReceivedRequest {
    std::string method;
    std::string path;  // with the query
    HeaderPairs headers;
    std::string body;

    // The first header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

// The local game server of tests/server, started for the life of the object. While it lives, the
// setting "tls.ca_file" of the session it started in names the CA that vouches for it (or, with
// untrustedCertificate, a CA that does not); a server that outlives its session is trusted in each
// later one with Trust(). Every read from the server is time-limited: a server that fails to start or to
// answer throws std::runtime_error instead of hanging the test.
class TestServer {
public:
    struct Options {
        bool untrustedCertificate = false;
    };

    TestServer();
    explicit TestServer(Options options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }
    const std::string& BaseUrl() const { return baseUrl_; }
    std::string Url(const std::string& pathAndQuery) const { return baseUrl_ + pathAndQuery; }
    const std::string& CaFile() const { return caFile_; }
    // The social-network stand-in's host ("127.0.0.1:<port>"), for the client's host settings, and an
    // address on it.
    const std::string& SnsHost() const { return snsHost_; }
    std::string SnsUrl(const std::string& pathAndQuery) const { return "https://" + snsHost_ + pathAndQuery; }
    // Makes the current session's "tls.ca_file" name this server's CA.
    void Trust() const;

    void Script(const std::string& path, const ScriptedAnswer& answer);
    void ClearScripts();
    std::vector<ReceivedRequest> Received();
    void ClearReceived();
    // Serves a file of random bytes at path; returns where the server keeps it, to compare against.
    std::string ServeFile(const std::string& path, std::size_t size);

    // Sends one control command and returns its answer; throws when the server reports a failure.
    nlohmann::json Command(const nlohmann::json& command);
    void Stop();

private:
    void start(const Options& options);
    std::string readLine(int timeoutMilliseconds);
    void writeLine(const std::string& line);
    bool drainUntilClosed(int timeoutMilliseconds);

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    std::string pending_;
    int port_ = 0;
    std::string baseUrl_;
    std::string caFile_;
    std::string snsHost_;
    std::optional<std::string> previousCaFile_;
};

}  // namespace TestSupport
