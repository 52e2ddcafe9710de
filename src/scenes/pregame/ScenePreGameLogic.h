#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/time/DateTime.h"
#include "framework/scene/SceneBase.h"
#include "network/wire/DorroResError.h"
#include "player/Helper.h"
#include "player/User.h"
#include "player/missions/MusicMissions.h"
#include "player/missions/SecretMission.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "services/contentopen/ContentOpenRecord.h"

namespace Brevant::App::PreGame {

// The pre-game's model: the helper and boost items chosen for the coming play, whether a start press
// may go on, and the start request of the panel showing, which books what the items cost once the
// server has accepted it.
class ScenePreGameLogic : public Core::Scene::SceneBase {
public:
    using Args = ScenePreGameArgs;

    enum class State : std::int32_t { LackOfStamina = 0, LackOfCoins = 1, CanBuyItems = 2, ItemNone = 3 };

    // The mission chosen on the mission field, as the mission start reports it.
    struct LogData {
        std::int32_t missionId = 0;
        std::int32_t secretId = 0;

        static LogData FromMusicMission(std::int32_t missionId) { return {missionId, 0}; }
        static LogData FromSecretMission(std::int32_t missionId) { return {missionId, missionId}; }
        static LogData FromExMission(std::int32_t missionId) { return {missionId, 0}; }
    };

    // The outcome, today's found treasures and whether a treasure is being held.
    using OnTransmitSuccess = std::function<void(State, std::int32_t, bool)>;
    using OnTransmitError = std::function<void(const Solvane::Http::DorroResError&)>;

    explicit ScenePreGameLogic(std::shared_ptr<Args> arguments);

    static ClientData::User& user();
    // The team in use.
    static const ClientData::Unit& CurrentUnit();
    static bool isEnoughPuzzleStamina();
    // What the screen and its start read of the running game: whether the event runs now, whether a
    // content's first-visit help was seen (and telling that it was), and a stage's missions.
    using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
    static bool InEventPeriod();
    static bool ContentSeen(ContentType type);
    static void ReportContent(ContentType type, std::function<void()> onEnd);
    static ClientData::Mission::MusicMissions StageMissions(const ClientData::Music& music);
    // The stage's secret mission by its id, counted from 1; none past the list.
    static std::shared_ptr<ClientData::Mission::SecretMission> SecretAt(const ClientData::Music& music,
                                                                        std::int32_t id);
    bool isPurchasableItems() const;

    State CheckState() const;
    bool isPurchasableItemsViaCoins(const PuzzleItem& item) const;
    bool isPurchasableItemsViaJewel(const PuzzleItem& item) const;

    // Sends the start of the panel showing; the team editor's sends nothing and never answers. A
    // refused start, or a tower or bonus-stage start without a chosen mission, books nothing and reaches
    // onTransmitError.
    void RequestGameStart(std::optional<LogData> sendData, OnTransmitSuccess onTransmitSuccess,
                          OnTransmitError onTransmitError);

    std::shared_ptr<ClientData::Helper> Helper;
    SelectablePuzzleItems SelectPuzzleItem;
    Solvane::DateTime TransitionTime;
    std::shared_ptr<Args> arguments;

private:
    // What an accepted start takes from the player, as the selection stood when it was sent; the
    // answer may come after the scene, and its selection, are gone.
    struct Booking {
        State accepted = State::ItemNone;
        std::uint64_t gold = 0;
        std::int32_t jewel = 0;
        std::vector<std::int32_t> ticketIds;

        void Apply() const;
    };

    template <class Request>
    Request baseRequest() const;
    Booking booking() const;
    void startMission(const LogData& sendData, OnTransmitSuccess onSuccess, OnTransmitError onError);
    void startEvent(std::int32_t eventType, OnTransmitSuccess onSuccess, OnTransmitError onError);
    void startTower(OnTransmitSuccess onSuccess, OnTransmitError onError);
    void startScoreAttack(OnTransmitSuccess onSuccess, OnTransmitError onError);
    // The success of a start whose answer carries no treasure news the pre-game reads.
    template <class Response>
    std::function<void(const std::optional<Response>&)> accepted(OnTransmitSuccess onSuccess) const;
};

}  // namespace Brevant::App::PreGame
