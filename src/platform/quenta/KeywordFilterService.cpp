/*
 * Passes keyword filter requests to the plugin that Payment holds and turns its answers into plain
 * callbacks. Each asynchronous call wraps a success and a failure handler in a PaymentAnswer;
 * Filter folds both into one Result, while UpdateKeywordList keeps them apart.
 */
#include "platform/quenta/KeywordFilterService.h"

#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/Base64.h"
#include "platform/quenta/AnswerJson.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/QGLLog.h"

namespace QuentaGameLib::KeywordFilter {
namespace {

// Maps explicitly instead of casting, so an undefined status such as 7 becomes ERROR and not an
// enum value without a name.
Result resultOf(std::int32_t status) {
    switch (status) {
        case 0:
            return Result::BLACK;
        case 1:
            return Result::GRAY;
        case 2:
            return Result::OK;
        default:
            return Result::ERROR;
    }
}

}  // namespace

void Service::UpdateKeywordList(OnDone onSuccess, PaymentAnswer::OnFailure onFailure) {
    // The answer's record is dropped: the caller learns only that the lists have loaded.
    auto loaded = [onSuccess = std::move(onSuccess)](const nlohmann::json&) {
        if (onSuccess) {
            onSuccess();
        }
    };
    Payment::Plugin().queryKeywordList(
        PaymentAnswer::For("queryKeywordList", std::move(loaded), std::move(onFailure)));
}

void Service::SetCacheEnabled(bool on) {
    QGLLog::Call("setCacheEnabled");
    Payment::Plugin().setCacheEnabled(on);
}

bool Service::isRestricted(const std::string& name) {
    return Payment::Plugin().isRestricted(name);
}

void Service::Filter(const std::string& text, std::function<void(Result)> onResult) {
    // Both handlers hold their own copy of onResult, since either may be the one that runs after
    // Filter has returned.
    auto judged = [onResult](const nlohmann::json& record) {
        if (onResult) {
            onResult(resultOf(AnswerJson::Integer(record, "filter_status")));
        }
    };
    // The failure's code and description stop here; the caller sees just ERROR.
    auto failed = [onResult](std::int32_t, const std::string&) {
        if (onResult) {
            onResult(Result::ERROR);
        }
    };
    // Encodes the string's raw bytes, with no conversion, so the text must already be UTF-8 as the
    // plugin expects.
    const std::string encoded = Engine::Base64::Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    Payment::Plugin().filterWithBase64EncodedString(
        encoded, PaymentAnswer::For("filterWithBase64EncodedString", std::move(judged), std::move(failed)));
}

}  // namespace QuentaGameLib::KeywordFilter
