/*
 * Converts a recorded play to JSON and back, and moves it to and from disk. Writing goes from Save
 * through ToText to ToJson, which leaves out optional parts that are unset. Reading goes from Load
 * to FromText, which parses the text, checks format, version and build before the rest, and then
 * fills the record through Reader, whose path names the field in each refusal. Order and finger
 * state span several entries, so they are checked on top of the single fields. A record is
 * returned only once every check has passed; the first failure throws Refused.
 */
#include "scenes/puzzle/replay/PlayRecord.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsVersion.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Json = nlohmann::json;

// Indexed by the value of Phase, so the order must match the enum: Up is 2 and writes "up".
// readTouch searches the same table to go back, so a new phase needs an entry here and a larger
// count in its loop.
constexpr const char* kPhaseNames[] = {"down", "move", "up", "cancel"};

std::string phaseName(PlayRecord::Phase phase) {
    return kPhaseNames[static_cast<int>(phase)];
}

// Reads one field of an object, refusing what is missing or of another kind.
class Reader {
public:
    // Keeps a reference to the object, not a copy, so the parsed document must outlive the reader.
    // An empty path marks the top level.
    Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    // Under the path "start", "team" becomes "start.team"; at the top level "format" stays as it
    // is.
    std::string field(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

    const Json& at(const std::string& name) const {
        // A value that is not an object has no fields, so it is reported through the first field
        // asked of it: a "build" holding 3 is refused as "build.compiler: missing".
        if (!object_.is_object() || !object_.contains(name)) {
            throw PlayRecord::Refused(field(name), "missing");
        }
        return object_.at(name);
    }
    bool has(const std::string& name) const { return object_.is_object() && object_.contains(name); }

    // The kind is tested before the conversion because the library would convert between kinds of
    // number by itself, turning 2.5 into 2. An integer field therefore refuses even 2.0, while a
    // floating field accepts a plain 2. The bool case has to come before the integral one, since
    // bool is an integral type too. A Refused thrown inside the try passes the catch untouched,
    // because it is not one of the library's exceptions.
    template <class T>
    T get(const std::string& name) const {
        const Json& value = at(name);
        try {
            if constexpr (std::is_same_v<T, bool>) {
                if (!value.is_boolean()) throw PlayRecord::Refused(field(name), "not a boolean");
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) throw PlayRecord::Refused(field(name), "not a text");
            } else if constexpr (std::is_integral_v<T>) {
                if (!value.is_number_integer()) throw PlayRecord::Refused(field(name), "not an integer");
            } else {
                if (!value.is_number()) throw PlayRecord::Refused(field(name), "not a number");
            }
            return value.get<T>();
        } catch (const Json::exception&) {
            throw PlayRecord::Refused(field(name), "out of range");
        }
    }

    const Json& array(const std::string& name) const {
        const Json& value = at(name);
        if (!value.is_array()) {
            throw PlayRecord::Refused(field(name), "not a list");
        }
        return value;
    }

private:
    const Json& object_;
    std::string path_;
};

// Keeps the order and any duplicates of the list; an empty list is accepted. A bad entry is named
// by its place, as in "start.team[2]".
std::vector<int32_t> ids(const Reader& reader, const std::string& name) {
    std::vector<int32_t> values;
    const Json& list = reader.array(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number_integer()) {
            throw PlayRecord::Refused(reader.field(name) + "[" + std::to_string(i) + "]", "not an integer");
        }
        values.push_back(list[i].get<int32_t>());
    }
    return values;
}

PlayRecord::Touch readTouch(const Json& object, const std::string& path) {
    const Reader reader(object, path);
    PlayRecord::Touch touch;
    touch.finger = reader.get<int32_t>("finger");
    // checkFingers uses the finger as an index into an array of MaxFingers flags, so an id outside
    // 0 to 9 must be stopped here.
    if (touch.finger < 0 || touch.finger >= PlayRecord::MaxFingers) {
        throw PlayRecord::Refused(reader.field("finger"), "unknown finger " + std::to_string(touch.finger));
    }
    const std::string phase = reader.get<std::string>("phase");
    bool known = false;
    for (int i = 0; i < 4; ++i) {
        if (phase == kPhaseNames[i]) {
            touch.phase = static_cast<PlayRecord::Phase>(i);
            known = true;
        }
    }
    if (!known) {
        throw PlayRecord::Refused(reader.field("phase"), "unknown phase " + phase);
    }
    touch.x = reader.get<float>("x");
    touch.y = reader.get<float>("y");
    return touch;
}

