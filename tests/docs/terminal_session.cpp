// Runs the program on a pseudo-terminal and types at it as a doc's
// terminal session shows: the session file holds the screen, one line of
// the doc a line, from the program's start to the shell's prompt after it
// ended. The terminal echoes what is typed, so the screen holds the typed
// lines too: whenever the program has written all it writes and waits,
// the next line of the session is what the user types, then Enter. The
// screen must be the session's, byte for byte, each line end the CR LF a
// terminal shows, a byte above ASCII the ISO 8859-1 character it is (the
// closing prompt's 0xFC as "ü"); the program must then have ended with
// status 0. A line end stands after every line: a text the program ends
// without one stands on one line with what follows it.
//
// Usage: terminal_session PROGRAM SESSION_FILE
// Exit status 0 where the screen is the session's, 1 where it is not, 77
// where no pseudo-terminal can be opened (1 where every test must run).

#include "child_process.h"
#include "expected_output.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// How long the program may take to write what it writes after a key, and
// how long a screen that no longer grows shows that it waits for input.
constexpr auto timeout = 10s;
constexpr auto settled = 300ms;

bool everyTestMustRun()
{
    const char* required = std::getenv("CALCULATOR_REQUIRE_ALL_TESTS");
    return required != nullptr && std::string_view(required) == "ON";
}

// The screen the doc shows and the one the program gave, from where they
// part, each line end as \r\n.
void showDifference(const std::string& shown, const std::string& screen)
{
    std::size_t at = 0;
    while (at < shown.size() && at < screen.size() && shown[at] == screen[at])
        ++at;
    const std::size_t lineStart = shown.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    const auto visible = [](std::string_view text) {
        std::string out;
        for (const char c : text)
            out += c == '\r' ? std::string("\\r")
                : c == '\n'  ? std::string("\\n\n  ")
                             : std::string(1, c);
        return out;
    };
    std::printf("the session shows, from byte %zu:\n  %s\nthe terminal shows:\n  %s\n", at,
                visible(std::string_view(shown).substr(from)).c_str(),
                visible(std::string_view(screen).substr(std::min(from, screen.size()))).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: terminal_session PROGRAM SESSION_FILE\n");
        return 2;
    }
    if (!pseudoTerminalUsable()) {
        // As the other tests say it (tests/support/needs.sh).
        if (everyTestMustRun()) {
            std::printf("%s, and every test must run here (CALCULATOR_REQUIRE_ALL_TESTS)\n",
                        noPseudoTerminal.data());
            return 1;
        }
        std::printf("skipped: %s\n", noPseudoTerminal.data());
        return 77;
    }
    std::ifstream file(argv[2], std::ios::binary);
    const std::string session{std::istreambuf_iterator<char>(file), {}};
    if (!file || session.empty() || !session.ends_with('\n')) {
        std::printf("%s: no session to run\n", argv[2]);
        return 1;
    }
    const std::string shown = withCrLf(session); // as the terminal shows it

    ChildProcess program({argv[1]}, {.terminal = true});
    const auto screen = [&program] { return inUtf8(program.output()); };
    std::size_t typed = 0; // how much of the screen shown the keys typed reach
    for (;;) {
        const std::size_t before = program.output().size();
        program.readOutput(before + 1, settled);
        const std::string now = screen();
        if (!shown.starts_with(now)) {
            program.readOutput(std::string::npos, settled);
            showDifference(shown, screen());
            return 1;
        }
        if (program.output().size() > before)
            continue;
        // No more output: the program waits for a key, or has ended. With
        // the whole session on screen, it has to end.
        if (now.size() == shown.size())
            break;
        if (now.size() < typed || !program.runningAfter(0ms)) {
            showDifference(shown, now);
            std::printf("the program %s before the screen was the session's\n",
                        program.runningAfter(0ms) ? "waited" : "ended");
            return 1;
        }
        // The next line is what the user types, then Enter.
        const std::size_t lineEnd = shown.find("\r\n", now.size());
        program.write(std::string_view(shown).substr(now.size(), lineEnd - now.size()));
        program.write("\r");
        typed = lineEnd + 2;
    }
    const auto status = program.waitForExit(timeout);
    program.readToEnd(settled);
    if (screen() != shown) {
        showDifference(shown, screen());
        return 1;
    }
    if (status != 0) {
        std::printf("the screen is the session's, but the program %s\n",
                    status ? ("ended with status " + std::to_string(*status)).c_str()
                           : "still runs");
        return 1;
    }
    std::printf("the session ran as shown\n");
    return 0;
}
