#include "program_under_test.h"

#include "expected_output.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

std::vector<std::string> command;
bool windows = false;
bool allRequired = false;

} // namespace

const std::vector<std::string>& programCommand()
{
    return command;
}

bool windowsProgram()
{
    return windows;
}

std::string programLineEnds(std::string_view text)
{
    return windows ? withCrLf(text) : std::string(text);
}

void failWhereRequired(std::string_view missing)
{
    if (allRequired)
        ADD_FAILURE() << missing << ", and every test must run here (--require-all)";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--windows" && command.empty())
            windows = true;
        else if (arg == "--require-all" && command.empty())
            allRequired = true;
        else
            command.emplace_back(arg);
    }
    if (command.empty() && !GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: " << argv[0]
                  << " [gtest options] [--require-all] [--windows] COMMAND...\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
