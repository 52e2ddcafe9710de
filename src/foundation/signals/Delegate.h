#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Solvane::Signals {

// A callback that knows which callback it is, so that a signal can refuse a second copy and remove it
// again. Two delegates are the same when they call the same function on the same object: the same free
// function, or the same member function of the same object. A delegate made from any other callable (a
// lambda) is a callback of its own; its copies are the same as it, a second delegate made from the same
// lambda is not.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    Delegate(void (*function)(Args...)) : call_(function) {  // NOLINT(google-explicit-constructor)
        if (function) {
            setFunction(function);
        }
    }

    template <class C>
    Delegate(C* object, void (C::*method)(Args...))
        : call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {
        identity_.object = object;
        identity_.type = &typeid(C);
        setFunction(method);
    }

    template <class C>
    Delegate(const C* object, void (C::*method)(Args...) const)
        : call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {
        identity_.object = object;
        identity_.type = &typeid(C);
        setFunction(method);
    }

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Delegate>)
        Delegate(F callable)  // NOLINT(google-explicit-constructor)
        : call_(std::move(callable)), token_(std::make_shared<char>()) {
        identity_.object = token_.get();
    }

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.identity_.object == b.identity_.object && a.identity_.type == b.identity_.type &&
               a.identity_.function == b.identity_.function;
    }

private:
    static constexpr size_t kFunctionBytes = 2 * sizeof(void*);

    struct Identity {
        const void* object = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, kFunctionBytes> function{};
    };

    template <class P>
    void setFunction(P pointer) {
        static_assert(sizeof(P) <= kFunctionBytes, "function pointer larger than expected");
        std::memcpy(identity_.function.data(), &pointer, sizeof(P));
    }

    std::function<void(Args...)> call_;
    std::shared_ptr<char> token_;  // gives a lambda its identity for as long as a copy lives
    Identity identity_;
};

}  // namespace Solvane::Signals
