/*
 * Derives the body key and wraps decode errors. DecodeResponse runs on pool threads too, so the
 * config may be resolved off the main thread.
 */
#include "network/api/DorroMsgPackCodec.h"

#include "engine/core/Log.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/wire/Hash.h"
#include "network/wire/IMsgPackConfig.h"

namespace Solvane::Http {
namespace {

constexpr int kPayloadKeyLength = 16;

}  // namespace

std::string DorroMsgPackCodec::PayloadKey() {
    return Crypto::Hash::HashString(Common::DefaultContainer::Resolve<IMsgPackConfig>()->GetCryptKey(),
                                    kPayloadKeyLength);
}

// Returns the failure rather than throwing it, so DecodeResponse can pass it on as a result.
SolvaneHttpException DorroMsgPackCodec::decodeFailure(const std::string& url, std::exception_ptr inner) {
    SolvaneHttpException failure(SolvaneHttpException::Reason::DecodeError, url, std::move(inner));
    Engine::Log::Error("[http] " + failure.ToString());
    return failure;
}

}  // namespace Solvane::Http
