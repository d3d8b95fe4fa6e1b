// The currencies' signs and codes as they stand beside an amount, found by the table's signs and
// its ISO codes.

#include "kelpir/readings/currency_tokens.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <unordered_map>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {
namespace {

const Lazy<std::unordered_map<std::string, const CurrencyRecord*>> CURRENCY_INDEX_BY_CODE{[] {
    std::unordered_map<std::string, const CurrencyRecord*> index;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) index.emplace(lowercase_text(row.code), &row);
    return index;
}};

// The signs of the table by their first byte.
const Lazy<std::vector<std::vector<std::string_view>>> SIGNS_BY_FIRST_BYTE{[] {
    std::vector<std::vector<std::string_view>> signs(256);
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!row.symbol.empty()) signs[static_cast<unsigned char>(row.symbol[0])].push_back(row.symbol);
    }
    return signs;
}};

// The bytes a sign of the table starts with, and the capitals: where a scan for a token looks
// twice. A long text of words has none of either in most of its bytes.
const Lazy<std::bitset<256>> TOKEN_BYTES{[] {
    std::bitset<256> bytes;
    const std::vector<std::vector<std::string_view>>& signs = SIGNS_BY_FIRST_BYTE();
    for (unsigned byte = 0; byte < 256; ++byte) bytes[byte] = !signs[byte].empty() || is_ascii_capital(byte);
    return bytes;
}};

}  // namespace

const CurrencyRecord* find_currency_by_code(std::string_view code) {
    const auto it = CURRENCY_INDEX_BY_CODE->find(lowercase_text(code));
    return it == CURRENCY_INDEX_BY_CODE->end() ? nullptr : it->second;
}

bool currency_token_at(std::string_view text, std::size_t i) {
    const std::string_view rest = text.substr(std::min(i, text.size()));
    if (rest.empty()) return false;
    if (rest.starts_with("грн")) return true;
    for (const std::string_view sign : SIGNS_BY_FIRST_BYTE()[static_cast<unsigned char>(rest[0])]) {
        if (rest.starts_with(sign)) return true;
    }
    const auto capital = [&rest](std::size_t k) { return k < rest.size() && is_ascii_capital(rest[k]); };
    return capital(0) && capital(1) && capital(2) && find_currency_by_code(rest.substr(0, 3)) != nullptr;
}

bool contains_currency_token(std::string_view text) {
    if (contains_text(text, "грн")) return true;
    const std::vector<std::vector<std::string_view>>& signs = SIGNS_BY_FIRST_BYTE();
    const std::bitset<256>& token_bytes = TOKEN_BYTES();
    std::size_t capitals = 0;  // capitals in a row so far: three may spell a code
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = text[i];
        if (!token_bytes[b]) {
            capitals = 0;
            continue;
        }
        for (const std::string_view sign : signs[b]) {
            if (text.substr(i, sign.size()) == sign) return true;
        }
        capitals = is_ascii_capital(b) ? capitals + 1 : 0;
        // The table writes every code in capitals, so a match in any case is the exact code.
        if (capitals >= 3 && find_currency_by_code(text.substr(i - 2, 3)) != nullptr) return true;
    }
    return false;
}

}  // namespace kelpir
