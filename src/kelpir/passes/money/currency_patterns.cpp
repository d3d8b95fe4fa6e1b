// The row patterns of the currency pass and the scanner its amount rules share.
//
//   USD row: "(?<!\$)(?<!\$\s){amount}\s*(долар(ів|и|а)?(?![а-яіїєґ])|\$)", "\$\s*{amount}"
//   read_amounts over "від $5" -> "від п'яти доларів"
//
// Rows run in table order and each pattern scans the whole text before the next, so an earlier
// row wins wherever two rows could read the same text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/text.h"

namespace kelpir::money {
namespace {

std::string amount_group() { return cat("(", AMOUNT_PATTERN, ")"); }

std::vector<RowPattern> build_row_patterns() {
    std::vector<RowPattern> patterns;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        const std::string sym = escape_regex_word(row.symbol);
        // An amount that the sign stands before takes no sign after it: in "$1$6" the second
        // sign begins the next amount.
        const std::string not_after_sym =
            cat(NOT_INSIDE_NUMBER, sym.empty() ? std::string() : cat("(?<!", sym, ")(?<!", sym, R"(\s))"));
        const std::string_view word = row.word_re;
        if (sym.empty() && word.empty()) continue;
        std::vector<std::string> needles;
        if (!word.empty()) needles.emplace_back(word_pattern_prefix(word));
        if (!row.symbol.empty()) needles.emplace_back(row.symbol);
        if (!word.empty()) {
            const std::string alternatives = sym.empty() ? cat(PRONOUN_AHEAD, word, "(?![а-яіїєґ])")
                                                          : cat(PRONOUN_AHEAD, word, "(?![а-яіїєґ])|", sym);
            patterns.push_back({&row, compile_ascii_ci(cat(not_after_sym, amount_group(), R"(\s*()", alternatives, ")")),
                                needles, true});
        } else {
            patterns.push_back({&row, compile_ascii(cat(not_after_sym, amount_group(), R"(\s*(?:)", sym, ")")), needles, false});
        }
        if (sym.empty()) continue;
        const std::vector<std::string> sign{std::string(row.symbol)};
        patterns.push_back({&row, compile_ascii(cat(sym, R"(\s*)", amount_group(), NO_SCALE_AHEAD)), sign, false});
        if (row.trailing_symbol) {
            patterns.push_back({&row, compile_ascii(cat(not_after_sym, R"((\d+)\s*)", sym)), sign, false});
        }
    }
    return patterns;
}

std::size_t byte_at(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Needles found in one pass over a text: grouped by their first byte (a needle of one byte) or
// first two bytes, so each position compares only the needles that can start there.
class NeedleIndex {
public:
    void add(std::string_view needle, std::size_t id, bool word = false) {
        if (needle.empty()) throw BrokenInvariant("an empty needle of a currency pattern");
        std::uint16_t& slot =
            needle.size() == 1 ? byte_group_[byte_at(needle, 0)] : pair_group_[byte_at(needle, 0) << 8 | byte_at(needle, 1)];
        if (slot == 0) {
            groups_.emplace_back();
            slot = static_cast<std::uint16_t>(groups_.size());
        }
        groups_[slot - 1].push_back({std::string(needle), id, word});
    }

    // Calls found(id) for every needle that starts at `i`.
    template <class Found>
    void scan_at(std::string_view text, std::size_t i, Found&& found) const {
        const auto check = [&](std::uint16_t group) {
            if (group == 0) return;
            for (const Needle& needle : groups_[group - 1]) {
                if (text.substr(i, needle.text.size()) == needle.text) found(needle.id);
            }
        };
        if (i >= text.size()) return;
        check(byte_group_[byte_at(text, i)]);
        if (i + 1 < text.size()) check(pair_group_[byte_at(text, i) << 8 | byte_at(text, i + 1)]);
    }

    // Calls found(id) for every needle that ends at `end` and is not a word (signs only).
    template <class Found>
    void scan_signs_ending_at(std::string_view text, std::size_t end, Found&& found) const {
        const std::string_view before = text.substr(0, end);
        for (const auto& group : groups_) {
            for (const Needle& needle : group) {
                if (!needle.word && before.ends_with(needle.text)) found(needle.id);
            }
        }
    }

    // Calls found(id) for every needle occurrence until it returns true.
    template <class Found>
    void scan(std::string_view text, Found&& found) const {
        const auto check = [&](std::uint16_t group, std::size_t i) {
            if (group == 0) return false;
            for (const Needle& needle : groups_[group - 1]) {
                if (text.substr(i, needle.text.size()) == needle.text && found(needle.id)) return true;
            }
            return false;
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (check(byte_group_[byte_at(text, i)], i)) return;
            if (i + 1 < text.size() && check(pair_group_[byte_at(text, i) << 8 | byte_at(text, i + 1)], i)) return;
        }
    }

private:
    struct Needle {
        std::string text;
        std::size_t id;
        bool word;  // a currency word, which only follows an amount
    };
    std::vector<std::vector<Needle>> groups_;
    std::array<std::uint16_t, 65536> pair_group_{};  // first two bytes -> 1 + group, 0: none
    std::array<std::uint16_t, 256> byte_group_{};    // the byte of a one-byte needle
};

const Lazy<NeedleIndex> ROW_NEEDLES{[] {
    NeedleIndex index;
    const std::vector<RowPattern>& patterns = CURRENCY_ROW_PATTERNS();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const RowPattern& entry = patterns[p];
        for (std::size_t n = 0; n < entry.needles.size(); ++n) {
            index.add(entry.needles[n], p, entry.has_word && n == 0);
        }
    }
    return index;
}};

}  // namespace