// A finger moves or lifts only after it went down, and goes down only once until it lifts.
void checkFingers(const std::vector<PlayRecord::Frame>& frames) {
    // The flags carry over from frame to frame, since a touch may last through many of them.
    // Within a frame the touches count in their listed order, so a down and an up of one finger
    // may share a frame.
    bool down[PlayRecord::MaxFingers] = {};
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (std::size_t t = 0; t < frames[f].touches.size(); ++t) {
            const PlayRecord::Touch& touch = frames[f].touches[t];
            const std::string field =
                "frames[" + std::to_string(f) + "].touches[" + std::to_string(t) + "].finger";
            const bool isDown = down[touch.finger];
            // Down needs the finger up; move, up and cancel need it down. For finger 0, down,
            // move, up passes, and a second up is refused because the first cleared the flag. A
            // finger still down after the last frame is accepted.
            if (touch.phase == PlayRecord::Phase::Down ? isDown : !isDown) {
                throw PlayRecord::Refused(field, "unknown finger " + std::to_string(touch.finger));
            }
            down[touch.finger] = touch.phase == PlayRecord::Phase::Down || touch.phase == PlayRecord::Phase::Move;
        }
    }
}

PlayRecord::Frame readFrame(const Json& object, const std::string& path) {
    const Reader reader(object, path);
    PlayRecord::Frame frame;
    frame.frame = reader.get<int64_t>("frame");
    // ToJson omits the inputs a frame was not given, so a missing field keeps its default. For
    // pause and focus that is no value at all, which differs from false: false is a change that
    // was reported.
    if (reader.has("touches")) {
        const Json& touches = reader.array("touches");
        for (std::size_t i = 0; i < touches.size(); ++i) {
            frame.touches.push_back(readTouch(touches[i], reader.field("touches") + "[" + std::to_string(i) + "]"));
        }
    }
    if (reader.has("back")) frame.back = reader.get<bool>("back");
    if (reader.has("pause")) frame.pause = reader.get<bool>("pause");
    if (reader.has("focus")) frame.focus = reader.get<bool>("focus");
    if (reader.has("presses")) {
        const Json& presses = reader.array("presses");
        for (std::size_t i = 0; i < presses.size(); ++i) {
            if (!presses[i].is_string()) {
                throw PlayRecord::Refused(reader.field("presses") + "[" + std::to_string(i) + "]", "not a text");
            }
            frame.presses.push_back(presses[i].get<std::string>());
        }
    }
    return frame;
}

// Shared by the document and Start::Text, so both write a start record alike. A key changed here
// must change in FromText too.
Json startJson(const PlayRecord::Start& start) {
    return {{"gameMode", start.gameMode},        {"stageType", start.stageType}, {"stageId", start.stageId},
            {"team", start.team},                {"reserve", start.reserve},     {"helper", start.helperMemberId},
            {"items", start.items},              {"musicMission", start.musicMissionId}};
}

}  // namespace

// Clang also defines __GNUC__, so it has to be tested first or it would be named gcc. FromText
// compares these texts for exact equality, so even another version of the same compiler counts as
// another build.
PlayRecord::Build PlayRecord::Build::Current() {
    Build build;
#if defined(__clang__)
    build.compiler = std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    build.compiler = std::string("gcc ") + __VERSION__;
#else
    build.compiler = "unknown";
#endif
    build.box2d = Engine::PhysicsVersion();
#if defined(__x86_64__)
    build.machine = "x86_64";
#elif defined(__aarch64__)
    build.machine = "aarch64";
#else
    build.machine = "other";
#endif
    return build;
}

// The library keeps an object's keys sorted, so equal start records give equal texts.
std::string PlayRecord::Start::Text() const {
    return startJson(*this).dump();
}

