/*
 * Turns sound types, ids and cues into the text used to find sound data and to label voices. Bank
 * names are built by putting an id into a path pattern chosen by sound type, while skill sounds
 * return the pattern itself, still unfilled. Voice cues take two separate routes: the registered
 * enum name identifies the cue, and a key table indexed by the cue's value leads to its localised
 * title.
 */
#include "foundation/defines/SoundDefine.h"

#include <array>
#include <optional>

#include "engine/device/ApplicationFolders.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Define {
namespace {

// The catalog key of each voice cue's display name, by cue.
constexpr std::array<const char*, 31> kVoiceCueKeys = {
    "MemberInfo_0001", "MemberInfo_0002", "MemberInfo_0015", "MemberInfo_0003", "MemberInfo_0003",
    "MemberInfo_0003", "MemberInfo_0003", "MemberInfo_0003", "MemberInfo_0014", "MemberInfo_0013",
    "MemberInfo_0004", "MemberInfo_0005", "MemberInfo_0005", "MemberInfo_0005", "MemberInfo_0005",
    "MemberInfo_0005", "MemberInfo_0005", "MemberInfo_0007", "MemberInfo_0007", "MemberInfo_0007",
    "MemberInfo_0007", "MemberInfo_0007", "MemberInfo_0006", "MemberInfo_0006", "MemberInfo_0006",
    "MemberInfo_0006", "MemberInfo_0006", "MemberInfo_0006", "MemberInfo_0006", "MemberInfo_0006",
    "MemberInfo_0008",
};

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
            // The format pads with zeros, so id 42 gives "voice/Member00000042.acb".
            return withId("voice/Member{0:00000000}.acb", id);
        case SoundType::Puzzle:
            return withId("music/puzzle{0:00000000}.acb", id);
        case SoundType::SPSkill:
            return withId("spskill/SPSkill{0:00000000}.acb", id);
        default:
            return "";
    }
}

// Text goes in unchanged, so the caller must do any padding: "42" gives "voice/Member42.acb",
// which is not the file the numeric overload names for 42.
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
    // A value without a member prints as its number, as enumerations do.
    std::optional<std::string_view> name = Solvane::EnumName(cue);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(cue));
}

std::string SoundDefine::GetCunNameString(VoiceCuePreset cue) {
    // A negative cue becomes a huge unsigned index, so the single upper-bound test below rejects
    // it too. Length is 31, the table's size, and is rejected as well. The table must stay in
    // VoiceCuePreset order: CvChainA to CvChainE, 3 to 7, share one key.
    auto index = static_cast<size_t>(cue);
    return Localizer::LocalizeUtil::GetString(index < kVoiceCueKeys.size() ? kVoiceCueKeys[index] : "---");
}

}  // namespace Brevant::Define
