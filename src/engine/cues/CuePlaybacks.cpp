/*
 * Plays a cue as one audio channel per track and keeps those channels together under an id that
 * the later calls take. Tracks whose label is not chosen are started too, at volume 0, so changing
 * a label only changes volumes on sounds already running. Plays that end by themselves stay in the
 * map until the next Start clears them out, which is why being in the map does not mean being
 * live.
 */
#include "engine/cues/CuePlaybacks.h"

#include <algorithm>

#include "engine/audio/AudioState.h"
#include "engine/core/Session.h"
#include "engine/cues/CueLibrary.h"

namespace Engine {
namespace {

// The label a selector has for these labels: the player's own, else the configuration's first.
std::string_view labelOf(const SelectorLabels& labels, std::string_view selector) {
    // The returned view points into the labels or the configuration, so use it before either
    // changes.
    if (auto own = labels.find(selector); own != labels.end()) {
        return own->second;
    }
    const CueConfig* config = CueLibrary::Config();
    const CueConfig::Selector* known = config ? config->FindSelector(selector) : nullptr;
    return known ? std::string_view(known->labels.front()) : std::string_view();
}

// If MenuBGM lists "Default" then "Edit" and the player has set neither, a track tied to "Default"
// is heard and one tied to "Edit" is not.
bool heard(const SelectorLabels& labels, std::string_view selector, std::string_view label) {
    return selector.empty() || labelOf(labels, selector) == label;
}

// Without a configuration, or for a category it does not list, the priority is 0.
int priorityOf(std::string_view category) {
    const CueConfig* config = CueLibrary::Config();
    const CueConfig::Category* known = config ? config->FindCategory(category) : nullptr;
    return known ? known->priority : 0;
}

float volumeOf(bool audible) {
    return audible ? 1.0f : 0.0f;
}

}  // namespace

CuePlaybacks::State& CuePlaybacks::state() {
    return Session::Current().Get<State>();
}

std::uint32_t CuePlaybacks::Start(const std::string& bankName, const CueBank::Cue& cue,
                                  const SelectorLabels& labels) {
    forgetEnded();
    AudioState& audio = AudioState::Current();
    Play play{bankName, {}, false};
    const PlaySettings base{1.0f, priorityOf(cue.category), cue.loop, cue.category};
    for (const CueBank::Track& track : cue.tracks) {
        PlaySettings settings = base;
        settings.volume = volumeOf(heard(labels, track.selector, track.label));
        const ChannelHandle channel = audio.Play(track.clip, settings);
        // A track that got no channel is left out, and the play goes on with the rest.
        if (audio.Find(channel)) {
            play.tracks.push_back({channel, track.selector, track.label});
        }
    }
    // With no track sounding, nothing is stored and no id is used up; 0 is the id that find turns
    // away.
    if (play.tracks.empty()) {
        return 0;
    }
    State& self = state();
    const std::uint32_t id = ++self.lastId;
    self.plays.emplace(id, std::move(play));
    return id;
}

bool CuePlaybacks::IsLive(std::uint32_t id) {
    // Both tests are needed, as an ended play may still be in the map.
    const Play* play = find(id);
    return play && live(*play);
}

void CuePlaybacks::Stop(std::uint32_t id) {
    if (Play* play = find(id)) {
        stop(*play);
        // Once erased, the id is unknown, so stopping it again does nothing.
        state().plays.erase(id);
    }
}

void CuePlaybacks::SetPaused(std::uint32_t id, bool paused) {
    Play* play = find(id);
    // Asking for the state it already has leaves the channels untouched.
    if (!play || play->paused == paused) {
        return;
    }
    play->paused = paused;
    AudioState& audio = AudioState::Current();
    for (const TrackPlay& track : play->tracks) {
        audio.SetPaused(track.channel, paused);
    }
}

bool CuePlaybacks::IsPaused(std::uint32_t id) {
    const Play* play = find(id);
    return play && play->paused;
}

std::vector<float> CuePlaybacks::AudibleVolumes(std::uint32_t id) {
    std::vector<float> volumes;
    if (const Play* play = find(id)) {
        AudioState& audio = AudioState::Current();
        for (const TrackPlay& track : play->tracks) {
            // Ended tracks are skipped, so positions can shift: if the second of three has ended,
            // the third's volume comes second.
            if (const AudioChannel* channel = audio.Find(track.channel)) {
                volumes.push_back(audio.AudibleVolume(*channel));
            }
        }
    }
    return volumes;
}

void CuePlaybacks::ApplyLabels(std::uint32_t id, const SelectorLabels& labels) {
    Play* play = find(id);
    if (!play) {
        return;
    }
    AudioState& audio = AudioState::Current();
    for (const TrackPlay& track : play->tracks) {
        // Tracks without a selector keep the full volume they started with.
        if (!track.selector.empty()) {
            audio.SetVolume(track.channel, volumeOf(heard(labels, track.selector, track.label)));
        }
    }
}

void CuePlaybacks::StopBank(std::string_view bankName) {
    auto& plays = state().plays;
    for (auto it = plays.begin(); it != plays.end();) {
        if (it->second.bank == bankName) {
            stop(it->second);
            // erase returns the next entry, so the loop advances by itself only when nothing was
            // removed.
            it = plays.erase(it);
        } else {
            ++it;
        }
    }
}

CuePlaybacks::Play* CuePlaybacks::find(std::uint32_t id) {
    if (id == 0) {
        return nullptr;
    }
    State& self = state();
    auto found = self.plays.find(id);
    return found == self.plays.end() ? nullptr : &found->second;
}

// One track still sounding keeps the whole play live, so a cue lasts as long as its longest track.
bool CuePlaybacks::live(const Play& play) {
    AudioState& audio = AudioState::Current();
    return std::any_of(play.tracks.begin(), play.tracks.end(),
                       [&audio](const TrackPlay& track) { return audio.Find(track.channel) != nullptr; });
}

// Silences the channels but leaves the entry in the map; both callers erase it straight
// afterwards.
void CuePlaybacks::stop(Play& play) {
    AudioState& audio = AudioState::Current();
    for (const TrackPlay& track : play.tracks) {
        audio.Stop(track.channel);
    }
}

// Each start looks over the plays, so their number stays near the channels' and none is kept for ever.
void CuePlaybacks::forgetEnded() {
    std::erase_if(state().plays, [](const auto& entry) { return !live(entry.second); });
}

}  // namespace Engine
