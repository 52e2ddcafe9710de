#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Brevant::Define {

// The game's shared numbers, enumerations and the character facts every screen uses.
class GameDefine {
public:
    static constexpr int32_t ClothesIdOrbetta = 1;
    static constexpr int32_t ClothesIdSelvrara = 2;
    static constexpr uint16_t CountCousumePuzzleTicket = 1;
    static constexpr uint16_t UnitNameLengthMax = 10;  // longest team name, in characters
    static constexpr int32_t TeamMemberNum = 3;
    // The members a play draws beside the team for the board's other piece kinds.
    static constexpr int32_t ReserveMemberNum = 3;
    static constexpr int32_t HeartTimeRecoverMax = 5;  // hearts recover by time up to this count
    static constexpr int32_t HeartRecoverTime = 15;    // minutes until the next heart is regained
    static constexpr int32_t HeartReserveValueMax = 99;
    static constexpr int32_t HeartUseDefault = 1;
    static constexpr int32_t HeartOptionMax = 5;
    static constexpr int32_t PayAlertThreshold = 100000;
    static constexpr int32_t GachaBgPresent = 99998;
    static constexpr int32_t FollowMax = 100;
    static constexpr int32_t BlockMax = 100;
    static constexpr uint64_t DisplayGoldMax = 99999999;
    static constexpr int32_t MemberFaceOpenLevel1 = 20;
    static constexpr int32_t MemberFaceOpenLevel2 = 30;
    static constexpr int32_t MemberFaceOpenLevel3 = 40;
    static constexpr int32_t MAX_BONUS_STAGE_NUM = 15;
    static constexpr int32_t BONUS_STAGE_INTERVAL = 5;

    // The character ids used everywhere, in master data and on the wire.
    enum class Personal : int32_t {
        Sefira = 101,
        Anwel = 102,
        Umbrine = 103,
        Corvelle = 104,
        Bexi = 105,
        Prilla = 106,
        Tamsel = 107,
        Gwendra = 108,
        Ulvina = 109,
        Sorvi = 201,
        Ivolet = 202,
        Oppeline = 203,
        Nerrow = 204,
        Cadwin = 205,
        Velisse = 206,
        Tiberra = 207,
        Brindel = 208,
        Essany = 209,
        Calvix = 401,
        Vatsel = 402,
        Plumbit = 901,
        Woffle = 902,
        Grubbin = 903,
        Pimmelo = 904,
        Flanrie = 905,
        Pengrave = 906,
    };

    static constexpr std::array<Personal, 26> PersonalList = {
        Personal::Sefira,   Personal::Anwel,    Personal::Umbrine, Personal::Corvelle, Personal::Bexi,
        Personal::Prilla,   Personal::Tamsel,   Personal::Gwendra, Personal::Ulvina,   Personal::Sorvi,
        Personal::Ivolet,   Personal::Oppeline, Personal::Nerrow,  Personal::Cadwin,   Personal::Velisse,
        Personal::Tiberra,  Personal::Brindel,  Personal::Essany,  Personal::Calvix,   Personal::Vatsel,
        Personal::Plumbit,  Personal::Woffle,   Personal::Grubbin, Personal::Pimmelo,  Personal::Flanrie,
        Personal::Pengrave,
    };

    static constexpr float SkillAddTime = 10.0f;
    static constexpr float FeverModeAddTime = 3.0f;
    static constexpr bool IsCreateBombOnExplosion = true;
    // The screen's size in pixels as the boot screen stored it; 750 x 1334 until then. Set through the
    // references.
    static int32_t& GameScreenWidth();
    static int32_t& GameScreenHeight();
    static constexpr int32_t PuzzleFps = 60;
    // Cleared while the title's camera scene is shown: frames opened meanwhile get fixed button texts.
    // Set through the reference; a new session starts with it on.
    static bool& CameraOnLine();
    static constexpr int32_t MaxAreaNo = 3;
    static constexpr int32_t MaxMissionStep = 3;

    static constexpr int32_t GameScreenBaseWidth() { return 750; }
    static constexpr int32_t GameScreenBaseHeight() { return 1334; }
    static constexpr int32_t MacaronBonusStageSub() { return 1; }

