/*
 * Writes one line per call event to the information log, all through one helper that checks the
 * debug switch first. The switch lives in the current session, so it is looked up again for each
 * line.
 */
#include "platform/quenta/QGLLog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace QuentaGameLib {
namespace {

struct CallLogSwitch {
    bool on = false;
};

void write(std::string_view method, std::string_view what) {
    if (QGLLog::isDebugBuild()) {
        Engine::Log::Info("[QGL] " + std::string(method) + " " + std::string(what));
    }
}

}  // namespace

bool& QGLLog::isDebugBuild() {
    return Engine::Session::Current().Get<CallLogSwitch>().on;
}

void QGLLog::Call(std::string_view method) {
    write(method, "called");
}

void QGLLog::Answered(std::string_view method) {
    write(method, "answered");
}

void QGLLog::Failed(std::string_view method, std::int32_t code) {
    // With method "Buy" and code 7 the line reads "[QGL] Buy failed with code 7".
    write(method, "failed with code " + std::to_string(code));
}

}  // namespace QuentaGameLib
