#pragma once

// The whole console run on std::cin and std::cout: writes the prompt, reads
// one expression "wert1 op wert2", has it evaluated, writes the result line
// and the closing prompt, and pauses until Enter.
void runConsoleDialogue();

// Ends the run on the process's standard streams: flushes and closes
// standard output, where some errors only show, and reports on std::cerr a
// read error of std::cin and a write error of std::cout. Returns the exit
// status: 0, or 1 after a read or a write error.
int endConsoleRun();
