#pragma once

#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "scenes/social/twitter/Twitter.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The linked social-network account. The token and its secret are held only in protected form: each is
// encrypted with a key of the platform's secure key store the moment it is set and sealed with a MAC
// under a second key, so no path that serializes this object writes either in clear, a text that was
// changed or whose keys are gone reads as empty rather than as garbage, and neither is ever logged. An
// entry written with the two in clear, or encrypted without a MAC (both by older clients), still reads;
// it is sealed in the current form when it is next saved. A text once revealed is kept in memory beside
// the protected text it came from, so reading it again touches no key file; storing or emptying a text
// replaces what it is kept beside. Main thread only.
class TwitterAccessToken : public Common::Utility::StoredValueBase {
public:
    TwitterAccessToken() { SetDefault(); }

    // The account linked in this run, which the service calls send; empty until one is linked.
    static TwitterAccessToken& Linked();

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

    // Seals a token or secret that was read in clear or in the older protected form.
    void BeforeSave() override;

    std::string UserId;  // the account's user id
    std::string ScreenName;

    static constexpr auto RecordFields() {
        return Solvane::FieldList{Solvane::RecordField{"Token", &TwitterAccessToken::token_},
                          Solvane::RecordField{"TokenSecret", &TwitterAccessToken::tokenSecret_},
                          Solvane::RecordField{"UserId", &TwitterAccessToken::UserId},
                          Solvane::RecordField{"ScreenName", &TwitterAccessToken::ScreenName}};
    }
    SOLVANE_STORED_KEY(TwitterAccessToken, "Brevant.App.ClientData.Prefs.TwitterAccessToken")

    // What a protected text starts with: Base64 of the encrypted text and its HMAC-SHA256 over the
    // mark and the encrypted text. A stored text without a mark is one kept in clear.
    static constexpr const char* ProtectedMark = "protected:2:";
    // The older protected form: Base64 of the encrypted text alone.
    static constexpr const char* UnsealedMark = "protected:1:";
    // The names of the keys the two are encrypted and sealed with.
    static constexpr const char* KeyName = "TwitterAccessToken";
    static constexpr const char* MacKeyName = "TwitterAccessToken.mac";

private:
    // A protected text and what it reveals.
    struct Revealed {
        std::string stored;
        std::string clear;
    };

    static std::string protect(const std::string& clear);
    static std::string reveal(const std::string& stored);
    // The clear text of `stored`, revealed only when `kept` was revealed from another.
    static const std::string& revealKept(const std::string& stored, std::optional<Revealed>& kept);

    std::string token_;        // protected, or empty
    std::string tokenSecret_;  // protected, or empty
    mutable std::optional<Revealed> tokenRevealed_;
    mutable std::optional<Revealed> tokenSecretRevealed_;
};

}  // namespace Brevant::App::ClientData::Prefs
