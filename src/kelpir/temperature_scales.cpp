// Temperature scale records, the classification of written units and the unit pattern.
#include "kelpir/temperature_scales.h"

#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr TemperatureScale degrees_of(std::string_view scale_name, TemperatureScaleKind kind) {
    return {scale_name, "градус", "градуси", "градусів", "градуса", kind};
}

}  // namespace

const std::array<TemperatureScale, 8> TEMPERATURE_SCALES{
    degrees_of("Цельсія", TemperatureScaleKind::celsius),
    degrees_of("Фаренгейта", TemperatureScaleKind::fahrenheit),
    TemperatureScale{"", "кельвін", "кельвіни", "кельвінів", "кельвіна",
                     TemperatureScaleKind::kelvin},
    degrees_of("Ранкіна", TemperatureScaleKind::rankine),
    degrees_of("Реомюра", TemperatureScaleKind::reaumur),
    degrees_of("Деліля", TemperatureScaleKind::delisle),
    degrees_of("Ньютона", TemperatureScaleKind::newton),
    degrees_of("Ремера", TemperatureScaleKind::romer),
};

namespace {

// Up to five texts; the unused places stay empty and never match.
using Words = std::array<std::string_view, 5>;

// How a unit names one scale, tested on the lowercased unit L and on C, the same text
// without white space: a stem anywhere in L (the written name in any case), the whole of
// C (a sign or a letter, with or without "°"), or, only when a degree word is present, the
// end of C ("градусів Re"). Lowercasing leaves É, Ø, Ō and the Kelvin sign as written, so
// their capital forms are listed too.
struct ScaleTest {
    TemperatureScaleKind kind;
    Words stems;
    Words whole;
    Words after_degree_word;
};

// Order matters: Réaumur and Rømer before Rankine, whose letter R starts both of them,
// and a text naming two scales takes the earlier one ("кельвін за Цельсієм" is kelvin).
const std::array<ScaleTest, 8> kScaleTests{{
    {TemperatureScaleKind::kelvin, {"кельв"}, {"k", "к", "\u212A", "°k", "°к"},
     {"k", "к", "\u212A"}},
    {TemperatureScaleKind::reaumur, {"реомюр"}, {"°re", "°ré", "°rÉ"}, {"re", "ré", "rÉ"}},
    {TemperatureScaleKind::delisle, {"деліл"}, {"°de"}, {"de"}},
    {TemperatureScaleKind::newton, {"ньютон"}, {"°n"}, {}},
    {TemperatureScaleKind::romer, {"ремер"}, {"°rø", "°rØ", "°rō", "°rŌ"},
     {"rø", "rØ", "rō", "rŌ"}},
    {TemperatureScaleKind::rankine, {"ранкін"}, {"°r", "°ra"}, {"r", "ra"}},
    {TemperatureScaleKind::fahrenheit, {"фаренгейт", "fahrenheit"}, {"f", "°f", "℉"}, {"f"}},
    {TemperatureScaleKind::celsius, {"цельс", "celsius"}, {"c", "с", "°c", "°с", "℃"},
     {"c", "с"}},
}};

std::string without_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar ch = decode_utf8_at(text, pos);
        if (!is_white_space(ch.code)) out.append(text.substr(pos, ch.length));
        pos += ch.length;
    }
    return out;
}

bool any_of(const Words& words, auto&& test) {
    for (const std::string_view word : words) {
        if (!word.empty() && test(word)) return true;
    }
    return false;
}

std::string build_temperature_unit_pattern() {
    // A degree sign with a scale letter or Latin name, or the one-character signs.
    constexpr std::string_view degree_sign_unit =
        R"((?:°\s*(?:Celsius|celsius|Fahrenheit|fahrenheit|C|c|С|с|F|f|N|n|D(?:e|E)|d[eE]|)"
        R"(R(?:a|A|e|E|é|É|ø|Ø|ō|Ō)?|r(?:a|e|é|ø|ō)?)|℃|℉))";
    constexpr std::string_view kelvin_word =
        R"((?:кельвін(?:а|и|ів)?|Кельвін(?:а|и|ів)?|КЕЛЬВІН(?:А|И|ІВ)?))";
    // Latin K, Cyrillic К, the Kelvin sign; or a degree sign with a Kelvin letter.
    constexpr std::string_view kelvin_letter = "(?:K|К|\u212A|°\\s*(?:K|k|К|к))";
    constexpr std::string_view degree_word =
        R"((?:град\.?|Град\.?|ГРАД\.?|градус(?:а|и|ів)?|Градус(?:а|и|ів)?|ГРАДУС(?:А|И|ІВ)?))";
    constexpr std::string_view scale_after_degree_word =
        R"((?:Ra|ra|Re|re|Ré|ré|De|de|Rø|rø|Rō|rō|C|c|С|с|F|f|R|r|)"
        R"(Цельсія|цельсія|ЦЕЛЬСІЯ|Фаренгейта|фаренгейта|ФАРЕНГЕЙТА|Ранкіна|ранкіна|РАНКІНА|)"
        R"(Реомюра|реомюра|РЕОМЮРА|Деліля|деліля|ДЕЛІЛЯ|Ньютона|ньютона|НЬЮТОНА|)"
        R"(Ремера|ремера|РЕМЕРА|)"
        R"(за\s+(?:Цельсієм|цельсієм|ЦЕЛЬСІЄМ|Фаренгейтом|фаренгейтом|ФАРЕНГЕЙТОМ|)"
        R"(Ранкіном|ранкіном|РАНКІНОМ|Реомюром|реомюром|РЕОМЮРОМ|Делілем|делілем|ДЕЛІЛЕМ|)"
        R"(Ньютоном|ньютоном|НЬЮТОНОМ|Ремером|ремером|РЕМЕРОМ)))";
    constexpr std::string_view kelvin_after_degree_word =
        "(?:K|k|К|к|\u212A|Кельвіна|кельвіна|КЕЛЬВІНА|за\\s+(?:Кельвіном|кельвіном|КЕЛЬВІНОМ))";
    // A bare scale letter (ASCII C, c, Cyrillic С, с, ASCII F, f) not followed by a full
    // stop, which would make it an initial or an abbreviation instead.
    return cat("(?:", degree_sign_unit, "|(?:C|c|С|с|F|f)(?!\\.)|", kelvin_word, "|",
               kelvin_letter, "|", degree_word, "\\s+(?:", scale_after_degree_word, "|",
               kelvin_after_degree_word, "))");
}

}  // namespace

std::optional<TemperatureScale> classify_temperature_scale(std::string_view unit) {
    const std::string lowered = lowercase_text(unit);
    const std::string compact = without_white_space(lowered);
    const std::string_view l = lowered;
    const std::string_view c = compact;
    const bool has_degree_word = l.find("град") != std::string_view::npos;

    for (const ScaleTest& test : kScaleTests) {
        const bool named =
            any_of(test.stems, [&](std::string_view s) { return l.find(s) != l.npos; }) ||
            any_of(test.whole, [&](std::string_view s) { return c == s; }) ||
            (has_degree_word &&
             any_of(test.after_degree_word, [&](std::string_view s) { return c.ends_with(s); }));
        if (named) return TEMPERATURE_SCALES[static_cast<std::size_t>(test.kind)];
    }
    return std::nullopt;
}

constinit const Lazy<std::string> TEMPERATURE_UNIT_PATTERN{build_temperature_unit_pattern};

}  // namespace kelpir
