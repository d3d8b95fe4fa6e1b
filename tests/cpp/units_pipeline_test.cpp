// Clock times, percentages, temperatures and dotted numbers as a whole call of the normalizer
// reads them: each at its step, behind its gate, with the colon style of the call.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

struct UnitsCall {
    std::string_view input;
    ColonStyle colon_style;
    std::string_view expected;

    friend void PrintTo(const UnitsCall& c, std::ostream* os) {
        *os << c.input << " (" << option_name(c.colon_style) << ")";
    }
};

class UnitsThroughPipeline : public ::testing::TestWithParam<UnitsCall> {};

TEST_P(UnitsThroughPipeline, GiveExpectedText) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.colon_style = GetParam().colon_style;
    EXPECT_EQ(run_pipeline(GetParam().input, options), GetParam().expected);
}

constexpr ColonStyle contextual = ColonStyle::contextual;

INSTANTIATE_TEST_SUITE_P(
    Table, UnitsThroughPipeline,
    ::testing::Values(
        UnitsCall{"Зустріч о 7:30, а не о 24:00.", contextual,
                  "Зустріч о сьомій годині тридцять хвилин, а не опівночі."},
        UnitsCall{"Працюємо з 9:00 до 18:00, перерва о 13:00.", contextual,
                  "Працюємо з дев'ятої години до вісімнадцятої години, перерва о тринадцятій годині."},
        UnitsCall{"Працюємо з 9:00 до 18:00.", ColonStyle::ratio,
                  "Працюємо з дев'ять до нуля до вісімнадцять до нуля."},
        UnitsCall{"Рахунок 3:2.", contextual, "Рахунок три до двох."},
        UnitsCall{"Рахунок 3:2.", ColonStyle::clock, "Рахунок три години дві хвилини."},
        UnitsCall{"О 7:30", ColonStyle::ratio, "О сім до тридцяти"},
        UnitsCall{"Ціни зросли на 5%, а не на 21 %.", contextual,
                  "Ціни зросли на п'ять відсотків, а не на двадцять один відсоток."},
        UnitsCall{"Мінімум до 1 °C.", contextual, "Мінімум до одного градуса Цельсія."},
        // A K glued to the digits is a resolution, not kelvins; "с" after a number is seconds.
        UnitsCall{"Знято у 4K, є 8K і 4K-відео.", contextual,
                  "Знято у чотири кей, є вісім кей і чотири кей-відео."},
        UnitsCall{"Поверхня має 300 K, ядро 300\u212A.", contextual,
                  "Поверхня має триста кельвінів, ядро триста кельвінів."},
        UnitsCall{"Стрибок за 4,2 с, пауза 5 с.", contextual,
                  "Стрибок за чотири цілих і дві десятих секунди, пауза п'ять секунд."},
        UnitsCall{"Тиск 120/80 мм рт. ст. Пульс рівний.", contextual,
                  "Тиск сто двадцять на вісімдесят міліметрів ртутного стовпа. Пульс рівний."},
        UnitsCall{"Школа №007.", contextual, "Школа номер нуль нуль сім."},
        UnitsCall{"Оновіть до версії 2.1.3.", contextual,
                  "Оновіть до версії два крапка один крапка три."},
        UnitsCall{"Збірка 1.05b готова.", contextual, "Збірка один крапка нуль п'ять бі готова."},
        UnitsCall{"Зустріч о 3:15 p.m. Чекай.", contextual,
                  "Зустріч о третій годині п'ятнадцять хвилин дня. Чекай."},
        UnitsCall{"Почнемо о 0:00 ночі.", contextual, "Почнемо опівночі."},
        UnitsCall{"Знижка до 21%.", contextual, "Знижка до двадцяти одного відсотка."},
        // Nothing in the text opens the temperature step, so its intake rule never runs.
        UnitsCall{"Приймати 2 р. на день", contextual, "Приймати два р. на день"}));

}  // namespace
}  // namespace kelpir
