/*
 * Checks the text an HTTP exception gives for logs, then the bounds of the retry delay. The text
 * has the form reason, message and address in brackets, with the message taken from the exception
 * itself or else from the inner error.
 */
#include "network/http/SolvaneHttpException.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "network/api/DelayCalculator.h"

namespace {

using Solvane::Http::SolvaneHttpException;
using Solvane::Http::Util::DelayCalculator;

TEST(SolvaneHttpExceptionTest, TextNamesReasonMessageAndUrl) {
    const SolvaneHttpException plain(SolvaneHttpException::Reason::Timeout, "took too long");
    // Without an address the brackets stay and are empty.
    EXPECT_EQ(plain.ToString(), "Timeout: took too long()");

    const auto inner = std::make_exception_ptr(std::runtime_error("bad padding"));
    const SolvaneHttpException decode(SolvaneHttpException::Reason::DecodeError, "https://h/api/x", inner);
    EXPECT_STREQ(decode.what(), "bad padding") << "the inner error's message";
    EXPECT_TRUE(decode.RawErrorMessage.empty());
    EXPECT_EQ(decode.ToString(), "DecodeError: bad padding(https://h/api/x)");

    const SolvaneHttpException both(SolvaneHttpException::Reason::ServerError, "503", "https://h", inner);
    // A message of its own takes precedence over the inner error's.
    EXPECT_EQ(both.ToString(), "ServerError: 503(https://h)");
    EXPECT_EQ(SolvaneHttpException().ToString(), "Unknown: ()");
}

TEST(SolvaneHttpExceptionTest, TextLeavesOutTheQueryWhereTokensTravel) {
    const auto inner = std::make_exception_ptr(std::runtime_error("bad padding"));
    const struct Case {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://cdn/a.bin?tok=st=1~exp=2~hmac=secret", "https://cdn/a.bin"},
        {"https://cdn/a.bin?tok=secret#part", "https://cdn/a.bin"},
        {"https://h/api/x#secret", "https://h/api/x"},
    };
    for (const Case& c : cases) {
        const SolvaneHttpException failure(SolvaneHttpException::Reason::DecodeError, c.url, inner);
        // The shown address ends at the first "?" or "#", so tokens do not get into logs.
        EXPECT_EQ(failure.ToString(), std::string("DecodeError: bad padding(") + c.shown + ")") << c.url;
        EXPECT_EQ(failure.Url, c.url) << "the full address stays for the retry";
    }
}

TEST(DelayCalculatorTest, DoublesUpToTheCapLessAtMostATenth) {
    struct Case {
        // The delay grows as half of 2^n - 1: 0.5, 1.5, 3.5 and so on. The sixth attempt would
        // give 31.5 and is held at 30.
        int attempts;
        double uncapped;
    } cases[] = {{1, 0.5}, {2, 1.5}, {3, 3.5}, {4, 7.5}, {5, 15.5}, {6, 30.0}, {10, 30.0}};
    for (const Case& c : cases) {
        // The delay has a random part, so several draws are tested. For the second attempt each
        // must lie above 1.35 and not above 1.5.
        for (int draw = 0; draw < 20; ++draw) {
            const double delay = DelayCalculator::ExponentialDelay(c.attempts, 30.0);
            EXPECT_LE(delay, c.uncapped) << c.attempts;
            EXPECT_GT(delay, c.uncapped * 0.9) << c.attempts;
        }
    }
}

}  // namespace
