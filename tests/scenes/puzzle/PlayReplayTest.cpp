#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/NetworkManager.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "scenes/puzzle/PuzzleSceneFixture.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/puzzle/replay/PlayRecorder.h"
#include "scenes/puzzle/replay/PlayReplayer.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupHelpPage.h"

namespace {
namespace PlayReplayTests {

using namespace PuzzleSceneTests;
using Brevant::Scenes::Puzzle::PlayRecord;
using Brevant::Scenes::Puzzle::PlayRecorder;
using Brevant::Scenes::Puzzle::PlayReplayer;

constexpr const char* kSamplePlay = BREVANT_TESTS_DIR "/scenes/puzzle/plays/sample_play.json";

// Short plays of scripted taps: ten seconds on the clock, no encore. A session's first play counts
// like any other, so each test compares from its first play on.
class PlayReplayTest : public PuzzleSceneFixture {
protected:
    static PlayRecord header() {
        PlayRecord record;
        record.seedSecond = kSeedSecond;
        record.delta = kDelta;
        record.options["GameTime"] = 10;
        record.encoreAnswer = "no";
        return record;
    }

    // Plays to the result scene with taps every 30 frames, recording.
    PlayRecord record() {
        ArrivalController::arrivals.clear();
        const PlayRecord start = header();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        PlayRecorder recorder(start);
        recorder.Attach(play);
        const Engine::Ref<ScenePuzzle> alive(&play);
        EXPECT_TRUE(stepUntil([&] {
            if (alive) {
                scriptedTaps(*alive);
            }
            return arrivedAt("GameResult");
        }, 4000));
        return recorder.Record();
    }

    static std::vector<std::string> digestsOf(const PlayRecord& record) {
        std::vector<std::string> lines;
        for (const PlayRecord::Digest& digest : record.digests) {
            lines.push_back(std::to_string(digest.frame) + " " + digest.value);
        }
        return lines;
    }

