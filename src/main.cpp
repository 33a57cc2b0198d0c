// calculator: reads one expression "wert1 op wert2" of whole numbers from
// standard input, evaluates it with a trace of each step, prints the result
// and waits for Enter.

#include "console_dialogue.h"

#include <iostream>

int main()
{
    // The standard streams get buffers of their own instead of going through
    // C stdio: output then leaves the process only where it is flushed.
    std::ios::sync_with_stdio(false);
    runConsoleDialogue();
    return endConsoleRun();
}
