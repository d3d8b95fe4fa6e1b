// The masking phase of the step table run alone, as the pipeline runs it: the tests and the fuzz
// target look at what was masked before any reading starts.
#pragma once

#include <string>
#include <string_view>

#include "kelpir/pipeline.h"
#include "kelpir/protected_spans.h"

namespace kelpir::testing_masks {

constexpr int kLastMaskingStep = 24;

// Steps 1 to 24 of the table, with their gates, over the escaped input.
inline std::string run_masking_phase(std::string_view input, const CoreOptions& options, ProtectedSpans& spans) {
    std::string text = spans.escape_input(input);
    const StepContext context{options, spans};
    bool open = false;
    for (const PipelineStep& step : pipeline_steps()) {
        if (step.number > kLastMaskingStep) break;
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(text, options);
        if (open) text = step.pass(std::move(text), context);
    }
    return text;
}

}  // namespace kelpir::testing_masks
