/*
 * Requests the pictures, objects and voices of a play and then waits for them on the host's
 * routine. Start makes one shared Run, which the load callbacks and the wait all hold, so the
 * failure and stop callbacks outlive the call. Pictures and objects go straight to their loaders,
 * while voices are queued and begin with a single StartDownload. The wait is started last and ends
 * with onEnd, unless the run has been stopped.
 */
#include "scenes/pregame/PuzzleAssetsLoading.h"

#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/contents/DownloadManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SkillCenterMainObject.h"
#include "assets/loaders/catalog/SkillSpecial.h"
#include "assets/loaders/catalog/StageBgObject.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::App::PreGame {
namespace {

using Core::Manager::AssetManager;
using Extensions::ActionExtension;
using Failure = PuzzleAssetsLoading::Failure;
using SoundType = Define::SoundDefine::SoundType;

// The board's members: the three of the team, then the three reserves.
constexpr std::int32_t BoardMemberCount = 6;

// What the callbacks of one Start share. Each holds it by shared_ptr, so it lives until the last
// reply has been dealt with.
struct Run {
    PuzzleAssetsLoading::OnFailure onFailure;
    PuzzleAssetsLoading::IsStopped stopped;

    // An empty `stopped` means that the run cannot be given up.
    bool isStopped() const { return stopped && stopped(); }
    // Reports a failure but does not end the run; only `stopped` does that. Callbacks ask it again
    // before they report, so a caller whose `stopped` turns true at the first failure hears of no
    // later one.
    void fail(Failure failure, const char* what, std::int64_t id) const {
        Debug::LogError(std::string("PuzzleAssetsLoading: no ") + what + " for " + std::to_string(id));
        ActionExtension::SafeCall(onFailure, failure);
    }
};

// A load by id through a loader's call; a null answer, or an id naming nothing, is a failure.
template <class Loader, class Load>
void loadById(const std::shared_ptr<Run>& run, Loader* loader, std::int32_t id, const char* what, Load load) {
    if (run->isStopped()) {
        return;
    }
    // An id of 0 or less is reported here and never reaches the loader.
    if (!loader || id <= 0) {
        run->fail(Failure::Missing, what, id);
        return;
    }
    // The reply may come long after the request, so the stop is asked again; a load that fails
    // after the run was given up is not reported.
    load(*loader, id, [run, what, id](bool loaded) {
        if (!loaded && !run->isStopped()) {
            run->fail(Failure::Missing, what, id);
        }
    });
}

template <class Loader>
void loadObject(const std::shared_ptr<Run>& run, Loader* loader, std::int32_t id, const char* what) {
    loadById(run, loader, id, what, [](Loader& from, std::int32_t at, std::function<void(bool)> done) {
        from.LoadAsset(at, [done](const typename Loader::Asset& asset) { done(asset != nullptr); });
    });
}

template <class Loader>
void loadSprite(const std::shared_ptr<Run>& run, Loader* loader, std::int32_t id, const char* what) {
    loadById(run, loader, id, what, [](Loader& from, std::int32_t at, std::function<void(bool)> done) {
        from.LoadSprite(at,
                        [done](const std::shared_ptr<Engine::Sprite>& sprite) { done(sprite != nullptr); });
    });
}

void loadFaces(const std::shared_ptr<Run>& run, Core::Manager::PuzzleCharactorFaceTextures* loader,
               std::int32_t id) {
    using Faces = Core::Manager::PuzzleCharactorFaceTextures;
    loadById(run, loader, id, "faces", [](Faces& from, std::int32_t at, std::function<void(bool)> done) {
        // Faces come as a set, so an empty set is the failed load here, where the other loaders
        // answer with null.
        from.LoadSprites(at, [done](const Faces::Asset& faces) { done(!faces.empty()); });
    });
}

// Only puts the bank in the queue; Start sets the queue going once it has added the last one. The
// first callback reports WriteAborted and the second Missing, so the caller can tell the two
// apart.
void enqueueVoice(const std::shared_ptr<Run>& run, SoundType type, std::int32_t id) {
    if (run->isStopped()) {
        return;
    }
    if (id <= 0) {
        run->fail(Failure::Missing, "voice bank", id);
        return;
    }
    Core::Manager::SoundManager::EnqueueDL(
        type, id,
        [run, id] {
            if (!run->isStopped()) {
                run->fail(Failure::WriteAborted, "stored voice bank", id);
            }
        },
        [run, id] {
            if (!run->isStopped()) {
                run->fail(Failure::Missing, "voice bank", id);
            }
        });
}

// Outline, faces, voice and small character of one member of the board or the helper.
void loadBoardMember(const std::shared_ptr<Run>& run, const AssetManager& assets, std::int32_t memberId) {
    loadSprite(run, assets.PuzzleCharactorOutline(), memberId, "outline");
    loadFaces(run, assets.PuzzleCharactorFace(), memberId);
    enqueueVoice(run, SoundType::Member, memberId);
    loadSprite(run, assets.SDCharaImage(), memberId, "small character");
}

// Waits for the download queue to empty and then for the asset loads, looking once per resume. The
// run is taken by value because the coroutine goes on after Start has returned, and a reference
// would then dangle.
Engine::Routine waitForLoads(std::shared_ptr<Run> run, PuzzleAssetsLoading::Action onEnd) {
    while (!run->isStopped() && Core::Manager::DownloadManager::Instance().QueueCount() > 0) {
        co_yield nullptr;
    }
    while (!run->isStopped()) {
        // Fetched anew at each pass, since the manager may go away during the wait; without it
        // there is nothing left to wait for.
        const auto assets = AssetManager::SharedInstance();
        if (!assets || !assets->IsAnyLoading()) {
            break;
        }
        co_yield nullptr;
    }
    // Both loops also end on a stop, so it has to be asked once more before onEnd.
    if (!run->isStopped()) {
        ActionExtension::SafeCall(onEnd);
    }
}

}  // namespace

