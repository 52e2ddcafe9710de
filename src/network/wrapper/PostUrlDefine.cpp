/*
 * Decides which request addresses are exempt for a set of version categories. IsIgnoreUrl tries
 * the table-download pattern first, which counts only when MASTER is asked, then looks for a path
 * constant that ends the address and carries a mark matching one of the asked categories.
 */
#include "network/wrapper/PostUrlDefine.h"

#include <algorithm>
#include <optional>
#include <regex>

namespace Brevant::Data::Service {
namespace {

// A category without a mark gives nullopt, which isMarkedForAny passes over, so it exempts no path
// constant.
std::optional<IgnoreVersionCheck> markOf(PostUrlDefine::Category category) {
    switch (category) {
        case PostUrlDefine::Category::CLIENT:
            return IgnoreVersionCheck::Client;
        case PostUrlDefine::Category::MASTER:
            return IgnoreVersionCheck::Master;
        case PostUrlDefine::Category::RESOURCE:
            return IgnoreVersionCheck::Resource;
        default:
            return std::nullopt;
    }
}

bool isMarkedForAny(const PostUrlDefine::PathConstant& constant,
                    const std::vector<PostUrlDefine::Category>& categories) {
    return std::any_of(categories.begin(), categories.end(), [&](PostUrlDefine::Category category) {
        std::optional<IgnoreVersionCheck> mark = markOf(category);
        return mark && std::find(constant.marks.begin(), constant.marks.end(), *mark) != constant.marks.end();
    });
}

}  // namespace

const std::vector<PostUrlDefine::PathConstant>& PostUrlDefine::PathConstants() {
    static const std::vector<PathConstant> constants{
        {CheckMasterTableVersion, {IgnoreVersionCheck::Master}},
        {GetDownloadUrl, {IgnoreVersionCheck::Master, IgnoreVersionCheck::Resource}},
    };
    return constants;
}

// Asked with RESOURCE alone, an address ending in GetDownloadUrl passes, but one ending in
// CheckMasterTableVersion does not, as that path has only the Master mark. An empty category list
// always gives false.
bool PostUrlDefine::IsIgnoreUrl(std::string_view url, const std::vector<Category>& categories) {
    if (std::find(categories.begin(), categories.end(), Category::MASTER) != categories.end() &&
        IsUrlGetMaster(url)) {
        return true;
    }
    const std::vector<PathConstant>& constants = PathConstants();
    return std::any_of(constants.begin(), constants.end(), [&](const PathConstant& constant) {
        return url.ends_with(constant.path) && isMarkedForAny(constant, categories);
    });
}

bool PostUrlDefine::IsUrlGetMaster(std::string_view url) {
    // Static, so the pattern is compiled once. The ".+" needs at least one character before
    // "master": "/api/master/get_item_master" matches, "/api/master/get_master" does not.
    static const std::regex pattern{std::string(RegexToGetMaster)};
    return std::regex_search(url.begin(), url.end(), pattern);
}

}  // namespace Brevant::Data::Service
