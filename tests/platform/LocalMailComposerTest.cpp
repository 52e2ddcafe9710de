#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/mail/LocalMailComposer.h"
#include "platform/mail/MailComposer.h"

namespace PlatformTests {
namespace {
namespace LocalMailComposerTests {

using Platform::LocalMailComposer;

TEST(LocalMailComposerTest, DecodesTheRecipientSubjectAndBodyOfAMailtoAddress) {
    const std::optional<LocalMailComposer::Mail> mail = LocalMailComposer::Decode(
        "mailto:help%40example.test?subject=%E3%80%90Hi%E3%80%91%20there&body=line%201%0Aline%202%26more");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->to, "help@example.test");
    EXPECT_EQ(mail->subject, "\xE3\x80\x90Hi\xE3\x80\x91 there");
    EXPECT_EQ(mail->body, "line 1\nline 2&more") << "an escaped '&' stays in the body";
}

TEST(LocalMailComposerTest, RefusesAddressesAMailAppCouldNotRead) {
    for (const char* address : {"https://example.test/?subject=a", "mailto:a@b?subject=%4",
                                "mailto:a@b?body=%zz", "mailto:a@b?subject=%"}) {
        EXPECT_FALSE(LocalMailComposer::Decode(address)) << address;
    }
    const std::optional<LocalMailComposer::Mail> bare = LocalMailComposer::Decode("mailto:a@b");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->to, "a@b");
    EXPECT_TRUE(bare->subject.empty() && bare->body.empty());
}

TEST(LocalMailComposerTest, TheSlotKeepsEveryMailItWasHandedInOrder) {
    auto composer = std::make_shared<LocalMailComposer>();
    Platform::MailComposer::Install(composer);
    Platform::MailComposer::Get().OpenMailto("mailto:a@b?subject=one");
    Platform::MailComposer::Get().OpenMailto("not a mail");
    ASSERT_EQ(composer->Opened().size(), 2u);
    EXPECT_EQ(composer->Opened()[0].subject, "one");
    EXPECT_EQ(composer->Opened()[1].address, "not a mail");
    EXPECT_TRUE(composer->Opened()[1].to.empty());
}

}  // namespace LocalMailComposerTests
}  // namespace
}  // namespace PlatformTests
