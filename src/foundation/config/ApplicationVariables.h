#pragma once

#include <string>

namespace Solvane::Common {

// The application's facts and folders, read from the engine once, at the first use, so that any thread
// (the file manager, the database worker) can read them afterwards without calling the engine. The first
// use belongs to the main thread, which start-up guarantees.
class ApplicationVariables {
public:
    // Makes sure the values are read.
    static void Initialize();

    static const std::string& bundleIdentifier();
    static const std::string& cloudProjectId();
    static const std::string& companyName();
    static const std::string& productName();
    static const std::string& version();
    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    // The engine's name of the running platform ("Linux", "Android").
    static const std::string& platform();
    static const std::string& streamingAssetsPath();
    // The engine's name of the device language ("Japanese").
    static const std::string& systemLanguage();
    static const std::string& temporaryCachePath();
    static const std::string& engineVersion();
};

}  // namespace Solvane::Common
