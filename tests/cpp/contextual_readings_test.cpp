#include "kelpir/contextual/contextual_readings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "kelpir/pipeline.h"
#include "case_files.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class ContextualReadings : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ContextualReadings, ReadNumbersInTheirContext) {
    const std::string actual = normalize_default(GetParam().cells[0]);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, ContextualReadings,
                         ::testing::ValuesIn(testing_cases::load_cases("contextual_readings.tsv")),
                         testing_cases::case_name);

// What one rule reads by itself and what it leaves for the rules after it.
struct RuleCase {
    const char* rule;
    std::string (*read)(std::string_view);
    const char* input;
    const char* expected;  // nullptr: the rule leaves the text as it is

    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.rule << "(" << c.input << ")"; }
};

class SingleRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SingleRules, ReadOrLeaveTheMatch) {
    const RuleCase& c = GetParam();
    const std::string actual = c.read(c.input);
    EXPECT_EQ(actual, c.expected ? c.expected : c.input) << c.rule << " got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SingleRules,
    ::testing::Values(
        // Units, decimals, percentages, times, scale words and compounds after "понад" are
        // left to the passes that read them with their noun.
        RuleCase{"over", read_over_number, "понад 100 км", nullptr},
        RuleCase{"over", read_over_number, "понад 1,5 млн", nullptr},
        RuleCase{"over", read_over_number, "понад 15 тис.", nullptr},
        RuleCase{"over", read_over_number, "понад 5 %", nullptr},
        RuleCase{"over", read_over_number, "понад 10:30", nullptr},
        RuleCase{"over", read_over_number, "понад 5-річний", nullptr},
        RuleCase{"over", read_over_number, "понад 2/3", nullptr},
        RuleCase{"over", read_over_number, "понад 5 тисяч", "понад п'ять тисяч"},
        RuleCase{"over", read_over_number, "понад 100.", "понад сто."},
        RuleCase{"over", read_over_number, "непонад 5", nullptr},
        RuleCase{"over", read_over_number, "понад 123456789012345678901234", nullptr},
        RuleCase{"from genitive", read_from_number_genitive, "з 10 учасниками", nullptr},
        RuleCase{"from genitive", read_from_number_genitive, "з 2 країни", nullptr},
        RuleCase{"from genitive", read_from_number_genitive, "з 5 великими", nullptr},
        RuleCase{"more or less", read_more_less_than_number, "до менш ніж 5 тис.", nullptr},
        RuleCase{"more or less", read_more_less_than_number, "до більш ніж 5%", nullptr},
        RuleCase{"more or less", read_more_less_than_number, "до більш ніж 5-7", nullptr},
        RuleCase{"more or less", read_more_less_than_number, "до більш ніж 5, а", "до більш ніж п'яти, а"},
        // Amounts of hryvnias and kopecks are left to the money reading, which makes them feminine.
        RuleCase{"over", read_over_number, "понад 2 гривні", nullptr},
        RuleCase{"more or less", read_more_less_than_number, "до більш ніж 1 грн", nullptr},
        RuleCase{"preposition", read_preposition_number, "від 1 гривні", nullptr},
        RuleCase{"preposition", read_preposition_number, "з 1 коп.", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 2грн", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 05 грн", "до п'яти грн"},
        RuleCase{"preposition", read_preposition_number, "до 150 000 грн", "до ста п'ятдесяти 000 грн"},
        RuleCase{"preposition", read_preposition_number, "до 5 копій", "до п'яти копій"},
        RuleCase{"adjective", read_in_number_adjective, "у 1 новому", "у одному новому"},
        RuleCase{"adjective", read_in_number_adjective, "у 1 нових", nullptr},
        RuleCase{"adjective", read_in_number_adjective, "на 300 штатних одиниць", nullptr},
        RuleCase{"adjective", read_in_number_adjective, "у 5 нових\tбудинках", "у п'яти нових\tбудинках"},
        RuleCase{"adjective", read_in_number_adjective, "на 3 старих", "на трьох старих"},
        RuleCase{"preposition", read_preposition_number, "до 5%", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5 %", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5,5", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 10:00", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5-ти", nullptr},
        RuleCase{"preposition", read_preposition_number, "з 1/2", nullptr},
        RuleCase{"preposition", read_preposition_number, "з 1500 тис.", nullptr},
        RuleCase{"preposition", read_preposition_number, "з 5 трлн", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5кмх", nullptr},
        RuleCase{"preposition", read_preposition_number, "з 5 км", nullptr},
        RuleCase{"preposition", read_preposition_number, "о 10 км", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5 хв. далі", "до п'яти хвилин далі"},
        RuleCase{"preposition", read_preposition_number, "до 5 хв.", "до п'яти хвилин."},
        RuleCase{"preposition", read_preposition_number, "до 5 км. далі", "до п'яти кілометрів. далі"},
        RuleCase{"preposition", read_preposition_number, "віз 5", nullptr},
        RuleCase{"preposition", read_preposition_number, "до 5, а", "до п'яти, а"},
        RuleCase{"noun case", read_in_number_noun_case, "у 5 класах", "у п'яти класах"},
        RuleCase{"noun case", read_in_number_noun_case, "у 5 Карпатах", nullptr},
        RuleCase{"noun case", read_in_number_noun_case, "у 5 класахх", nullptr},
        RuleCase{"counted after preposition", read_preposition_counted_noun, "до 5 днівка", nullptr},
        RuleCase{"counted", read_counted_noun, "1/2 днів", nullptr},
        RuleCase{"counted", read_counted_noun, "10 000 днів", nullptr},
        RuleCase{"counted", read_counted_noun, "1000000 днів", nullptr},
        RuleCase{"counted", read_counted_noun, "5 днівка", nullptr},
        RuleCase{"counted", read_counted_noun, "частина  2 статті", nullptr},
        RuleCase{"counted", read_counted_noun, "за частиною 1 статті 185", nullptr},
        RuleCase{"counted", read_counted_noun, "частина 1 слова", nullptr},
        RuleCase{"counted", read_counted_noun, "розділили 2 заявки", "розділили дві заявки"},
        RuleCase{"counted", read_counted_noun, "пункту 199.1 статті", nullptr},
        RuleCase{"counted", read_counted_noun, "за 4,2 секунди", nullptr},
        RuleCase{"counted", read_counted_noun, "на 10-15 хвилин", nullptr},
        RuleCase{"counted", read_counted_noun, "пункт 3 статті, 4 статті", "пункт 3 статті, чотири статті"},
        RuleCase{"counted", read_counted_noun, "5 питання", "п'ять питань"},
        RuleCase{"grade", read_grade_ordinal, "0 класу", nullptr},
        RuleCase{"grade", read_grade_ordinal, "100 класу", nullptr},
        RuleCase{"grade", read_grade_ordinal, "2 класом", nullptr},
        RuleCase{"noun ordinal", read_noun_ordinal, "3 Місце", nullptr},
        RuleCase{"noun ordinal", read_noun_ordinal, "п. 167.5 ст.", nullptr},
        RuleCase{"grade", read_grade_ordinal, "1,5 класу", nullptr},
        RuleCase{"noun ordinal", read_noun_ordinal, "21 ст", "двадцять перше ст"},
        // Written endings are not compounds; nor are Latin letters, digits, spaces or dashes.
        RuleCase{"compound", read_number_hyphen_compounds, "5-й", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-го", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "3-тя", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "1990-х", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "до 10-ї години", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "у 1990-ті роки", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-ти", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "1-шого", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-м кроком", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-D", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-10", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5 - річний", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5–річний", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "4,5-метровий", nullptr},
        RuleCase{"compound", read_number_hyphen_compounds, "5-масштабний", "п'ятимасштабний"},
        RuleCase{"compound", read_number_hyphen_compounds, "25-річний", "двадцятип'ятирічний"},
        RuleCase{"compound", read_number_hyphen_compounds, "2000-літній", "двотисячолітній"}));

}  // namespace
}  // namespace kelpir
