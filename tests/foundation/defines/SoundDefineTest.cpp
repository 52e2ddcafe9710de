/*
 * Checks how sound enumerations become bank file names, cue names and display texts. Cue names
 * come from name lists kept beside the enumerations, so the tests compare list sizes and then walk
 * the values to find a member without a name. Display texts come from the localization catalog and
 * therefore run on its fixture.
 */
#include "foundation/defines/SoundDefine.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/device/ApplicationFolders.h"
#include "foundation/LocalizationFixture.h"
#include "foundation/defines/SoundDefineExt.h"

namespace {

using Brevant::Define::SoundDefine;
using Type = SoundDefine::SoundType;
using Cue = SoundDefine::VoiceCuePreset;

TEST(SoundDefineTest, BankFileNames) {
    EXPECT_EQ(SoundDefine::ToAcbName(Type::Member, 101), "voice/Member00000101.acb");
    // A short number is padded with zeros to eight digits, as in 00000101, and a longer one is
    // written whole, as these nine digits show.
    EXPECT_EQ(SoundDefine::ToAcbName(Type::Puzzle, 123456789), "music/puzzle123456789.acb");
    EXPECT_EQ(SoundDefine::ToAcbName(Type::SPSkill, 7), "spskill/SPSkill00000007.acb");
    // CrossVoice has no numbered form, so the number overload gives an empty name, just as it does
    // for a type outside the enumeration. The text overload below does name a CrossVoice bank.
    EXPECT_EQ(SoundDefine::ToAcbName(Type::CrossVoice, 7), "");
    EXPECT_EQ(SoundDefine::ToAcbName(static_cast<Type>(9), 7), "");
    EXPECT_EQ(SoundDefine::ToAcbName(Type::Member, "00000101"), "voice/Member00000101.acb");
    EXPECT_EQ(SoundDefine::ToAcbName(Type::CrossVoice, "x"), "crossvoice/x.acb");
    EXPECT_EQ(SoundDefine::ToAcbName(static_cast<Type>(9), "x"), "");
    // The {0:00} part stays in the result as a placeholder; this call does not fill in a number.
    EXPECT_EQ(SoundDefine::ToSkillSoundName(SoundDefine::SkillSoundType::SPSkillCV), "CvSpSkillEffect{0:00}");
    EXPECT_EQ(SoundDefine::ToSkillSoundName(static_cast<SoundDefine::SkillSoundType>(4)), "");
}

TEST(SoundDefineTest, CueNamesAreTheMemberNames) {
    using namespace Brevant::Define;
    EXPECT_EQ(MainHomeExt::ToCueName(SoundDefine::MainHome::BgmResult), "BgmResult");
    // Values without a member are handled in two ways: MainHome and MainTop give an empty name,
    // while MainPreset and the voice cues give the number as text. The loops further down rely on
    // this difference.
    EXPECT_EQ(MainHomeExt::ToCueName(static_cast<SoundDefine::MainHome>(8)), "");
    EXPECT_EQ(MainPresetExt::ToCueName(SoundDefine::MainPreset::SeMacaronFill), "SeMacaronFill");
    EXPECT_EQ(MainPresetExt::ToCueName(static_cast<SoundDefine::MainPreset>(42)), "42") << "no member has 42";
    EXPECT_EQ(MainPuzzleExt::ToCueName(SoundDefine::MainPuzzle::SeComaClearSif00), "SeComaClearSif00");
    EXPECT_EQ(static_cast<int>(SoundDefine::MainPuzzle::SeComaClearSif00), 28);
    EXPECT_EQ(MainTopExt::ToCueName(SoundDefine::MainTop::CvTitle_402), "CvTitle_402");
    EXPECT_EQ(MainTopExt::ToCueName(static_cast<SoundDefine::MainTop>(35)), "");
    EXPECT_EQ(SoundDefine::ToVoiceCueName(Cue::CvChainA), "CvChainA");
    EXPECT_EQ(static_cast<int>(Cue::CvSpecialA), 30);
    EXPECT_EQ(static_cast<int>(Cue::Length), 31);
    // Every member has its name: the name lists are written apart from the enumerations.
    EXPECT_EQ(std::size(Solvane::EnumNames<SoundDefine::MainHome>::entries), 2u);
    EXPECT_EQ(std::size(Solvane::EnumNames<SoundDefine::MainPreset>::entries), 47u);
    EXPECT_EQ(std::size(Solvane::EnumNames<SoundDefine::MainPuzzle>::entries), 29u);
    EXPECT_EQ(std::size(Solvane::EnumNames<SoundDefine::MainTop>::entries), 23u);
    // Length has a name of its own, so the values 0 to 31 make 32 entries, one more than the value
    // of Length.
    EXPECT_EQ(std::size(Solvane::EnumNames<Cue>::entries), 32u);
    for (int value = 0; value <= 28; ++value) {
        EXPECT_NE(MainPuzzleExt::ToCueName(static_cast<SoundDefine::MainPuzzle>(value)), "") << value;
    }
    // An unnamed cue comes back as its own number, so a missing name shows up as text equal to
    // to_string(value), not as an empty string.
    for (int value = 0; value <= 31; ++value) {
        EXPECT_NE(SoundDefine::ToVoiceCueName(static_cast<Cue>(value)), std::to_string(value)) << value;
    }
    EXPECT_EQ(SoundDefine::ToVoiceCueName(static_cast<Cue>(40)), "40");
    EXPECT_EQ(SoundDefine::LocalVizDir(), Engine::ApplicationFolders::StreamingAssetsPath() + "/Viz/");
}

class SoundDefineTextTest : public TestSupport::LocalizationFixture {};

TEST_F(SoundDefineTextTest, CueDisplayNamesFromTheCatalog) {
    EXPECT_EQ(SoundDefine::GetCunNameString(Cue::CvGameStart), "ゲーム開始");
    // The closing letter of the cue name is not part of the text: CvChainE reads simply as the
    // word for chain.
    EXPECT_EQ(SoundDefine::GetCunNameString(Cue::CvChainE), "チェイン");
    EXPECT_EQ(SoundDefine::GetCunNameString(Cue::CvSpecialA), "スペシャル");
    EXPECT_EQ(SoundDefine::GetCunNameString(Cue::Length), "ー") << "31 has no key: the text of ---";
    EXPECT_EQ(SoundDefine::GetCunNameString(static_cast<Cue>(-1)), "ー");
}

}  // namespace
