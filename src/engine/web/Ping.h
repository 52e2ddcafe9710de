#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// One reachability probe of an IPv4 address, started when made and released when dropped. It is done
// once the host has answered; a probe that gets no answer simply never becomes done, so the caller
// decides how long to wait. Main thread only.
//
// A desktop cannot send an ICMP echo without privileges, so the probe opens a TCP connection to the
// address's DNS port instead: an accepted or a refused connection both prove a round trip to the host.
// Tests replace the network with a responder of their own.
class Ping {
public:
    // Seconds on the monotonic clock after which the probe of the address is answered; none: never.
    using Responder = std::function<std::optional<double>(const std::string& address)>;

    explicit Ping(std::string address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& Address() const { return address_; }
    bool IsDone() const;
    // Milliseconds the answer took; -1 until done.
    int Time() const;

    // Every probe made after this call asks the responder instead of the network; an empty one
    // restores the network.
    static void SetResponderForTests(Responder responder);

private:
    struct Socket;

    std::string address_;
    double startedAt_ = 0.0;
    std::optional<double> answerAfter_;  // scripted probes
    std::unique_ptr<Socket> socket_;     // probes of the network
    mutable std::optional<int> time_;
};

}  // namespace Engine
