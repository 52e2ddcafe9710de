#include "platform/quenta/PaymentAnswer.h"

#include <optional>
#include <utility>

#include "platform/quenta/AnswerJson.h"
#include "platform/quenta/QGLLog.h"

namespace QuentaGameLib {
namespace {

constexpr const char* kUnreadable = "the service's answer is not a JSON object";

}  // namespace

NativeAnswer PaymentAnswer::For(std::string method, OnRecord onRecord, OnFailure onFailure) {
    QGLLog::Call(method);
    auto success = [method, onRecord = std::move(onRecord), onFailure](const std::string& text) {
        std::optional<nlohmann::json> record = AnswerJson::Parse(text);
        if (!record) {
            QGLLog::Failed(method, UnreadableAnswer);
            Fail(onFailure, UnreadableAnswer, kUnreadable);
            return;
        }
        QGLLog::Answered(method);
        if (onRecord) {
            onRecord(*record);
        }
    };
    auto failure = [method, onFailure](const std::string& text) {
        std::optional<nlohmann::json> error = AnswerJson::Parse(text);
        const std::int32_t code = error ? AnswerJson::Integer(*error, "code") : UnreadableAnswer;
        QGLLog::Failed(method, code);
        Fail(onFailure, code, error ? AnswerJson::Text(*error, "description") : kUnreadable);
    };
    return NativeAnswer{std::move(success), std::move(failure)};
}

void PaymentAnswer::Fail(const OnFailure& onFailure, std::int32_t code, const std::string& description) {
    if (onFailure) {
        onFailure(code, description);
    }
}

}  // namespace QuentaGameLib
