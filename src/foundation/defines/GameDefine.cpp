#include "foundation/defines/GameDefine.h"

#include <random>

#include "engine/core/Session.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Define {
namespace {

// Colours are not unique, Anwel, Velisse and Vatsel share one, so a colour cannot be traced back
// to a character. The switch has no default; a value outside the enumeration falls through to
// white.
const char* personalColorCode(GameDefine::Personal personal) {
    using P = GameDefine::Personal;
    switch (personal) {
        case P::Sefira:
            return "#ff8625";
        case P::Anwel:
            return "#8e8e8e";
        case P::Umbrine:
            return "#3a8dff";
        case P::Corvelle:
            return "#f04646";
        case P::Bexi:
            return "#e3c102";
        case P::Prilla:
            return "#58d06c";
        case P::Tamsel:
            return "#ff4f85";
        case P::Gwendra:
            return "#c365ff";
        case P::Ulvina:
            return "#4eb7e3";
        case P::Sorvi:
            return "#ff9b0d";
        case P::Ivolet:
            return "#2bcff2";
        case P::Oppeline:
            return "#f88a95";
        case P::Nerrow:
            return "#d7c501";
        case P::Cadwin:
            return "#ff6292";
        case P::Velisse:
            return "#8e8e8e";
        case P::Tiberra:
            return "#fb4a4a";
        case P::Brindel:
            return "#0fdb9b";
        case P::Essany:
            return "#c364ff";
        case P::Calvix:
            return "#00b4ff";
        case P::Vatsel:
            return "#8e8e8e";
        case P::Plumbit:
            return "#ff657e";
        case P::Woffle:
            return "#1ac0e9";
        case P::Grubbin:
            return "#45d70c";
        case P::Pimmelo:
            return "#e91a1b";
        case P::Flanrie:
            return "#e9c01a";
        case P::Pengrave:
            return "#464646";
    }
    return "#FFFFFFFF";
}

Engine::Color parsedOrWhite(const char* code) {
    return Engine::Color::FromHtml(code).value_or(Engine::Color::White());
}

bool isCollaborationCharacter(int32_t personalId) {
    return personalId >= 901 && personalId <= 906;
}

// The two-digit year of the partner's licence line, per collaboration character and card series.
const char* copyrightYear(int32_t personalId, int32_t memberId) {
    // The character is tested first, so for 901 to 906 the member id does not matter.
    if (isCollaborationCharacter(personalId)) {
        return "20";
    }
    // Member ids are costume times 1000 plus character: 11005101 is costume 11005
    // (PasteliaOrbetta) worn by character 101. The range covers characters 101 to 109, and the
    // next one covers 201 to 209 in costume 21004.
    if (memberId >= 11005101 && memberId <= 11005109) {
        return "21";
    }
    if (memberId >= 21004201 && memberId <= 21004209) {
        return "22";
    }
    return nullptr;
}

struct CameraState {
    bool onLine = true;
};

// The defaults match GameScreenBaseWidth and GameScreenBaseHeight.
struct ScreenSizeState {
    int32_t width = 750;
    int32_t height = 1334;
};

}  // namespace

bool& GameDefine::CameraOnLine() {
    return Engine::Session::Current().Get<CameraState>().onLine;
}

int32_t& GameDefine::GameScreenWidth() {
    return Engine::Session::Current().Get<ScreenSizeState>().width;
}

int32_t& GameDefine::GameScreenHeight() {
    return Engine::Session::Current().Get<ScreenSizeState>().height;
}

GameDefine::Personal GameDefine::GetRandomPerson() {
    // Each thread seeds and keeps its own engine, so concurrent draws need no lock.
    thread_local std::mt19937 engine{std::random_device{}()};
    // The distribution includes both ends, hence count - 1.
    return GetRandomPerson(
        [](int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine); });
}

GameDefine::Personal GameDefine::GetRandomPerson(const std::function<int(int)>& drawIndex) {
    constexpr int kCount = static_cast<int>(PersonalList.size());
    // Drawing again, rather than moving to a neighbour, keeps the 18 remaining characters equally
    // likely. The loop ends only once drawIndex yields an allowed entry: a test double that always
    // answers 18 picks Calvix every time and never returns.
    for (;;) {
        Personal drawn = PersonalList[static_cast<size_t>(drawIndex(kCount))];
        if (!isNGPersonal(drawn)) {
            return drawn;
        }
    }
}

bool GameDefine::isNGPersonal(Personal personal) {
    auto id = static_cast<int32_t>(personal);
    return isCollaborationCharacter(id) || id == 401 || id == 402;
}

Engine::Color GameDefine::PersonalColor(Personal personal) {
    return parsedOrWhite(personalColorCode(personal));
}

Engine::Color GameDefine::GroupColor(Group group) {
    switch (group) {
        case Group::Orbetta:
            return parsedOrWhite("#fa8581");
        case Group::Selvarra:
            return parsedOrWhite("#42c7ff");
        // Unknown, Velloran, Quillmere and Pastelia have no colour of their own and end up here.
        default:
            return parsedOrWhite("#FFFFFFFF");
    }
}

std::string GameDefine::GroupString(Group group) {
    switch (group) {
        case Group::Orbetta:
            return "Orbetta";
        case Group::Selvarra:
            return "Selvarra";
        default:
            return "";
    }
}

std::string GameDefine::CopyRightPastelia(int32_t personalId, int32_t memberId) {
    const char* year = copyrightYear(personalId, memberId);
    return year ? Localizer::LocalizeUtil::GetString(std::string("Copyright_Pastelia_") + year)
                : std::string();
}

}  // namespace Brevant::Define
