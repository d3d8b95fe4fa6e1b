// The members of a list read one match at a time: a member that follows the one read before it,
// with only a comma or a joining word between them, takes what that member was read as (its case,
// its form, or only that it belongs to the list), and so the first member's reading.
//
//   "розпад ¹³⁷Cs і ⁹⁰Sr"     -> the second isotope in the genitive of the first
//   "о 8:00, 12:00 і 16:00"   -> every time in the locative that "о" gave the first
//   "Сеанс 19.40, 21.50"      -> a dotted pair after a time read so is a time too
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "kelpir/grammar/governing_case.h"

namespace kelpir {

// One scan's member read last, and its reading; `Reading` is left out where a member carries
// nothing but its place in the list.
template <class Reading = std::monostate>
class ListMembers {
public:
    // The reading of the member read last, where `joins` accepts the text from its end to `start`
    // in `subject` (by default a comma or a joining word of the table: `joins_list_members`);
    // nothing otherwise.
    template <class Joins = bool (*)(std::string_view)>
    std::optional<Reading> joined(std::string_view subject, std::size_t start,
                                  Joins joins = joins_list_members) const {
        if (!read_ || end_ > start || !joins(subject.substr(end_, start - end_))) return std::nullopt;
        return reading_;
    }

    // The reading of the member read last, wherever it stands.
    std::optional<Reading> last() const {
        if (!read_) return std::nullopt;
        return reading_;
    }

    // A member read, ending at byte `end` of the subject.
    void read(std::size_t end, Reading reading = {}) {
        end_ = end;
        reading_ = std::move(reading);
        read_ = true;
    }

    // What ends the list: no later member joins the one read before.
    void forget() { read_ = false; }

private:
    std::size_t end_ = 0;
    bool read_ = false;
    Reading reading_{};
};

}  // namespace kelpir
