#include "scenes/loading/SceneLoadingController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/sound/SoundResources.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Base64.h"
#include "engine/core/Ref.h"
#include "engine/movie/MovieController.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/data/Crypto.h"
#include "foundation/defines/SoundDefine.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/StartupScenes.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"
#include "network/url/ResourceType.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "player/PlayerRequests.h"
#include "player/prefs/MovieCache.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/loading/SceneLoadingView.h"
#include "services/ServiceFixture.h"
#include "services/team/MemberMessages.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"
#include "support/TestFiles.h"

namespace {
namespace SceneLoadingControllerTests {

using Brevant::App::ClientData::Prefs::MovieCache;
using Brevant::Core::Config::ResourceType;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::ScreenTransitionManager;
using Brevant::Scenes::Home::SceneHomeController;
using Brevant::Scenes::Loading::SceneLoadingView;
using Json = nlohmann::json;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;

const std::string BookPath = "/api/collection_book/get_collection_book_list";
// The master pass downloads every sample table, each waited for frame by frame.
constexpr int LoadingFrames = 20000;
// Frames in which Home would open, were it not held by the movie.
constexpr int HeldFrames = 1500;

// What one loading run showed, frame by frame.
struct Watched {
    std::vector<std::string> texts;   // the progress text, each change
    int movieFrames = 0;              // frames the movie showed
    int movieFramesWithProgress = 0;  // of them, frames whose progress was past 0 and short of 100
    // Whether the device still held the movie as unseen once a download showed progress.
    std::optional<bool> firstTimeWhileDownloading;
    // Whether the movie was still showing, held, when the ready chain had asked its last step.
    bool heldThroughChain = false;
};

// A new account of the local server, logged in, whose content network holds the two main banks and
// the asset list the test publishes, and which serves the sample master tables and the ready chain; the
// client's own loading and Home scenes.
class SceneLoadingControllerTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        payment = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(payment);
        server().Command({{"cmd", "content_clear"}});
        server().Command(
            {{"cmd", "player_sample_tutorial"}, {"process", 6}, {"isClear", true}, {"isStageClear", true}});
        logInToNewAccount("scene-loading-device");
        Brevant::Core::Config::EnvironmentDefine::Instance()->OnSyncResourceDomain(server().Url("/contents/"),
                                                                                   false);
        server().Command({{"cmd", "master_serve"}, {"root", std::string(BREVANT_CONTENT_DIR) + "/master"}});
        Brevant::Core::Scene::StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        server().Command({{"cmd", "content_clear"}});
    }

