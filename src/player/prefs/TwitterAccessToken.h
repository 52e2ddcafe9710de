#pragma once

#include <string>

#include "engine/core/Session.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "scenes/social/twitter/Twitter.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The linked social-network account. The token and its secret are held only in protected form: each is
// encrypted with a key of the platform's secure key store the moment it is set, so no path that
// serializes this object writes either in clear, and neither is ever logged. An entry written with the
// two in clear (by an older client) still reads; they are protected when it is next saved.
class TwitterAccessToken : public Common::Utility::StoredValueBase {
public:
    TwitterAccessToken() { SetDefault(); }

    // The account linked in this run, empty until one is linked: the link manager keeps it, and the
    // service calls send its token pair.
    static TwitterAccessToken& Linked() { return Engine::Session::Current().Get<TwitterAccessToken>(); }

    // Empties all four.
    void SetDefault();

    // The token in clear; empty when none is linked or the protected text cannot be read any more.
    std::string Token() const;
    void SetToken(const std::string& token);
    std::string TokenSecret() const;
    void SetTokenSecret(const std::string& tokenSecret);

    // Whether any of the four is empty.
    bool IsNullOrEmpty() const;
    // The four in clear, as the social-network client takes them.
    Social::SNS::Twitter::AccessTokenResponse GetResponse() const;

    // Protects a token or secret that was read in clear.
    void BeforeSave() override;

    std::string UserId;  // the account's user id
    std::string ScreenName;

    static constexpr auto RecordFields() {
        return std::tuple{Solvane::RecordField{"Token", &TwitterAccessToken::token_},
                          Solvane::RecordField{"TokenSecret", &TwitterAccessToken::tokenSecret_},
                          Solvane::RecordField{"UserId", &TwitterAccessToken::UserId},
                          Solvane::RecordField{"ScreenName", &TwitterAccessToken::ScreenName}};
    }
    SOLVANE_STORED_KEY(TwitterAccessToken, "Brevant.App.ClientData.Prefs.TwitterAccessToken")

    // What a protected text starts with; a stored text without it is one kept in clear.
    static constexpr const char* ProtectedMark = "protected:1:";
    // The name of the key the two are protected with.
    static constexpr const char* KeyName = "TwitterAccessToken";

private:
    static std::string protect(const std::string& clear);
    static std::string reveal(const std::string& stored);

    std::string token_;        // protected, or empty
    std::string tokenSecret_;  // protected, or empty
};

}  // namespace Brevant::App::ClientData::Prefs
