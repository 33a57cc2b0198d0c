// calculator: reads one expression "wert1 op wert2" of whole numbers from
// standard input, evaluates it with a trace of each step, prints the result
// and waits for Enter.

#include "console_dialogue.h"

int main()
{
    setUpConsoleStreams();
    runConsoleDialogue();
    return endConsoleRun();
}
