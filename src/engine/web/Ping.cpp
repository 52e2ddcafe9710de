/*
 * Measures how long a host takes to answer, either over a non-blocking TCP connection or by a
 * scripted delay. The constructor chooses between the two once, so a responder set later does not
 * affect a running probe. Nothing runs in the background: the state moves on only when IsDone or
 * Time is called, and the first success is kept in time_.
 */
#include "engine/web/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr int kDnsPort = 53;

struct Scripting {
    static constexpr SessionStage kSessionStage = SessionStage::Web;
    std::mutex mutex;
    Ping::Responder responder;
};

Scripting& scripting() {
    return Session::Current().Get<Scripting>();
}

// Returns a copy, so the responder runs after the lock is released and may itself call
// SetResponderForTests without a deadlock.
std::optional<Ping::Responder> currentResponder() {
    Scripting& s = scripting();
    std::lock_guard lock(s.mutex);
    if (!s.responder) {
        return std::nullopt;
    }
    return s.responder;
}

}  // namespace

// A non-blocking connection attempt, polled without waiting whenever someone asks whether it is done.
struct Ping::Socket {
    int fd = -1;
    bool answered = false;

    explicit Socket(const std::string& address) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(kDnsPort);
        if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
            return;  // not an IPv4 address: never answered
        }
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
            answered = true;
        } else if (errno == ECONNREFUSED) {
            // Both quick outcomes leave the descriptor open; the destructor closes it.
            answered = true;
        } else if (errno != EINPROGRESS) {
            // The descriptor becomes -1, so Poll keeps returning false for this probe.
            close();
        }
    }
    ~Socket() { close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool Poll() {
        if (answered || fd < 0) {
            return answered;
        }
        // A timeout of 0 makes poll return at once; a connection still in progress gives 0.
        pollfd entry{fd, POLLOUT, 0};
        if (::poll(&entry, 1, 0) <= 0) {
            return false;
        }
        // The socket becomes ready when the attempt ends, whether it succeeded or failed, so
        // SO_ERROR has to tell which.
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        // A refusal comes from the host itself; anything else (no route, unreachable) is no answer.
        answered = error == 0 || error == ECONNREFUSED;
        // The outcome is final either way: later calls return the stored answered without touching
        // the socket.
        close();
        return answered;
    }

    void close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
};

Ping::Ping(std::string address) : address_(std::move(address)), startedAt_(MonotonicClock::Now()) {
    if (auto responder = currentResponder()) {
        // Uses the member, because the parameter has been moved from.
        answerAfter_ = (*responder)(address_);
        if (!answerAfter_) {
            // Infinity keeps the probe scripted yet never done; an absent value would make IsDone
            // look for a socket.
            answerAfter_ = std::numeric_limits<double>::infinity();
        }
        return;
    }
    socket_ = std::make_unique<Socket>(address_);
}

// Defined here because unique_ptr needs the complete Socket type to delete it.
Ping::~Ping() = default;

bool Ping::IsDone() const {
    if (time_) {
        return true;
    }
    double elapsed = MonotonicClock::Now() - startedAt_;
    bool done = answerAfter_ ? elapsed >= *answerAfter_ : socket_ && socket_->Poll();
    if (done) {
        // A scripted delay of 0.05 reports 50 however late it is asked for. A network probe
        // reports the time up to the call that noticed the answer, so rare polling makes the
        // figure larger.
        time_ = static_cast<int>(std::lround((answerAfter_ ? *answerAfter_ : elapsed) * 1000.0));
    }
    return done;
}

int Ping::Time() const {
    return IsDone() ? *time_ : -1;
}

void Ping::SetResponderForTests(Responder responder) {
    Scripting& s = scripting();
    std::lock_guard lock(s.mutex);
    s.responder = std::move(responder);
}

}  // namespace Engine
