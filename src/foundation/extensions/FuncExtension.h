#pragma once

#include <type_traits>

namespace Brevant::Extensions {

class FuncExtension {
public:
    // The function's result when it is set, else the result type's default (false, 0, none).
    template <class Func>
    static auto SafeCall(const Func& func) -> std::invoke_result_t<const Func&> {
        using Result = std::invoke_result_t<const Func&>;
        if constexpr (requires { static_cast<bool>(func); }) {
            if (!static_cast<bool>(func)) {
                return Result{};
            }
        }
        return func();
    }
};

}  // namespace Brevant::Extensions
