/*
 * Builds sound bank paths and cue names from ids and enumeration values. Bank names come from one
 * format per sound type, while voice cues are looked up in a table generated from the same list as
 * the enumeration, so a cue's value is its row index.
 */
#include "foundation/SoundDefine.h"

#include <array>

#include "engine/ApplicationFolders.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LocalizeUtil.h"

namespace Brevant::Define {
namespace {

struct VoiceCue {
    const char* name;
    const char* key;
};

// Makes one table row, with #name turning the enumerator into text: X(CvGameEnd,
// "MemberInfo_0002") becomes {"CvGameEnd", "MemberInfo_0002"} at index 1.
#define BREVANT_VOICE_ROW(name, key) VoiceCue{#name, key},
constexpr std::array kVoiceCues = {BREVANT_VOICE_CUES(BREVANT_VOICE_ROW)};
#undef BREVANT_VOICE_ROW

// Gives null for values without a row. Length is 31, one past the last row, and a negative value
// becomes a huge size_t, so one comparison covers both ends.
const VoiceCue* voiceCue(SoundDefine::VoiceCuePreset cue) {
    auto index = static_cast<size_t>(cue);
    return index < kVoiceCues.size() ? &kVoiceCues[index] : nullptr;
}

template <class Id>
std::string withId(std::string_view format, const Id& id) {
    return Solvane::CompositeFormat::Format(format, id);
}

}  // namespace

std::string SoundDefine::LocalVizDir() {
    return Engine::ApplicationFolders::StreamingAssetsPath() + "/Viz/";
}

std::string SoundDefine::ToAcbName(SoundType type, int32_t id) {
    switch (type) {
        case SoundType::Member:
            return withId("voice/Member{0:00000000}.acb", id);
        case SoundType::Puzzle:
            return withId("music/puzzle{0:00000000}.acb", id);
        case SoundType::SPSkill:
            return withId("spskill/SPSkill{0:00000000}.acb", id);
        // CrossVoice ends here, as its banks have no numeric form.
        default:
            return "";
    }
}

// Inserts the id as given, without padding: Member with "5" gives "voice/Member5.acb".
std::string SoundDefine::ToAcbName(SoundType type, std::string_view id) {
    switch (type) {
        case SoundType::Member:
            return withId("voice/Member{0}.acb", id);
        case SoundType::Puzzle:
            return withId("music/puzzle{0}.acb", id);
        case SoundType::SPSkill:
            return withId("spskill/SPSkill{0}.acb", id);
        case SoundType::CrossVoice:
            return withId("crossvoice/{0}.acb", id);
    }
    return "";
}

std::string SoundDefine::ToSkillSoundName(SkillSoundType type) {
    switch (type) {
        case SkillSoundType::SkillSE:
            return std::string(SkillSeFormat);
        case SkillSoundType::SkillCV:
            return std::string(SkillVoFormat);
        case SkillSoundType::SPSkillSE:
            return std::string(SpSkillSeFormat);
        case SkillSoundType::SPSkillCV:
            return std::string(SpSkillVoFormat);
    }
    return "";
}

std::string SoundDefine::ToVoiceCueName(VoiceCuePreset cue) {
    if (const VoiceCue* row = voiceCue(cue)) {
        return row->name;
    }
    // Beyond the cues the enumeration prints as enumerations do: its member name, or else the number.
    return cue == VoiceCuePreset::Length ? "Length" : std::to_string(static_cast<int32_t>(cue));
}

std::string SoundDefine::GetCunNameString(VoiceCuePreset cue) {
    const VoiceCue* row = voiceCue(cue);
    // The "---" fallback also goes through the catalog lookup, like any other label.
    return Localizer::LocalizeUtil::GetString(row ? row->key : "---");
}

}  // namespace Brevant::Define
