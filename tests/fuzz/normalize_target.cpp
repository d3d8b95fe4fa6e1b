// The fuzz target: one input through every preset of the normalizer and through both segmenters,
// checking what must hold for any text. A broken invariant aborts with the input's bytes, so that
// the sanitizer build reports it like a memory error.
//
//   valid UTF-8 in  ->  valid UTF-8 out, no private-use character that was not in the input,
//                       every masked span back byte for byte, segments and uncertain spans
//                       that slice the input

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../cpp/masking_phase.h"
#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "kelpir/core_options.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/uncertainty.h"

namespace {

using namespace kelpir;

[[noreturn]] void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "invariant broken: %s\ninput (%zu bytes):", what, input.size());
    for (unsigned char c : input) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool is_private_use(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

bool holds_private_use(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar d = decode_utf8_at(text, i);
        if (is_private_use(d.code)) return true;
        i += d.length;
    }
    return false;
}

void check_segments(const std::vector<drobnyk::Segment>& segments, std::string_view input) {
    // Checked once: per segment, a long input of many tokens would be read again for each.
    const bool valid_input = is_valid_utf8(input);
    std::size_t previous = 0;
    for (const drobnyk::Segment& s : segments) {
        if (s.start > s.stop || s.stop > input.size() || s.start < previous) fail("segment offsets", input);
        if (input.substr(s.start, s.stop - s.start) != s.text) fail("segment text", input);
        if (valid_input && !is_valid_utf8(s.text)) fail("segment cut inside a character", input);
        previous = s.start;
    }
}

// Every span that the masking phase took comes out of the pipeline as it went in.
void check_masked_spans(std::string_view input, const CoreOptions& options, std::string_view output) {
    ProtectedSpans spans;
    const std::string masked = testing_masks::run_masking_phase(input, options, spans);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (masked.find(spans[i].placeholder) == std::string::npos) continue;  // nested in another
        const std::string original = spans.restore(spans[i].placeholder);
        if (output.find(original) == std::string_view::npos) fail("masked span not back verbatim", input);
    }
}

void check_normalization(std::string_view input, const CoreOptions& options) {
    const std::string output = run_pipeline(input, options);
    if (!is_valid_utf8(input)) {
        if (output != input) fail("invalid UTF-8 not returned unchanged", input);
        return;
    }
    if (!is_valid_utf8(output)) fail("output is not valid UTF-8", input);
    if (holds_private_use(output) && !holds_private_use(input)) fail("private-use character out", input);
    check_masked_spans(input, options, output);
}

void check_uncertain_spans(std::string_view input, const CoreOptions* options) {
    for (const CoreUncertainSpan& span : detect_uncertain_spans(input, options)) {
        if (span.start > span.stop || span.stop > input.size()) fail("uncertain span offsets", input);
        if (input.substr(span.start, span.stop - span.start) != span.text) fail("uncertain span text", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const CoreOptions kPresets[] = {
        preset_options(Preset::default_preset), preset_options(Preset::tts_friendly),
        preset_options(Preset::conservative), preset_options(Preset::search_indexing)};
    for (const CoreOptions& options : kPresets) check_normalization(input, options);
    check_segments(drobnyk::segment_tokens(input), input);
    check_segments(drobnyk::segment_sentences(input), input);
    if (is_valid_utf8(input)) {
        check_uncertain_spans(input, nullptr);
        check_uncertain_spans(input, &kPresets[1]);
    }
    return 0;
}