    // Plays the record again to the result scene; the replayer tells how it went.
    std::unique_ptr<PlayReplayer> replay(PlayRecord kept) {
        ArrivalController::arrivals.clear();
        auto replayer = std::make_unique<PlayReplayer>(std::move(kept));
        replayer->Prepare();
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        replayer->Attach(play);
        EXPECT_TRUE(stepUntil([] { return arrivedAt("GameResult"); }, 4000));
        return replayer;
    }
};

TEST_F(PlayReplayTest, ARecordedPlayReplaysToTheSameDigestsAndEnd) {
    const PlayRecord first = record();
    ASSERT_GE(first.digests.size(), 5u);
    ASSERT_TRUE(first.end);
    EXPECT_GT(first.end->score, 0u) << "the scripted taps scored nothing";
    // The end keeps the request the server received, less the moment it was sent.
    Json sent = sentPayload("/api/score_attack/result_puzzle");
    ASSERT_TRUE(sent.is_object());
    sent.erase("executeTime");
    EXPECT_EQ(Json::parse(first.end->request), sent);

    const auto again = replay(PlayRecord::FromText(first.ToText()));
    EXPECT_FALSE(again->Divergence()) << *again->Divergence();
    EXPECT_EQ(again->Reached(), first.end);
}

TEST_F(PlayReplayTest, TwoRecordingsOfOneSeedAgree) {
    const PlayRecord first = record();
    const PlayRecord second = record();
    EXPECT_EQ(digestsOf(first), digestsOf(second));
    ASSERT_TRUE(first.end && second.end);
    EXPECT_EQ(first.end->score, second.end->score);
    EXPECT_EQ(*first.end, *second.end);
}

// A help dialog opened over the play at its frame 120 whose picture arrives `arrival` frames of the
// machine later, and closed 30 frames of play after it opened: a slow machine's play runs as a fast one's.
TEST_F(PlayReplayTest, TwoRecordingsAgreeHoweverLongAHelpDialogsPictureTakesToArrive) {
    using Brevant::Scenes::Puzzle::PlayDriver;
    using Brevant::UI::UIPopupHelp;
    using Brevant::UI::UIPopupHelpPage;
    const auto recordWithHelp = [this](int arrival) {
        ArrivalController::arrivals.clear();
        Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetGameTime(10.0f);
        ScenePuzzle& play = open(args(Mode::ScoreAttack));
        std::vector<UIPopupHelpPage::SpriteCallback> pending;
        auto* help = Engine::SceneObject::Create("HelpAssets", play.GetSceneObject()->GetTransform())
                         ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        help->DirectoryName = "Help";
        help->Assets = {std::make_shared<Engine::Template>("UIPopupHelp", [&pending](Engine::SceneObject& root) {
            Brevant::UI::HelpPopupTemplate::Build(root);
            root.GetComponent<Brevant::UI::UIPopupHelpView>()->contentPrefab =
                std::make_shared<Engine::Template>("Page", [&pending](Engine::SceneObject& page) {
                    Brevant::UI::HelpPopupTemplate::BuildContentPage(page);
                    page.GetComponent<UIPopupHelpPage>()->requestPicture =
                        [&pending](const UIPopupHelp::PageData&, UIPopupHelpPage::SpriteCallback onLoad) {
                            pending.push_back(std::move(onLoad));
                        };
                });
        })};
        PlayRecorder recorder(header());
        recorder.Attach(play);
        const Engine::Ref<ScenePuzzle> alive(&play);
        Engine::Ref<UIPopupHelp> shown;
        int playFrames = 0;
        int machineFrames = 0;
        int waitFrames = 0;
        bool answered = false;
        EXPECT_TRUE(stepUntil([&] {
            if (!alive) {
                return arrivedAt("GameResult");
            }
            if (PlayDriver::IsWaitFrame()) {
                waitFrames += shown ? 1 : 0;
            } else {
                scriptedTaps(*alive);
                ++playFrames;
            }
            if (playFrames == 120 && !shown) {
                UIPopupHelp::PageData page;
                page.SpritePath = "help_links";
                page.Title = "Links";
                shown = Engine::Ref<UIPopupHelp>(UIPopupHelp::OpenTutorial(false, {page}, nullptr));
                machineFrames = 0;
            }
            if (shown && !pending.empty() && ++machineFrames >= arrival) {
                auto answer = std::move(pending.front());
                pending.clear();
                answer(Engine::Sprite::Whole(nullptr));
                answered = true;
            }
            if (playFrames == 150 && shown) {
                shown->onClickClose();
            }
            return arrivedAt("GameResult");
        }, 4000));
        EXPECT_TRUE(answered) << "the help asked for its picture";
        EXPECT_GE(waitFrames, arrival - 1) << "the frames its picture took were frames of no length";
        return recorder.Record();
    };
    const PlayRecord fast = recordWithHelp(2);
    const PlayRecord slow = recordWithHelp(40);
    EXPECT_EQ(digestsOf(fast), digestsOf(slow));
    ASSERT_TRUE(fast.end && slow.end);
    EXPECT_EQ(*fast.end, *slow.end);
}

// A tour waits out every load on every screen: while the busy sign shows its frames have no length, so
// what a screen shows after a download does not depend on how long it took. A run not told so steps on.
TEST_F(PlayReplayTest, ARunToldToWaitOutEveryLoadStopsTheFramesWhileTheBusySignShows) {
    using Brevant::Core::Manager::NetworkManager;
    using Brevant::Scenes::Puzzle::PlayDriver;
    NetworkManager::SetDownloadingStatus(true);
    PlayDriver::Step(kDelta);
    EXPECT_FALSE(PlayDriver::IsWaitFrame()) << "not told";
    PlayDriver::WaitOutEveryLoad(true);
    PlayDriver::Step(kDelta);
    EXPECT_TRUE(PlayDriver::IsWaitFrame()) << "told, while busy";
    NetworkManager::SetDownloadingStatus(false);
    PlayDriver::Step(kDelta);
    EXPECT_FALSE(PlayDriver::IsWaitFrame()) << "told, once the sign is down";
    PlayDriver::WaitOutEveryLoad(false);
}

TEST_F(PlayReplayTest, AMovedTapShowsAtTheFirstDigestAfterIt) {
    const PlayRecord played = record();
    // A tap well inside the play, moved off the board: it erases nothing where it erased a group. Not
    // every tap erases (its group may be on its way out already), so the first few taps are tried.
    constexpr int64_t kInsideThePlay = 300;
    constexpr int kTapsTried = 4;
    int tried = 0;
    for (const PlayRecord::Frame& tap : played.frames) {
        if (tap.frame < kInsideThePlay || tap.touches.empty() || tap.touches.front().phase != PlayRecord::Phase::Down) {
            continue;
        }
        PlayRecord moved = played;
        for (PlayRecord::Frame& entry : moved.frames) {
            for (PlayRecord::Touch& touch : entry.touches) {
                if (entry.frame >= tap.frame && entry.frame <= tap.frame + 2) {
                    touch.x = 1.0f;
                    touch.y = 1.0f;
                }
            }
        }
        const auto again = replay(moved);
        if (again->DivergedFrame()) {
            const int64_t expected = (tap.frame / PlayRecord::DigestInterval + 1) * PlayRecord::DigestInterval;
            EXPECT_EQ(*again->DivergedFrame(), expected) << "the tap was moved at frame " << tap.frame;
            return;
        }
        if (++tried == kTapsTried) {
            break;
        }
    }
    FAIL() << "no moved tap of the first " << kTapsTried << " after frame " << kInsideThePlay << " showed";
}

// The committed play is re-recorded only on purpose, with BREVANT_UPDATE_REFERENCES=1.
TEST_F(PlayReplayTest, TheCommittedSamplePlayReplaysToItsStoredEnd) {
    if (std::getenv("BREVANT_UPDATE_REFERENCES")) {
        record().Save(kSamplePlay);
    }
    std::optional<PlayRecord> loaded;
    try {
        loaded = PlayRecord::Load(kSamplePlay);
    } catch (const std::exception& refused) {
        // A record replays only in the build that made it: the sanitizer builds use another compiler.
        if (std::string_view(refused.what()).starts_with("build.")) {
            GTEST_SKIP() << "the sample play comes from another build: " << refused.what();
        }
        throw;
    }
    const PlayRecord& kept = *loaded;
    ASSERT_TRUE(kept.end);
    const auto again = replay(kept);
    EXPECT_FALSE(again->Divergence()) << *again->Divergence();
    EXPECT_EQ(again->Reached(), kept.end);
}

}  // namespace PlayReplayTests
}  // namespace
