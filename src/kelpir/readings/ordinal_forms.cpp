// The written endings of ordinals (data/ordinal_endings.tsv), each with the forms it may name, and
// the values of Roman numerals written with Cyrillic look-alike capitals.

#include "kelpir/readings/ordinal_forms.h"

#include <unordered_map>
#include <utility>

#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

[[noreturn]] void broken_row(std::string_view what, std::string_view value) {
    throw BrokenInvariant(cat("ordinal_endings: unknown ", what, " \"", value, "\""));
}

// The form of the ordinal that a row's case, gender and number name. The dative of the feminine
// is its locative ("-ій"); the masculine and neuter have no accusative of their own, nor the
// plural a dative, so no row names them.
OrdinalForm ordinal_form_of(std::string_view case_name, std::string_view gender, std::string_view number) {
    if (number == "pl") {
        if (case_name == "nom") return OrdinalForm::nom_pl;
        if (case_name == "gen") return OrdinalForm::pl;
        if (case_name == "instr") return OrdinalForm::ins_pl;
        if (case_name == "loc") return OrdinalForm::loc_pl;
        broken_row("plural case", case_name);
    }
    if (number != "sg") broken_row("number", number);
    if (gender == "f") {
        if (case_name == "nom") return OrdinalForm::nom_f;
        if (case_name == "gen") return OrdinalForm::gen_f;
        if (case_name == "dat" || case_name == "loc") return OrdinalForm::loc_f;
        if (case_name == "acc") return OrdinalForm::acc_f;
        if (case_name == "instr") return OrdinalForm::ins_f;
        broken_row("case", case_name);
    }
    if (gender != "m" && gender != "n") broken_row("gender", gender);
    if (case_name == "nom") return gender == "n" ? OrdinalForm::nom_n : OrdinalForm::nom_m;
    if (case_name == "gen") return OrdinalForm::gen;
    if (case_name == "dat") return OrdinalForm::dat;
    if (case_name == "loc") return OrdinalForm::prep;
    if (case_name == "instr") return OrdinalForm::ins;
    broken_row("case", case_name);
}

// Every written ending (data/ordinal_endings.tsv) and the forms it may name, in the table's order.
using OrdinalSuffixMap = std::unordered_map<std::string_view, std::vector<OrdinalForm>>;

struct OrdinalEndings {
    OrdinalSuffixMap forms;
    std::vector<std::string_view> endings;  // each ending once, in the table's order
};

OrdinalEndings build_ordinal_endings() {
    OrdinalEndings table;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("ordinal_endings"), "ending\tcase\tgender\tnumber")) {
        auto [entry, added] = table.forms.try_emplace(row[0]);
        if (added) table.endings.push_back(row[0]);
        entry->second.push_back(ordinal_form_of(row[1], row[2], row[3]));
    }
    return table;
}

const Lazy<OrdinalEndings> ORDINAL_ENDINGS{build_ordinal_endings};

}  // namespace

const std::vector<std::string_view>& ordinal_endings() { return ORDINAL_ENDINGS->endings; }

std::optional<OrdinalForm> written_ordinal_form(std::uint64_t n, std::string_view ending) {
    const auto found = ORDINAL_ENDINGS->forms.find(ending);
    if (found == ORDINAL_ENDINGS->forms.end()) return std::nullopt;
    const std::vector<OrdinalForm>& forms = found->second;
    if (forms.size() > 1) {
        for (const OrdinalForm form : forms) {
            if (ordinal_words(n, form).ends_with(ending)) return form;
        }
    }
    return forms.front();
}

bool is_cardinal_genitive_ending(std::string_view ending) {
    for (const std::string_view e : CARDINAL_GENITIVE_ENDINGS) {
        if (e == ending) return true;
    }
    return false;
}

std::optional<OrdinalForm> ordinal_form_agreeing_with_ending(std::uint64_t n, std::string_view ending,
                                                             std::string_view following) {
    const auto rows = ORDINAL_ENDINGS->forms.find(ending);
    if (rows == ORDINAL_ENDINGS->forms.end()) return std::nullopt;
    // Only an ending of several forms asks the lexicon: "-й" (п'ятий, п'ятій), "-м" (п'ятому,
    // п'ятим), "-ю" (третю, третьою).
    if (ending != "й" && ending != "м" && rows->second.size() < 2) return std::nullopt;
    const auto same_words = [](OrdinalForm a, OrdinalForm b) {
        const auto plain = [](OrdinalForm f) {
            return f == OrdinalForm::dat || f == OrdinalForm::prep ? OrdinalForm::loc
                   : f == OrdinalForm::loc_pl                      ? OrdinalForm::pl
                                                                   : f;
        };
        return plain(a) == plain(b);
    };
    std::optional<OrdinalForm> found;
    for (const OrdinalForm form : agreeing_ordinal_forms(following)) {
        bool allowed = ordinal_words(n, form).ends_with(ending);
        for (const OrdinalForm row : rows->second) allowed = allowed || same_words(row, form);
        if (!allowed) continue;
        if (found) return std::nullopt;
        found = form;
    }
    return found;
}

std::string ordinal_ending_alternation() { return build_alternation(ORDINAL_ENDINGS->endings); }

bool is_written_number_ending(std::string_view ending) {
    return ORDINAL_ENDINGS->forms.contains(ending) || is_cardinal_genitive_ending(ending);
}


namespace {

constexpr char32_t kCyrillicKha = U'\u0425';  // Х
constexpr char32_t kCyrillicI = U'\u0406';    // І
constexpr char32_t kCyrillicEs = U'\u0421';   // С
constexpr char32_t kCyrillicEm = U'\u041C';   // М

// The numeral in Latin capitals, and whether a Cyrillic look-alike was replaced.
std::pair<std::string, bool> latin_numeral(std::string_view token) {
    std::string latin;
    bool replaced = false;
    for (std::size_t pos = 0; pos < token.size();) {
        const DecodedChar c = decode_utf8_at(token, pos);
        char letter = 0;
        switch (c.code) {
            case kCyrillicKha: letter = 'X'; break;
            case kCyrillicI: letter = 'I'; break;
            case kCyrillicEs: letter = 'C'; break;
            case kCyrillicEm: letter = 'M'; break;
            default: break;
        }
        if (letter != 0) {
            latin.push_back(letter);
            replaced = true;
        } else {
            latin.append(token.substr(pos, c.length));
        }
        pos += c.length;
    }
    return {latin, replaced};
}

}  // namespace

std::optional<std::uint64_t> roman_numeral_value(std::string_view token) {
    if (token.empty()) return std::nullopt;
    const std::string latin = latin_numeral(token).first;
    if (!matches_anywhere(ROMAN_PATTERN, latin)) return std::nullopt;
    return roman_value(latin);
}

std::optional<std::uint64_t> parse_roman_lookalike(std::string_view token) {
    if (!latin_numeral(token).second) return std::nullopt;
    return roman_numeral_value(token);
}

}  // namespace kelpir