constinit const Lazy<std::vector<RowPattern>> CURRENCY_ROW_PATTERNS{build_row_patterns};

AmountNeighbours scan_amount_neighbours(std::string_view text) {
    AmountNeighbours result;
    result.rows.assign(CURRENCY_ROW_PATTERNS->size(), false);
    const NeedleIndex& needles = ROW_NEEDLES();
    const auto mark = [&result](std::size_t p) { result.rows[p] = true; };
    const auto code_at = [&](std::size_t i) {
        return i + 3 <= text.size() && is_ascii_letter(text[i]) && is_ascii_letter(text[i + 1]) &&
               is_ascii_letter(text[i + 2]) &&
               find_currency_by_code(text.substr(i, 3)) != nullptr;
    };
    const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (std::size_t i = 0; i < text.size();) {
        if (!is_ascii_digit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_ascii_digit(text[i])) ++i;
        // What may follow an amount: a sign, a word or a code, after optional white space.
        std::size_t after = i;
        while (after < text.size() && is_space(text[after])) ++after;
        needles.scan_at(text, after, mark);
        result.code = result.code || code_at(after);
        // What may stand before one: a sign or a code, then white space, a sign or a separator.
        std::size_t before = start;
        while (before > 0 && (text[before - 1] == '+' || text[before - 1] == '-' || text[before - 1] == '.' ||
                              text[before - 1] == ',')) {
            --before;
        }
        while (before > 0 && is_space(text[before - 1])) --before;
        // No sign ends in a letter or a digit.
        const char32_t last = decode_utf8_before(text, before);
        if (before > 0 && !is_letter(last) && !(last >= '0' && last <= '9')) {
            needles.scan_signs_ending_at(text, before, [&](std::size_t p) {
                mark(p);
                result.token_before = true;
            });
        }
        const bool code_before = before >= 3 && code_at(before - 3);
        result.code = result.code || code_before;
        result.token_before = result.token_before || code_before || text.substr(0, before).ends_with("грн");
    }
    return result;
}



bool starts_with_word_character(std::string_view text) {
    if (text.empty()) return false;
    const char32_t c = decode_utf8_at(text, 0).code;
    return is_letter(c) || (c >= U'0' && c <= U'9');
}

bool ends_with_word_character(std::string_view text) {
    if (text.empty()) return false;
    const char32_t c = decode_utf8_before(text, text.size());
    return is_letter(c) || (c >= U'0' && c <= U'9');
}

}  // namespace kelpir::money
