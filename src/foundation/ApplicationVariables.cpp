#include "foundation/ApplicationVariables.h"

#include <memory>
#include <mutex>

#include "engine/Settings.h"

namespace Solvane::Common {
namespace {

struct Values {
    std::string dataPath;
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string temporaryCachePath;
};

struct Store {
    std::mutex mutex;
    std::shared_ptr<const Values> values;
};

Store& store() {
    static Store s;
    return s;
}

const Values& values() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    if (!s.values) {
        s.values = std::make_shared<const Values>(Values{
            Engine::Settings::GetOr("folders.data", ""),
            Engine::Settings::GetOr("folders.persistent", ""),
            Engine::Settings::GetOr("folders.streaming_assets", ""),
            Engine::Settings::GetOr("folders.cache", ""),
        });
    }
    return *s.values;
}

}  // namespace

void ApplicationVariables::Initialize() { values(); }
const std::string& ApplicationVariables::dataPath() { return values().dataPath; }
const std::string& ApplicationVariables::persistentDataPath() { return values().persistentDataPath; }
const std::string& ApplicationVariables::streamingAssetsPath() { return values().streamingAssetsPath; }
const std::string& ApplicationVariables::temporaryCachePath() { return values().temporaryCachePath; }

void ApplicationVariables::ResetForTests() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.values.reset();
}

}  // namespace Solvane::Common
