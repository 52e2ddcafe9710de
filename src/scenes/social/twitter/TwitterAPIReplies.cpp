/*
 * Turns reply bodies into values without throwing on malformed text. Sign-in replies are read as
 * "name=value" pairs, the others as JSON, and HasXmlError looks for an error element in plain
 * text. A reader gives nothing when a part it requires is missing or of the wrong type, while
 * optional members fall back to an empty string or zero. The operations rely on this to tell an
 * unusable reply from a usable one.
 */
#include <nlohmann/json.hpp>

#include "scenes/social/twitter/TwitterAPI.h"

namespace Brevant::Social::SNS {
namespace {

using Json = nlohmann::json;

// With exceptions off, bad text gives a discarded value, which is neither object nor array, so the
// type checks in the readers reject it too.
Json parse(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// The value after the first "name=" of a token reply, up to the next "&"; absent when the name is missing
// or its value is empty.
std::optional<std::string> tokenValue(std::string_view reply, std::string_view name) {
    // The name includes its "=", which keeps "oauth_token=" from matching "oauth_token_secret=".
    // In "oauth_token=ab&oauth_token_secret=cd" it is found at 0, the value starts at 12 and ends
    // at 14, giving "ab". The value is not percent-decoded.
    const auto at = reply.find(name);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto start = at + name.size();
    const auto end = reply.find('&', start);
    std::string value(
        reply.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

// The type is checked before get, which would throw on a member that is null or a number.
std::string textMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing member and one that is not a number both read as zero; "640" in quotes is not a number
// here.
template <class T>
T numberMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_number() ? it->get<T>() : T{};
}

}  // namespace

Twitter::ApiResult Twitter::API::GetApiResult(const Engine::WebRequest& request) {
    // The view points into the request's body without copying it, so it is valid only while the
    // request lives; the overload finishes with it before returning.
    return GetApiResult(
        request.StatusCode(), request.Error(),
        std::string_view(reinterpret_cast<const char*>(request.Body().data()), request.Body().size()));
}

Twitter::ApiResult Twitter::API::GetApiResult(long status, const std::optional<std::string>& error,
                                              std::string_view body) {
    ApiResult result(true);
    // A status outside 1 to 999, such as 0 when no answer came, leaves HttpStatusCode as
    // constructed, and then only the error can make the result a failure.
    if (status > 0 && status < 1000) {
        result.HttpStatusCode = static_cast<Twitter::HttpStatusCode>(status);
    }
    if (result.HttpStatusCode != Twitter::HttpStatusCode::Default &&
        result.HttpStatusCode != Twitter::HttpStatusCode::OK) {
        result.Success = false;
    }
    if (error) {
        result.Success = false;
        // The body is searched for codes only when the transport reported an error. With
        // {"errors":[{"code":42}]} ErrorCodes becomes a list holding 42; with an unreadable body
        // it stays as constructed.
        if (const auto document = GetErrorJsonData(body)) {
            std::vector<Twitter::ErrorCode> codes;
            for (const auto& entry : document->errors) {
                codes.push_back(static_cast<Twitter::ErrorCode>(entry.code));
            }
            result.ErrorCodes = std::move(codes);
        }
    }
    return result;
}

std::optional<Twitter::API::ErrorJsonData> Twitter::API::GetErrorJsonData(std::string_view body) {
    const Json document = parse(body);
    // contains has to come before the lookup, because operator[] on a const document must not be
    // used with a missing key.
    if (!document.is_object() || !document.contains("errors") || !document["errors"].is_array()) {
        return std::nullopt;
    }
    ErrorJsonData data;
    for (const auto& entry : document["errors"]) {
        // One unusable entry rejects the whole document, so a caller never gets a partial list of
        // codes. A missing message is accepted and reads as empty.
        if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_number_integer()) {
            return std::nullopt;
        }
        // Read wide first so the range is checked before narrowing: 2147483648 is refused and not
        // wrapped to a negative code.
        const auto code = entry["code"].get<long long>();
        if (code < INT32_MIN || code > INT32_MAX) {
            return std::nullopt;
        }
        data.errors.push_back({static_cast<int>(code), textMember(entry, "message")});
    }
    return data;
}

std::optional<Twitter::API::MediaData> Twitter::API::GetMediaData(std::string_view body) {
    const Json document = parse(body);
    if (!document.is_object()) {
        return std::nullopt;
    }
    MediaData media;
    // A double holds whole numbers exactly only up to 2^53, so 9007199254740993 would read as
    // 9007199254740992. The string id keeps every digit.
    media.media_id = numberMember<double>(document, "media_id");
    media.media_id_string = textMember(document, "media_id_string");
    if (const auto image = document.find("image"); image != document.end() && image->is_object()) {
        media.image = {textMember(*image, "image_type"), numberMember<int>(*image, "w"),
                       numberMember<int>(*image, "h")};
    }
    return media;
}

std::optional<Twitter::RequestTokenResponse> Twitter::API::ReadRequestToken(std::string_view reply) {
    auto token = tokenValue(reply, "oauth_token=");
    auto secret = tokenValue(reply, "oauth_token_secret=");
    if (!token || !secret) {
        return std::nullopt;
    }
    return RequestTokenResponse{std::move(*token), std::move(*secret)};
}

std::optional<Twitter::AccessTokenResponse> Twitter::API::ReadAccessToken(std::string_view reply) {
    auto token = tokenValue(reply, "oauth_token=");
    auto secret = tokenValue(reply, "oauth_token_secret=");
    auto userId = tokenValue(reply, "user_id=");
    auto screenName = tokenValue(reply, "screen_name=");
    if (!token || !secret || !userId || !screenName) {
        return std::nullopt;
    }
    return AccessTokenResponse{std::move(*token), std::move(*secret), std::move(*userId),
                               std::move(*screenName)};
}

std::optional<Twitter::TwitterUserInfo> Twitter::API::ReadUserProfile(std::string_view body) {
    const Json document = parse(body);
    // The size is checked before document[0], which must not be used on an empty array.
    if (!document.is_array() || document.empty() || !document[0].is_object()) {
        return std::nullopt;
    }
    // Only the first profile is read. Missing members become empty strings, and GetUserProfile
    // then rejects a user without id or name.
    const Json& first = document[0];
    // The display name stands for the account, as the profile screens show it.
    return TwitterUserInfo{textMember(first, "id_str"), textMember(first, "name"),
                           textMember(first, "profile_image_url")};
}

std::optional<Twitter::FriendsListResponse> Twitter::API::ReadFriends(std::string_view body) {
    const Json document = parse(body);
    if (!document.is_object() || !document.contains("users") || !document["users"].is_array()) {
        return std::nullopt;
    }
    FriendsListResponse list;
    for (const auto& entry : document["users"]) {
        // The id is required: a single entry without it discards the whole list.
        if (!entry.is_object() || !entry.contains("id_str") || !entry["id_str"].is_string()) {
            return std::nullopt;
        }
        const auto name = entry.find("screen_name");
        // A missing screen_name is accepted and reads as empty, but one that is present and not a
        // string, null included, rejects the list.
        if (name != entry.end() && !name->is_string()) {
            return std::nullopt;
        }
        list.Users.push_back({entry["id_str"].get<std::string>(), textMember(entry, "screen_name"), {}});
    }
    return list;
}

bool Twitter::API::HasXmlError(std::string_view body) {
    constexpr std::string_view open = "<error>";
    constexpr std::string_view close = "</error>";
    for (auto start = body.find(open); start != std::string_view::npos; start = body.find(open, start + 1)) {
        const auto content = start + open.size();
        // Searching from content + 1 demands at least one character between the tags, so
        // "<error></error>" does not count.
        const auto end = body.find(close, content + 1);
        // Text containing "&" is passed over and the search goes on:
        // "<error>a&b</error><error>x</error>" is an error because of its second element.
        if (end != std::string_view::npos &&
            body.substr(content, end - content).find('&') == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace Brevant::Social::SNS
