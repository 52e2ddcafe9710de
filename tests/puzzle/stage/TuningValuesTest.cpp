/*
 * Checks the numbers that tune a play: the shared options store, the score bonus, the balance
 * tables read from CSV and the block settings read from JSON. Some tests load the built content
 * and pin rows that other code leans on, while others write small files into a scratch folder to
 * see how loading treats missing or malformed values. The options tests go through one shared
 * store, which a session restart returns to its defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/tuning/BlockParameter.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "support/TempDir.h"

namespace {
namespace TuningTests {

using namespace Brevant::Scenes::Puzzle;
using Cue = Brevant::Define::SoundDefine::VoiceCuePreset;

class TuningValuesTest : public StageTests::StageFixture {
protected:
    static std::filesystem::path BuiltTables() {
        return std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / "puzzle";
    }

    // A copy of the built balance table in a folder of the test's own, one of its files replaced.
    std::filesystem::path TablesWith(const std::string& file, const std::string& text) {
        const auto folder = scratch_ / "PuzzleParameter";
        // Several cases reuse this folder. Clearing it drops the file replaced by the previous
        // case, and the plain copy below would fail on files that already exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy(BuiltTables() / "PuzzleParameter", folder);
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before a caller loads the folder.
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text;
        return folder;
    }

    // Turns a refused load into its message so that cases can search it. Another exception type
    // passes through and fails the test, which also pins the type that LoadFrom throws.
    static std::string LoadError(const std::filesystem::path& folder) {
        try {
            PuzzleParameter::LoadFrom(folder);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        // This text contains none of the expected fragments, so a load that wrongly succeeds makes
        // the search in the caller fail.
        return "no error";
    }

    TestSupport::TempDir scratch_{"tuning-tables"};
};

TEST_F(TuningValuesTest, AFreshStoreReadsTheDefaults) {
    PuzzleOptions& options = PuzzleOptions::Current();
    EXPECT_EQ(options.GameTime(), 60.0f);
    EXPECT_EQ(options.CreateBlockNum(), 45);
    EXPECT_EQ(options.EnableChainNum(), 2);
    EXPECT_EQ(options.EnableBombCreateNum(), 11);
    EXPECT_EQ(options.FeverMeaterLimit(), 125);
    EXPECT_EQ(options.FeverTime(), 10.0f);
    EXPECT_EQ(options.BomExplosionRadius(), 190.0f);
    EXPECT_EQ(options.CausingRange(), 100.0f);
    EXPECT_EQ(options.EnableConnectDistance(), 115.0f);
    EXPECT_EQ(options.LineWidth(), 68.0f);
    EXPECT_EQ(options.CachedBlockNum(), 20);
    EXPECT_FLOAT_EQ(options.GetTapInterval(true), 0.02f);
    EXPECT_FLOAT_EQ(options.GetTapInterval(false), 0.2f);
    EXPECT_EQ(options.MasterVersion(), "master-7");
}

TEST_F(TuningValuesTest, SettersFollowTheirRules) {
    PuzzleOptions& options = PuzzleOptions::Current();
    // The fraction is dropped and not rounded: 72.9 reads back as 72, where rounding would give
    // 73.
    options.SetGameTime(72.9f);
    EXPECT_EQ(options.GameTime(), 72.0f);
    // Neither tutorial setter changes what is read back here: the step stays 0 after 5 is set, and
    // the entry flag stays true after false is set.
    options.SetTutorialStep(5);
    options.SetIsTutorialEnter(false);
    EXPECT_EQ(options.TutorialStep(), 0);
    EXPECT_TRUE(options.IsTutorialEnter());
    options.SetEnableChainNum(1);
    EXPECT_EQ(PuzzleOptions::Current().EnableChainNum(), 1) << "one shared store";
    RestartSession();
    EXPECT_EQ(PuzzleOptions::Current().EnableChainNum(), 2) << "a new run starts from the defaults";
}

TEST_F(TuningValuesTest, ScoreUpItemAddsATenthTruncated) {
    struct Case {
        uint64_t score;
        bool item;
        PuzzleDefine::CalcMode mode;
        uint64_t expected;
    };
    using Mode = PuzzleDefine::CalcMode;
    // Sum gives the score with the bonus, Diff the bonus alone. For 1234 a tenth is 123.4, cut to
    // 123, so Sum is 1357. A score of 9 earns nothing, 10 is the smallest that earns a point, and
    // without the item Diff is 0.
    for (const Case c : {Case{1234, true, Mode::Sum, 1357}, Case{1234, true, Mode::Diff, 123},
                         Case{1234, false, Mode::Sum, 1234}, Case{1234, false, Mode::Diff, 0},
                         Case{9, true, Mode::Diff, 0}, Case{10, true, Mode::Sum, 11}}) {
        EXPECT_EQ(PuzzleDefine::CalcScore(c.score, c.item, c.mode), c.expected) << c.score;
    }
}

TEST_F(TuningValuesTest, BuiltBalanceTableHasItsAnchorRows) {
    const auto table = PuzzleParameter::LoadFrom(BuiltTables() / "PuzzleParameter");
    // Rows 0 to 150 are indexed by chain length, so row 5 below is the chain of 5. The assertion
    // stops the test before a short table is indexed out of range.
    ASSERT_EQ(table->ChainPrams.size(), 151u);
    EXPECT_EQ(table->ChainPrams[5].chainScore, 300u);
    EXPECT_EQ(table->ChainPrams[5].coins, 4);
    // A chain longer than the table is not an error: 400 is answered with the row for 150.
    EXPECT_EQ(table->ChainScore(400).chain, 150) << "past the end takes the last row";
    ASSERT_FALSE(table->BombEfxParams.empty());
    ASSERT_FALSE(table->BombParams.empty());
    std::vector<int32_t> chains;
    for (const auto& row : table->ChainLevelParams) {
        chains.push_back(row.chain);
    }
    // The whole list is compared, so an added, dropped or moved level fails here. The cue bands in
    // the next test start at these same numbers.
    EXPECT_EQ(chains, (std::vector<int32_t>{2, 5, 8, 11, 15, 20}));
}

TEST_F(TuningValuesTest, ChainCuesFollowTheChainLevels) {
    const auto table = PuzzleParameter::LoadFrom(BuiltTables() / "PuzzleParameter");
    for (int32_t chain = 1; chain <= 20; ++chain) {
        // The first two levels share the lowest cue: chains 2 to 4 and 5 to 7 both sound CvChainA,
        // and the next cue starts at 8. A chain of 1 has reached no level but still gets CvChainA.
        const Cue expected = chain >= 20   ? Cue::CvChainE
                             : chain >= 15 ? Cue::CvChainD
                             : chain >= 11 ? Cue::CvChainC
                             : chain >= 8  ? Cue::CvChainB
                                           : Cue::CvChainA;
        EXPECT_EQ(table->GetChainLevelCueNamePreset(chain), expected) << chain;
    }
    // Level -1 means that no threshold is reached, so a caller has to check it before using it as
    // an index. A chain of 4 has passed only the 2, which is level 0.
    EXPECT_EQ(table->GetChainLevel(1), -1);
    EXPECT_EQ(table->GetChainLevel(4), 0);
    EXPECT_EQ(table->GetChainLevelCueNamePreset(99), Cue::CvChainE);
}

TEST_F(TuningValuesTest, MissingRowsCountAsNothingReached) {
    PuzzleParameter table;
    EXPECT_EQ(table.ChainScore(7).chainScore, 0u) << "an empty list gives the zero row";
    EXPECT_EQ(table.ChainScore(7).coins, 0);
    // With only three levels listed, the search ends at the highest one present: 30 passes 2, 5
    // and 8 and gives level 2, whose cue is CvChainB, not the top cue.
    table.ChainLevelParams = {{0, 2, 0, 0}, {1, 5, 0, 0}, {2, 8, 0, 0}};
    EXPECT_EQ(table.GetChainLevel(30), 2);
    EXPECT_EQ(table.GetChainLevelCueNamePreset(30), Cue::CvChainB);
}

TEST_F(TuningValuesTest, ARowThatDoesNotParseFailsTheWholeLoadNamingFileAndRow) {
    struct Case {
        std::string file, text, expected;
    };
    const std::string chainHeader = "chain,chainScore,coins,feverBonus,skillBonus\n";
    // Row numbers in the messages start at 0 after the header, so the x in the second data line is
    // reported as row 1. The cases cover text in a number, a negative score, a row with four of
    // five fields, a nan, a value too large for 32 bits and a header that lacks columns.
    for (const Case& c : {
             Case{"ChainPrams.csv", chainHeader + "0,0,0,0,0\n1,x,0,0,0\n",
                  "PuzzleParameter/ChainPrams.csv row 1"},
             Case{"ChainPrams.csv", chainHeader + "0,-5,0,0,0\n", "ChainPrams.csv row 0"},
             Case{"ChainPrams.csv", chainHeader + "0,0,0,0\n", "ChainPrams.csv row 0: 4 fields"},
             Case{"BombEfxParams.csv", "time,coin,score\nnan,1,1\n", "BombEfxParams.csv row 0"},
             Case{"BombParams.csv", "normal,coin,time,score\n1,2,3,99999999999\n", "BombParams.csv row 0"},
             Case{"ChainLevelParams.csv", "level,chain\n", "ChainLevelParams.csv: the header"},
         }) {
        EXPECT_NE(LoadError(TablesWith(c.file, c.text)).find(c.expected), std::string::npos)
            << c.file << ": " << LoadError(TablesWith(c.file, c.text));
    }
    // A folder that does not exist is reported by the same exception type as a bad row, since
    // LoadError catches no other.
    EXPECT_NE(LoadError(scratch_ / "no-such-tables").find("cannot be read"), std::string::npos);
}

TEST_F(TuningValuesTest, BlockParameterReadsTheBuiltFileAndKeepsDefaultsForWhatItLeavesOut) {
    const auto built = BlockParameter::LoadFrom(BuiltTables() / "BlockParameter.json");
    EXPECT_FLOAT_EQ(built->brightCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(built->afterDeleteColor.r, 168.0f / 255.0f);
    // Chain colours exist for a limited range of numbers. Both 0 and 7 fall outside it and give
    // chainLv5, while 3 gives its own colour.
    EXPECT_EQ(built->GetChainColor(0), built->chainLv5);
    EXPECT_EQ(built->GetChainColor(7), built->chainLv5);
    EXPECT_EQ(built->GetChainColor(3), built->chainLv3);

    const auto file = scratch_ / "BlockParameter.json";
    // Only one field is given, so the values checked after the load show which are taken from the
    // file and which keep the defaults of the class.
    std::ofstream(file, std::ios::trunc) << R"({"brightTime": 0.25})";
    const auto partial = BlockParameter::LoadFrom(file);
    EXPECT_EQ(partial->brightTime, 0.25f);
    EXPECT_EQ(partial->autoDeleteLiveTime, 2.0f);
    // A curve has no built-in default shape: left out of the file it stays empty, unlike the one
    // from the built file evaluated above.
    EXPECT_TRUE(partial->brightCurve.Empty());

    std::ofstream(file, std::ios::trunc) << R"({"chainLv2": "yellow"})";
    // The inner handler checks that the message names the file and the field, then rethrows so
    // that the macro can check the exception type. Without the rethrow the macro would report that
    // nothing was thrown.
    EXPECT_THROW(
        {
            try {
                BlockParameter::LoadFrom(file);
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find("BlockParameter.json field chainLv2"),
                          std::string::npos);
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace TuningTests
}  // namespace
