// The driver: every detector in its fixed order, then the sort and the filters.
//
//   "UTC +15:00" -> one span, "invalid timezone offset" over the whole text (the bare-offset
//                   span "+15:00" lies inside it and is dropped)
//
// Order decides reasons: the collector keeps the first span recorded for a range, so a detector
// earlier in the table wins a range that a later one reports too (an invalid IBAN keeps its error
// over the structured-identifier note; an approximate match keeps its reason over the foreign
// word). Each detector first looks for the signs its pattern cannot match without, so a text pays
// only for the scans that can find something.


#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

std::vector<CoreUncertainSpan> detect_uncertain_spans(std::string_view text, const CoreOptions* options) {
    UncertainSpanCollector spans(text);

    // Readings that depend on the caller's choices; without options all three are reported.
    if (options == nullptr || options->numeric_date_order == NumericDateOrder::preserve_ambiguous) {
        detect_ambiguous_date_order(text, spans);
    }
    if (options == nullptr || options->colon_style == ColonStyle::contextual) {
        detect_ambiguous_colon_pairs(text, spans);
    }
    if (options == nullptr || options->currency_symbol_policy == CurrencySymbolPolicy::preserve_ambiguous) {
        detect_ambiguous_currency_symbols(text, spans);
    }

    detect_invalid_numeric_dates(text, spans);
    detect_invalid_iso_dates(text, spans);
    detect_invalid_iso_week_dates(text, spans);
    detect_invalid_iso_ordinal_dates(text, spans);
    detect_invalid_utc_offsets(text, spans);
    detect_invalid_bare_offsets(text, spans);
    detect_unrecognized_time_zones(text, spans);
    detect_single_comma_groups(text, spans);
    detect_invalid_clock_times(text, spans);
    detect_invalid_12_hour_times(text, spans);
    detect_zero_denominators(text, spans);
    detect_malformed_scientific(text, spans);
    detect_invalid_ipv4(text, spans);
    detect_geo_out_of_bounds(text, spans);
    detect_invalid_dms(text, spans);
    detect_ambiguous_abbreviations(text, spans);
    if (options != nullptr && options->input_tolerance == InputTolerance::asr) {
        detect_approximate_matches(text, options->vocabulary, spans);
    }
    scan_words(text, options != nullptr ? &options->vocabulary : nullptr, spans);
    detect_roman_numerals(text, spans);
    detect_invalid_isbn(text, spans);
    detect_invalid_issn(text, spans);
    detect_invalid_iban(text, spans);
    detect_invalid_vin(text, spans);
    detect_invalid_card_numbers(text, spans);
    detect_invalid_uuids(text, spans);
    detect_invalid_hashes(text, spans);
    detect_structured_identifiers(text, spans);
    detect_malformed_emails(text, spans);
    detect_malformed_urls(text, spans);
    detect_unknown_units(text, spans);
    detect_four_digit_numbers(text, spans);
    detect_bare_numbers(text, spans);
    detect_unverified_agreement(text, spans);

    std::vector<CoreUncertainSpan> found = spans.take_sorted();
    drop_shadowed_spans(found, collect_ipv4_ranges(text), identifier_and_time_ranges(found));
    return found;
}

}  // namespace kelpir
