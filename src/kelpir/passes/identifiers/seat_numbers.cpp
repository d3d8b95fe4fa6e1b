// Seats of a plane, a bus or a hall: the row's number as a number, then the seat's letter by its
// name, as a boarding pass is read aloud.
//
//   "Місце 12C"          -> "Місце дванадцять сі"
//   "місця 14A та 14B"   -> "місця чотирнадцять ей та чотирнадцять бі"
//   "сидіння 3F"         -> "сидіння три еф"
//
// Only after a noun of a seat: a number with a Latin letter elsewhere ("кабінет 3B", "вітамін B12")
// keeps the reading of its own kind.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A seat noun in any case, an optional "№", then seats joined by commas, "та", "і", "й", "або" or a
// dash. Groups: 1 the text before, 2 the noun and what follows it, 3 the seats.
const LazyPattern kSeats{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ'’])((?:[Мм]ісц(?:е|я|ю|і|ем|ями|ях|ям)|[Мм]ісць|[Сс]идінн(?:я|ю|ям)|[Кк]рісл(?:о|а|і|у|ом))\s+(?:№\s*)?))"
    R"((\d{1,3}[A-L](?:\s*(?:,\s*|\s(?:та|і|й|або)\s+|[–—-]\s*)\d{1,3}[A-L])*)(?![A-Za-z0-9_]))"};

// One seat of the list, with the dash before it if the list is a span. Groups: 1 the dash, 2 the
// row, 3 the letter.
const LazyPattern kSeat{R"((\s*[–—-]\s*)?(\d{1,3})([A-L]))"};

}  // namespace

std::string read_seat_numbers(std::string text) {
    return replace_all(kSeats, std::move(text), [](const MatchGroups& m) {
        const std::string seats = replace_all(kSeat, m.text(3), [](const MatchGroups& seat) {
            // A span of seats is said with a pause: "чотирнадцять ей – чотирнадцять сі".
            return cat(seat.has(1) ? " – " : "", cardinal_words(leading_u64(seat.text(2))), " ",
                       *latin_letter_name(static_cast<unsigned char>(seat.text(3)[0])));
        });
        return cat(m.text(1), m.text(2), seats);
    });
}

}  // namespace kelpir
