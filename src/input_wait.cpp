#include "input_wait.h"

#include <poll.h>

#include <cerrno>

bool waitToReadAgain(int fd, int error)
{
    if (fd < 0 || (error != EAGAIN && error != EWOULDBLOCK && error != EINTR))
        return false;
    if (error == EINTR)
        return true;
    // POSIX names pollfd's members but not their order.
    pollfd wanted{.fd = fd, .events = POLLIN, .revents = 0};
    while (poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}
