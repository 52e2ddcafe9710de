#include "network/http/DefaultJsonProtocol.h"

namespace Solvane::Http {
namespace {

IConnectionProtocol::Bytes utf8(std::string_view text) {
    return {text.begin(), text.end()};
}

// JSON allows blanks around a value, and servers end their answers with a line break.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

IConnectionProtocol::Bytes DefaultJsonProtocol::SerializeRequest() {
    return utf8("null");
}

IConnectionProtocol::HeaderTable DefaultJsonProtocol::GetRequestHeaders(const std::string& /*url*/) {
    return {{"Content-Type", "application/json; charset=utf-8"}};
}

IConnectionProtocol::Bytes DefaultJsonProtocol::Serialize(const ProtocolRequest& request) {
    return utf8(request.ToJson());
}

void DefaultJsonProtocol::DeserializeInto(const Engine::WebRequest& request, ProtocolResult& result) {
    const Bytes& body = request.Body();
    DeserializeInto(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), request.Url(),
                    request.ResponseHeaders(), result);
}

void DefaultJsonProtocol::DeserializeInto(std::string_view text, const std::string& /*url*/,
                                          const HeaderTable& /*headers*/, ProtocolResult& result) {
    const std::string_view json = trimmed(text);
    if (json.empty() || json == "null") {
        return;
    }
    result.ReadJson(json);
}

}  // namespace Solvane::Http
