// The case of a money amount: what the preposition in front of it governs.
//
//   amount_context("ціна від ")  -> genitive, head "від " ("від 1 грн" -> "від однієї гривні")
//   amount_context("за\t")       -> accusative, head "за " ("за 1 євро" -> "за одне євро")
//
// The preposition is taken from the text before the match only; a reading that uses it writes
// the preposition back, with single spaces, in front of its words.

#include <string>
#include <string_view>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr MoneyCase kAccusative{true, std::nullopt};
constexpr MoneyCase kGenitive{false, GrammaticalCase::genitive};

// The case the words before the amount give it (`resolve_case`: a preposition, a compound one, a
// verb), or nothing where none governs it: "за 1 грн" is "за одну гривню", "з 1 грн." is "з
// однієї гривні.", "у розмірі 1 грн" is "у розмірі однієї гривні".
std::optional<MoneyCase> preposition_case(std::string_view before, std::optional<std::uint64_t> number) {
    const auto governed = resolve_case(before, {}, ContextReading::money, number);
    if (!governed) return std::nullopt;
    if (*governed == Case::accusative) return kAccusative;
    if (*governed == Case::genitive) return kGenitive;
    if (const auto oblique = oblique_case_of(*governed)) return MoneyCase{false, *oblique};
    return std::nullopt;
}

// The length of the run of white space (a pattern's \s) that ends the text.
std::size_t trailing_space(std::string_view text) { return text.size() - skip_ascii_spaces_back(text, text.size()); }

// The run of Ukrainian letters that ends the text, as its start offset.
std::size_t last_letters_start(std::string_view text) { return trailing_run_start(text, is_cyrillic_letter); }

// A word stands alone when nothing that could belong to it comes right before it: a letter, a
// digit, "_", an apostrophe or a hyphen.
bool starts_word(std::string_view text, std::size_t start) {
    if (start == 0) return true;
    const char32_t c = decode_utf8_before(text, start);
    return !(is_letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '\'' || c == '-');
}

// The whole number of a written amount without a fraction ("$21" gives 21, "1,5 грн" nothing).
std::optional<std::uint64_t> whole_amount(std::string_view amount) {
    const std::size_t first = find_ascii_digit(amount, 0);
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t end = first;
    while (end < amount.size() && amount[end] >= '0' && amount[end] <= '9') ++end;
    if (end + 1 < amount.size() && (amount[end] == ',' || amount[end] == '.') && amount[end + 1] >= '0' &&
        amount[end + 1] <= '9') {
        return std::nullopt;
    }
    return parse_u64(amount.substr(first, end - first));
}

}  // namespace

AmountContext amount_context(std::string_view preceding, std::string_view amount) {
    AmountContext context;
    std::size_t spaces = trailing_space(preceding);
    if (spaces == 0) return context;
    std::string_view rest = preceding.substr(0, preceding.size() - spaces);

    // "більш ніж" or "менш ніж" between the preposition and the amount.
    std::string_view comparative;
    if (rest.ends_with("ніж")) {
        std::string_view before = rest.substr(0, rest.size() - std::string_view("ніж").size());
        const std::size_t gap = trailing_space(before);
        before.remove_suffix(gap);
        for (const std::string_view word : {"більш", "менш"}) {
            if (gap > 0 && before.ends_with(word) && starts_word(before, before.size() - word.size())) {
                comparative = word;
                rest = before.substr(0, before.size() - word.size());
                spaces = trailing_space(rest);
                rest.remove_suffix(spaces);
                break;
            }
        }
        if (comparative.empty()) return context;
        if (spaces == 0) return context;
    }

    // The words before the amount with the white space after them, which the case question steps
    // back over an aside or a list of objects with ("Знайди, будь ласка, 1000 гривень", "Купи хліб
    // і 5 грн").
    const std::string_view asked = preceding.substr(0, rest.size() + spaces);
    const std::size_t start = last_letters_start(rest);
    if (start == rest.size() && rest.ends_with(",")) {
        // No word to write back: the governing word stands before an aside.
        if (const auto governed = preposition_case(asked, whole_amount(amount))) context.money_case = *governed;
        return context;
    }
    if (start == rest.size() || !starts_word(rest, start)) return context;
    const auto governed = preposition_case(asked, whole_amount(amount));
    if (!governed) return context;
    context.money_case = *governed;
    context.head_length = preceding.size() - start;
    context.head = cat(rest.substr(start), " ");
    if (!comparative.empty()) context.head += cat(comparative, " ніж ");
    return context;
}

}  // namespace kelpir
