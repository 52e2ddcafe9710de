#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/puzzle/replay/PlayRecord.h"

namespace {
namespace PlayRecordTests {

using Brevant::Scenes::Puzzle::PlayRecord;
using Json = nlohmann::json;

PlayRecord sampleRecord() {
    PlayRecord record;
    record.build = PlayRecord::Build::Current();
    // These ids have to satisfy known() below: the stage, two team members, one reserve member and
    // item 1.
    record.start = {2, 1, 20001001, {20001201, 20001202}, {20001203}, 0, {1}, 0};
    record.seedSecond = 1700000000;
    record.boardSeed = 1700000000;
    record.options["GameTime"] = 60;
    record.encoreAnswer = "no";
    // Finger 1 goes down in frame 10 and up in frame 12, so frame numbers rise and the lift has
    // its press. The fault cases index into both frames and their first touches.
    record.frames = {{10, {{1, PlayRecord::Phase::Down, 300.0f, 400.0f}}, false, std::nullopt, std::nullopt, {"fan"}},
                     {12, {{1, PlayRecord::Phase::Up, 300.0f, 400.0f}}, true, false, std::nullopt, {}}};
    record.digests = {{60, "0123456789abcdef"}};
    record.end = PlayRecord::End{1200, 30, 4, 7, 2, 3700, ""};
    return record;
}

// The sample ids the content knows in these cases.
bool known(const std::string& kind, int32_t id) {
    // Kinds other than stage and member accept id 1 alone, which is why item 77 is refused.
    return kind == "stage" ? id == 20001001 : kind == "member" ? id >= 20001201 && id <= 20001203 : id == 1;
}

TEST(PlayRecordTest, ARecordReadsBackAsItWasWritten) {
    const PlayRecord written = sampleRecord();
    const PlayRecord read = PlayRecord::FromText(written.ToText(), known);
    EXPECT_EQ(read.build, written.build);
    EXPECT_EQ(read.start, written.start);
    EXPECT_EQ(read.seedSecond, written.seedSecond);
    EXPECT_EQ(read.options, written.options);
    EXPECT_EQ(read.encoreAnswer, written.encoreAnswer);
    EXPECT_EQ(read.frames, written.frames);
    EXPECT_EQ(read.digests, written.digests);
    EXPECT_EQ(read.end, written.end);
}

// Each fault is refused before anything runs, naming the field that holds it.
TEST(PlayRecordTest, AFaultyRecordIsRefusedNamingItsField) {
    // spoil edits the document in place; field is the expected path, dotted and with indices from
    // zero.
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* field;
    };
    // Order is strict: setting the second frame to 10 repeats the first, and a second digest at 60
    // repeats the sample's, and both count as out of order.
    const Case cases[] = {
        {"another format", [](Json& d) { d["format"] = "something-else"; }, "format"},
        {"another version", [](Json& d) { d["version"] = 2; }, "version"},
        {"another compiler", [](Json& d) { d["build"]["compiler"] = "cc 1.0"; }, "build.compiler"},
        {"another physics", [](Json& d) { d["build"]["box2d"] = "9.9.9"; }, "build.box2d"},
        {"another machine", [](Json& d) { d["build"]["machine"] = "mips"; }, "build.machine"},
        {"an unknown stage", [](Json& d) { d["start"]["stageId"] = 99; }, "start.stageId"},
        {"an unknown member", [](Json& d) { d["start"]["team"][1] = 42; }, "start.team[1]"},
        {"an unknown reserve member", [](Json& d) { d["start"]["reserve"][0] = 42; }, "start.reserve[0]"},
        {"an unknown item", [](Json& d) { d["start"]["items"][0] = 77; }, "start.items[0]"},
        {"no seed", [](Json& d) { d.erase("seedSecond"); }, "seedSecond"},
        {"frames out of order", [](Json& d) { d["frames"][1]["frame"] = 10; }, "frames[1].frame"},
        {"a finger lifted that never went down",
         [](Json& d) { d["frames"][1]["touches"][0]["finger"] = 2; }, "frames[1].touches[0].finger"},
        {"a finger no phone has", [](Json& d) { d["frames"][0]["touches"][0]["finger"] = 12; },
         "frames[0].touches[0].finger"},
        {"a phase no touch has", [](Json& d) { d["frames"][0]["touches"][0]["phase"] = "hover"; },
         "frames[0].touches[0].phase"},
        {"an answer that is neither", [](Json& d) { d["answers"]["encore"] = "maybe"; }, "answers.encore"},
        {"digests out of order", [](Json& d) { d["digests"].push_back({{"frame", 60}, {"digest", "x"}}); },
         "digests[1].frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so one fault never carries over into the next.
        Json document = sampleRecord().ToJson();
        c.spoil(document);
        try {
            PlayRecord::FromText(document.dump(), known);
            ADD_FAILURE() << "accepted";
        } catch (const PlayRecord::Refused& refused) {
            EXPECT_EQ(refused.Field(), c.field) << refused.what();
        }
    }
}

// Records written before the start kept its reserve still load, with none.
TEST(PlayRecordTest, ARecordWithoutAReserveLoadsWithNone) {
    Json document = sampleRecord().ToJson();
    // Removes the key itself, which differs from storing an empty list.
    document["start"].erase("reserve");
    const PlayRecord read = PlayRecord::FromText(document.dump(), known);
    EXPECT_TRUE(read.start.reserve.empty());
    EXPECT_EQ(read.start.team, sampleRecord().start.team);
}

TEST(PlayRecordTest, TextThatIsNoJsonIsRefusedAsADocument) {
    // 1e999 and -1e400 are well-formed JSON but exceed a double's range of about 1.8e308. The
    // library reports that with a different exception from a syntax error, yet both have to arrive
    // as Refused. The last text fails while parsing, so the path is "document" and not "format".
    for (const char* text : {"{not json", "[1e999]", "{\"format\": -1e400}"}) {
        SCOPED_TRACE(text);
        try {
            PlayRecord::FromText(text);
            ADD_FAILURE() << "accepted";
        } catch (const PlayRecord::Refused& refused) {
            EXPECT_EQ(refused.Field(), "document");
        }
    }
}

}  // namespace PlayRecordTests
}  // namespace
