/*
 * Hands out the engine's folder paths from one snapshot shared by the whole process. The first
 * accessor or Initialize call reads the four paths under a mutex; later calls find the snapshot
 * and do not ask the engine. The snapshot is const, so references to its strings can be read
 * without the lock until ResetForTests drops it.
 */
#include "foundation/ApplicationVariables.h"

#include <memory>
#include <mutex>

#include "engine/ApplicationFolders.h"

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
            Engine::ApplicationFolders::DataPath(),
            Engine::ApplicationFolders::PersistentDataPath(),
            Engine::ApplicationFolders::StreamingAssetsPath(),
            Engine::ApplicationFolders::TemporaryCachePath(),
        });
    }
    return *s.values;
}

}  // namespace

void ApplicationVariables::Initialize() {
    values();
}
const std::string& ApplicationVariables::dataPath() {
    return values().dataPath;
}
const std::string& ApplicationVariables::persistentDataPath() {
    return values().persistentDataPath;
}
const std::string& ApplicationVariables::streamingAssetsPath() {
    return values().streamingAssetsPath;
}
const std::string& ApplicationVariables::temporaryCachePath() {
    return values().temporaryCachePath;
}

// Destroys the snapshot, so references handed out earlier must not be used after this call.
void ApplicationVariables::ResetForTests() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.values.reset();
}

}  // namespace Solvane::Common