    static std::string folder(ResourceType type) {
        std::string url = Brevant::Core::Config::BrevantGlobalDefine::GetResourceUrl(type);
        url.erase(0, server().Url("/contents/").size());
        url.pop_back();
        return url;
    }
    static std::string base64(const std::string& text) {
        return Engine::Base64::Encode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    // The two main banks of the built content with the further `banks` (packages of a few bytes), and
    // an asset list naming `packages` packages; the asset names.
    static std::vector<std::string> publish(int packages, const std::vector<std::string>& banks = {}) {
        Json files = Json::array();
        for (const char* bank : {"main/MainHome.acb", "main/MainPuzzle.acb"}) {
            std::ifstream in(std::string(BREVANT_CONTENT_DIR) + "/cdn/v1.0.0.0/Sound/" + bank,
                             std::ios::binary);
            files.push_back({{"name", bank},
                             {"body_base64", base64({std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>()})}});
        }
        for (const std::string& bank : banks) {
            files.push_back({{"name", bank}, {"size", 512}});
        }
        std::vector<std::string> assets;
        for (int index = 0; index < packages; ++index) {
            assets.push_back("item/" + Brevant::Common::Utility::Crypto::Encrypto(
                                           "item" + std::to_string(index) + ".dat"));
            files.push_back(
                {{"name", assets.back()}, {"size", 4096}, {"folder", folder(ResourceType::AssetBundle)}});
        }
        // The packages first, unlisted, for their hashes; then the same files with their list.
        const Json hashes = server().Command({{"cmd", "content_publish"},
                                              {"folder", folder(ResourceType::Sound)},
                                              {"files", files}})["hashes"];
        std::string list;
        for (const std::string& asset : assets) {
            list += asset + "," + hashes[asset].get<std::string>() + ",4096\n";
        }
        files.push_back(
            {{"name", "v0"}, {"body_base64", base64(list)}, {"folder", folder(ResourceType::AssetBundle)}});
        server().Command(
            {{"cmd", "content_publish"}, {"folder", folder(ResourceType::Sound)}, {"files", files}});
        return assets;
    }

    // What the title does before it opens the loading screen: both download lists prepared.
    static void prepare() {
        auto prepared = std::make_shared<int>(0);
        Brevant::Core::Manager::SoundManager::Resources()->Prepare(
            [prepared](std::uint64_t) {
                Brevant::Core::Manager::ResourceDownloadManager::Instance().Prepare(
                    [prepared](std::uint64_t) { ++*prepared; }, [] {});
            },
            [] {});
        ASSERT_TRUE(until([&] { return *prepared > 0; })) << "the lists were not prepared";
    }

    // Opens the loading screen and steps frames until Home is open, noting what the screen showed; the
    // movie, when it plays, is held until the ready chain has asked its last step.
    Watched loadUntilHome() {
        payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 40}, {"balance_charge_gem", 2}});
        Watched watched;
        ScreenTransitionManager::SwitchStart(Level::Loading, 1);
        EXPECT_TRUE(until([] { return Engine::SceneObject::FindComponentOfType<SceneLoadingView>(); }));
        const std::size_t booksBefore = requestsTo(BookPath);
        Engine::Ref<Engine::MovieController> held;
        const bool home = until(
            [&] {
                SceneLoadingView* view = Engine::SceneObject::FindComponentOfType<SceneLoadingView>();
                if (!view) {
                    return Engine::SceneManager::ActiveSceneName() == SceneHomeController::SceneName;
                }
                const std::string text = view->loadingText ? view->loadingText->Text() : "";
                if (!text.empty() && (watched.texts.empty() || watched.texts.back() != text)) {
                    watched.texts.push_back(text);
                }
                if (!watched.firstTimeWhileDownloading && !text.empty() && text != "0%" && text != "100%") {
                    watched.firstTimeWhileDownloading = firstTime();
                }
                if (view->IsPlayMovie()) {
                    ++watched.movieFrames;
                    watched.movieFramesWithProgress += text != watched.texts.front() && text != "100%";
                    // Asked every frame: a movie still being prepared does not take a pause.
                    if (!watched.heldThroughChain) {
                        held = Engine::SceneObject::FindComponentOfType<Engine::MovieController>();
                        if (held) {
                            held->Pause(true);
                        }
                    }
                    // Home must wait for the movie: once the chain has asked its last step, the local
                    // records and the switch get time enough to have opened Home, and then the movie
                    // goes on.
                    if (held && requestsTo(BookPath) > booksBefore) {
                        EXPECT_FALSE(until(
                            [held] {
                                if (held) {
                                    held->Pause(true);
                                }
                                return Engine::SceneManager::ActiveSceneName() ==
                                       SceneHomeController::SceneName;
                            },
                            HeldFrames))
                            << "Home opened under the movie";
                        if (held) {
                            held->Pause(false);
                        }
                        held = nullptr;
                        watched.heldThroughChain = true;
                    }
                }
                return false;
            },
            LoadingFrames);
        std::string dialogs;
        for (const std::string& text : DialogTexts()) {
            dialogs += " [" + text + "]";
        }
        EXPECT_TRUE(home) << "Home did not open; dialogs:" << dialogs;
        return watched;
    }

    static std::vector<std::string> assetRequests() {
        std::vector<std::string> names;
        const std::string prefix = folder(ResourceType::AssetBundle) + "/";
        const Json answer = server().Command({{"cmd", "content_requests"}});
        for (const Json& path : answer["requests"]) {
            const std::string text = path.get<std::string>();
            if (text.starts_with(prefix) && text != prefix + "v0") {
                names.push_back(text.substr(prefix.size()));
            }
        }
        // The packages download side by side, in no set order.
        std::sort(names.begin(), names.end());
        return names;
    }

    static bool firstTime() { return KvsManager::Instance().SafeGetDataSync<MovieCache>().IsFirstTime; }

    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment;
};

