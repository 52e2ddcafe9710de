#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/result/Missions.h"
#include "player/result/Reply.h"
#include "player/stages/Music.h"

namespace Brevant::App::GameResult {

// The result of one play, carried from the puzzle to the result screen. Its factory is the one place
// where the end answer reaches the player's model.
class GameResult {
public:
    using Parameter = Data::TypeMap::GameResult::Parameter;
    using GameResultRes = Data::TypeMap::GameResult::GameResultRes;
    using MemberList = std::vector<std::shared_ptr<ClientData::Member>>;
    using Mode = Define::GameDefine::GameMode;
    // Every member id of the board, with the pieces of it the play erased.
    using EraseCounts = std::map<std::int32_t, std::int32_t>;

    GameResult(Reply reply, std::shared_ptr<ClientData::Music> music,
               std::shared_ptr<ClientData::Helper> helper, App::GameResult::Missions missions,
               MemberList preGameMembers, MemberList members, std::vector<std::int32_t> memberExp,
               Mode gameMode);

    // Applies the answer to the members, the teams, the tutorial and the weekly score, and builds the
    // record. The three member lists follow the answer's member records index by index; a member the
    // player does not own has an empty before-copy.
    static std::shared_ptr<GameResult> Create(Reply reply, const EraseCounts& eraseCounts,
                                              std::shared_ptr<ClientData::Music> music,
                                              std::shared_ptr<ClientData::Helper> helper,
                                              App::GameResult::Missions missions, Mode gameMode);

    const Reply& GetSource() const { return *source; }
    std::int32_t MembersBoostExpBlade() const { return ReplyBase(*source).boostCount; }
    std::int32_t MembersBoostExpHeart() const { return ReplyBase(*source).additionalExpHeart; }
    const std::vector<GameResultRes::MiniEvent>& miniEvent() const { return ReplyBase(*source).miniEvent; }
    // The parts only one kind of answer carries; null (or 0) for the other kinds.
    std::int32_t Star() const;
    const std::vector<std::int32_t>* StarUpRewardItem() const;
    const GameResultRes::Stage* Stage() const;
    const std::vector<Parameter::TreasureResData>* TreasureList() const;
    const std::vector<Parameter::TreasureResData>* TowerTreasureList() const;
    const GameResultRes::ScoreAttackResult* ScoreAttack() const;
    const std::vector<GameResultRes::OpenSecretMission>* OpenSecretMission() const;
    // Only a mission play's answer has the list to replace.
    void SetOpenSecretMission(std::vector<GameResultRes::OpenSecretMission> missions);
    // No helper counts as followed: there is nobody to offer.
    bool IsNotFollowHelper() const { return Helper && !Helper->IsFollow(); }

    App::GameResult::Missions Missions;
    MemberList PreGameMembers;
    MemberList Members;
    std::shared_ptr<ClientData::Music> Music;
    std::shared_ptr<ClientData::Helper> Helper;
    Mode GameMode = Mode::None;
    std::vector<std::int32_t> MemberExp;

private:
    const Parameter::Mission* mission() const { return std::get_if<Parameter::Mission>(source.get()); }

    std::shared_ptr<Reply> source;
};

}  // namespace Brevant::App::GameResult
