// The words of opening hours, schedules and times of the day around a number.

#include "kelpir/readings/schedule_words.h"

#include <string>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// How far before and after the number a word of schedules is looked for, in bytes: a sentence
// of a notice ("Бібліотека відчинена у будні з 10 до 18, у суботу — з 10 до 16").
constexpr std::size_t kBeforeWindow = 120;
constexpr std::size_t kAfterWindow = 60;

// The stems of data/schedule_words.tsv.
const Lazy<std::vector<std::string_view>> SCHEDULE_STEMS{[] {
    std::vector<std::string_view> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("schedule_words"), "stem")) stems.push_back(row[0]);
    return stems;
}};

// The text of `window` within its sentence: after the last stop of `before`, up to the first of
// `after` ("!", "?", a line break, or a full stop before white space; not the stop of "год.").
std::string_view after_last_stop(std::string_view before) {
    const std::size_t stop = before.find_last_of("!?\n");
    std::size_t from = stop == std::string_view::npos ? 0 : stop + 1;
    for (std::size_t dot = before.find(". ", from); dot != std::string_view::npos; dot = before.find(". ", dot + 1)) {
        from = dot + 1;
    }
    return before.substr(from);
}

std::string_view before_first_stop(std::string_view after) {
    std::size_t end = after.find_first_of("!?\n");
    if (end == std::string_view::npos) end = after.size();
    const std::size_t dot = after.find(". ");
    return after.substr(0, dot < end ? dot : end);
}

}  // namespace

bool in_schedule_sentence(std::string_view subject, std::size_t start, std::size_t end) {
    const std::size_t from = next_char_boundary(subject, start > kBeforeWindow ? start - kBeforeWindow : 0);
    const std::size_t to = char_boundary_at_or_before(subject, end + kAfterWindow);
    const std::string around = lowercase_text(cat(after_last_stop(subject.substr(from, start - from)), " ",
                                                  before_first_stop(subject.substr(end, to - end))));
    for (const std::string_view stem : *SCHEDULE_STEMS) {
        if (around.find(stem) != std::string::npos) return true;
    }
    return false;
}

}  // namespace kelpir
