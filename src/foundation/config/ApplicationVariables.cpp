/*
 * Serves every getter from one snapshot of the engine's values. The first call to values() fills
 * the session's store under a mutex; later calls find it filled and skip the reading. The getters
 * return references into that snapshot, which is never replaced once set, so they hold as long as
 * the session keeps its store.
 */
#include "foundation/config/ApplicationVariables.h"

#include <memory>
#include <mutex>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Application.h"

namespace Solvane::Common {
namespace {

// read() fills this by position, so the member order must match its list. All members are strings,
// so a swapped pair would still compile and just report the wrong value.
struct Values {
    std::string bundleIdentifier;
    std::string cloudProjectId;
    std::string companyName;
    std::string productName;
    std::string version;
    std::string dataPath;
    std::string persistentDataPath;
    std::string platform;
    std::string streamingAssetsPath;
    std::string systemLanguage;
    std::string temporaryCachePath;
    std::string engineVersion;
};

// The mutex guards only the pointer. The values behind it are const and can be read from several
// threads without it.
struct VariableStore {
    std::mutex mutex;
    std::shared_ptr<const Values> values;
};

VariableStore& store() {
    return Engine::Session::Current().Get<VariableStore>();
}

std::shared_ptr<const Values> read() {
    using Engine::Application;
    using Engine::ApplicationFolders;
    // The engine knows no cloud project or engine version of its own; builds that have them set them.
    return std::make_shared<const Values>(Values{
        Application::BundleIdentifier(),
        Engine::Settings::GetOr("app.cloud_project_id", ""),
        Application::CompanyName(),
        Application::ProductName(),
        Application::Version(),
        ApplicationFolders::DataPath(),
        ApplicationFolders::PersistentDataPath(),
        Application::PlatformName(),
        ApplicationFolders::StreamingAssetsPath(),
        Application::SystemLanguage(),
        ApplicationFolders::TemporaryCachePath(),
        Engine::Settings::GetOr("app.engine_version", ""),
    });
}

const Values& values() {
    VariableStore& s = store();
    // Held across the reading, so two threads arriving first cannot both fill the store; the
    // second waits and finds it done. The mutex is not recursive, so read() must not call one of
    // the getters below.
    std::lock_guard lock(s.mutex);
    if (!s.values) {
        s.values = read();
    }
    // The reference is used after the lock is gone, which works because the pointer is set once
    // and the values do not change. Adding a refresh would break references already handed out.
    return *s.values;
}

}  // namespace

void ApplicationVariables::Initialize() {
    // Called only for its effect; once the store is filled, a repeat changes nothing.
    values();
}
// Like the getters after it, this takes the lock briefly on each call and returns a reference, not
// a copy.
const std::string& ApplicationVariables::bundleIdentifier() {
    return values().bundleIdentifier;
}
const std::string& ApplicationVariables::cloudProjectId() {
    return values().cloudProjectId;
}
const std::string& ApplicationVariables::companyName() {
    return values().companyName;
}
const std::string& ApplicationVariables::productName() {
    return values().productName;
}
const std::string& ApplicationVariables::version() {
    return values().version;
}
const std::string& ApplicationVariables::dataPath() {
    return values().dataPath;
}
const std::string& ApplicationVariables::persistentDataPath() {
    return values().persistentDataPath;
}
const std::string& ApplicationVariables::platform() {
    return values().platform;
}
const std::string& ApplicationVariables::streamingAssetsPath() {
    return values().streamingAssetsPath;
}
const std::string& ApplicationVariables::systemLanguage() {
    return values().systemLanguage;
}
const std::string& ApplicationVariables::temporaryCachePath() {
    return values().temporaryCachePath;
}
const std::string& ApplicationVariables::engineVersion() {
    return values().engineVersion;
}

}  // namespace Solvane::Common
