#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/presentation/HelpPageData.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "player/tutorial/TutorialPopup.h"
#include "player/tutorial/TutorialStep.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData {

// The beginner tutorial's progress and the flags of the one-time help popups. The server is the
// authority over the step and the two phase flags; the device keeps the object for the first-view flags,
// which only the one-time gates save.
class Tutorial : public Common::Utility::StoredValueBase {
public:
    using TutorialStep = ClientData::TutorialStep;
    using TutorialPopup = ClientData::TutorialPopup;
    using PageData = Common::PopUp::HelpPageData;
    enum class FirstViewIndex : std::int32_t { FollowerBoost = 0, Num = 1 };

    static constexpr std::uint64_t GachaPrice = 30000;
    static constexpr std::int32_t TutorialGachaID = 99999;
    static constexpr std::int32_t TutorialStageId = 20002001;
    static constexpr std::int32_t TutorialMissionStageId = 20002999;
    static constexpr std::int32_t InitialMemberNum = 3;
    static constexpr std::int32_t InitialMemberID0 = 20001201;
    static constexpr std::int32_t InitialMemberID1 = 20001202;
    static constexpr std::int32_t InitialMemberID2 = 20001203;

    // Every object of a run listens for loaded scenes, which release the open guard.
    Tutorial();

    // Whether a tutorial help popup is open now; one popup at a time.
    static bool IsOpend();
    static void SetIsOpend(bool isOpen);

    // End whenever the tutorial is marked ended, whatever step is stored.
    TutorialStep Tutorialstep() const { return IsTutorialEnd ? TutorialStep::End : tutorialstep; }
    void SetTutorialStep(TutorialStep step, bool isEnd, bool isStageEnd);
    // Advances the step (never stopping at TeamEdit) and reports it. onEnd follows a report the server
    // stored, onError any other end; the local step stays advanced either way.
    void IncrementTutorialStep(std::function<void()> onEnd, std::function<void()> onError);
    // Reports the step as it stands, again after a report that failed; the step does not move.
    void ReportTutorialStep(std::function<void()> onEnd, std::function<void()> onError);
    void IncrementTutorialSubStep() { ++TutorialSubStep; }

    void OpenTutorialDialog(TutorialPopup popupIndex, std::function<void()> onOk);
    // A request while a popup is open is dropped, and its onOk never runs.
    void OpenTutorialDialog(TutorialPopup popupIndex, bool forceLook, std::function<void()> onOk);
    // The help once per device: onOk at once when it was seen, after it closes otherwise.
    void OpenFirstViewDialog(FirstViewIndex index, std::function<void()> onOk);
    // The gate alone: openDialog(true) the first time, when the caller shows its own help.
    void OpenFirstViewOriginDialog(FirstViewIndex index, std::function<void(bool)> openDialog);
    static TutorialPopup getPopupIndexByFirstViewIndex(FirstViewIndex index);
    void firstViewdClear() { FirstViewed.assign(FirstViewed.size(), false); }

    static std::vector<PageData> generatePageData(TutorialPopup index);
    static std::string generatePuzzleHelp(TutorialPopup index);

    std::vector<bool> FirstViewed = std::vector<bool>(static_cast<std::size_t>(FirstViewIndex::Num), false);
    std::int32_t TutorialSubStep = 0;
    bool IsTutorialEnd = false;
    bool IsTutorialStageEnd = false;
    bool IsTutorialStagePlaying = false;
    TutorialStep tutorialstep = TutorialStep::Start;

    SOLVANE_RECORD(Tutorial, FirstViewed, TutorialSubStep, IsTutorialEnd, IsTutorialStageEnd,
                   IsTutorialStagePlaying, tutorialstep)
    SOLVANE_STORED_KEY(Tutorial, "Brevant.App.ClientData.Tutorial")

private:
    bool isFirstViewed(FirstViewIndex index) const;
    void markFirstViewed(FirstViewIndex index);
};

}  // namespace Brevant::App::ClientData
