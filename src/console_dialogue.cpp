#include "console_dialogue.h"

#include "calculator.h"
#include "read_number.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The pause discards at most this many characters of the expression's line,
// its line end included, before it waits for one more character.
constexpr std::streamsize pauseDiscardLimit = 10;

} // namespace

void runConsoleDialogue()
{
    std::cout << "Geben Sie 'wert1 op wert2'\n"
              << "ein, mit op gleich +, -, *, / oder %:" << std::endl;

    // An item that is not read, because the input failed or ended before
    // it, keeps its value from here; '?' is no operator.
    std::int32_t wert1 = 0;
    char op = '?';
    std::int32_t wert2 = 0;
    readNumber(std::cin, wert1);
    std::cin >> op;
    readNumber(std::cin, wert2);

    const std::int32_t result = calculator(op, wert1, wert2);
    std::cout << wert1 << ' ' << op << ' ' << wert2 << " = " << result << std::endl;

    // The u umlaut is the single byte 0xFC (ISO 8859-1).
    std::cout << "Eingabetaste f\xFC"
                 "r Weiter..."
              << std::endl;

    std::cin.ignore(pauseDiscardLimit, '\n');
    std::cin.get();
}

int endConsoleRun()
{
    // A read error ends the input as its end does, but is not its end.
    // Some standard libraries read through C stdio, which keeps the error
    // in stdin's error indicator; others raise badbit.
    const bool readFailed = std::cin.bad() || std::ferror(stdin) != 0;

    // Output goes to standard output through C stdio with some standard
    // libraries and past it with others; closing stdout flushes what it
    // holds and closes the file, which reports errors that only surface
    // then, such as on a network file system.
    bool written = static_cast<bool>(std::cout.flush());
    if (std::fclose(stdout) != 0)
        written = false;

    if (readFailed)
        std::cerr << "calculator: Eingabe konnte nicht gelesen werden" << std::endl;
    if (!written)
        std::cerr << "calculator: Ausgabe konnte nicht geschrieben werden" << std::endl;
    return readFailed || !written ? EXIT_FAILURE : EXIT_SUCCESS;
}
