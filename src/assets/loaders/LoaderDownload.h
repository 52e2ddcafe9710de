#pragma once

#include <functional>
#include <string>

namespace Brevant::Core::Manager {

// Makes a loader's package current on the device before it is opened.
class LoaderDownload {
public:
    // onSuccess at once when the content list does not know the name or the device copy is current;
    // otherwise after the package has been downloaded and stored. onError when the download or the
    // store fails. Exactly one of the two is called.
    static void TryDownload(const std::string& downloadName, std::function<void()> onSuccess,
                            std::function<void()> onError);
};

}  // namespace Brevant::Core::Manager
