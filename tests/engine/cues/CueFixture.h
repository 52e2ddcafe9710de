/*
 * Builds cue banks in memory and registers them with the cue library for tests that play cues.
 * BankBytes turns cue descriptions into a JSON index and a run of sine clips, and Framed puts a
 * header in front of them. Register writes the result to a file and hands over its path, after
 * which Source makes a player for one of its cues. Tests that need categories or selectors call
 * RegisterConfig as well.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioFixture.h"
#include "engine/cues/CueLibrary.h"
#include "engine/cues/CuePlayer.h"
#include "engine/scene/SceneObject.h"
#include "support/SineWav.h"
#include "support/TempDir.h"

namespace CueTests {

// One track of a test cue: a sine of that length, tied to a selector label when one is given.
struct TrackSpec {
    double seconds = 0.5;
    std::string selector;
    std::string label;
};
struct CueSpec {
    std::string name;
    std::string category = "SE";
    bool loop = false;
    std::vector<TrackSpec> tracks;
};

// A bank file around an index and its clip bytes, with the header fields as given.
inline std::vector<std::uint8_t> Framed(const std::string& index, const std::vector<std::uint8_t>& clips,
                                        const std::string& magic = "CUEB", std::uint32_t version = 1,
                                        std::uint32_t indexSize = UINT32_MAX) {
    // The layout is the magic, the version, the index size, the index text, then the clips. With
    // the default four-letter magic the index starts at byte 12.
    std::vector<std::uint8_t> bytes(magic.begin(), magic.end());
    // UINT32_MAX stands for "use the real size"; another value is written as it is, so a header
    // can disagree with its index.
    const std::uint32_t size = indexSize == UINT32_MAX ? static_cast<std::uint32_t>(index.size()) : indexSize;
    for (std::uint32_t field : {version, size}) {
        // Writes the low byte first whatever the host's byte order: a size of 300 becomes 2C 01 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(field >> shift));
        }
    }
    bytes.insert(bytes.end(), index.begin(), index.end());
    bytes.insert(bytes.end(), clips.begin(), clips.end());
    return bytes;
}

// The bytes of a bank of sine cues, one clip per track.
inline std::vector<std::uint8_t> BankBytes(const std::vector<CueSpec>& cues) {
    nlohmann::json index = {{"cues", nlohmann::json::array()}, {"clips", nlohmann::json::array()}};
    std::vector<std::uint8_t> data;
    for (const CueSpec& cue : cues) {
        // An explicit array keeps a cue without tracks as [] in the index rather than null.
        nlohmann::json tracks = nlohmann::json::array();
        for (const TrackSpec& track : cue.tracks) {
            const std::vector<std::uint8_t> clip = TestSupport::SineWav(track.seconds);
            // The number of clips so far is the number this clip gets, so it must be read before
            // the clip is added below.
            nlohmann::json entry = {{"clip", index["clips"].size()}};
            if (!track.selector.empty()) {
                entry["selector"] = track.selector;
                entry["label"] = track.label;
            }
            tracks.push_back(entry);
            // The offset counts from the start of the clip data, not of the file, and is right
            // only while the clip's bytes are still to be appended.
            index["clips"].push_back({{"offset", data.size()}, {"size", clip.size()}});
            data.insert(data.end(), clip.begin(), clip.end());
        }
        index["cues"].push_back(
            {{"name", cue.name}, {"category", cue.category}, {"loop", cue.loop}, {"tracks", tracks}});
    }
    return Framed(index.dump(), data);
}

// The configuration of the game's three categories and a menu selector of three labels.
inline std::string ConfigText() {
    return R"({"format": "cue-config", "version": 1,
               "categories": [{"name": "BGM", "priority": 100}, {"name": "SE", "priority": 10},
                              {"name": "CV", "priority": 50}],
               "selectors": [{"name": "MenuBGM", "labels": ["Default", "Edit", "Gacha"]}]})";
}

class CueFixture : public AudioTests::AudioFixture {
protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (files.Path() / name).string();
        // The stream is a temporary, so the file is flushed and closed before the path is returned
        // to a reader.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Write(const std::string& name, const std::string& text) {
        return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    bool Register(const std::string& bank, const std::vector<CueSpec>& cues) {
        return Engine::CueLibrary::RegisterBank(bank, Write(bank + ".bank", BankBytes(cues)));
    }
    void RegisterConfig() {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this function, not
        // its caller.
        ASSERT_TRUE(Engine::CueLibrary::RegisterConfig(Write("config.acf", ConfigText())));
    }
    static Engine::CuePlayer* Source(const std::string& bank, const std::string& cue) {
        auto* player = Engine::SceneObject::Create("source")->AddComponent<Engine::CuePlayer>();
        player->SetBank(bank);
        player->SetCue(cue);
        return player;
    }

    TestSupport::TempDir files{"brevant-cues"};
};

}  // namespace CueTests
