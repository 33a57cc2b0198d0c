// A library that does at load what preloaded tools such as libfaketime do:
// it opens a file and allocates. CI runs the whole suite with it in
// LD_PRELOAD, as reproducibility builders run builds under libfaketime, to
// show that the tests which count the program's descriptors and heap
// blocks start the program without a preload it did not ask for. The file
// is opened for reading and writing: on a closed standard input or output
// it would give the program an end of input, or take its writes, without
// the error the tests expect.
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct StartUpNoise {
    StartUpNoise() : file{std::fopen("/dev/null", "r+")}
    {
        for (auto& block : blocks) {
            block = std::malloc(64);
        }
    }
    std::FILE* file;
    std::array<void*, 10> blocks{};
};

// Kept open and allocated until the process ends, as such tools keep theirs.
const StartUpNoise noise;

} // namespace
