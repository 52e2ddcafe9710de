#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "devtools/HeadlessBackKey.h"
#include "devtools/HeadlessBoostList.h"
#include "devtools/HeadlessButtons.h"
#include "devtools/HeadlessCardShopVisit.h"
#include "devtools/HeadlessHeartShop.h"
#include "devtools/HeadlessFriendRanking.h"
#include "devtools/HeadlessEarnedTitles.h"
#include "devtools/HeadlessMemberPanel.h"
#include "devtools/HeadlessOwnProfile.h"
#include "devtools/HeadlessSocialLink.h"
#include "devtools/HeadlessFriendSort.h"
#include "devtools/HeadlessFriendSearch.h"
#include "devtools/HeadlessCharacterIntroduction.h"
#include "devtools/HeadlessCharacterScene.h"
#include "devtools/HeadlessCollectionBook.h"
#include "devtools/HeadlessTeamEdit.h"
#include "devtools/HeadlessHelperList.h"
#include "devtools/HeadlessDrawVisit.h"
#include "devtools/HeadlessHomeButtons.h"
#include "devtools/HeadlessHomeMenu.h"
#include "devtools/HeadlessHomePresentBox.h"
#include "devtools/HeadlessMissionWheel.h"
#include "devtools/HeadlessShopAgeCheck.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {
class UIDialogInputName;
}

namespace Brevant::Scenes::Puzzle {
class ScenePuzzle;
}

namespace Brevant::Support {

// Stands in for the player of a run without a screen. Through pointer events, as a finger would, it taps what
// a player taps (HeadlessButtons): through the title and its dialogs into the game, in the pre-game one boost
// item, the challenge, the start and the hearts' start (keeping the team, and the drawn lent member unless
// told to take it through the helper list and its filter, HeadlessHelperList), the
// encore's answer (yes at most once a play, when told to take it), and every result page's close back to the
// pre-game. Asked for a name, it types StandInName into the entry once. In a play, every PieceTapFrames
// frames of play, counted from the play's first so that a play runs alike at fixed frames, it presses a
// skill button whose meter is full (HeadlessSkillPress), else taps the board (HeadlessPieceTap): a bomb,
// else a piece of the largest group, saving every other span of SavingTaps taps for a bomb; while a
// recorded play is replayed it leaves the play to the record. It tells each play's score, longest chain
// and best combo once its end has gone to the server. It writes each step, the loading screen's progress
// and its intro
// movie into the log, and can end the run once it is back in the pre-game (in Home after the first tutorial's
// play) after a number of plays. On a screen where a player has to act (the pre-game, a play, the result
// pages, and Home while it is to play from there) it says when it has found nothing to tap for StuckFrames
// frames, names the screen and what it looked at, and ends the run. On a tour it also visits Home's back key
// before it leaves Home (HeadlessBackKey), the popups of Home's own buttons (HeadlessHomeButtons), the
// present box (HeadlessHomePresentBox), the main menu's (HeadlessHomeMenu), the draw screen with a play
// (HeadlessDrawVisit) and the card shop with a card play (HeadlessCardShopVisit); and once back in the pre-game
// after its last play, before the run ends, the heart shop with an exchange (HeadlessHeartShop), and last
// the member panel from Home with a ticket's level-up (HeadlessMemberPanel).
class HeadlessPlayer : public Engine::Component {
public:
    struct Options {
        bool takeEncore = true;
        // Ends the run after this many plays, back where the last one left; 0 runs on.
        int quitAfterPlays = 0;
        // Home's play button is the way to those plays: the run names no stage or mode that Home opens
        // by itself.
        bool playFromHome = false;
        // Those plays start from a stage of Home's mission wheel, turned once, instead of its play button.
        bool playFromWheel = false;
        // In the pre-game's start menu the lent member is taken through the helper list and its filter.
        bool helperFromList = false;
        // On a device that has played, the run visits the offline collection book from the title and ends
        // back there.
        bool collectionBook = false;
        // From Home's header the run registers the stand-in's age, buys a jewel pack and walks the shop
        // popup's pages, as a tour does, and then goes on.
        bool shopVisit = false;
        // After the last play the run exchanges jewels in the heart shop and spends a level ticket from
        // Home's member panel, as a tour does, and then ends.
        bool lastVisits = false;
    };

    // Seconds between two taps on buttons, so that a dialog's entry ends before its next tap.
    static constexpr double TapInterval = 1.0;
    static constexpr int PieceTapFrames = 30;
    // The frame of a play a tour takes.
    static constexpr std::int64_t TourPlayFrames = 10 * 60;
    // Piece taps go in spans of this many: plain ones, then ones saving a long group for a bomb.
    static constexpr int SavingTaps = 8;
    static constexpr int MaxItemTaps = 3;
    static constexpr const char* StandInName = "Brevant";
    // Thirty seconds of frames.
    static constexpr std::int64_t StuckFrames = 30 * 60;

