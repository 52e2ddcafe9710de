#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Brevant::Scenes::Puzzle {

// One play kept as its inputs, so that it can be played again to the same end: the build that made it,
// the start record by the sample ids of its parts, the clocks and seeds, the option overrides and the
// scripted answers; then, frame by frame, what the engine's input and the display's buttons were given,
// a digest of the model and the board every 60 frames, and the end the play reached. Read and written as
// a versioned JSON document.
class PlayRecord {
public:
    static constexpr const char* Format = "brevant-play";
    static constexpr int32_t Version = 1;
    static constexpr int32_t DigestInterval = 60;
    // Fingers a phone reports; a higher id is a fault of the file.
    static constexpr int32_t MaxFingers = 10;

    // The record is refused, naming the field, before anything runs.
    class Refused : public std::runtime_error {
    public:
        Refused(const std::string& field, const std::string& reason)
            : std::runtime_error(field + ": " + reason), field_(field) {}
        const std::string& Field() const { return field_; }

    private:
        std::string field_;
    };

    struct Build {
        std::string compiler;
        std::string box2d;
        std::string machine;
        bool operator==(const Build&) const = default;
        // This program's own.
        static Build Current();
    };

    struct Start {
        int32_t gameMode = 0;
        int32_t stageType = 1;
        int32_t stageId = 0;
        std::vector<int32_t> team;
        // Drawn by the pre-game before the play is seeded, so kept rather than drawn again.
        std::vector<int32_t> reserve;
        int32_t helperMemberId = 0;
        std::vector<int32_t> items;
        int32_t musicMissionId = 0;
        bool operator==(const Start&) const = default;
        // As the record writes it, on one line.
        std::string Text() const;
    };

    enum class Phase { Down, Move, Up, Cancel };
    struct Touch {
        int32_t finger = 0;
        Phase phase = Phase::Down;
        float x = 0.0f;
        float y = 0.0f;
        bool operator==(const Touch&) const = default;
    };

    // What one frame was given, before it ran.
    struct Frame {
        int64_t frame = 0;
        std::vector<Touch> touches;
        bool back = false;
        std::optional<bool> pause;
        std::optional<bool> focus;
        std::vector<std::string> presses;
        bool operator==(const Frame&) const = default;
        bool Empty() const { return touches.empty() && !back && !pause && !focus && presses.empty(); }
    };

    struct Digest {
        int64_t frame = 0;
        std::string value;
        bool operator==(const Digest&) const = default;
    };

    struct End {
        uint64_t score = 0;
        int32_t gold = 0;
        int32_t maxCombo = 0;
        int32_t maxChain = 0;
        int32_t state = 0;
        int64_t frames = 0;
        // The end request as it was sent, without its time of sending.
        std::string request;
        bool operator==(const End&) const = default;
    };

    Build build;
    Start start;
    int64_t seedSecond = 0;
    uint32_t boardSeed = 0;
    int64_t firstFrame = 0;
    float delta = 1.0f / 60.0f;
    std::map<std::string, double> options;
    // The player's answer to the encore offer ("yes" or "no"), none when none was asked.
    std::optional<std::string> encoreAnswer;
    std::vector<Frame> frames;
    std::vector<Digest> digests;
    std::optional<End> end;

    nlohmann::json ToJson() const;
    std::string ToText() const;
    // Reads a document; whatever is missing, of the wrong kind, out of order, or of another format,
    // version or build is refused, naming the field. `knownId` says whether a sample id of the start
    // record exists ("stage", "member", "item"); none accepts every id.
    static PlayRecord FromText(const std::string& text,
                               const std::function<bool(const std::string& kind, int32_t id)>& knownId = nullptr,
                               bool checkBuild = true);
    static PlayRecord Load(const std::string& path,
                           const std::function<bool(const std::string& kind, int32_t id)>& knownId = nullptr);
    void Save(const std::string& path) const;
};

}  // namespace Brevant::Scenes::Puzzle
