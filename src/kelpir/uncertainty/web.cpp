// E-mail-like and URL-like tokens that are cut off or have no usable domain.
//
//   "пишіть на info@ зараз" -> "malformed email-like contact" over "info@ "
//   "див. https:// далі"    -> "malformed URL-like token" over "https:// "
//
// A full stop after a whole address ends the sentence, not the domain: "info@x.ua." is a good
// address, while "info@x." (a host without a dot, whatever follows it) is not. The span takes
// the white space that closes it.

#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kMalformedEmail = "malformed email-like contact";
constexpr std::string_view kMalformedUrl = "malformed URL-like token";

// A local part and "@", then nothing, or a host without a dot (a sentence's full stop may
// follow it), up to white space or the end of the text.
const LazyPattern kMalformedEmailContact{R"(\b[A-Za-z0-9._%+\-]+@[^\s@.]*\.?(?:\s|$))"};
const LazyPattern kMalformedUrlToken{R"(\bhttps?://(?:\s|$)|\bwww\.(?:\s|$))", PatternCase::ascii_insensitive};

}  // namespace

void detect_malformed_emails(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "@")) return;
    for_each_match(kMalformedEmailContact, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kMalformedEmail, UncertaintyCategory::web, UncertaintySeverity::warning);
    });
}

void detect_malformed_urls(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "://") && !contains_ascii_ci(text, "www.")) return;
    for_each_match(kMalformedUrlToken, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kMalformedUrl, UncertaintyCategory::web, UncertaintySeverity::warning);
    });
}

}  // namespace kelpir