void PuzzleAssetsLoading::Start(Engine::Component& host, std::int32_t stageBgId, const ClientData::Unit& unit,
                                const std::shared_ptr<ClientData::Helper>& helper, Action onEnd,
                                OnFailure onFailure, IsStopped stopped) {
    auto run = std::make_shared<Run>(Run{std::move(onFailure), std::move(stopped)});
    const auto assets = AssetManager::SharedInstance();
    if (!assets) {
        // No routine is started on this path, so onEnd does not run.
        run->fail(Failure::Missing, "asset manager", 0);
        return;
    }
    loadObject(run, assets->StageBg(), stageBgId, "stage background");
    // A team without a leader skips these four loads without a failure. The cut-in is loaded by
    // the leader's personal id, the other three by the member id.
    if (const ClientData::Member* leader = unit.Leader()) {
        loadObject(run, assets->SkillCenterCutin(), leader->PersonalId(), "centre-skill cut-in");
        loadObject(run, assets->SkillCenterMain(), leader->MemberId(), "centre-skill object");
        loadSprite(run, assets->SkillCutinImageA(), leader->MemberId(), "cut-in picture A");
        loadSprite(run, assets->SkillCutinImageB(), leader->MemberId(), "cut-in picture B");
    }
    const auto special = unit.GetSpesialSkillCard();
    if (special) {
        loadObject(run, assets->SpecialSkillObject(), special->Id(), "special-skill object");
    }
    for (std::int32_t index = 0; index < BoardMemberCount; ++index) {
        // An empty place in the team is skipped and is no failure.
        if (const ClientData::Member* member = unit.Item(index)) {
            loadBoardMember(run, *assets, member->MemberId());
        }
    }
    if (special) {
        enqueueVoice(run, SoundType::SPSkill, special->Id());
    }
    if (helper) {
        loadBoardMember(run, *assets, helper->MemberId());
    }
    Core::Manager::SoundManager::StartDownload(nullptr);
    // Has to follow the requests: with nothing queued and nothing loading, the wait would end at
    // its first look and call onEnd too early.
    host.StartRoutine(waitForLoads(run, std::move(onEnd)));
}

}  // namespace Brevant::App::PreGame
