// Runs a fuzz target's check without libFuzzer, as an ordinary test: on
// every file of the given corpus folders, and on one table of inputs that
// no hand-picked row beats.
//   --short-inputs   every input of up to five bytes over one byte of each
//                    class the reader tells apart (the run target)
//   --operand-pairs  every operator byte with every pair of boundary
//                    operands (the calculator target)
// A violated check names the input and fails the run; the other inputs
// are still tried.
//
// Usage: replay [--short-inputs | --operand-pairs] [CORPUS_FOLDER...]

#include "reference_evaluation.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct Replay {
    static constexpr int shownViolations = 10;
    int tried = 0;
    int violations = 0;

    void run(std::string_view input, std::string_view origin)
    {
        ++tried;
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                   input.size());
        } catch (const Violation& violation) {
            // The first few name their inputs; a wrong reference would
            // otherwise name thousands.
            if (++violations > shownViolations)
                return;
            std::printf("%.*s \"%s\": violated: %s\n", static_cast<int>(origin.size()),
                        origin.data(), escaped(input).c_str(), violation.what());
        }
    }
};

// One byte of each class: the lowest and the highest digit, the signs, the
// other operators (x a letter too), white space (a blank and the line end
// that the pause looks for), a byte that is none of these, and one above
// 0x7F.
constexpr std::string_view byteClasses = "09+-*x/% \n.\xFC";

void shortInputs(Replay& replay)
{
    replay.run("", "short input");
    std::vector<std::string> inputs{""};
    for (std::size_t length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& input : inputs)
            for (const char c : byteClasses)
                longer.push_back(input + c);
        for (const std::string& input : longer)
            replay.run(input, "short input");
        inputs = std::move(longer);
    }
}

void operandPairs(Replay& replay)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::array<std::int32_t, 13> operands{
        lowest, lowest + 1, -65536, -7, -2, -1, 0, 1, 2, 7, 65536, highest - 1, highest};
    for (int op = 0; op <= 0xFF; ++op)
        for (const std::int32_t wert1 : operands)
            for (const std::int32_t wert2 : operands) {
                std::array<char, 9> input{};
                input[0] = static_cast<char>(op);
                std::memcpy(input.data() + 1, &wert1, sizeof wert1);
                std::memcpy(input.data() + 5, &wert2, sizeof wert2);
                const std::string origin = "operand pair " + escaped(std::string(1, input[0])) +
                    " " + std::to_string(wert1) + " " + std::to_string(wert2) + ",";
                replay.run(std::string_view(input.data(), input.size()), origin);
            }
}

} // namespace

int main(int argc, char** argv)
{
    Replay replay;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--short-inputs") {
            shortInputs(replay);
        } else if (argument == "--operand-pairs") {
            operandPairs(replay);
        } else {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string input{std::istreambuf_iterator<char>(file), {}};
                replay.run(input, entry.path().string());
            }
            if (error) {
                std::printf("%s: %s\n", argv[i], error.message().c_str());
                return 1;
            }
        }
    }
    std::printf("%d inputs tried, %d violated a check\n", replay.tried, replay.violations);
    return replay.violations == 0 && replay.tried > 0 ? 0 : 1;
}
