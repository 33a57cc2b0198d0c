#pragma once

// Waiting on a descriptor that cannot be read or written yet (POSIX). Kept
// apart from the reader and the writer so that their loops stay small: the
// one caller of each is the slow path after a failed call.
//
// After a read or write of fd that failed with error: whether to try again.
// Yes after an interrupted call (EINTR) at once, and after one that would
// have blocked, on a file another process left non-blocking (EAGAIN,
// EWOULDBLOCK), once fd can take the call; the file's status flags, which
// the processes sharing it rely on, are left alone. No for a real error.
bool waitToReadAgain(int fd, int error);
bool waitToWriteAgain(int fd, int error);
