/*
 * Runs a Python server script as a child process and talks to it over two pipes, one JSON object
 * per line in each direction. Starting spawns the child and waits for a first line that tells the
 * port, the addresses and the CA file. The control methods then build a command and pass it
 * through one exchange, a line written and a line read, so an answer belongs to a command by order
 * alone. Stopping undoes this step by step; the destructor and a constructor that fails both use
 * it.
 */
#include "support/TestServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "engine/core/Settings.h"

extern char** environ;

namespace TestSupport {
namespace {

constexpr int kStartMilliseconds = 30000;
constexpr int kReplyMilliseconds = 30000;
constexpr int kExitMilliseconds = 10000;
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes three bytes at a time as a 24-bit number and cuts it into four 6-bit digits. A last group
// of n bytes fills n + 1 digits and '=' fills the rest: "M" (0x4D) becomes 0x4D0000, whose first
// digits are 19 and 16, giving "TQ==".
std::string base64Encode(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t k = 1; k < n; ++k) {
            // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and
            // overwrite the bytes above it.
            value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + k])) << (16 - 8 * k);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            out += k <= n ? kBase64[(value >> (18 - 6 * k)) & 0x3f] : '=';
        }
    }
    return out;
}

// Collects 6 bits per digit and emits a byte whenever 8 are there. For "TQ==", 19 and 16 make 1232
// in 12 bits; shifted right by the 4 left over, that is 77, "M". The spare bits are dropped, and
// any character outside the alphabet is skipped.
std::string base64Decode(std::string_view text) {
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        auto index = kBase64.find(c);
        if (index == std::string_view::npos) {
            continue;  // padding
        }
        value = (value << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return out;
}

// Each item is a [name, value] array. The result is a list and not a map, so repeated names and
// their order survive.
HeaderPairs headerPairs(const nlohmann::json& list) {
    HeaderPairs pairs;
    for (const auto& item : list) {
        pairs.emplace_back(item.at(0).get<std::string>(), item.at(1).get<std::string>());
    }
    return pairs;
}

int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A passed deadline gives 0, not a negative number, which poll() would take as waiting without
    // limit.
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

}  // namespace

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        // Given both ends, std::equal also answers false for different lengths, so a name never
        // matches a mere prefix.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    };
    for (const auto& [key, value] : headers) {
        if (same(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

TestServer::TestServer() : TestServer(Options{}) {}

TestServer::TestServer(Options options) {
    // No destructor runs for an object whose constructor threw, so the child and the pipes made so
    // far are released here.
    try {
        start(options);
    } catch (...) {
        Stop();
        throw;
    }
}

TestServer::~TestServer() {
    Stop();
}

void TestServer::start(const Options& options) {
    // A server that died must fail the write, not end the test program.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's ends out of the child; the copies that dup2 makes below
    // lose the flag and stay open. A child holding the write end of its own stdin would never see
    // it close.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        throw std::runtime_error("test server: no pipe");
    }
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        // The first pipe is closed by hand above because its ends are not in the members yet, so
        // Stop() could not find them.
        throw std::runtime_error("test server: no pipe");
    }
    toServer_ = in[1];
    fromServer_ = out[0];

    std::string python = BREVANT_SYSTEM_PYTHON;
    std::string script = std::string(BREVANT_TEST_SERVER_DIR) + "/server.py";
    std::vector<std::string> args = {python, script};
    if (options.untrustedCertificate) {
        args.emplace_back("--untrusted");
    }
    // These pointers lead into the strings of args, which must therefore not change until the
    // spawn is done.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    int spawned = ::posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent then closes its copies of the child's ends. With out[1] still open here, the
    // server's exit would not show as end of file on fromServer_.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // posix_spawn returns the error number itself and leaves pid_ unspecified on failure; -1 tells
    // Stop() that there is no child to wait for.
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("test server: cannot start " + python + ": " + std::strerror(spawned));
    }

    // With exceptions off, text that is not JSON comes back as a discarded value, so the check
    // below can report it in the server's own terms.
    nlohmann::json ready = nlohmann::json::parse(readLine(kStartMilliseconds), nullptr, false);
    if (ready.is_discarded() || !ready.value("ready", false)) {
        throw std::runtime_error("test server: unexpected first line");
    }
    port_ = ready.at("port").get<int>();
    baseUrl_ = ready.at("base_url").get<std::string>();
    caFile_ = ready.at("ca_file").get<std::string>();
    snsHost_ = "127.0.0.1:" + std::to_string(ready.at("sns_port").get<int>());
    // Saved only once the whole ready line has been read, so a failed start leaves the setting as
    // it was.
    previousCaFile_ = Engine::Settings::Find("tls.ca_file");
    Trust();
}

void TestServer::Trust() const {
    Engine::Settings::Override("tls.ca_file", caFile_);
}

