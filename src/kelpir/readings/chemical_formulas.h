// Chemical formulas among tokens of letters and digits, and their reading by element symbols:
//
//   is_chemical_formula("2H2O")          -> true; "PS4", "B2B" -> false
//   read_chemical_formula("H2SO4")       -> "аш два ес о чотири"
//   read_uncounted_formula("NaCl")       -> "натрій хлор"; "NaN" -> nothing
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpir {

// Whether a token is a chemical formula, a coefficient before it included: "CO2", "2H2O".
bool is_chemical_formula(std::string_view token);
// A word of element symbols without counts that can only be a formula, read by its symbols: a
// metal's halide, sulphide, oxide or hydroxide ("NaCl" -> "натрій хлор", "MgO", "NaOH"); nothing
// for any other word ("NaN", "HeLa").
std::optional<std::string> read_uncounted_formula(std::string_view word);

// A token read as element symbols, whatever formula they make: a coefficient and counts as
// numbers, a bracket's count as a multiple: "2NaCl" -> "два натрій хлор", "Ca(OH)2" -> "кальцій о
// аш двічі". Nothing where a letter is no element's symbol or no symbol is written.
std::optional<std::string> read_element_symbols(std::string_view token);

// "H2SO4" -> "аш два ес о чотири": a chemical formula read by its symbols, the counts as numbers;
// nothing for a token that is no formula.
std::optional<std::string> read_chemical_formula(std::string_view token);

}  // namespace kelpir
