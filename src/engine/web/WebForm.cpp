#include "engine/web/WebForm.h"

#include <cctype>

namespace Engine {
namespace {

void appendEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

WebRequest::Bytes WebForm::Data() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
        if (!text.empty()) {
            text += '&';
        }
        appendEscaped(text, name);
        text += '=';
        appendEscaped(text, value);
    }
    return {text.begin(), text.end()};
}

WebRequest::Headers WebForm::Headers() const {
    return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

}  // namespace Engine
