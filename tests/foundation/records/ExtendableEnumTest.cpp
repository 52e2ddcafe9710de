/*
 * Checks how enum-like classes with statically registered values turn names into values and back.
 * Defining a `fields` object adds a class's name and address pairs to a registry looked up by
 * type, which Parse, ToString and GetFields then answer from. Channel and GameChannel form one
 * family: a lookup through the base also reaches the subclass, but not the reverse. The expected
 * order is the base's own values first, then the subclass's, each in the order listed.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "foundation/records/ExtendableEnumFieldMap.h"
#include "foundation/records/ExtendableEnumFields.h"
#include "foundation/records/ExtendableEnumObject.h"

namespace {

using Solvane::Common::ExtendableEnumFieldMap;
using Solvane::Common::ExtendableEnumFields;
using Solvane::Common::ExtendableEnumObject;

class Channel : public ExtendableEnumObject<int> {
public:
    using ExtendableEnumObject::ExtendableEnumObject;
    static const Channel Mail;
    static const Channel Push;
    static const ExtendableEnumFields<Channel> fields;
};
const Channel Channel::Mail{1};
const Channel Channel::Push{2};
const ExtendableEnumFields<Channel> Channel::fields{{"Mail", &Channel::Mail}, {"Push", &Channel::Push}};

// A family extended elsewhere: the subclass adds values its base can name.
class GameChannel : public Channel {
public:
    using Channel::Channel;
    static const GameChannel Board;
    // Wraps 1 just as Channel::Mail does, so a name lookup by number alone would be ambiguous;
    // ToString has to tell the two apart by the object's class.
    static const GameChannel Alias;
    static const ExtendableEnumFields<GameChannel, Channel> fields;
};
const GameChannel GameChannel::Board{3};
const GameChannel GameChannel::Alias{1};
const ExtendableEnumFields<GameChannel, Channel> GameChannel::fields{{"Board", &GameChannel::Board},
                                                                     {"Alias", &GameChannel::Alias}};

// Has no `fields` object, so it stands for a type with nothing registered.
class Unused : public ExtendableEnumObject<int> {};

TEST(ExtendableEnumTest, ParseFindsOwnValuesThenThoseOfSubclassesByExactName) {
    EXPECT_EQ(Channel::Parse("Mail", typeid(Channel)), &Channel::Mail);
    EXPECT_EQ(Channel::Parse("Board", typeid(Channel)), &GameChannel::Board);
    EXPECT_EQ(Channel::Parse("mail", typeid(Channel)), nullptr);
    EXPECT_EQ(Channel::Parse("Mail", typeid(GameChannel)), nullptr)
        << "a subclass does not list its base's values";

    auto fields = ExtendableEnumFieldMap::GetFields(typeid(Channel));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].name, "Mail");
    EXPECT_EQ(fields[1].name, "Push");
    EXPECT_EQ(fields[2].name, "Board");
    EXPECT_EQ(fields[3].name, "Alias");
}

TEST(ExtendableEnumTest, ToStringNamesTheFirstValueOfTheObjectsClassWithAnEqualWrappedValue) {
    EXPECT_EQ(Channel::Push.ToString(), "Push");
    // A fresh object that is not in the table still gets a name, since the match is on the wrapped
    // number and not on the address.
    EXPECT_EQ(Channel(1).ToString(), "Mail");
    EXPECT_EQ(GameChannel::Alias.ToString(), "Alias") << "looked up among GameChannel's own values";
    EXPECT_EQ(Channel(99).ToString(), "");
    EXPECT_EQ(static_cast<int>(GameChannel::Board), 3);
    EXPECT_EQ(Channel(5).GetHashCode(), std::hash<int>{}(5));
}

TEST(ExtendableEnumTest, AClassThatDeclaredNoValuesHasNoFields) {
    EXPECT_TRUE(ExtendableEnumFieldMap::GetFields(typeid(Unused)).empty());
    EXPECT_EQ(Unused().ToString(), "");
}

}  // namespace
