// A time of the clock in words: the hour as an ordinal in an oblique case or as a count in the
// nominative, then its minutes and seconds.

#include "kelpir/readings/clock_words.h"

#include <algorithm>

#include "kelpir/text.h"

namespace kelpir {
namespace {

std::string seconds_words(std::uint64_t seconds) {
    return feminine_count_words(seconds, "секунда", "секунди", "секунд");
}

// Minutes or seconds in the genitive: 1, 21 ... take the genitive singular ("двадцяти однієї
// хвилини"), every other count the genitive plural ("тридцяти хвилин").
std::string genitive_count_words(std::uint64_t n, std::string_view singular, std::string_view plural) {
    return cat(join_words(cardinal_words_case(n, CaseTag::gen, Gender::f)), " ",
               plural_form(n) == PluralForm::one ? singular : plural);
}

constexpr std::string_view kEventTimeNouns[] = {"початок",  "відкриття",  "закриття",    "сеанс",     "відправлення",
                                                 "прибуття", "виліт",      "старт",       "закінчення", "завершення"};

}  // namespace

bool names_event_time(std::string_view lowered) {
    return std::ranges::find(kEventTimeNouns, lowered) != std::end(kEventTimeNouns);
}

std::string minutes_words(std::uint64_t minutes) {
    return feminine_count_words(minutes, "хвилина", "хвилини", "хвилин");
}

std::string read_clock_time(std::uint64_t hours, std::uint64_t minutes, bool has_seconds,
                            std::uint64_t seconds, bool locative) {
    return read_clock_time(hours, minutes, has_seconds, seconds,
                           locative ? Case::locative : Case::nominative);
}

// After "о" only the hour changes ("о сьомій годині тридцять хвилин"); after a genitive
// preposition the minutes and seconds are counted in the genitive too ("до сьомої години
// тридцяти хвилин").
std::string read_clock_time(std::uint64_t hours, std::uint64_t minutes, bool has_seconds,
                            std::uint64_t seconds, Case hour_case) {
    const bool says_seconds = has_seconds && seconds != 0;
    if (minutes == 0 && !says_seconds && (hours == 0 || hours == 24)) return std::string(kMidnight);
    if (hour_case == Case::genitive) {
        std::string out = cat(ordinal_words(hours, OrdinalForm::gen_f), " години");
        if (minutes != 0) out.append(cat(" ", genitive_count_words(minutes, "хвилини", "хвилин")));
        if (says_seconds) out.append(cat(" ", genitive_count_words(seconds, "секунди", "секунд")));
        return out;
    }
    std::string out = hour_case == Case::locative       ? cat(ordinal_words(hours, OrdinalForm::loc_f), " годині")
                      : hour_case == Case::accusative   ? cat(ordinal_words(hours, OrdinalForm::acc_f), " годину")
                      : hour_case == Case::instrumental ? cat(ordinal_words(hours, OrdinalForm::ins_f), kHourInstrumental)
                                                        : hours_words(hours);
    if (minutes != 0) out.append(cat(" ", minutes_words(minutes)));
    if (says_seconds) out.append(cat(" ", seconds_words(seconds)));
    return out;
}

}  // namespace kelpir
