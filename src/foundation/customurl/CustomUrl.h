#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Core::PellamMC::CustomUrlScheme {

// The address the app was opened with through its own scheme, and the arguments of its query, for the
// parts of the app that wait for one (the browser sign-in's callback). The arguments are only read:
// nothing here builds a path, a query or a command from them.
class CustomUrl {
public:
    using Query = std::map<std::string, std::string>;

    virtual ~CustomUrl() = default;

    // Reads an address; what a variant reads, and whether it takes the one given, is its own.
    virtual void OnOpenUrl(const std::string& url) = 0;
    virtual std::unique_ptr<CustomUrl> Clone() const = 0;

    bool IsFromUrl() const { return !latestUrl.empty(); }
    const std::string& GetUrl() const { return latestUrl; }
    bool HasQuery() const { return query && !query->empty(); }
    std::vector<std::string> GetQueryNames() const;
    // The empty text for a name the query does not hold.
    std::string GetQuery(const std::string& key) const;

    // The pieces "name=value" between "&", names and values percent-decoded ("+" a space), so that
    // every variant hands its listeners the same texts; a piece without "=" is skipped, and a name seen
    // again replaces the earlier value.
    static Query ParseQuery(std::string_view escapedQuery);
    static std::string Decode(std::string_view escaped);

protected:
    // An install-attribution link carries the app's own link in "adjust_deeplink": its arguments join
    // the query where the outer address does not name them already.
    void parseAdjustDeeplink();

    std::optional<Query> query;
    std::string latestUrl;
};

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme
