#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/data/BasicCrypto.h"
#include "foundation/records/MsgPackSerializer.h"
#include "network/api/IDorroAPI.h"
#include "network/http/SolvaneHttpException.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroReqContainer.h"
#include "network/wire/DorroResContainer.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::Http {

template <class Payload>
struct DecodedResponse {
    std::optional<DorroResContainer<Payload>> container;
    std::optional<SolvaneHttpException> failure;  // DecodeError, when there is no container
};

// The bodies of API calls: the request container packed and encrypted, the response container
// decrypted and unpacked, both under the payload key that is derived from IMsgPackConfig's crypt key
// (Hash::HashString cut to 16) each time a body is made or read. A request body is packed where it is
// encrypted, in one buffer sized for the encrypted body, and leaves the codec as that buffer.
class DorroMsgPackCodec {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::string PayloadKey();

    using SignHandler = std::function<void(IDorroAPI&, std::span<const std::uint8_t>)>;

    // None for the empty request, which sends no container at all.
    template <class Payload>
    static std::optional<Bytes> EncodeRequest(const DorroReqContainer<Payload>& container) {
        if constexpr (std::is_same_v<Payload, DorroEmptyReq>) {
            return std::nullopt;
        } else {
            using Crypto::BasicCrypto;
            const std::string key = PayloadKey();
            const std::size_t packedLength = MsgPackSerializer::PackedSize(container);
            Bytes body;
            body.reserve(BasicCrypto::EncryptedLength(packedLength));
            body.resize(BasicCrypto::kBlockLength + packedLength);
            MsgPackSerializer::PackInto(std::span(body).subspan(BasicCrypto::kBlockLength), container);
            BasicCrypto::EncryptInPlace(key, body);
            return body;
        }
    }

    // As above, and signs the body as sent (onSign writes the call's "X-post-signature"), but only
    // when there is a body and the device account's uuid is known at this moment.
    template <class Payload>
    static std::optional<Bytes> EncodeRequest(const DorroReqContainer<Payload>& container, IDorroAPI& api,
                                              const SignHandler& onSign) {
        std::optional<Bytes> body = EncodeRequest(container);
        if (body && onSign && DorroUserInfo::HasUUID()) {
            onSign(api, *body);
        }
        return body;
    }

    // Never throws: a body that does not decrypt or unpack gives a DecodeError failure carrying the URL
    // and the inner error, and is logged.
    template <class Payload>
    static DecodedResponse<Payload> DecodeResponse(const std::string& url,
                                                   std::span<const std::uint8_t> body) {
        DecodedResponse<Payload> result;
        try {
            const Bytes packed = Crypto::BasicCrypto::Decrypt(PayloadKey(), body);
            result.container = MsgPackSerializer::Unpack<DorroResContainer<Payload>>(packed);
        } catch (...) {
            result.failure = decodeFailure(url, std::current_exception());
        }
        return result;
    }

private:
    static SolvaneHttpException decodeFailure(const std::string& url, std::exception_ptr inner);
};

}  // namespace Solvane::Http
