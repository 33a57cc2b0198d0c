#include "console_dialogue.h"

#include "calculator.h"
#include "console_input.h"
#include "console_output.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t streamBufferSize = 8192;

constexpr int errorFd = 2;

// One write for the whole line, so that lines of processes sharing standard
// error are not torn apart. A message that cannot be written has nowhere
// else to go; the exit status still tells.
void reportError(std::string_view line)
{
    writeAll(errorFd, line);
}

} // namespace

void setUpConsoleStreams()
{
    static std::array<char, streamBufferSize> inputBuffer;
    std::setvbuf(stdin, inputBuffer.data(), _IOFBF, inputBuffer.size());
}

void runConsoleDialogue()
{
    writeText("Geben Sie 'wert1 op wert2'\n"
              "ein, mit op gleich +, -, *, / oder %:\n");
    flushOutput();

    // An item that is not read, because the input failed or ended before
    // it, keeps its value from here; '?' is no operator.
    std::int32_t wert1 = 0;
    char op = '?';
    std::int32_t wert2 = 0;
    ConsoleInput input(stdin);
    readNumber(input, wert1);
    readOperator(input, op);
    readNumber(input, wert2);

    const std::int32_t result = calculator(op, wert1, wert2);
    writeNumber(wert1);
    writeText(" ");
    writeByte(op);
    writeText(" ");
    writeNumber(wert2);
    writeText(" = ");
    writeNumber(result);
    writeText("\n");
    flushOutput();

    // The u umlaut is the single byte 0xFC (ISO 8859-1).
    writeText("Eingabetaste f\xFC"
              "r Weiter...\n");
    flushOutput();

    pauseForEnter(input);
}

int endConsoleRun()
{
    // A read error ends the input as its end does, but is not its end.
    const bool readFailed = std::ferror(stdin) != 0;

    // Closing comes first: it may be the one to fail.
    const bool written = closeOutput();

    if (readFailed)
        reportError("calculator: Eingabe konnte nicht gelesen werden\n");
    if (!written)
        reportError("calculator: Ausgabe konnte nicht geschrieben werden\n");
    return readFailed || !written ? EXIT_FAILURE : EXIT_SUCCESS;
}