// Each resource is marked as gone once released, so a second call, or one after a start that got
// only halfway, skips what is not there.
void TestServer::Stop() {
    if (previousCaFile_) {
        Engine::Settings::Override("tls.ca_file", *previousCaFile_);
        previousCaFile_.reset();
    }
    if (toServer_ >= 0) {
        try {
            writeLine(R"({"cmd": "stop"})");
        } catch (const std::exception&) {
            // Already gone; closing its stdin below is all that is left to do.
        }
        ::close(toServer_);
        toServer_ = -1;
    }
    if (pid_ > 0) {
        // Reading on while the server ends matters: a child blocked on a full stdout pipe would
        // not exit. After the time limit it is killed, and waitpid then collects it so that no
        // zombie is left.
        if (!drainUntilClosed(kExitMilliseconds)) {
            ::kill(pid_, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (fromServer_ >= 0) {
        ::close(fromServer_);
        fromServer_ = -1;
    }
}

nlohmann::json TestServer::Command(const nlohmann::json& command) {
    writeLine(command.dump());
    nlohmann::json answer = nlohmann::json::parse(readLine(kReplyMilliseconds), nullptr, false);
    if (answer.is_discarded()) {
        throw std::runtime_error("test server: unreadable answer");
    }
    // An answer without "ok" counts as a failure, too.
    if (!answer.value("ok", false)) {
        throw std::runtime_error("test server: " + answer.value("error", std::string("command failed")));
    }
    return answer;
}

void TestServer::Script(const std::string& path, const ScriptedAnswer& answer) {
    // Made an array explicitly, so that an answer without headers sends [] and not null.
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : answer.headers) {
        headers.push_back({name, value});
    }
    // The body travels as base64 because it may hold any bytes, while dump() throws on a string
    // that is not valid UTF-8. The optional keys below are sent only when their fields are set.
    nlohmann::json command = {{"cmd", "script"},
                              {"path", path},
                              {"status", answer.status},
                              {"headers", headers},
                              {"body_base64", base64Encode(answer.body)},
                              {"queue", answer.queue},
                              {"delay", answer.delaySeconds},
                              {"chunked", answer.chunked}};
    if (!answer.method.empty()) {
        command["method"] = answer.method;
    }
    if (answer.times > 0) {
        command["times"] = answer.times;
    }
    if (answer.stallAfterBytes) {
        command["stall"] = {{"after_bytes", *answer.stallAfterBytes}, {"seconds", answer.stallSeconds}};
    }
    if (answer.trickleChunk > 0) {
        command["trickle"] = {{"chunk", answer.trickleChunk}, {"interval", answer.trickleSeconds}};
    }
    Command(command);
}

void TestServer::ClearScripts() {
    Command({{"cmd", "clear_scripts"}});
}

std::vector<ReceivedRequest> TestServer::Received() {
    std::vector<ReceivedRequest> requests;
    // The answer needs a name of its own: looping straight over Command(...).at("requests") would
    // leave the loop with a reference into a destroyed temporary.
    const nlohmann::json answer = Command({{"cmd", "received"}});
    for (const auto& item : answer.at("requests")) {
        requests.push_back({item.at("method").get<std::string>(), item.at("path").get<std::string>(),
                            headerPairs(item.at("headers")),
                            base64Decode(item.at("body_base64").get<std::string>())});
    }
    return requests;
}

void TestServer::ClearReceived() {
    Command({{"cmd", "clear_received"}});
}

std::string TestServer::ServeFile(const std::string& path, std::size_t size) {
    return Command({{"cmd", "serve_file"}, {"path", path}, {"size", size}}).at("file").get<std::string>();
}

// Returns one line without its newline and keeps what came after it in pending_ for the next call:
// after "a\nb" arrives, "a" is returned and "b" waits. The deadline covers the whole line, so a
// server sending a byte now and then cannot extend it.
std::string TestServer::readLine(int timeoutMilliseconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (true) {
        auto newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        if (fromServer_ < 0) {
            throw std::runtime_error("test server: not running");
        }
        pollfd fd{fromServer_, POLLIN, 0};
        int ready = ::poll(&fd, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            throw std::runtime_error("test server: no answer in time");
        }
        char buffer[4096];
        ssize_t n = ::read(fromServer_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero means end of file, which is how a server that exited while an answer was awaited
        // shows up.
        if (n <= 0) {
            throw std::runtime_error("test server: ended");
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

// Throws away whatever the server still prints. False means that time ran out; a read error counts
// as closed, like end of file.
bool TestServer::drainUntilClosed(int timeoutMilliseconds) {
    // The server closes its stdout when it exits.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (fromServer_ >= 0) {
        pollfd fd{fromServer_, POLLIN, 0};
        int ready = ::poll(&fd, 1, millisecondsLeft(deadline));
        if (ready == 0) {
            return false;
        }
        char buffer[4096];
        // A failed poll is treated as a failed read, so that one check of errno sorts out an
        // interruption, which tries again, from a real error.
        ssize_t n = ready < 0 ? -1 : ::read(fromServer_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR)) {
            return true;
        }
    }
    return true;
}

void TestServer::writeLine(const std::string& line) {
    if (toServer_ < 0) {
        throw std::runtime_error("test server: not running");
    }
    // The newline ends the command for the reader. Compact JSON has none inside, as dump() escapes
    // those in strings.
    std::string data = line + "\n";
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(toServer_, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw std::runtime_error("test server: cannot write");
        }
        // A pipe may take only part of the data, so the loop goes on from the first byte not yet
        // written.
        written += static_cast<std::size_t>(n);
    }
}

}  // namespace TestSupport