TEST_F(SceneLoadingControllerTest, TheFirstRunPlaysTheMovieOverTheDownloadsAndHomeWaitsForItsEnd) {
    std::vector<std::string> assets = publish(3);
    std::sort(assets.begin(), assets.end());
    // One package comes in pieces, so that the downloads outlast a frame however fast the others are:
    // three small packages could all arrive between two frames, leaving no frame of progress to see.
    server().Command({{"cmd", "content_fault"},
                      {"path", folder(ResourceType::AssetBundle) + "/" + assets.front()},
                      {"fault", "trickle"},
                      {"chunk", 1024},
                      {"interval", 0.02}});
    prepare();
    ASSERT_TRUE(firstTime());

    const Watched first = loadUntilHome();

    EXPECT_GT(first.movieFrames, 0) << "the movie of the first run";
    EXPECT_GT(first.movieFramesWithProgress, 0) << "the downloads ran under it";
    EXPECT_TRUE(first.heldThroughChain) << "the movie outlasted the ready chain";
    EXPECT_EQ(first.firstTimeWhileDownloading, false)
        << "a run cut short from the downloads on shows no movie";
    EXPECT_EQ(assetRequests(), assets);
    ASSERT_FALSE(first.texts.empty());
    EXPECT_EQ(first.texts.back(), "100%");
    EXPECT_FALSE(firstTime());
    auto* home = Engine::SceneObject::FindComponentOfType<SceneHomeController>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Page(), 0);

    // A later run: the movie is not shown again, and with the content on the device nothing is fetched.
    prepare();
    const Watched later = loadUntilHome();
    EXPECT_EQ(later.movieFrames, 0);
    EXPECT_EQ(assetRequests(), assets) << "nothing downloaded twice";
    ASSERT_FALSE(later.texts.empty());
    EXPECT_EQ(later.texts.back(), "100%");
    for (const std::string& text : later.texts) {
        EXPECT_TRUE(text == "0%" || text == "100%") << text << ": nothing was downloading";
    }
}

