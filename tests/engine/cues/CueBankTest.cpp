/*
 * Tests reading cue banks and cue configurations from bytes, both whole ones and ones that must be
 * refused. Good banks come from BankBytes, while Framed builds those with one part wrong. A
 * refusal shows in two places, an empty result and an error in the log, so each bad input runs
 * under its own log capture and is checked for both.
 */
#include "engine/cues/CueBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cues/CueConfig.h"
#include "engine/cues/CueFixture.h"
#include "support/LogCapture.h"
#include "support/SineWav.h"

namespace CueTests {
namespace {
namespace CueBankTests {

using Engine::CueBank;
using Engine::CueConfig;

// Copies the characters without a terminating zero, so the byte count is the text's own length.
std::vector<std::uint8_t> asBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class CueBankTest : public CueFixture {};

TEST_F(CueBankTest, ABankHoldsItsCuesWithTheirCategoriesLoopsAndLabelledTracks) {
    // A track's first value is the length of its clip in seconds, as the check for 0.5 below
    // shows. Selector and label may be left out, and the selector then reads as empty.
    auto bank =
        CueBank::FromBytes("home", BankBytes({{"BgmHome", "BGM", true, {{1.0}, {0.5, "MenuBGM", "Edit"}}},
                                              {"Tap", "SE", false, {{0.25}}}}));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->CueCount(), 2u);
    const CueBank::Cue* music = bank->FindCue("BgmHome");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->category, "BGM");
    EXPECT_TRUE(music->loop);
    ASSERT_EQ(music->tracks.size(), 2u);
    EXPECT_TRUE(music->tracks[0].selector.empty());
    EXPECT_EQ(music->tracks[1].selector, "MenuBGM");
    EXPECT_EQ(music->tracks[1].label, "Edit");
    // A clip holds a whole number of samples, so its length is compared within a millisecond
    // instead of exactly.
    EXPECT_NEAR(music->tracks[1].clip->Length(), 0.5, 1e-3);
    EXPECT_EQ(bank->FindCue("Missing"), nullptr);
}

TEST_F(CueBankTest, BytesThatAreNoWholeBankAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> clip = TestSupport::SineWav(0.25);
    // This index states the clip's true size, so a case built from the two is wrong only in the
    // part it changes.
    const std::string oneClip =
        R"({"cues": [{"name": "Tap", "category": "SE", "tracks": [{"clip": 0}]}], "clips": [{"offset": 0, "size": )" +
        std::to_string(clip.size()) + "}]}";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The clip cut by one byte leaves the index asking for one byte more than there is. The clip
    // of sevens keeps the right size, so the size check cannot refuse it and its content must.
    const std::vector<Case> cases = {
        {"too short for a header", asBytes("CUEB")},
        {"another magic", Framed(oneClip, clip, "RIFF")},
        {"another version", Framed(oneClip, clip, "CUEB", 2)},
        {"an index past the end", Framed(oneClip, clip, "CUEB", 1, 1u << 30)},
        {"an index that is no JSON", Framed("{not json", clip)},
        {"a clip past the end", Framed(oneClip, std::vector<std::uint8_t>(clip.begin(), clip.end() - 1))},
        {"a clip that is no sound", Framed(oneClip, std::vector<std::uint8_t>(clip.size(), 7))},
        {"a track of a clip it lacks",
         Framed(R"({"cues": [{"name": "Tap", "category": "SE", "tracks": [{"clip": 3}]}], "clips": []})",
                {})},
        {"a cue without a category", Framed(R"({"cues": [{"name": "Tap", "tracks": []}], "clips": []})", {})},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the errors of an earlier one from satisfying a later
        // check.
        TestSupport::LogCapture log;
        EXPECT_EQ(CueBank::FromBytes("bad", c.bytes), nullptr) << c.what;
        EXPECT_FALSE(log.Errors().empty()) << c.what;
    }
}

TEST_F(CueBankTest, AConfigurationGivesCategoriesAndSelectorsAndRefusesWhatIsNone) {
    auto config = CueConfig::FromBytes("config", asBytes(ConfigText()));
    ASSERT_TRUE(config);
    // The pointer is used on the next line, so a missing category has to end the test here rather
    // than crash it.
    ASSERT_NE(config->FindCategory("BGM"), nullptr);
    EXPECT_EQ(config->FindCategory("BGM")->priority, 100);
    ASSERT_NE(config->FindSelector("MenuBGM"), nullptr);
    EXPECT_EQ(config->FindSelector("MenuBGM")->labels.front(), "Default");

    // In order: no categories, version 2, another format name, a category name that is a number, a
    // selector without labels, a format that is a number, an array at the top, and text that is no
    // JSON.
    for (const char* bad : {R"({"format": "cue-config", "version": 1})",
                            R"({"format": "cue-config", "version": 2, "categories": []})",
                            R"({"format": "other", "version": 1, "categories": []})",
                            R"({"format": "cue-config", "version": 1, "categories": [{"name": 3}]})",
                            R"({"format": "cue-config", "version": 1, "categories": [],
                                "selectors": [{"name": "MenuBGM", "labels": []}]})",
                            R"({"format": 1, "version": 1, "categories": []})", "[]", "not json"}) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(CueConfig::FromBytes("config", asBytes(bad))) << bad;
        // Exactly one error is wanted for a refused configuration, whereas the bank test above
        // asks only for at least one.
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
}

}  // namespace CueBankTests
}  // namespace
}  // namespace CueTests
