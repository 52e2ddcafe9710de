/*
 * Turns the bytes of a sound bank into a CueBank whose cues can be looked up by name. FromBytes
 * checks the fixed header, parses the JSON index behind it, decodes the clips and then builds the
 * cues, whose tracks refer to clips by position. Clips therefore come before cues. A failure at
 * any step drops the half-built bank, so a caller gets a complete bank or null.
 */
#include "engine/cues/CueBank.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Four bytes each for the magic, the version and the index length.
constexpr std::size_t kHeaderSize = 12;

// Reads four bytes without a bounds check, so the caller must make sure they exist. The bytes 01
// 00 00 00 give 1 whatever the machine's byte order.
std::uint32_t littleEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The clips of the index, decoded; none when one lies outside the data or does not decode.
std::optional<std::vector<std::shared_ptr<SoundClip>>> clipsOf(const std::string& bank,
                                                               const nlohmann::json& list,
                                                               std::span<const std::uint8_t> data) {
    std::vector<std::shared_ptr<SoundClip>> clips;
    for (const nlohmann::json& entry : list) {
        const auto offset = entry.at("offset").get<std::uint64_t>();
        const auto size = entry.at("size").get<std::uint64_t>();
        // The offset is tested first so that the subtraction cannot wrap, and offset + size, which
        // could overflow, is never formed. With 100 bytes of data, offset 90 and size 20 fail
        // because only 10 bytes remain.
        if (offset > data.size() || size > data.size() - offset) {
            return std::nullopt;
        }
        const auto begin = data.begin() + static_cast<std::ptrdiff_t>(offset);
        // The clip's name is the bank's name and its position, such as "BgmHome#0" for the first
        // clip of a bank BgmHome.
        std::shared_ptr<SoundClip> clip =
            SoundClip::FromBytes(bank + "#" + std::to_string(clips.size()),
                                 std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(size)));
        if (!clip) {
            return std::nullopt;
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

// Gives none when a track's clip number is past the list. Tracks share ownership of the decoded
// clips, so several cues can use one clip without another decode. A missing or mistyped required
// field throws, and FromBytes catches it.
std::optional<CueBank::Cue> cueOf(const nlohmann::json& entry,
                                  const std::vector<std::shared_ptr<SoundClip>>& clips) {
    CueBank::Cue cue{entry.at("category").get<std::string>(), entry.value("loop", false), {}};
    for (const nlohmann::json& track : entry.at("tracks")) {
        const auto clip = track.at("clip").get<std::size_t>();
        if (clip >= clips.size()) {
            return std::nullopt;
        }
        cue.tracks.push_back({clips[clip], track.value("selector", ""), track.value("label", "")});
    }
    return cue;
}

}  // namespace

std::unique_ptr<CueBank> CueBank::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    auto refuse = [&name](std::string_view why) {
        Log::Error("Sound bank " + name + " refused: " + std::string(why));
        return nullptr;
    };
    // The size test must stay first: the two after it read the first eight bytes, and the
    // subtraction below relies on at least twelve being there.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0 ||
        littleEndianAt(bytes, 4) != kVersion) {
        return refuse("not a sound bank of this version");
    }
    const std::uint32_t indexSize = littleEndianAt(bytes, 8);
    // In a bank of 100 bytes the index may take up to 88.
    if (indexSize > bytes.size() - kHeaderSize) {
        return refuse("its index runs past its end");
    }
    const std::span<const std::uint8_t> index = bytes.subspan(kHeaderSize, indexSize);
    const nlohmann::json document = nlohmann::json::parse(index.begin(), index.end(), nullptr, false);
    auto bank = std::make_unique<CueBank>();
    // Copied, not moved, because refuse still reads name for its message.
    bank->name_ = name;
    // An index that failed to parse is a discarded value, on which at() throws, so syntax errors
    // are refused here along with missing or mistyped fields.
    try {
        std::optional<std::vector<std::shared_ptr<SoundClip>>> clips =
            clipsOf(bank->name_, document.at("clips"), bytes.subspan(kHeaderSize + indexSize));
        if (!clips) {
            return refuse("a clip lies outside it or does not decode");
        }
        for (const nlohmann::json& entry : document.at("cues")) {
            std::optional<Cue> cue = cueOf(entry, *clips);
            if (!cue) {
                return refuse("a track names a clip it does not have");
            }
            // When two cues have the same name, the later one wins.
            bank->cues_.insert_or_assign(entry.at("name").get<std::string>(), std::move(*cue));
        }
    } catch (const nlohmann::json::exception& error) {
        return refuse(error.what());
    }
    return bank;
}

// The pointer is into the bank's own map, so it must not outlive the bank.
const CueBank::Cue* CueBank::FindCue(std::string_view cue) const {
    auto found = cues_.find(cue);
    return found == cues_.end() ? nullptr : &found->second;
}

}  // namespace Engine
