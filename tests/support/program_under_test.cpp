#include "program_under_test.h"

#include "expected_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

std::vector<std::string> command;
bool windows = false;

constexpr std::string_view everyTestMustRun =
    ", and every test must run here (CALCULATOR_REQUIRE_ALL_TESTS)";

bool allRequired()
{
    const char* const required = std::getenv("CALCULATOR_REQUIRE_ALL_TESTS");
    return required != nullptr && std::string_view(required) == "ON";
}

// Whether a command's first word names a program that can be run: a path,
// or a name found in PATH.
bool runnable(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0;
    const char* const path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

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
    if (allRequired())
        ADD_FAILURE() << missing << everyTestMustRun;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::optional<std::string> runnerPackages;
    std::optional<std::string> skipReason;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool option = command.empty() && i + 1 < argc;
        if (arg == "--windows" && command.empty())
            windows = true;
        else if (arg == "--runner-packages" && option)
            runnerPackages = argv[++i];
        else if (arg == "--runner-unusable" && option)
            skipReason = argv[++i];
        else
            command.emplace_back(arg);
    }
    if (command.empty() && !GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: " << argv[0]
                  << " [gtest options] [--windows] [--runner-packages PACKAGES]"
                     " [--runner-unusable REASON] COMMAND...\n";
        return 2;
    }
    if (runnerPackages && !skipReason && !command.empty() && !runnable(command.front()))
        skipReason = command.front() + " not found (Debian: " + *runnerPackages + ")";
    if (skipReason && !GTEST_FLAG_GET(list_tests)) {
        if (allRequired()) {
            std::cout << *skipReason << everyTestMustRun << '\n';
            return 1;
        }
        // No test runs, in GoogleTest's words for a skipped one, which CTest
        // reads as Skipped.
        std::cout << "[  SKIPPED ] " << *skipReason << '\n';
        return 0;
    }
    return RUN_ALL_TESTS();
}
