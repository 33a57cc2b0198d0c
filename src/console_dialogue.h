#pragma once

// The whole console run on std::cin and std::cout: writes the prompt, reads
// one expression "wert1 op wert2", has it evaluated, writes the result line
// and the closing prompt, and pauses until Enter.
//
// Returns the exit status: 0, or 1 when the output could not be written
// (reported on std::cerr).
int runConsoleDialogue();
