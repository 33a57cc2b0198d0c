// Preloaded into the program by short_write_test: each write() passes at
// most a few bytes to the kernel and returns how many it took, as a
// descriptor with little room does (a pseudo-terminal or a socket whose
// reader has fallen behind), so that every write of the program goes on
// where the one before stopped. When the process ends, the number of
// write() calls is written to the file that SHORT_WRITES_LOG names: the
// test sees that the library was loaded and cut the writes.
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t mostBytesPerWrite = 7;
std::size_t calls = 0;

struct CallReport {
    CallReport() = default;
    CallReport(const CallReport&) = delete;
    CallReport& operator=(const CallReport&) = delete;
    ~CallReport()
    {
        const char* const path = std::getenv("SHORT_WRITES_LOG");
        std::FILE* const log = path != nullptr ? std::fopen(path, "w") : nullptr;
        if (log != nullptr) {
            std::fprintf(log, "%zu\n", calls);
            std::fclose(log);
        }
    }
};

const CallReport report;

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, std::size_t size)
{
    ++calls;
    return syscall(SYS_write, fd, bytes, std::min(size, mostBytesPerWrite));
}
