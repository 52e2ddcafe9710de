// The studio download button's file checks over 500 owned members (four files each) and 2,000 collected
// cards (two pictures each), every file on the device: each check formats the name, scrambles it and
// tests the file, beside the same 6,000 file tests on paths worked out beforehand, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "foundation/text/CompositeFormat.h"
#include "scenes/social/studio/PageCharaCardListController.h"
#include "scenes/social/studio/PageTitleCameraController.h"
#include "support/TempDir.h"

namespace {

using Brevant::Core::Manager::LoaderPaths;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::MemberMst;

constexpr std::int32_t kMembers = 500;
constexpr std::int32_t kCards = 2000;

// Builds the whole data set in its constructor. The session is declared first, so it is made
// before the folder and the rows, and destroyed after them.
struct StudioFiles {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-studio"};
    std::vector<MemberMst> members;
    std::vector<CardMst> cards;
    std::vector<std::filesystem::path> paths;

    StudioFiles() {
        // Comes before the first place call, because each device path is worked out while this
        // constructor runs.
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        for (std::int32_t i = 0; i < kMembers; ++i) {
            MemberMst row;
            // The ids run from 20000000 to 20000499 and the costume ids from 10000 to 10499, so
            // they already fill their formats' eight and five digits. Row 7 gives
            // costumelistimage10007 and sprawl3d20000007.
            row.memberMstId = 20'000'000 + i;
            row.costumeMstId = 10'000 + i;
            members.push_back(row);
            place("costumelistimage", "costumelistimage{0:00000}", row.costumeMstId);
            place("costumeimage", "costumeimage{0:00000}", row.costumeMstId);
            place("sprawlpict", "sprawlpict{0:00000000}", row.memberMstId);
            place("sprawl3d", "sprawl3d{0:00000000}", row.memberMstId);
        }
        for (std::int32_t i = 0; i < kCards; ++i) {
            CardMst row;
            row.cardMstId = 100'000'000 + i;
            cards.push_back(row);
            // The cast fits place's 32-bit parameter; the largest id here is 100001999.
            place("cardsmall", "cardsmall{0:000000000}", static_cast<std::int32_t>(row.cardMstId));
            place("cardstand", "cardstand{0:000000000}", static_cast<std::int32_t>(row.cardMstId));
        }
    }

    // Writes one file and records its path for the baseline. Names and folders must match those
    // the two controllers look up, or the checks count too few rows.
    void place(const std::string& folderName, const std::string& format, std::int32_t id) {
        const std::filesystem::path path =
            LoaderPaths::DevicePath(folderName, Solvane::CompositeFormat::Format(format, id));
        // An output stream doesn't create missing directories, so the parent has to exist first;
        // repeating the call for the same folder does no harm.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is written out
        // before any timing starts.
        std::ofstream(path) << "package";
        paths.push_back(path);
    }
};

// Built on the first call and then shared, so either benchmark can run alone. Both call it ahead
// of their timed loop, which keeps the setup out of the figures.
StudioFiles& studioFiles() {
    static StudioFiles files;
    return files;
}

void StudioDownloadChecks(benchmark::State& state) {
    StudioFiles& files = studioFiles();
    for (auto _ : state) {
        std::size_t present = 0;
        for (const MemberMst& member : files.members) {
            present += Brevant::Scenes::Studio::PageTitleCameraController::CheckDownloadedFile(member) ? 1 : 0;
        }
        for (const CardMst& card : files.cards) {
            present += Brevant::Scenes::Studio::PageCharaCardListController::CheckDownloadedFile(card) ? 1 : 0;
        }
        // A check adds at most one per row, not per file, so a full pass counts 500 + 2000 = 2500.
        if (present != files.members.size() + files.cards.size()) {
            state.SkipWithError("a stored file was not found");
        }
        benchmark::DoNotOptimize(present);
    }
    // Counts files, 500 * 4 + 2000 * 2 = 6000 per pass, so the rate compares directly with the
    // baseline's.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.paths.size()));
}
BENCHMARK(StudioDownloadChecks);

void BaselinePlainFileTests(benchmark::State& state) {
    StudioFiles& files = studioFiles();
    for (auto _ : state) {
        std::size_t present = 0;
        for (const std::filesystem::path& path : files.paths) {
            std::error_code error;
            // The error_code overload reports failure without throwing; a failed test counts as
            // absent.
            present += std::filesystem::exists(path, error) ? 1 : 0;
        }
        benchmark::DoNotOptimize(present);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.paths.size()));
}
BENCHMARK(BaselinePlainFileTests);

}  // namespace

BENCHMARK_MAIN();
