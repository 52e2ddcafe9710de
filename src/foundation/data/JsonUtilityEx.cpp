/*
 * Turns JSON text into a document for the record reader and shows developers a message when the
 * text is malformed. The notice lives in the current session, so until SetMalformedTextNotice has
 * run there, nothing is shown.
 */
#include "foundation/data/JsonUtilityEx.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/loop/Application.h"

namespace Brevant::Extensions {
namespace {

struct MalformedTextNoticeSlot {
    JsonUtilityEx::MalformedTextNotice notice;
};

}  // namespace

void JsonUtilityEx::SetMalformedTextNotice(MalformedTextNotice notice) {
    Engine::Session::Current().Get<MalformedTextNoticeSlot>().notice = std::move(notice);
}

// A player never sees a developer's message: only a debug build shows it.
void JsonUtilityEx::noticeMalformed(const std::invalid_argument& error, const ErrorMessage& getErrMsg) {
    const MalformedTextNotice& notice = Engine::Session::Current().Get<MalformedTextNoticeSlot>().notice;
    if (Engine::Application::IsDebugBuild() && getErrMsg && notice) {
        notice(getErrMsg(error));
    }
}

nlohmann::json JsonUtilityEx::Parse(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's parse_error is no std::invalid_argument, the type that Json::FromJson and
        // the reporting FromJson catch.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace Brevant::Extensions
