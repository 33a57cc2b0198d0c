// The program reads no environment: under a German locale, which groups
// digits and uses a decimal comma, every reading-rule case gives the same
// bytes.

#include "child_process.h"
#include "whole_run.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(GermanLocale, OutputIsByteIdentical)
{
    const char* const german = "de_DE.UTF-8";
    if (locale_t probe = newlocale(LC_ALL_MASK, german, nullptr)) {
        freelocale(probe);
    } else {
        const std::string missing = german +
            " is not installed (Debian: locales, then localedef -i de_DE -f UTF-8 "s + german +
            "; or locales-all)";
        failWhereRequired(missing);
        GTEST_SKIP() << missing;
    }

    // Spelt out, not joined with operator+: there GCC 14's link-time step
    // warns of an overflow that cannot happen (-Wstringop-overflow).
    const ChildOptions options{.environment = {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}};
    for (const RunCase& c : readingCases) {
        const FinishedRun run = runWithInput(programLineEnds(c.input), options);
        EXPECT_EQ(run.output, expectedOutput(c.evaluation)) << c.name;
        EXPECT_EQ(run.status, 0) << c.name;
    }
}

} // namespace
