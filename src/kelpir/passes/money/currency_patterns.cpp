// The row patterns of the currency pass and the scanner its amount rules share.
//
//   USD row: "{amount}\s*(долар(ів|и|а)?(?![а-яіїєґ])|\$)", "\$\s*{amount}"
//   read_amounts over "від $5" -> "від п'яти доларів"
//
// Rows run in table order and each pattern scans the whole text before the next, so an earlier
// row wins wherever two rows could read the same text.

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/text.h"

namespace kelpir::money {
namespace {

std::string amount_group() { return cat("(", AMOUNT_PATTERN, ")"); }

// The literal start of a word pattern ("долар" of "долар(ів|и|а)?"): a text without it cannot
// match the word.
std::string literal_prefix(std::string_view word_re) {
    const std::size_t end = word_re.find_first_of("([?|*+\\.{");
    return std::string(word_re.substr(0, end));
}

std::vector<RowPattern> build_row_patterns() {
    std::vector<RowPattern> patterns;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        const std::string sym = escape_regex_word(row.symbol);
        const std::string_view word = row.word_re;
        if (sym.empty() && word.empty()) continue;
        std::vector<std::string> needles;
        if (!word.empty()) needles.push_back(literal_prefix(word));
        if (!row.symbol.empty()) needles.emplace_back(row.symbol);
        if (!word.empty()) {
            const std::string alternatives =
                sym.empty() ? cat(word, "(?![а-яіїєґ])") : cat(word, "(?![а-яіїєґ])|", sym);
            patterns.push_back({&row, compile_ascii_ci(cat(amount_group(), R"(\s*()", alternatives, ")")),
                                needles, true});
        } else {
            patterns.push_back({&row, compile_ascii(cat(amount_group(), R"(\s*(?:)", sym, ")")), needles, false});
        }
        if (sym.empty()) continue;
        const std::vector<std::string> sign{std::string(row.symbol)};
        patterns.push_back({&row, compile_ascii(cat(sym, R"(\s*)", amount_group(), NO_SCALE_AHEAD)), sign, false});
        if (row.trailing_symbol) {
            patterns.push_back({&row, compile_ascii(cat(R"((\d+)\s*)", sym)), sign, false});
        }
    }
    return patterns;
}

}  // namespace

constinit const Lazy<std::vector<RowPattern>> CURRENCY_ROW_PATTERNS{build_row_patterns};

}  // namespace kelpir::money
