#pragma once

// Gives standard input and output buffers of the program's own, before
// either is used: the C library then allocates none, and standard output is
// fully buffered on a terminal too, so that output leaves the process only
// where the run flushes it.
void setUpConsoleStreams();

// The whole console run on stdin and stdout: writes the prompt, reads one
// expression "wert1 op wert2", has it evaluated, writes the result line and
// the closing prompt, and pauses until Enter.
void runConsoleDialogue();

// Ends the run on the process's standard streams: flushes and closes
// standard output, where some errors only show, and reports on standard
// error a read error of standard input and a write error of standard
// output. Returns the exit status: 0, or 1 after a read or a write error.
int endConsoleRun();
