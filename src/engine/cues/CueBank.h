#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace Engine {

// One sound bank: named cues, each a set of clips that sound together in one category. A track tied
// to a selector label is heard only while its player's label for that selector is that label; the
// other tracks are always heard. The file:
//   "CUEB", version (uint32, little-endian, 1), index length n (uint32), n bytes of a JSON index, clips
// with the index
//   {"cues": [{"name": "BgmHome", "category": "BGM", "loop": true,
//              "tracks": [{"clip": 0}, {"clip": 1, "selector": "MenuBGM", "label": "Edit"}]}, ...],
//    "clips": [{"offset": 0, "size": 1234}, ...]}
// where offsets count from the end of the index and each clip is a WAV or OGG sound.
class CueBank {
public:
    struct Track {
        std::shared_ptr<SoundClip> clip;
        std::string selector;  // empty: heard whatever the labels
        std::string label;
    };
    struct Cue {
        std::string category;
        bool loop = false;
        std::vector<Track> tracks;
    };

    static constexpr std::string_view kMagic = "CUEB";
    static constexpr std::uint32_t kVersion = 1;

    // None, with the reason logged, when the bytes are not such a bank, a clip lies outside them or a
    // clip does not decode.
    static std::unique_ptr<CueBank> FromBytes(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return name_; }
    const Cue* FindCue(std::string_view cue) const;
    std::size_t CueCount() const { return cues_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::string name_;
    std::unordered_map<std::string, Cue, NameHash, std::equal_to<>> cues_;
};

}  // namespace Engine
