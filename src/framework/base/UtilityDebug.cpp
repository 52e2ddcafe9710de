/*
 * Cuts the function signature held by the source location into class and method, and builds the
 * log prefixes from the two pieces.
 */
#include "framework/base/UtilityDebug.h"

#include <string_view>

namespace Brevant::Core::Utility {
namespace {

struct Caller {
    std::string className;
    std::string method;
};

// Splits "void Brevant::Scenes::Home::Page::Open(int)" into the class "Page" and the method
// "void Open(int)". A free function has no class.
Caller splitCaller(std::string_view signature) {
    size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    std::string_view parameters =
        open == std::string_view::npos ? std::string_view() : signature.substr(open);
    // The last space before the parameters ends the return type. For "void A::B::Open(int)"
    // nameStart is 5, which leaves "A::B::Open"; the last "::" then gives the method "Open" and
    // the owner "A::B", whose last part is the class "B".
    size_t nameStart = head.rfind(' ') == std::string_view::npos ? 0 : head.rfind(' ') + 1;
    std::string_view returnType = head.substr(0, nameStart);
    std::string_view qualified = head.substr(nameStart);
    size_t lastScope = qualified.rfind("::");
    if (lastScope == std::string_view::npos) {
        // With no class the signature is kept whole, so ClassName yields "[] " and FullName starts
        // with " : ".
        return {"", std::string(signature)};
    }
    std::string_view method = qualified.substr(lastScope + 2);
    std::string_view owner = qualified.substr(0, lastScope);
    size_t ownerScope = owner.rfind("::");
    std::string_view className = ownerScope == std::string_view::npos ? owner : owner.substr(ownerScope + 2);
    return {std::string(className), std::string(returnType) + std::string(method) + std::string(parameters)};
}

}  // namespace

std::string UtilityDebug::FullName(Engine::SourceLocation caller) {
    Caller split = splitCaller(caller.function_name());
    return split.className + " : " + split.method + ": ";
}

std::string UtilityDebug::ClassName(Engine::SourceLocation caller) {
    return "[" + splitCaller(caller.function_name()).className + "] ";
}

}  // namespace Brevant::Core::Utility