// At BeginTutorial the loading screen opens the tutorial's first puzzle, not Home: after the start
// dialog, once the stage's music and all nine voices are on the device. Two voices are held back so that
// they come last and in the reverse of the order they were asked for.
TEST_F(SceneLoadingControllerTest, BeginTutorialOpensThePuzzleOnlyOnceEveryTutorialBankIsIn) {
    using Brevant::Core::Manager::SoundManager;
    using Brevant::Define::SoundDefine;
    const std::vector<std::int32_t> voices{20001201, 20001202, 20001203, 20001204, 20001205,
                                           20001206, 20001207, 20001208, 20001209};
    std::vector<std::string> banks{SoundDefine::ToAcbName(SoundDefine::SoundType::Puzzle, 20002001)};
    for (const std::int32_t voice : voices) {
        banks.push_back(SoundDefine::ToAcbName(SoundDefine::SoundType::Member, voice));
    }
    server().Command({{"cmd", "player_set_tutorial"},
                      {"userId", Solvane::Http::DorroUserInfo::UserId()},
                      {"process", 1},
                      {"isClear", false},
                      {"isStageClear", false}});
    publish(1, banks);
    for (const auto& [voice, seconds] : {std::pair{voices.front(), 3.0}, std::pair{voices.back(), 1.5}}) {
        server().Command({{"cmd", "content_fault"},
                          {"path", folder(ResourceType::Sound) + "/" +
                                       SoundDefine::ToAcbName(SoundDefine::SoundType::Member, voice)},
                          {"fault", "delay"},
                          {"seconds", seconds}});
    }
    MovieCache seen;
    seen.IsFirstTime = false;
    KvsManager::Instance().SetData(seen);
    Engine::SceneManager::Register("ScenePuzzle", [] { Engine::SceneObject::Create("TutorialPuzzle"); });
    prepare();
    payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 40}, {"balance_charge_gem", 2}});

    int startDialogs = 0;
    Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp =
        [&startDialogs](bool, auto, std::function<void()> onQuit) {
            ++startDialogs;
            onQuit();
        };
    ScreenTransitionManager::SwitchStart(Level::Loading, 1);
    ASSERT_TRUE(until([] {
        return Engine::SceneObject::FindComponentOfType<SceneLoadingView>() &&
               !ScreenTransitionManager::IsSwitching();
    }));
    // The voices on the device, in the order they came, and those there when the switch began.
    std::vector<std::int32_t> arrived;
    std::optional<std::vector<std::int32_t>> atSwitch;
    const bool puzzle = until(
        [&] {
            for (const std::int32_t voice : voices) {
                if (std::find(arrived.begin(), arrived.end(), voice) == arrived.end() &&
                    !SoundManager::IsNeedDownload(SoundDefine::SoundType::Member, voice)) {
                    arrived.push_back(voice);
                }
            }
            if (!atSwitch && ScreenTransitionManager::IsSwitching()) {
                atSwitch = arrived;
            }
            return Engine::SceneManager::ActiveSceneName() == "ScenePuzzle";
        },
        LoadingFrames);

    ASSERT_TRUE(puzzle) << "the tutorial puzzle did not open";
    EXPECT_EQ(startDialogs, 1);
    ASSERT_TRUE(atSwitch.has_value());
    EXPECT_EQ(atSwitch->size(), voices.size()) << "the switch to the puzzle began with voices missing";
    ASSERT_GE(arrived.size(), 2u);
    EXPECT_EQ(std::vector(arrived.end() - 2, arrived.end()), (std::vector{voices.back(), voices.front()}))
        << "the held voices came last, the later asked first";
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), nullptr);
}

// A team file that stays damaged, since it cannot be set aside, would fail the ready chain at every
// start: the dialog says what happened and offers the cache clear, which deletes the file, and the next
// start stores the answer afresh and reaches Home.
TEST_F(SceneLoadingControllerTest, APlayerFileThatStaysDamagedOffersTheClearThatDeletesIt) {
    using Brevant::Core::Manager::LocalDBManager;
    using Brevant::Data::TypeMap::Member::ServerTeamData;
    namespace fs = std::filesystem;
    publish(1);
    prepare();
    loadUntilHome();
    const std::string path = LocalDBManager::localCachePath<ServerTeamData>();
    ASSERT_TRUE(TestSupport::DamageMiddle(path));
    fs::create_directory(path + ".corrupt");
    std::ofstream(path + ".corrupt/kept") << "a set-aside that is in the way";

    prepare();
    payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 40}, {"balance_charge_gem", 2}});
    ScreenTransitionManager::SwitchStart(Level::Loading, 1);
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }, LoadingFrames));
    ASSERT_EQ(DialogTexts(), std::vector<std::string>{
                                 "端末に保存されたデータが破損しているため、データを保存できませんでした。\n"
                                 "キャッシュクリアを行い、破損したデータを削除しますか？\n"
                                 "削除したデータは次回のログイン時に再びダウンロードされます。"});
    Dialogs().back()->ButtonYes().Press();
    ASSERT_TRUE(until([] { return Engine::SceneManager::ActiveSceneName() == "SceneBoot"; }, LoadingFrames));
    EXPECT_FALSE(fs::exists(path)) << "the clear deleted the damaged file";
    EXPECT_TRUE(LocalDBManager::DamagedFiles().empty());

    publish(1);
    prepare();
    loadUntilHome();
    EXPECT_FALSE(LocalDBManager::GetDataSync<ServerTeamData>().empty()) << "the answer is stored afresh";
}

}  // namespace SceneLoadingControllerTests
}  // namespace
