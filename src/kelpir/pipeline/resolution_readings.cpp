// Video resolutions: a line count with the letter p, read as the number and the letter's name.
//
//   "1080p"          -> "тисяча вісімдесят пі"
//   "720p-якістю"    -> "якістю сімсот двадцять пі"   (the noun moves before the number)

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/pipeline.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Only the standard line counts; the number must not continue a word or a longer number.
const LazyPattern kResolutionQuality{
    R"((^|[^A-Za-z0-9А-Яа-яЄєІіЇїҐґ])(480|576|720|1080|1440|2160|4320)[pP]-(якістю|якість))"};
const LazyPattern kResolution{R"((^|[^A-Za-z0-9А-Яа-яЄєІіЇїҐґ])(480|576|720|1080|1440|2160|4320)[pP](?![A-Za-z0-9]))"};

std::string line_count_words(std::string_view digits) { return cat(cardinal_words(leading_u64(digits)), " пі"); }

}  // namespace

std::string read_resolution_quality(std::string text) {
    return replace_all(kResolutionQuality, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(3), " ", line_count_words(m.text(2)));
    });
}

std::string read_resolutions(std::string text) {
    return replace_all(kResolution, std::move(text),
                       [](const MatchGroups& m) { return cat(m.text(1), line_count_words(m.text(2))); });
}

}  // namespace kelpir
