#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/defines/GameDefine.h"
#include "player/Members.h"
#include "scenes/draws/shared/buttons/GachaButton.h"
#include "scenes/draws/shared/popup/IGachaPrice.h"
#include "network/wire/DorroResError.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// The member draw page's play: a cost button's press is checked against the draw's window, the
// lineup and the player's holdings, confirmed, sent, and its answer spent and shown on the player's
// model; the draw list is fetched again once the result has been seen. It prices the confirm popups.
class PageGachaMainModel : public Popup::IGachaPrice, public std::enable_shared_from_this<PageGachaMainModel> {
public:
    using GachaType = Define::GameDefine::GachaType;
    using ListRecord = Data::Record::Gacha::GachaListDataRecord;
    using MemberRecord = Data::Record::Gacha::MemberListDataRecord;
    using InformationRecord = Data::Record::Gacha::InformationListDataRecord;
    using OpenList = Data::Record::Gacha::GachaGetGachaOpenListDataRecord;
    using PlayRecord = Data::Record::Gacha::GachaPlayGachaDataRecord;
    using IsGachaUpdatedEvent = std::function<bool(const OpenList&)>;

    struct ModelData {
        ListRecord record;
        std::vector<MemberRecord> memberList;
        std::vector<InformationRecord> informationList;
        std::int32_t getListTime = 0;
    };

    void SetGacha(const ModelData& data);
    // The one entry of a play; none for a press with no button behind it.
    void OnGachaPlayButtonClicked(const GachaButton::Param* param);
    const ListRecord& Record() const { return record; }

    // Whether every member the draw can still give is owned with its center skill at maxLevel.
    static bool IsCharaCompleted(const std::vector<MemberRecord>& members, const App::ClientData::Members& owned,
                                 std::int32_t maxLevel);
    static std::vector<MemberRecord> CreateMemberList(const std::vector<MemberRecord>& list, std::int32_t gachaId);
    static std::vector<InformationRecord> CreateInformationList(const std::vector<InformationRecord>& list,
                                                                std::int32_t gachaId);

    std::int32_t Gold() const override { return requiredGold; }
    std::int32_t Jewel() const override { return requiredJewel; }
    std::int32_t TicketId() const override { return requiredTicketId; }
    std::int32_t Medal() const override { return 0; }
    std::int32_t Point() const override { return requiredPoint; }

    Engine::Signal<ListRecord> OnUpdatedCost;
    Engine::Signal<std::int32_t, std::int32_t> OnUpdateTikect;  // held count, ticket item
    Engine::Signal<std::int32_t> OnUpdateView;                  // the draw points after a point play
    Engine::Signal<std::vector<MemberRecord>, std::vector<InformationRecord>> OnUpdateApperdList;
    IsGachaUpdatedEvent IsGachaUpdated;

private:
    void setPrice(GachaType type);
    bool canBuy(GachaType type);
    bool hasTicket() const;
    void refuseWithoutTicket() const;
    bool isCharaCompleted() const;
    void confirm(GachaType type, const GachaButton::Param* param);
    void confirmJewel();
    void askTicket();
    void send(GachaType type);
    void sendTutorial();
    void onPlayGacha(const PlayRecord& answer);
    bool subtractCash();
    void updateRecord(const PlayRecord& answer);
    void playDirection(const PlayRecord& answer);
    void showResult(const PlayRecord& answer);
    void onClosedResult();
    void onPlayFailed(const Solvane::Http::DorroResError& error);
    std::weak_ptr<PageGachaMainModel> weak() { return weak_from_this(); }

    std::int32_t requiredJewel = 0;
    std::int32_t requiredGold = 0;
    std::int32_t requiredTicketId = 0;
    std::int32_t requiredPoint = 0;
    ListRecord record;
    std::vector<MemberRecord> memberList;
    std::int32_t getListTime = 0;
    GachaType lastPlayedType = GachaType::Gold;
    bool isTicketGacha = false;
};

}  // namespace Brevant::Scenes::Gacha
