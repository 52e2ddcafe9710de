#include "foundation/customurl/DefaultCustomUrl.h"

#include <string_view>

namespace Brevant::Core::PellamMC::CustomUrlScheme {

void DefaultCustomUrl::OnOpenUrl(const std::string& url) {
    latestUrl = url;
    if (url.empty()) {
        return;
    }
    // The query runs from the first "?" to the fragment, if any.
    const std::string_view address(url);
    const std::size_t mark = address.find('?');
    std::string_view escapedQuery;
    if (mark != std::string_view::npos) {
        escapedQuery = address.substr(mark + 1);
        escapedQuery = escapedQuery.substr(0, escapedQuery.find('#'));
    }
    query = ParseQuery(escapedQuery);
    parseAdjustDeeplink();
}

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme
