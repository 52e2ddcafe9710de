#include "platform/quenta/QGLLog.h"

#include <string>

#include "engine/core/Log.h"

namespace QuentaGameLib {
namespace {

void write(std::string_view method, std::string_view what) {
    if (QGLLog::isDebugBuild) {
        Engine::Log::Info("[QGL] " + std::string(method) + " " + std::string(what));
    }
}

}  // namespace

void QGLLog::Call(std::string_view method) {
    write(method, "called");
}

void QGLLog::Answered(std::string_view method) {
    write(method, "answered");
}

void QGLLog::Failed(std::string_view method, std::int32_t code) {
    write(method, "failed with code " + std::to_string(code));
}

}  // namespace QuentaGameLib
