#pragma once

// Waiting on input that has no byte yet (POSIX). Kept apart from the
// reader so that the byte loop stays small: its one caller is the slow
// path after a failed read.

// After a read of fd that failed with error: whether to read again. Yes
// after an interrupted read (EINTR) at once, and after one that found no
// byte yet, on input another process left non-blocking (EAGAIN,
// EWOULDBLOCK), once fd has a byte or its end; the descriptor's flags,
// which the processes sharing it rely on, are left alone. No for a real
// error.
bool waitToReadAgain(int fd, int error);
