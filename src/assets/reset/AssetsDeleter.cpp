/*
 * Clears the stored data as a chain of steps driven by one coroutine, run. beginClearStep starts a
 * step that calls back and runClearStep one that is done on return; both hand out a shared
 * ClearStep, which the callback marks and endOf watches between frames. An error thrown by a
 * step's body ends in its flag and the log instead of leaving the coroutine, so the later steps
 * still run, and each flag is folded into the one result given to onEnd.
 */
#include "assets/reset/AssetsDeleter.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/routine/WaitInstructions.h"

#include "assets/contents/FileManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/VersionManager.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/LocalDBManager.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Core::Utility {
namespace {

using Extensions::ActionExtension;
using Manager::FileManager;
using Manager::ResourceDownloadManager;
using Manager::VersionManager;

// One step of the clear: whether it ran without an error, and whether it has called back.
struct ClearStep {
    // Set only when the step's body throws. The callback carries no result, so a step that merely
    // calls back counts as succeeded.
    bool failed = false;
    bool ended = false;
};

// Runs a step that calls back through `done`; an error it throws is logged and ends the step.
template <class Body>
std::shared_ptr<ClearStep> beginClearStep(std::string_view name, Body body) {
    // Shared, because the callback may come long after this function has returned, and both it and
    // the waiting coroutine need the flags.
    auto step = std::make_shared<ClearStep>();
    try {
        body([step] { step->ended = true; });
    } catch (const std::exception& error) {
        // Only errors thrown while the body itself runs arrive here, not those of work it leaves
        // running.
        Debug::LogErrorFormat("The cache clear could not {0}: {1}", name, error.what());
        step->failed = true;
        // A body that threw may never call back; without this mark the wait in endOf would not
        // finish.
        step->ended = true;
    }
    return step;
}

// A step that is done when it returns.
template <class Body>
std::shared_ptr<ClearStep> runClearStep(std::string_view name, Body body) {
    // Holding the body by reference is enough, since beginClearStep calls this lambda before it
    // returns.
    return beginClearStep(name, [&body](const AssetsDeleter::Action& done) {
        body();
        done();
    });
}

Engine::WaitUntil endOf(const std::shared_ptr<ClearStep>& step) {
    // The condition keeps its own share of the step, so it does not depend on the variable in run,
    // which is reused for the next step.
    return Engine::WaitUntil{[step] { return step->ended; }};
}

// The preference objects, the local asset list, the files of two per-user tables and the player files
// that stayed damaged, in one go; each is tried whatever became of the one before.
bool clearStoredRecords() {
    Manager::DataManager& data = Manager::DataManager::Instance();
    bool succeeded = !runClearStep("empty the stored preferences", [] {
                          Manager::KvsManager::Instance().DeleteValues();
                      })->failed;
    // The step stands left of && so that it runs even when succeeded is already false. With the
    // operands swapped, the first failure would skip each deletion after it.
    succeeded = !runClearStep("delete the local asset list", [] { ResourceDownloadManager::CleanVersion(); })
                     ->failed &&
                succeeded;
    succeeded = !runClearStep("delete the opened contents", [&data] { data.OpenedContents()->DeleteFile(); })
                     ->failed &&
                succeeded;
    succeeded =
        !runClearStep("delete the follow history", [&data] { data.FollowHistory()->DeleteFile(); })->failed &&
        succeeded;
    // A player file that stayed damaged fails its class's every write until it is gone.
    succeeded = !runClearStep("delete the damaged player files",
                              [] {
                                  // The refusal comes as a return value; throwing turns it into a
                                  // logged, failed step like the others.
                                  if (!Manager::LocalDBManager::DeleteDamagedFiles()) {
                                      throw std::runtime_error("a damaged player file stays");
                                  }
                              })
                     ->failed &&
                succeeded;
    return succeeded;
}

}  // namespace

void AssetsDeleter::Start(OnEndResult OnEnd) {
    Solvane::Common::SolvaneCoroutine::Process(run(std::move(OnEnd)), nullptr);
}

void AssetsDeleter::deletePersistentData(Action OnEnd) {
    // OnEnd is passed down through the nested callbacks and handed over only with the last folder,
    // so it cannot come while User or System is still being cleared.
    FileManager::DeleteAllFilesInDirectoryAsync(FileManager::DataType::User, [OnEnd] {
        FileManager::DeleteAllFilesInDirectoryAsync(FileManager::DataType::System, [OnEnd] {
            FileManager::DeleteAllFilesInDirectoryAsync(FileManager::DataType::Sound, OnEnd);
        });
    });
}

void AssetsDeleter::deleteVersion(Action OnEnd) {
    Solvane::Common::SolvaneCoroutine::Process(deleteVersionCoroutine(std::move(OnEnd)), nullptr);
}

Engine::Routine AssetsDeleter::deleteVersionCoroutine(Action OnEnd) {
    VersionManager& versions = VersionManager::Instance();
    versions.Reset(VersionManager::Category::MASTER);
    co_yield nullptr;
    versions.Reset(VersionManager::Category::RESOURCE);
    co_yield nullptr;
    versions.Reset(VersionManager::Category::CLIENT);
    co_yield nullptr;
    versions.CleanMasterVersion();
    co_yield nullptr;
    // Has to follow the resets: run earlier, it would read the versions that are about to be
    // dropped.
    versions.Init();
    co_yield nullptr;
    ActionExtension::SafeCall(OnEnd);
}

Engine::Routine AssetsDeleter::run(OnEndResult onEnd) {
    UI::LoadingSign::SetEnable(true);
    bool succeeded = true;
    std::shared_ptr<ClearStep> step =
        beginClearStep("clear the game's files", [](const Action& done) { deletePersistentData(done); });
    co_yield endOf(step);
    succeeded = !step->failed && succeeded;
    // Runs through without yielding, so these deletions all fall into one frame. The call stands
    // first here too, so that a failed file clear does not skip it.
    succeeded = clearStoredRecords() && succeeded;
    step = beginClearStep("reset the versions", [](const Action& done) { deleteVersion(done); });
    co_yield endOf(step);
    succeeded = !step->failed && succeeded;
    succeeded = !runClearStep("drop the stage flags",
                              [] { Manager::DataManager::Instance().MusicFlags()->DeleteTable(); })
                     ->failed &&
                succeeded;
    step = beginClearStep("drop the master tables", [](const Action& done) {
        Manager::MasterDBManager::Instance().DeleteMasterDBAsync(done);
    });
    co_yield endOf(step);
    succeeded = !step->failed && succeeded;
    step = beginClearStep("delete the downloaded files", [](const Action& done) {
        ResourceDownloadManager::Instance().DeleteLocalAssetPath(done);
    });
    co_yield endOf(step);
    succeeded = !step->failed && succeeded;
    // The sign is taken down before the callback, so a receiver that raises it again for its own
    // work keeps it.
    UI::LoadingSign::SetEnable(false);
    ActionExtension::SafeCall(onEnd, succeeded);
}

}  // namespace Brevant::Core::Utility
