#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace TestSupport {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstDisplay = 90;
constexpr int kDisplaysToTry = 60;
// Starting the server is outside the test's frames; this only bounds how long a broken one is waited for.
constexpr auto kStartLimit = std::chrono::seconds(20);

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

bool displayTaken(int number) {
    std::string n = std::to_string(number);
    return fs::exists("/tmp/.X11-unix/X" + n) || fs::exists("/tmp/.X" + n + "-lock");
}

// The server writes its process id into the display's lock file; another test's server starting on the
// same number at the same moment owns the socket when the id is not ours.
bool ownsDisplay(int number, pid_t pid) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long owner = 0;
    return static_cast<bool>(lock >> owner) && owner == pid;
}

std::optional<std::string> findXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        fs::path candidate = fs::path(dir.empty() ? "." : dir) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

bool VirtualDisplay::Available() {
    return findXvfb().has_value();
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysToTry && !Started(); ++number) {
        if (!displayTaken(number)) {
            start(number, width, height);
        }
    }
    if (!Started()) {
        failure_ = failure_.empty() ? "no free display number" : failure_;
        return;
    }
    previousDisplay_ = environment("DISPLAY");
    previousWayland_ = environment("WAYLAND_DISPLAY");
    setenv("DISPLAY", name_.c_str(), 1);
    // SDL would take a Wayland display over the X server.
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    if (Started()) {
        restore("DISPLAY", previousDisplay_);
        restore("WAYLAND_DISPLAY", previousWayland_);
        stop();
    }
}

bool VirtualDisplay::start(int number, int width, int height) {
    std::optional<std::string> xvfb = findXvfb();
    if (!xvfb) {
        failure_ = "Xvfb is not installed";
        return false;
    }
    std::string display = ":" + std::to_string(number);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{*xvfb, display, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        failure_ = "cannot start Xvfb";
        return false;
    }
    // The server accepts once its socket is there; one that exits first lost the number to another.
    fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            failure_ = "Xvfb " + display + " exited at start";
            return false;
        }
        if (fs::exists(socket) && ownsDisplay(number, pid)) {
            pid_ = pid;
            name_ = display;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    failure_ = "Xvfb " + display + " did not come up";
    return false;
}

void VirtualDisplay::stop() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace TestSupport

// The desktop bus library that SDL's video opens keeps one block for the whole process, which SDL
// leaves to it on purpose; the leak checker of the sanitizer builds is told so. Kept here, since only
// the programs that open windows on a display of their own reach it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