// Floats widen to double without loss and are printed with enough digits to read back the same, so
// finite positions and the frame length survive a round trip exactly.
Json PlayRecord::ToJson() const {
    Json document;
    document["format"] = Format;
    document["version"] = Version;
    document["build"] = {{"compiler", build.compiler}, {"box2d", build.box2d}, {"machine", build.machine}};
    document["start"] = startJson(start);
    document["seedSecond"] = seedSecond;
    document["boardSeed"] = boardSeed;
    document["firstFrame"] = firstFrame;
    document["delta"] = delta;
    document["options"] = options;
    if (encoreAnswer) {
        document["answers"] = {{"encore", *encoreAnswer}};
    }
    // Made a list explicitly: a play without input must write an empty list, as a default value
    // would be written as null and refused by FromText. The digests below need the same.
    Json list = Json::array();
    for (const Frame& frame : frames) {
        Json entry{{"frame", frame.frame}};
        if (!frame.touches.empty()) {
            Json touches = Json::array();
            for (const Touch& touch : frame.touches) {
                touches.push_back({{"finger", touch.finger}, {"phase", phaseName(touch.phase)}, {"x", touch.x}, {"y", touch.y}});
            }
            entry["touches"] = touches;
        }
        if (frame.back) entry["back"] = true;
        if (frame.pause) entry["pause"] = *frame.pause;
        if (frame.focus) entry["focus"] = *frame.focus;
        if (!frame.presses.empty()) entry["presses"] = frame.presses;
        list.push_back(entry);
    }
    document["frames"] = list;
    Json digestList = Json::array();
    for (const Digest& digest : digests) {
        digestList.push_back({{"frame", digest.frame}, {"digest", digest.value}});
    }
    document["digests"] = digestList;
    if (end) {
        document["end"] = {{"score", end->score},   {"gold", end->gold},     {"maxCombo", end->maxCombo},
                           {"maxChain", end->maxChain}, {"state", end->state}, {"frames", end->frames},
                           {"request", end->request}};
    }
    return document;
}

// Indented by one space, so each field and each list entry gets a line of its own.
std::string PlayRecord::ToText() const {
    return ToJson().dump(1);
}

