#pragma once

#include <string>

#include "network/url/ILocalUrl.h"

namespace Solvane::Http {

// A local file. A "file://" address loses its scheme, a relative path is taken from the current
// folder, and an absolute path or a shipped-files address stays as given. The kinds DataUrl,
// PersistentDataUrl and StreamingAssetsUrl first place the path in their folder.
class LocalUrl : public virtual ILocalUrl {
public:
    explicit LocalUrl(const std::string& path);

    bool IsStreamingAssetsPath() const override;
    bool IsPersistentDataPath() const override;
    bool IsDataPath() const override;
    std::string LocalPath() const override { return absolutePath_; }
    bool IsLocalPath() const override { return true; }
    std::string Scheme() const override;
    std::string AbsoluteUrl() const override;

protected:
    // The path placed in a folder: kept when it is already in the folder or is an absolute path
    // inside it; the folder's address form becomes the folder; otherwise the folder comes first.
    static std::string inFolder(const std::string& path, const std::string& folder,
                                const std::string& folderUrl);

private:
    std::string absolutePath_;
};

}  // namespace Solvane::Http
