#pragma once

#include <string_view>
#include <vector>

#include "network/VersionManager.h"
#include "services/IgnoreVersionCheck.h"

namespace Brevant::Data::Service {

// The request wrapper's API paths that need a rule of their own. A path constant marked for a version
// category is exempt from that category's version-up notice: those are the calls that fetch the new
// versions. A new exempt path is one more entry of PathConstants.
class PostUrlDefine {
public:
    using Category = Core::Manager::VersionManager::Category;

    struct PathConstant {
        std::string_view path;
        std::vector<IgnoreVersionCheck> marks;
    };

    static constexpr std::string_view CheckMasterTableVersion = "/api/master/check_master_table_version";
    static constexpr std::string_view GetDownloadUrl = "/api/global/get_initial_data";
    // A master table download.
    static constexpr std::string_view RegexToGetMaster = "/api/master/get_.+master$";

    // Every path constant with its marks.
    static const std::vector<PathConstant>& PathConstants();

    // True for a table download when MASTER is asked, and for an address that ends with a path constant
    // marked for one of the categories (case-sensitive).
    static bool IsIgnoreUrl(std::string_view url, const std::vector<Category>& categories);
    // Whether the address is a master table download: the pattern is searched anywhere in it and is
    // anchored at its end only.
    static bool IsUrlGetMaster(std::string_view url);
};

}  // namespace Brevant::Data::Service