    enum class Group : int32_t {
        Unknown = 0,
        Orbetta = 1,
        Selvarra = 2,
        Velloran = 3,
        Quillmere = 4,
        Pastelia = 10001,
        Default = 0,
    };
    // A collaboration card's member id is the costume number times 1000 plus the character id.
    enum class CollaboCostume : int32_t {
        Tessaro = 90001,
        PasteliaOrbetta = 11005,
        PasteliaSelvrara = 21004,
        Pastelia = 90002,
    };
    enum class CardColaboCategoryBig : int32_t {
        PasteliaOrbetta = 100,
        TolvarOrbetta = 180,
        MaxOrbetta = 199,
        PasteliaSelvrara = 200,
        MovieSelvarra = 203,
        TolvarSelvrara = 280,
        MaxSelvrara = 299,
    };
    enum class CardColaboCategorySmall : int32_t { Pastelia = 10, MovieSelvarra = 2 };
    enum class SkillType : int32_t {
        Delete = 0,
        Change = 1,
        Bomb = 2,
        ConstantTime = 3,
        Special = 4,
        Num = 5
    };
    enum class CardSkillType : int32_t {
        Score = 0,
        Gold = 1,
        RemainTime = 2,
        SkillGauge = 3,
        ShowTimeGauge = 4,
        NoSkill = 5,
        Num = 6,
    };
    enum class AbillityType : int32_t {
        ComboPlus = 0,
        RandomDelete = 1,
        CenterChange = 2,
        ShowTimePlus = 3,
        SkillPlus = 4,
        CombDecision = 5,
        ScorePlus = 6,
        CenterAdd = 7,
        CoinPlus = 8,
        BombRange = 9,
        ChainDistancePlus = 10,
        BombCreate = 11,
        TimeBombCreate = 12,
        CoinBombCreate = 13,
        ScoreBombCreate = 14,
        Num = 15,
    };
    enum class MemberFaceType : int32_t { Normal = 0, Face1 = 1, Face2 = 2, Face3 = 3, Length = 4 };
    enum class PuzzleItem : uint16_t {
        ScoreUp = 1,
        PlayTimePlus = 2,
        BombUp = 3,
        DecleasePieceType = 4,
        Dummy = 5
    };
    enum class GameMode : uint16_t {
        None = 0,
        ScoreAttack = 1,
        Mission = 2,
        Secret = 3,
        Macaron = 4,
        Tower = 5,
        Extra = 6,
        MacaronBonusStage = 7,
    };
    enum class StageType : int32_t { Normal = 1, Extra = 2, Collabo = 3 };
    enum class GameEventType : uint16_t { None = 0, Macaron = 1, Tower = 2, Bonus = 4 };
    enum class URLType : int32_t {
        Notification = 0,
        Legal = 1,
        Help = 2,
        HelpList = 3,
        HelpDetail = 4,
        NotificationDetail = 5,
    };
    enum class LegalType : int32_t {
        TermsOfService = 0,
        TermsOfJuwel = 1,
        PrivacyPolicy = 2,
        PIPL = 3,
        OperationPolicy = 4,
        CopyRight = 5,
        TransactionTerms = 6,
    };
    enum class HelpDetailType : int32_t { Migration = 0 };
    enum class GachaType : int32_t { Free = 0, Gold = 1, Jewel = 2, Ticket = 3, Medal = 4, Point = 5 };
    enum class SceneLoadingType : int32_t { Normal = 0, Orbetta = 1, Selvarra = 2 };
    enum class TitlePeriodType : int32_t { MissionClear = 2, EventTowerStep = 21, EventTowerRanking = 22 };
    enum class CardGachaPackId : int32_t { Orbetta = 101, Selvarra = 201, Free = 901, TicketStar5 = 951 };

    // Physics tags and layers of the puzzle board.
    struct Tag {
        static constexpr std::string_view Block = "Block";
        static constexpr std::string_view BlockTap = "BlockTap";
        static constexpr std::string_view BlockLine = "BlockLine";
        static constexpr std::string_view SwapTarget = "SwapTarget";
    };
    struct Layer {
        static constexpr std::string_view Block = "Block";
        static constexpr std::string_view BlockTap = "BlockTap";
        static constexpr std::string_view Line = "Line";
    };

    // One of the 18 idol-group members, drawn uniformly; collaboration and rival characters are drawn
    // again. drawIndex(count) answers an index in [0, count).
    static Personal GetRandomPerson();
    static Personal GetRandomPerson(const std::function<int(int)>& drawIndex);
    // True for the collaboration characters (901-906) and the rival duo (401-402).
    static bool isNGPersonal(Personal personal);
    // The character's colour; white for a value that is no character.
    static Engine::Color PersonalColor(Personal personal);
    static Engine::Color GroupColor(Group group);
    static std::string GroupString(Group group);
    // The catalog's copyright line of a collaboration character or card; empty text for any other pair.
    static std::string CopyRightPastelia(int32_t personalId, int32_t memberId);
};

}  // namespace Brevant::Define
