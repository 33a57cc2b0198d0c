/*
 * The limit for the benchmark: a program that makes only the system calls
 * the calculator makes for the input "12 * 3" and Enter, with the same
 * bytes, and nothing else. No number is read or formatted.
 */
#include <unistd.h>

static const char prompt[] = "Geben Sie 'wert1 op wert2'\nein, mit op gleich +, -, *, / oder %:\n";
static const char entryTrace[] = "In Zeile 54: '*' operand 1 = 12 and operand 2 = 3\n";
static const char productTrace[] = "In Zeile 68: '*' operand 1 = 12 and operand 2 = 3\n";
static const char resultLine[] = "12 * 3 = 36\n";
static const char closingPrompt[] = "Eingabetaste f\xFC"
                                    "r Weiter...\n";

static void put(const char* text, size_t length)
{
    if (write(STDOUT_FILENO, text, length) != (ssize_t)length)
        _exit(1);
}

int main(void)
{
    char input[8192]; /* read as the calculator reads: 8192 at most */

    put(prompt, sizeof prompt - 1);
    if (read(STDIN_FILENO, input, sizeof input) < 0)
        return 1;
    put(entryTrace, sizeof entryTrace - 1);
    put(productTrace, sizeof productTrace - 1);
    put(resultLine, sizeof resultLine - 1);
    put(closingPrompt, sizeof closingPrompt - 1);
    return 0;
}