PlayRecord PlayRecord::FromText(const std::string& text,
                                const std::function<bool(const std::string& kind, int32_t id)>& knownId,
                                bool checkBuild) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        // A number beyond a double fails as out of range, not as a parse error.
        throw Refused("document", error.what());
    }
    const Reader top(document, "");
    // Format and version come first, so that a foreign document is refused as such and not for
    // some field it happens to lack.
    if (top.get<std::string>("format") != Format) {
        throw Refused("format", "not a recorded play");
    }
    if (const auto version = top.get<int32_t>("version"); version != Version) {
        throw Refused("version", "version " + std::to_string(version) + " is not " + std::to_string(Version));
    }
    PlayRecord record;
    const Reader build(top.at("build"), "build");
    record.build = {build.get<std::string>("compiler"), build.get<std::string>("box2d"), build.get<std::string>("machine")};
    if (checkBuild) {
        const Build here = Build::Current();
        if (record.build.compiler != here.compiler) throw Refused("build.compiler", "made by " + record.build.compiler);
        if (record.build.box2d != here.box2d) throw Refused("build.box2d", "made with " + record.build.box2d);
        if (record.build.machine != here.machine) throw Refused("build.machine", "made on " + record.build.machine);
    }
    const Reader start(top.at("start"), "start");
    record.start.gameMode = start.get<int32_t>("gameMode");
    record.start.stageType = start.get<int32_t>("stageType");
    record.start.stageId = start.get<int32_t>("stageId");
    record.start.team = ids(start, "team");
    // Records made before the reserve was kept have none.
    if (start.has("reserve")) {
        record.start.reserve = ids(start, "reserve");
    }
    record.start.helperMemberId = start.get<int32_t>("helper");
    record.start.items = ids(start, "items");
    record.start.musicMissionId = start.get<int32_t>("musicMission");
    // Zero stands for no stage and no helper, so those two are not looked up. The lists have no
    // such exception: a 0 in the team is put to knownId like any other id.
    if (knownId) {
        if (record.start.stageId != 0 && !knownId("stage", record.start.stageId)) {
            throw Refused("start.stageId", "unknown id " + std::to_string(record.start.stageId));
        }
        for (std::size_t i = 0; i < record.start.team.size(); ++i) {
            if (!knownId("member", record.start.team[i])) {
                throw Refused("start.team[" + std::to_string(i) + "]", "unknown id " + std::to_string(record.start.team[i]));
            }
        }
        for (std::size_t i = 0; i < record.start.reserve.size(); ++i) {
            if (!knownId("member", record.start.reserve[i])) {
                throw Refused("start.reserve[" + std::to_string(i) + "]",
                              "unknown id " + std::to_string(record.start.reserve[i]));
            }
        }
        if (record.start.helperMemberId != 0 && !knownId("member", record.start.helperMemberId)) {
            throw Refused("start.helper", "unknown id " + std::to_string(record.start.helperMemberId));
        }
        for (std::size_t i = 0; i < record.start.items.size(); ++i) {
            if (!knownId("item", record.start.items[i])) {
                throw Refused("start.items[" + std::to_string(i) + "]", "unknown id " + std::to_string(record.start.items[i]));
            }
        }
    }
    record.seedSecond = top.get<int64_t>("seedSecond");
    record.boardSeed = top.get<uint32_t>("boardSeed");
    record.firstFrame = top.get<int64_t>("firstFrame");
    record.delta = top.get<float>("delta");
    // Tested after narrowing to float, so a length too small for a float, such as 1e-60, has
    // become 0 and is refused as well.
    if (!(record.delta > 0.0f)) {
        throw Refused("delta", "not a positive frame length");
    }
    if (top.has("options")) {
        const Json& options = top.at("options");
        if (!options.is_object()) throw Refused("options", "not an object");
        for (const auto& [name, value] : options.items()) {
            if (!value.is_number()) throw Refused("options." + name, "not a number");
            record.options[name] = value.get<double>();
        }
    }
    if (top.has("answers")) {
        const Reader answers(top.at("answers"), "answers");
        if (answers.has("encore")) {
            const std::string answer = answers.get<std::string>("encore");
            if (answer != "yes" && answer != "no") throw Refused("answers.encore", "neither yes nor no");
            record.encoreAnswer = answer;
        }
    }
    const Json& frames = top.array("frames");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string path = "frames[" + std::to_string(i) + "]";
        Frame frame = readFrame(frames[i], path);
        // Frame numbers must rise strictly but may leave gaps, since frames without input are not
        // recorded: 12 then 40 passes, 12 then 12 is refused.
        if (!record.frames.empty() && frame.frame <= record.frames.back().frame) {
            throw Refused(path + ".frame", "out of order after frame " + std::to_string(record.frames.back().frame));
        }
        record.frames.push_back(std::move(frame));
    }
    // Runs once all frames are read, because a finger's state depends on the frames before.
    checkFingers(record.frames);
    const Json& digests = top.array("digests");
    for (std::size_t i = 0; i < digests.size(); ++i) {
        const Reader digest(digests[i], "digests[" + std::to_string(i) + "]");
        record.digests.push_back({digest.get<int64_t>("frame"), digest.get<std::string>("digest")});
        if (i > 0 && record.digests[i].frame <= record.digests[i - 1].frame) {
            throw Refused(digest.field("frame"), "out of order");
        }
    }
    // Absent when the play was saved before it reached an end; the record then reads back with no
    // end.
    if (top.has("end")) {
        const Reader end(top.at("end"), "end");
        record.end = End{end.get<uint64_t>("score"),   end.get<int32_t>("gold"),  end.get<int32_t>("maxCombo"),
                         end.get<int32_t>("maxChain"), end.get<int32_t>("state"), end.get<int64_t>("frames"),
                         end.get<std::string>("request")};
    }
    return record;
}

// Leaves checkBuild at its default, so a file made by another build is refused; only a direct call
// of FromText can accept one. An empty file opens well and is then refused by the parser as
// "document".
PlayRecord PlayRecord::Load(const std::string& path,
                            const std::function<bool(const std::string& kind, int32_t id)>& knownId) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Refused("document", "cannot read " + path);
    }
    std::stringstream text;
    text << file.rdbuf();
    return FromText(text.str(), knownId);
}

// Writes beside the target and then renames over it, so an existing record stays in place while
// the new one is being written. A failed write throws before the rename and leaves the old record
// as it was.
void PlayRecord::Save(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << ToText() << '\n';
        if (!file) {
            throw std::runtime_error("cannot write " + temporary);
        }
    }
    // The block above has closed the stream by now, so its buffered text has been handed to the
    // file before the name changes.
    std::filesystem::rename(temporary, path);
}

}  // namespace Brevant::Scenes::Puzzle
