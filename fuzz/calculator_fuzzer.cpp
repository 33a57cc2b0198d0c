// Fuzzes calculator() alone: the first byte is the operator, the next four
// and four after them the operands. Its whole output and its result must be
// those of the reference.

#include "calculator.h"
#include "captured_streams.h"
#include "reference_evaluation.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != 9)
        return -1; // not added to the corpus
    const char op = static_cast<char>(data[0]);
    std::int32_t wert1 = 0;
    std::int32_t wert2 = 0;
    std::memcpy(&wert1, data + 1, sizeof wert1);
    std::memcpy(&wert2, data + 5, sizeof wert2);

    CapturedOutput captured;
    const std::int32_t result = calculator(op, wert1, wert2);
    captured.finish();

    const ReferenceEvaluation expected = referenceEvaluation(op, wert1, wert2);
    if (result != expected.result)
        violated("result " + std::to_string(result) + " differs from the 32-bit result " +
                 std::to_string(expected.result));
    if (captured.text() != expected.output)
        violatedOutput("output differs from the reference (fuzz/reference_evaluation.h)",
                       captured.text(), expected.output);
    return 0;
}
