#include "descriptor_wait.h"

#include <poll.h>

#include <cerrno>

namespace {

// Sleeps in poll() until fd is ready for events, or reports an error, which
// the next call then meets.
bool waitAgain(int fd, int error, short events)
{
    if (fd < 0 || (error != EAGAIN && error != EWOULDBLOCK && error != EINTR))
        return false;
    if (error == EINTR)
        return true;
    // POSIX names pollfd's members but not their order.
    pollfd wanted{.fd = fd, .events = events, .revents = 0};
    while (poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

bool waitToReadAgain(int fd, int error)
{
    return waitAgain(fd, error, POLLIN);
}

bool waitToWriteAgain(int fd, int error)
{
    return waitAgain(fd, error, POLLOUT);
}
