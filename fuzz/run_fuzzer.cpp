// Fuzzes the whole console run: the bytes are standard input, through
// reading, evaluation, result line and pause. The items are read from the
// input here too, by the reference reader of the tests (the digits kept and
// compared as text), and the whole output must be the prompt, the
// reference evaluation of those items, their result line and the closing
// prompt.

#include "captured_streams.h"
#include "console_dialogue.h"
#include "reference_evaluation.h"
#include "reference_reader.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string output;
    bool readFailed = false;
    {
        const TypedInput typed(input);
        CapturedOutput captured;
        runConsoleDialogue();
        captured.finish();
        output = captured.text();
        readFailed = std::ferror(stdin) != 0;
    }
    if (readFailed)
        violated("a read error on input in memory");

    const reference::Items items = reference::itemsOf(input);
    const ReferenceEvaluation expected = referenceEvaluation(items.op, items.wert1, items.wert2);
    const std::string reference = std::string(promptText) + expected.output +
        resultLine(items.wert1, items.op, items.wert2, expected.result) +
        std::string(closingPrompt);
    if (output != reference)
        violatedOutput("output differs from the reference run of the items read from the input "
                       "(tests/support/reference_reader.h, fuzz/reference_evaluation.h)",
                       output, reference);
    return 0;
}
