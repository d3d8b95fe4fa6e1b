// A result in sport written with a full stop is seconds and hundredths, not a day and a month:
//
//   "Спортсмен показав 10.12 на стометрівці" -> "показав 10,12 с на стометрівці" (read then
//                                               "десять цілих і дванадцять сотих секунди")
//   "пробіг стометрівку за 9.58"              -> "за 9,58 с"
//   "встановив рекорд 8.95 м"                 -> "рекорд 8,95 м" (a unit after it says what)
//
// A result with no unit after it is said in seconds where the sentence names a race ("на
// стометрівці", "забіг", "пробіг"); elsewhere it is a plain decimal. The dates after other
// words stay dates ("очікуйте 28.02", "виходить 18.09"), and so does a day after "показав" in a
// sentence of no race ("серіал показали 28.02"). It runs before the days and months, and the
// units read the seconds after it, as they read any "10,12 с".
#include <string>
#include <string_view>

#include "kelpir/passes/dates/dates.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A verb of a result and at most three words or a distance after it ("показав 10.12", "пробіг
// стометрівку за 9.58", "пробіг 100 м за 9.58"), or a noun of one right before the number ("з
// результатом 43.03", "рекорд — 9.58"; not "Рекорд встановлено 15.07", a day), then the seconds
// and the hundredths. Group 2: the verb "показав", which may show a film on a day instead.
constexpr int kShowed = 2;
constexpr int kSeconds = 3;
constexpr int kHundredths = 4;
const LazyPattern kRaceResult{
    R"(((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:(?:([Пп]оказа(?:в|ла|ли))|[Пп]робі(?:г|гла|гли)|[Пп]ропли(?:в|вла|вли)|[Фф]інішува(?:в|ла|ли))(?:\s+(?:[а-яєіїґ'’]+|\d{2,5})){0,3}|[Рр]езультат(?:ом)?|[Рр]екорд(?:ом)?)\s*(?:[:—–-]\s*)?\s)(\d{1,2})\.(\d{2})(?!\d|[.,]\d))"};

// The words of a race in the sentence, which make a bare result seconds.
bool names_race(std::string_view text) {
    return contains_any_text(text, {"метрів", "забіг", "біг", "спринт", "дистанці", "плаванн", "пропли", "фініш", "фінал",
                                    "секунд"});
}

// What may follow a result said in seconds: nothing, a mark, or a word of place or of joining
// ("на стометрівці", "і став чемпіоном"); a unit or any other word keeps the number as it is.
bool ends_without_unit(std::string_view after) {
    const std::size_t start = skip_ascii_spaces(after);
    if (start == after.size()) return true;
    const DecodedChar next = decode_utf8_at(after, start);
    if (is_ascii_letter(after[start])) return false;
    if (!is_cyrillic_letter(next.code)) return next.code != U'%' && next.code != U'°';
    if (start == 0) return false;
    const std::string word = first_word_lowercase(after.substr(start));
    for (const std::string_view free : {"на", "у", "в", "і", "й", "та", "а", "під", "за", "це", "що"}) {
        if (word == free) return true;
    }
    return false;
}

}  // namespace

bool may_hold_race_result(std::string_view text) {
    return contains_any_text(text, {"оказа", "робіг", "ропли", "інішува", "езультат", "екорд"});
}

std::string read_race_results(std::string text) {
    const bool race = names_race(text);
    return replace_all(kRaceResult, std::move(text), [race](const MatchGroups& m) {
        // "показали" alone may show a film on a day ("показали 28.02"): a result only in a race.
        if (m.has(kShowed) && !race) return std::string(m.text(0));
        const std::string decimal = cat(m.text(kSeconds), ",", m.text(kHundredths));
        const bool seconds = race && ends_without_unit(m.subject().substr(m.end(0)));
        return cat(m.text(1), decimal, seconds ? " с" : "");
    });
}

}  // namespace kelpir
