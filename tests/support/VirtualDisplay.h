#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace TestSupport {

// An X server of its own for a test (Xvfb on a free display number), with DISPLAY pointing at it while
// it lives; the previous DISPLAY comes back when it ends, and the server is stopped.
class VirtualDisplay {
public:
    // Whether Xvfb is installed.
    static bool Available();

    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when no server came up; Failure() says why.
    bool Started() const { return pid_ > 0; }
    const std::string& Failure() const { return failure_; }
    const std::string& Name() const { return name_; }

private:
    bool start(int number, int width, int height);
    void stop();

    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
    std::optional<std::string> previousDisplay_;
    std::optional<std::string> previousWayland_;
};

}  // namespace TestSupport
