#pragma once
// The normalizer of one text: a fixed table of 77 gated steps over one working text.
//
//   input -> private-use characters escaped -> masking (1-24) -> characters, markup, web
//   addresses, abbreviations (25-39) -> number block, chosen once by whether a digit is left
//   (40-64, or only the ordinals) -> late money, acronyms, symbols, leftover numbers, Latin
//   words (65-74) -> spaces (75, 76) -> masked spans restored (77) -> output
//
//   normalize_default("Ціна: 1080p-якість")  ->  "Ціна: якість тисяча вісімдесят пі"
//
// Each step sees the text exactly as the steps before it left it, so order is meaning: a later
// rule only meets what the earlier ones did not take. Every step has a gate (an option, a cheap
// test on the text, or both) so that a text pays only for the passes that can match.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/core_options.h"
#include "kelpir/protected_spans.h"

namespace kelpir {

// What a step gets besides the working text.
struct StepContext {
    const CoreOptions& options;
    ProtectedSpans& spans;
};

// Which texts a step is offered to. The number block tests for a digit once, after step 39, and
// runs one of its two branches whatever the steps inside it do to the digits; step 71 tests once
// before its first sub-step.
enum class StepBranch : std::uint8_t {
    every_call,
    number_block_digits,
    number_block_no_digits,
    leftover_numbers,
};

using StepGate = bool (*)(std::string_view text, const CoreOptions& options);
// A pass takes the working text over: it may build on it in place or return it as it is, so
// that the text is never held twice by the pipeline and the pass at once.
using StepPass = std::string (*)(std::string&& text, const StepContext& context);

// One row of the step table. A step made of several operations (14, 21, 33, 55, 58, 66, 70, 71)
// has one row per operation, all with the step's number. A null gate is always open; the gate
// `as_above` takes the decision of the row above without testing the text again.
struct PipelineStep {
    int number;
    std::string_view operation;
    StepBranch branch;
    StepGate gate;
    StepPass pass;
};

// The gate of an operation that runs exactly when the operation above it ran. Never called.
bool as_above(std::string_view text, const CoreOptions& options);

// The step table, in the order the steps run.
std::span<const PipelineStep> pipeline_steps();

// One rule's work inside a traced step: the place in the code that asked for it (the function as
// the compiler names it, its file and line), what the pattern matched and what took its place.
// A match handed to code that builds its own text is `visited`: that code may have kept it.
struct RuleChange {
    std::string function;
    std::string file;
    unsigned line = 0;
    std::string matched;
    std::string replacement;
    bool visited = false;
};

// A step that changed the text, for a developer's trace: the text before and after it (masked
// spans stand as their placeholders), the rules that worked in it, in the order they finished
// (a rule run inside another's replacement comes before it), and the spans it masked: entries
// `first_masked` onwards of the call's masked spans.
struct StepChange {
    const PipelineStep* step = nullptr;
    std::string before;
    std::string after;
    std::vector<RuleChange> rules;
    std::size_t first_masked = 0;
    std::vector<std::string> masked;
};

// The steps that changed the text during one call, in order.
using StepTrace = std::vector<StepChange>;

// The whole normalization of one text; never fails, and an empty text gives an empty text.
// The text is UTF-8; bytes that are not valid UTF-8 are returned unchanged, unread.
std::string run_pipeline(std::string_view text, const CoreOptions& options);
std::string run_pipeline(std::string_view text, const CoreOptions& options, StepTrace& trace);
// The same, taking over the caller's text so that a large text is not held twice.
std::string run_pipeline_consuming(std::string&& text, const CoreOptions& options);

// `run_pipeline` with the options of the `default` preset.
std::string normalize_default(std::string_view text);
// The options of the `default` preset, built once.
const CoreOptions& default_options();
// `run_pipeline` with the preset's options; the name was parsed by `parse_preset`.
std::string normalize_with_preset(std::string_view text, Preset preset);

// ---- Inline steps ---------------------------------------------------------------------------

// Step 2: every "{\displaystyle ...}" block with balanced braces (a backslash makes the next
// character inert) masked from its "{"; an unbalanced block ends the step there.
std::string protect_display_formulas(std::string_view text, ProtectedSpans& spans);
// Step 3: a bracketed span on one line holding an IPA or phonetic-extension letter masked whole;
// a bracket that a line break ends masks nothing, and the search goes on after the line break.
std::string protect_phonetic_brackets(std::string_view text, ProtectedSpans& spans);
// Step 5: the target of "[label](target)" masked, nested parentheses included; the step ends at
// an unclosed target, and a target that a line break ends masks nothing, the search going on
// after the line break.
std::string protect_link_targets(std::string_view text, ProtectedSpans& spans);
// Step 23: every "$", then every "¥", masked one by one.
std::string protect_ambiguous_currency_signs(std::string_view text, ProtectedSpans& spans);
// Step 28: the four Greek letter phrases.
std::string read_greek_letter_phrases(std::string_view text);
// The same, taking over the text, which comes back moved where it holds no phrase.
std::string read_greek_letter_phrases(std::string&& text);
// Step 30: a line "== Heading ==" (2 to 6 marks on each side, the same number) becomes its words.
std::string strip_heading_marks(std::string_view text);
// The gate of step 39: "₿", or a crypto ticker standing as a whole word in any letter case.
bool mentions_crypto_ticker(std::string_view text);

// ---- Money gates ----------------------------------------------------------------------------

// A currency sign, a currency stem (also the forms of "гривня" and "копійка") or a currency
// code anywhere in the text: the gate of step 66 (step 62 asks for a token as written).
bool mentions_money(std::string_view text);
// A currency token followed by a grouped amount with decimals ("USD 1,234.56"): step 40.
bool has_grouped_currency_amount(std::string_view text);

// ---- Resolution readings (step 33) ----------------------------------------------------------

// "1080p-якістю" -> "якістю тисяча вісімдесят пі"
std::string read_resolution_quality(std::string text);
// "1080p" -> "тисяча вісімдесят пі"
std::string read_resolutions(std::string text);

}  // namespace kelpir