    // The player, on an object that outlives every scene.
    static HeadlessPlayer* Start();
    static HeadlessPlayer* Start(Options options);

    int PlaysEnded() const { return playsEnded; }
    bool Stuck() const { return stuck; }

protected:
    void OnUpdate() override;

private:
    // Whether the play took this frame.
    bool playOn();
    void tellScore(Scenes::Puzzle::ScenePuzzle& scene);
    // Whether a tap was made, or the last one is still too recent for the next.
    bool tapButtons();
    // Whether the name entry open now was given the name this frame.
    bool typeName();
    // Whether the tour's visit of Home's back key acted or holds the taps this frame.
    bool homeBackKey();
    // Whether the tour's visit of the character introduction acted or holds the taps this frame.
    bool characterIntroduction();
    bool homeMenu();
    // Whether the tour's visit of the character scene acted or holds the taps this frame.
    bool characterScene();
    // Whether the tour's visit of the team edit scene acted or holds the taps this frame.
    bool teamEdit();
    // Whether the tour's visit of the popups of Home's buttons acted or holds the taps this frame.
    bool homeButtons();
    // Whether the tour's visit of the present box acted or holds the taps this frame.
    bool homePresentBox();
    // Whether the tour's visit of the shop's age check acted or holds the taps this frame.
    bool homeShopAge();
    // Whether a draw's machine is on show (the player works it and waits for its end), or the tour's visit
    // of the draw screen acted or holds the taps this frame.
    bool draws();
    // Whether the tour's visit of the card shop acted or holds the taps this frame.
    bool cardShop();
    // Whether the visits after the run's last play (the heart shop, then the member panel) acted or hold the taps this frame;
    // the run ends once it is done.
    bool heartShopVisit();
    // Whether the visits after the last play are made: on a tour, or when the run asks.
    bool lastVisitsDue() const;
    bool lastPlayEnded() const { return options.quitAfterPlays > 0 && playsEnded >= options.quitAfterPlays; }
    // Whether the way through Home's mission wheel acted or holds the taps this frame.
    bool missionWheel();
    bool collectionBookVisit();
    // Whether the way through the pre-game's helper list acted or holds the taps this frame.
    bool helperList();
    HeadlessButtons::Choices choices() const;
    bool tourHolds() const;
    void press(Engine::Vec2 at, const std::string& what);
    void noteArrivals();
    void notePage();
    void reportProgress();
    void watchForStuck(bool tapped);

    Options options;
    // Counted up from each tap by the frames' own lengths, not read off the run's clock: at fixed frames the
    // same frames since a tap then make the same interval, however long the run had been going.
    double sinceTap = TapInterval;
    // A finger is down on this point and lifts in the next frame.
    bool fingerDown = false;
    Engine::Vec2 finger;
    std::string shownProgress;
    bool movieShown = false;
    // The scene being shown, as last noted, and what was done in it.
    std::string shownScene;
    std::string shownPage;
    // What the page showing says, as last seen.
    std::string pageWords;
    int itemTaps = 0;
    bool chanceTimeAsked = false;
    Engine::Ref<UI::UIDialogInputName> namedEntry;
    HeadlessBackKey backKey;
    HeadlessCharacterIntroduction introduction;
    HeadlessCharacterScene characters;
    HeadlessCollectionBook collectionBook;
    // Whether the device had played when the title first showed; none before.
    std::optional<bool> bookDevicePlayed;
    HeadlessTeamEdit teams;
    HeadlessHomeButtons homePopups;
    HeadlessDrawVisit drawVisit;
    HeadlessCardShopVisit cardShopVisit;
    HeadlessHeartShop heartShop;
    HeadlessMemberPanel memberPanel;
    HeadlessFriendRanking friendRanking;
    HeadlessOwnProfile ownProfile;
    HeadlessSocialLink socialLink;
    HeadlessFriendSearch friendSearch;
    HeadlessFriendSort friendSort;
    HeadlessBoostList boostList;
    HeadlessEarnedTitles earnedTitles;
    HeadlessHomeMenu menu;
    HeadlessHomePresentBox presents;
    HeadlessShopAgeCheck shopAge;
    HeadlessMissionWheel wheel;
    HeadlessHelperList helpers;
    bool encoreTaken = false;
    std::int64_t playFrames = 0;
    int pieceTaps = 0;
    bool scoreTold = false;
    int playsEnded = 0;
    std::int64_t framesWithoutTap = 0;
    bool stuck = false;
};

}  // namespace Brevant::Support
