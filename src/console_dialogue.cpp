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

// One write for the whole line: standard error is unbuffered, and lines of
// processes sharing it must not be torn apart.
void reportError(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void setUpConsoleStreams()
{
    static std::array<char, streamBufferSize> inputBuffer;
    static std::array<char, streamBufferSize> outputBuffer;
    std::setvbuf(stdin, inputBuffer.data(), _IOFBF, inputBuffer.size());
    std::setvbuf(stdout, outputBuffer.data(), _IOFBF, outputBuffer.size());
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

    // The error indicator keeps any earlier write error. Closing standard
    // output flushes what it holds and closes the file, which reports
    // errors that only surface then, such as on a network file system.
    bool written = std::ferror(stdout) == 0;
    if (std::fclose(stdout) != 0)
        written = false;

    if (readFailed)
        reportError("calculator: Eingabe konnte nicht gelesen werden\n");
    if (!written)
        reportError("calculator: Ausgabe konnte nicht geschrieben werden\n");
    return readFailed || !written ? EXIT_FAILURE : EXIT_SUCCESS;
}
