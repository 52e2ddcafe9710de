/*
 * Pins down which Debug calls reach the log and how composite formats are filled. A logging test
 * opens a LogCapture before its first call and then reads back what was written. The format tests
 * skip the log and compare CompositeFormat's results or its exceptions directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/log/Debug.h"
#include "foundation/log/NullLogger.h"
#include "foundation/text/CompositeFormat.h"
#include "support/LogCapture.h"

namespace {

using Solvane::CompositeFormat;
using TestSupport::LogCapture;

TEST(LoggingTest, OnlyErrorsAndExceptionsAreWritten) {
    LogCapture log;
    Debug::Log("developer chatter");
    Debug::LogFormat("[http] {0}", 200);
    Debug::LogWarning("warning");
    Debug::LogWarningFormat("warning {0}", 1);
    Debug::Assert(false, "broken {0}", 7);
    Debug::Assert(false);
    Debug::DrawLine({0, 0, 0}, {1, 1, 1}, 0.5f, true);
    EXPECT_EQ(log.LineCount(), 0u);

    Debug::LogError("plain error");
    Debug::LogErrorFormat("code {0} at {1}", 13, "title");
    Debug::LogException(std::runtime_error("lost connection"));
    // A null exception_ptr carries nothing to rethrow, yet it must still leave an entry, the fixed
    // text "unknown error".
    Debug::LogException(std::exception_ptr());
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "plain error");
    EXPECT_EQ(errors[1], "code 13 at title");
    EXPECT_NE(errors[2].find("lost connection"), std::string::npos);
    EXPECT_NE(errors[2].find("runtime_error"), std::string::npos);
    EXPECT_EQ(errors[3], "unknown error");
}

TEST(LoggingTest, ABadFormatIsLoggedAsItStandsInsteadOfThrowing) {
    LogCapture log;
    // The format asks for a second argument while 13 is the only one. CompositeFormat::Format
    // throws for such an index, but a logging call must not, so the raw format text becomes the
    // entry.
    EXPECT_NO_THROW(Debug::LogErrorFormat("code {1} lost", 13));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "code {1} lost");
}

TEST(LoggingTest, NullLoggerWritesNothing) {
    LogCapture log;
    auto& logger = Solvane::Common::NullLogger::logger();
    EXPECT_TRUE(logger.logEnabled());
    EXPECT_EQ(logger.filterLogType(), Solvane::Common::LogType::Log);
    logger.LogError("tag", "message");
    logger.LogException(std::runtime_error("x"));
    EXPECT_EQ(log.LineCount(), 0u);
}

TEST(CompositeFormatTest, FillsPlaceholdersByIndex) {
    EXPECT_EQ(CompositeFormat::Format("{1}-{0}-{1}", "a", 2), "2-a-2");
    // Doubled braces stand for literal ones, so {{0}} is not a placeholder, and a bool prints with
    // a capital letter.
    EXPECT_EQ(CompositeFormat::Format("{{0}} is {0}", true), "{0} is True");
    EXPECT_EQ(CompositeFormat::Format("{0} {1} {2}", -5, 1.5, 'x'), "-5 1.5 x");
    EXPECT_EQ(CompositeFormat::Format("no placeholders"), "no placeholders");
}

TEST(CompositeFormatTest, MalformedFormatsAreFormatErrors) {
    // With one argument, index 1 is already out of range. A format specifier such as :N0 is
    // rejected too, not ignored.
    for (const char* bad : {"{1}", "{0", "x}", "{a}", "{}", "{0:N0}"}) {
        EXPECT_THROW(CompositeFormat::Format(bad, 1), std::invalid_argument) << bad;
    }
}

}  // namespace
