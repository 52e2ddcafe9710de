#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "network/api/DorroAPI.h"
#include "network/api/DorroMsgPackCodec.h"
#include "network/http/SolvaneHttpException.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::Http {

// Encodes one send of one call on the main thread: the call's container packed and encrypted, then
// signed into the call's request headers once the device account is known. Encoding is synchronous;
// the routine only lets the call wait on it the way it waits on everything else.
//
// A send whose packing or signing failed must not go out at all (an empty or unsigned body would be a
// different request), so the failure is kept for the call to report.
template <class reqT, class resT>
class RequestEncoder {
public:
    using Bytes = std::vector<std::uint8_t>;

    // `sent`: the body an earlier send of the call already made, which is sent again as it is (the
    // call's container never changes) and only signed anew.
    RequestEncoder(std::shared_ptr<DorroAPI<reqT, resT>> api, IDorroAPI::SignHandler onSign,
                   Engine::WebRequest::SharedBytes sent = {})
        : OnSign(std::move(onSign)), api_(std::move(api)), payload_(std::move(sent)) {}

    IDorroAPI::SignHandler OnSign;

    // Ends in its first step: encode always sets done.
    static Engine::Routine Encode(std::shared_ptr<RequestEncoder> encoder) {
        encoder->encode();
        while (!encoder->done_) {
            co_yield nullptr;
        }
    }

    // The encrypted body, shared as it is by every attempt of this send; none for a call without a
    // request record, and after a failure.
    const Engine::WebRequest::SharedBytes& Payload() const { return payload_; }
    bool Done() const { return done_; }
    // Why the body could not be made or signed (reason EncodeError).
    const std::optional<SolvaneHttpException>& Failure() const { return failure_; }

private:
    void encode() {
        try {
            if (!payload_) {
                encodeRequetContainer();
            }
            if (payload_ && DorroUserInfo::HasUUID()) {
                dispatchSigning();
            }
        } catch (...) {
            payload_.reset();
            failure_.emplace(SolvaneHttpException::Reason::EncodeError, api_->Url(),
                             std::current_exception());
            Debug::LogException(std::current_exception());
        }
        done_ = true;
    }

    void encodeRequetContainer() {
        if (std::optional<Bytes> body = DorroMsgPackCodec::EncodeRequest(api_->RequestContainer())) {
            payload_ = std::make_shared<const Bytes>(std::move(*body));
        }
    }

    void dispatchSigning() { Brevant::Extensions::ActionExtension::SafeCall(OnSign, *api_, *payload_); }

    std::shared_ptr<DorroAPI<reqT, resT>> api_;
    Engine::WebRequest::SharedBytes payload_;
    std::optional<SolvaneHttpException> failure_;
    bool done_ = false;
};

}  // namespace Solvane::Http
