/*
 * Requests a new token with a default-made request record and passes the token text of the answer
 * to the caller. The configuration is resolved anew for each request, so a changed binding takes
 * effect with the next one.
 */
#include "network/api/STTokenAPI.h"

#include <memory>
#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "network/api/AkamaiRecords.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/ISTTokenConfig.h"

namespace Solvane::Akamai {

void STTokenAPI::CreateToken(OnSuccess onSuccess) {
    const std::shared_ptr<ISTTokenConfig> config = Common::DefaultContainer::Resolve<ISTTokenConfig>();
    if (!config) {
        return;
    }
    // The callback is moved into the handler because CreateToken does not wait for the answer.
    // Only the success handler is set; the others may stay empty.
    Http::DorroDataAPI::Post<CreateTokenReq, CreateTokenRes>(
        config->CreateTokenUrl(), CreateTokenReq{},
        Http::PayloadHandlers<CreateTokenRes>{
            .onSuccess = [onSuccess = std::move(onSuccess)](const std::optional<CreateTokenRes>& response) {
                // An answer without a token is no token: the renewal runs into its time limit instead.
                if (!response) {
                    Debug::LogError("[akamai] create_token の応答にトークンがありません");
                    return;
                }
                Brevant::Extensions::ActionExtension::SafeCall(onSuccess, response->token);
            }});
}

}  // namespace Solvane::Akamai
