// The month words of a date and the dotted pair of digits that a date or a time may be.

#include "kelpir/readings/date_pieces.h"

#include "kelpir/text.h"

namespace kelpir {

const std::string_view DATE_MONTH_WORDS =
    R"(січня|січ\.|лютого|лют\.|березня|берез\.|бер\.|квітня|квіт\.|травня|трав\.|червня|черв\.|липня|лип\.|)"
    R"(серпня|серп\.|вересня|верес\.|вер\.|жовтня|жовт\.|листопада|листоп\.|лист\.|грудня|груд\.|Січня|Лютого|Березня|)"
    R"(Квітня|Травня|Червня|Липня|Серпня|Вересня|Жовтня|Листопада|Грудня)";

bool has_dotted_pair(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot > 0 && dot + 2 < text.size() && is_ascii_digit(text[dot - 1]) && is_ascii_digit(text[dot + 1]) &&
            is_ascii_digit(text[dot + 2])) {
            return true;
        }
    }
    return false;
}

}  // namespace kelpir
