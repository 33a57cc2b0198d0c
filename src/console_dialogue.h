#pragma once

// Gives standard input a buffer of the program's own before it is used: the
// C library then allocates none. Standard output is the program's own
// (console_output.h).
void setUpConsoleStreams();

// The whole console run on stdin and stdout: writes the prompt, reads one
// expression "wert1 op wert2", has it evaluated, writes the result line and
// the closing prompt, and pauses until Enter.
void runConsoleDialogue();

// Ends the run on the process's standard streams: flushes and closes
// standard output, where some errors only show, and then reports on standard
// error a read error of standard input and a write error of standard
// output. Returns the exit status: 0, or 1 after a read or a write error.
int endConsoleRun();
