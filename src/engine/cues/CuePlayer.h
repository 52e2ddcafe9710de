#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cues/CuePlayback.h"
#include "engine/cues/CuePlaybacks.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CuePlayerStatus : std::int32_t { Stopped = 0, Preparing = 1, Playing = 2, PlayEnd = 3, Error = 4 };

// Plays cues of a registered bank: the bank and cue are set, then Play starts one more play of that
// cue beside any still sounding. Its selector labels choose which labelled tracks of a cue are heard,
// for the plays it starts after they are set and, through Update, for one already sounding. Its plays
// stop when it is destroyed.
class CuePlayer : public Component {
public:
    void SetBank(std::string bank) { bank_ = std::move(bank); }
    void SetCue(std::string cue) { cue_ = std::move(cue); }
    const std::string& Bank() const { return bank_; }
    const std::string& Cue() const { return cue_; }
    void SetSelectorLabel(const std::string& selector, const std::string& label) {
        labels_[selector] = label;
    }
    const SelectorLabels& Labels() const { return labels_; }

    // A handle reporting Removed, and status Error, when the bank is not registered, has no such cue,
    // or no track of it could take a channel.
    CuePlayback Play();
    // Hands the present labels to one of this player's plays.
    void Update(CuePlayback playback) const;
    void Stop();
    void Pause(bool paused);
    // Playing while any of its plays sounds (paused ones too); else how the last one went: Stopped
    // (also before any), PlayEnd once it ended by itself, or Error.
    CuePlayerStatus Status() const;

protected:
    void OnDestroy() override { Stop(); }

private:
    std::string bank_;
    std::string cue_;
    SelectorLabels labels_;
    std::vector<CuePlayback> playbacks_;
    CuePlayerStatus outcome_ = CuePlayerStatus::Stopped;
};

}  // namespace Engine
