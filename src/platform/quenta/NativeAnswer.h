#pragma once

#include <functional>
#include <string>

namespace QuentaGameLib {

// How the native side answers an asynchronous call: once, on a later frame, on the main thread, with
// the answer's record as JSON text, or with JSON holding "code" and "description" when the call failed.
struct NativeAnswer {
    std::function<void(const std::string& json)> onSuccess;
    std::function<void(const std::string& json)> onFailure;
};

}  // namespace QuentaGameLib
