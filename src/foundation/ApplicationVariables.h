#pragma once

#include <string>

namespace Solvane::Common {

// The application's folders, read once at first use so that any thread can read them afterwards
// without calling the engine.
class ApplicationVariables {
public:
    // Makes sure the values are read.
    static void Initialize();

    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();

    // Reads the folders again at the next use.
    static void ResetForTests();
};

}  // namespace Solvane::Common
