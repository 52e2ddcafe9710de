/*
 * Writes errors and exceptions to the engine's error log; both exception overloads end in a single
 * line of text, and the context object is accepted but not used.
 */
#include "foundation/log/Debug.h"

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/loop/Application.h"

void Debug::LogError(std::string_view message, const Engine::Object* /*context*/) {
    Engine::Log::Error(message);
}

void Debug::LogException(const std::exception& exception, const Engine::Object* /*context*/) {
    // typeid on the reference yields the dynamic type, so a derived exception is named as itself.
    Engine::Log::Error(Engine::TypeName(typeid(exception)) + ": " + exception.what());
}

void Debug::LogException(const std::exception_ptr& exception, const Engine::Object* context) {
    if (!exception) {
        Engine::Log::Error("unknown error");
        return;
    }
    // Rethrowing is how the object behind an exception_ptr is reached; the two catches keep it
    // from going further.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        Engine::Log::Error("error of a type that is not a standard exception");
    }
}

bool Debug::isDebugBuild() {
    return Engine::Application::IsDebugBuild();
}
