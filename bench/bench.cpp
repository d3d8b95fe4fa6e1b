// Throughput benchmark over a real text: morvane_bench <workload|all> <text file> [lines|whole].
// Prints one line per workload: the MB/s of the whole file, best of several runs, the file
// given line by line (as callers usually do) or as one text. The number-word workloads need no
// text: they report calls per second over a fixed spread of numbers. The normalize workloads also
// report the peak memory of the process, and one of them spreads the lines (and 4-line chunks) over
// four threads; "threads" does the same with 1, 2, 4 and 8 threads, and times the same thread
// counts on work that shares nothing (arithmetic, memchr over a buffer each): the machine's own
// ceilings.
// flag_uncertain is also run over a fixed 1 MB hostile text (repeated times, dotted numbers, "@"
// and "::"), whose MB/s should stay near that of an ordinary text.
// The bad_input workload needs no text either: it normalizes lines of 1 MB made to be hostile.
// whole_and_lines normalizes the file as one text and line by line and gives the ratio.
// Workloads join this table as the library grows; it never runs as part of the tests.
// morvane_bench trace "text" ... prints instead the steps and rules that changed each text (see
// trace.h): scripts/trace.sh builds and runs it. morvane_bench analyses word ... prints the readings
// the lexicon of word forms gives each word, and morvane_bench lexicon_coverage [text file] how
// many of the words right after a number it knows (see word_forms_report.h).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "kelpir/core_options.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/passes/ranges/ranges.h"
#include "kelpir/passes/structural.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/pipeline.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/uncertainty.h"
#include "trace.h"
#include "word_forms_report.h"

namespace {

using kelpir::LazyPattern;
using kelpir::MatchGroups;

// A few rules of the shapes the passes use: a number with context, a case-insensitive
// alternation, a Cyrillic word class and a lookaround-heavy boundary rule.
const LazyPattern kPercentAfterPreposition{
    R"((^|[^А-Яа-яЄєІіЇїҐґ-])(Після|після|До|до)\s+([+\-]?\d+(?:[.,]\d+)?)\s*%)"};
const LazyPattern kCurrencyCode{R"(\b(\d+(?:[ ,.]\d{3})*(?:[.,]\d+)?)\s*(usd|eur|uah|грн)\b)",
                                kelpir::PatternCase::ascii_insensitive};
const LazyPattern kCapitalisedWord{R"([А-ЯЄІЇҐ][а-яєіїґ']+)"};
const LazyPattern kDigitBoundary{R"(\b\d{1,3}(?:\s\d{3})+\b)"};

std::size_t run_rules(std::string_view text) {
    std::size_t total = 0;
    const auto keep = [](const MatchGroups& m) { return m.text(0); };
    total += kelpir::replace_all(kPercentAfterPreposition, text, keep).size();
    total += kelpir::replace_all(kCurrencyCode, text, keep).size();
    total += kelpir::replace_all(kCapitalisedWord, text, keep).size();
    total += kelpir::replace_all(kDigitBoundary, text, keep).size();
    return total;
}

// The two passes that open every normalization, as the default options run them.
std::size_t run_structural(std::string_view text) {
    const auto characters = kelpir::normalize_characters(text, kelpir::QuoteStyle::keep);
    const std::string_view folded = characters ? std::string_view(*characters) : text;
    const auto spaced = kelpir::normalize_spacing(folded);
    return spaced ? spaced->size() : folded.size();
}

// The contextual, scale and general number readings in the order the pipeline runs them, on
// every line (the pipeline runs them only on lines with a digit).
std::size_t run_number_readings(std::string_view text) {
    using namespace kelpir;
    std::string out = read_over_counted_noun(text);
    out = read_preposition_counted_noun(out);
    out = read_prepositional_scale_amounts(out);
    using Rule = std::string (*)(std::string_view);
    const Rule rules[] = {read_over_number, read_from_number_genitive, read_more_less_than_number,
                          read_with_number_instrumental, read_in_number_adjective,
                          [](std::string_view t) { return read_preposition_ordinal_noun(std::string(t)); },
                          read_preposition_number,
                          [](std::string_view t) { return read_in_number_noun_case(std::string(t)); },
                          read_counted_noun, read_grade_ordinal, read_noun_ordinal, read_number_hyphen_compounds};
    for (const Rule rule : rules) out = rule(out);
    out = expand_scale_abbreviations(std::move(out), false);
    for (auto rule : {read_comma_amounts, read_plus_between_digits, read_decimals, read_leading_minus,
                      read_remaining_integers}) {
        out = rule(out);
    }
    return out.size();
}

struct Workload {
    const char* name;
    std::function<std::size_t(std::string_view)> run;  // per line of the text
};

std::vector<Workload> workloads() {
    return {
        {"rules", run_rules},
        {"lowercase", [](std::string_view t) { return kelpir::lowercase_text(t).size(); }},
        {"tokenize", [](std::string_view t) { return drobnyk::segment_tokens(t).size(); }},
        {"split_sentences", [](std::string_view t) { return drobnyk::segment_sentences(t).size(); }},
        {"fractions", [](std::string_view t) { return kelpir::expand_fractions(std::string(t)).size(); }},
        {"scientific",
         [](std::string_view t) {
             return kelpir::expand_scientific_notation(std::string(t), kelpir::RangeStyle::compact).size();
         }},
        {"measurements",
         [](std::string_view t) { return kelpir::expand_measurement_units(std::string(t)).size(); }},
        {"normalize", [](std::string_view t) { return kelpir::normalize_default(t).size(); }},
        // The units passes on every line, without the pipeline's gates.
        {"clock_times",
         [](std::string_view t) {
             return kelpir::expand_clock_times(std::string(t), kelpir::ColonStyle::contextual).size();
         }},
        {"percentages", [](std::string_view t) { return kelpir::expand_percentages(std::string(t)).size(); }},
        {"temperatures", [](std::string_view t) { return kelpir::expand_temperatures(std::string(t)).size(); }},
        {"number_readings", run_number_readings},
        {"dotted_numbers", [](std::string_view t) { return kelpir::expand_dotted_numbers(std::string(t)).size(); }},
        {"ranges",
         [](std::string_view t) {
             return kelpir::expand_ranges(kelpir::expand_article_ranges(std::string(t), kelpir::RangeStyle::compact),
                                          kelpir::RangeStyle::compact)
                 .size();
         }},
        {"structural", run_structural},
        {"flag_uncertain", [](std::string_view t) { return kelpir::detect_uncertain_spans(t, nullptr).size(); }},
        // The identifier passes on every line, without the pipeline's gates.
        {"identifiers",
         [](std::string_view t) {
             return kelpir::read_network_addresses(std::string(t)).size() + kelpir::read_identifier_codes(std::string(t)).size() +
                    kelpir::read_geo_coordinates(std::string(t)).size();
         }},
        // The dates pass on every line, under the default date options.
        {"dates",
         [](std::string_view t) {
             return kelpir::normalize_dates(std::string(t), kelpir::DateStyle::formal, true, kelpir::RangeStyle::compact,
                                            kelpir::NumericDateOrder::day_month_year)
                 .size();
         }},
    };
}

// Texts that are one long run of what addresses and codes are made of: each pattern that could
// start anywhere in them must still cost no more per byte than ordinary text. About 100 KB each.
std::vector<std::pair<const char*, std::string>> identifier_runs() {
    const auto repeat = [](std::string_view piece) {
        std::string text;
        while (text.size() < 100000) text += piece;
        return text;
    };
    return {
        {"hex groups", repeat("0a1b:2c3d:")},
        {"hex pairs", repeat("ab:cd-ef:")},
        {"colons", repeat("12:")},
        {"dotted", repeat("1.22.")},
        {"mixed", repeat("fe80::1.2.3.4:ab:")},
    };
}

// Number words: one call per number, over numbers of every length.
struct NumberWorkload {
    const char* name;
    std::function<std::size_t(std::uint64_t)> run;
};

std::vector<NumberWorkload> number_workloads() {
    using namespace kelpir;
    return {
        {"cardinal", [](std::uint64_t n) { return cardinal_words(n).size(); }},
        {"case", [](std::uint64_t n) { return cardinal_in_case(n, GrammaticalCase::instrumental).size(); }},
        {"ordinal", [](std::uint64_t n) { return ordinal_words(n, OrdinalForm::gen_f).size(); }},
        {"digits", [](std::uint64_t n) { return join_words(digit_words(std::to_string(n))).size(); }},
        {"read_number", [](std::uint64_t n) {
             return read_number(std::to_string(n % 100000) + ",25", CaseTag::gen, Gender::m)->size();
         }},
    };
}

// A fixed spread: every length from one to twenty digits, in equal shares.
std::vector<std::uint64_t> benchmark_numbers() {
    std::vector<std::uint64_t> numbers;
    std::uint64_t state = 88172645463325252ULL;  // xorshift: the same sequence on every run
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const int digits = 1 + i % 20;
        std::uint64_t limit = 1;
        for (int d = 0; d < digits && limit <= UINT64_MAX / 10; ++d) limit *= 10;
        numbers.push_back(digits == 20 ? state : state % limit);
    }
    return numbers;
}

double seconds_for(const Workload& workload, const std::vector<std::string_view>& lines, std::size_t& sink) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string_view line : lines) sink += workload.run(line);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same pieces normalized by several threads at once, each taking every n-th piece: calls
// share only the read-only patterns and tables, so throughput should grow with the threads.
double seconds_threaded(unsigned threads, const std::vector<std::string_view>& pieces, std::size_t& sink) {
    std::vector<std::size_t> sinks(threads, 0);
    std::vector<std::thread> workers;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t i = t; i < pieces.size(); i += threads) sinks[t] += kelpir::normalize_default(pieces[i]).size();
        });
    }
    for (std::thread& worker : workers) worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::size_t s : sinks) sink += s;
    return seconds;
}

// Runs of `size` consecutive lines, each with the line feeds between its lines: the calls that
// bench/threads.py makes from Python at its chunked granularity, so the two can be compared.
std::vector<std::string_view> line_chunks(std::string_view text, const std::vector<std::string_view>& lines,
                                          std::size_t size) {
    std::vector<std::string_view> chunks;
    for (std::size_t i = 0; i < lines.size(); i += size) {
        const std::string_view first = lines[i];
        const std::string_view last = lines[std::min(i + size, lines.size()) - 1];
        const std::size_t begin = static_cast<std::size_t>(first.data() - text.data());
        const std::size_t end = static_cast<std::size_t>(last.data() - text.data()) + last.size();
        chunks.push_back(text.substr(begin, end - begin));
    }
    return chunks;
}

// One megabyte of what each uncertainty detector meets at every position: clock times, dotted
// numbers, lone "@" signs and "::" runs, with a few words between them.
std::string hostile_uncertainty_text() {
    const std::string_view unit = "12:30 1.2.3.4.5 a@ 7::8 @@ 25:61 10.0.0.1:99999 слово ::: ";
    std::string text;
    while (text.size() < 1000000) text += unit;
    return text;
}

// Texts packed with what one uncertainty detector reports at every few bytes, each timed at
// 100 KB and at 1 MB: a detector that stays linear costs about ten times as much for the larger.
// The "$1 " run is checked under tts_friendly options, the others without options.
struct TriggerRun {
    const char* piece;
    bool tts_friendly;
};
constexpr TriggerRun kUncertaintyTriggers[] = {
    {"IV ", false}, {"[1](", false}, {"A1 B2 ", false}, {"$1 ", true}, {"5 квт ", false}, {"о 25:61 ", false},
};

// Hostile input: one line of about 1 MB made of a short piece repeated, the shapes that the
// grouping, phone, web-address and abbreviation rules start on at every position. Each should
// cost about what ordinary text costs per byte.
constexpr const char* kBadInputPieces[] = {"123 ", "1 ", "044 123 45 67 ", "+1 555 123 4567 ", "1.", "12.345.",
                                           "a.", "1@", "a@", "@", "#1 ", "м. Київ ", "ч. 2 ст. 5 "};

std::string repeated_to_megabyte(std::string_view piece) {
    std::string line;
    line.reserve(1'000'000 + piece.size());
    while (line.size() < 1'000'000) line.append(piece);
    return line;
}

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    if (which == "trace") {
        for (int i = 2; i < argc; ++i) {
            if (i > 2) std::cout << "\n----\n\n";
            morvane_bench::write_trace(argv[i], std::cout);
        }
        return argc > 2 ? 0 : 1;
    }
    if (which == "analyses") {
        for (int i = 2; i < argc; ++i) morvane_bench::write_analyses(argv[i], std::cout);
        return argc > 2 ? 0 : 1;
    }
    const std::string path = argc > 2 ? argv[2] : "../shared/corpus/uk-real.txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    const bool whole = argc > 3 && std::string_view(argv[3]) == "whole";
    std::vector<std::string_view> lines;
    if (whole) lines.push_back(text);
    for (std::size_t start = 0; !whole && start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    if (which == "lexicon_coverage") {
        morvane_bench::write_coverage(text, std::cout);
        return 0;
    }
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    std::size_t sink = 0;
    bool any = false;
    for (const Workload& workload : workloads()) {
        if (which != "all" && which != workload.name) continue;
        any = true;
        seconds_for(workload, lines, sink);  // first use builds the patterns
        double best = 1e300;
        for (int run = 0; run < 3; ++run) best = std::min(best, seconds_for(workload, lines, sink));
        std::printf("%-12s %8.1f MB/s  (%.2f MB in %.3f s, %s)\n", workload.name, megabytes / best, megabytes, best,
                    whole ? "whole text" : "line by line");
        if (std::string_view(workload.name) == "normalize") std::printf("%-12s %8.1f MB peak memory\n", "", peak_megabytes());
    }
    if (which == "all" || which == "normalize" || which == "normalize4") {
        any = true;
        // Four threads over the lines and over 4-line chunks; "threads" gives 1 to 8 of each.
        const std::vector<std::string_view> chunks = line_chunks(text, lines, 4);
        for (const auto& [pieces, label] : {std::pair{&std::as_const(lines), "lines"}, std::pair{&chunks, "4-line chunks"}}) {
            constexpr unsigned kThreads = 4;
            double best = 1e300;
            for (int run = 0; run < 3; ++run) best = std::min(best, seconds_threaded(kThreads, *pieces, sink));
            std::printf("%-12s %8.1f MB/s  (%.2f MB in %.3f s, %u threads, %s; %.1f MB peak memory)\n", "normalize4",
                        megabytes / best, megabytes, best, kThreads, whole ? "whole text" : label, peak_megabytes());
        }
    }
    if (which == "threads") {
        any = true;
        const std::vector<std::string_view> chunks = line_chunks(text, lines, 4);
        for (const auto& [pieces, label] : {std::pair{&std::as_const(lines), "lines"}, std::pair{&chunks, "4-line chunks"}}) {
            double single = 0;
            for (unsigned threads = 1; threads <= 8; threads *= 2) {
                double best = 1e300;
                for (int run = 0; run < 3; ++run) best = std::min(best, seconds_threaded(threads, *pieces, sink));
                if (threads == 1) single = best;
                std::printf("%-12s %8.1f MB/s  (%u threads, %s: %.2f x one thread, %.2f per thread)\n", "threads",
                            megabytes / best, threads, whole ? "whole text" : label, single / best,
                            single / best / threads);
            }
        }
        // The machine's own ceilings, with work that shares nothing: arithmetic in registers, and
        // memchr over a buffer of each thread's own (vector loads, as in the engine's and the C
        // library's scans). Where the figure per thread falls with the threads, so does any such
        // work's, whatever the program.
        const auto arithmetic = [](unsigned, unsigned threads) {
            std::uint64_t x = threads;
            for (long i = 0; i < 400'000'000 / static_cast<long>(threads); ++i) {
                x = (x * 6364136223846793005ULL + 1442695040888963407ULL) ^ (x >> 13);
            }
            return static_cast<std::size_t>(x & 1);
        };
        const auto scanning = [](unsigned, unsigned threads) {
            std::string buffer(32 * 1024, 'a');
            std::size_t found = 0;
            for (long i = 0; i < 1'000'000 / static_cast<long>(threads); ++i) {
                buffer[static_cast<std::size_t>(i) % buffer.size()] = 'a';
                found += std::memchr(buffer.data(), 'z', buffer.size()) == nullptr;
            }
            return found;
        };
        for (const auto& [work, label] : {std::pair<std::function<std::size_t(unsigned, unsigned)>, const char*>{arithmetic, "arithmetic"},
                                          std::pair<std::function<std::size_t(unsigned, unsigned)>, const char*>{scanning, "memchr over 32 KB"}}) {
            double single = 0;
            for (unsigned threads = 1; threads <= 8; threads *= 2) {
                double best = 1e300;
                for (int run = 0; run < 3; ++run) {
                    const auto start = std::chrono::steady_clock::now();
                    std::vector<std::thread> workers;
                    std::vector<std::size_t> results(threads);
                    for (unsigned t = 0; t < threads; ++t) {
                        workers.emplace_back([&, t] { results[t] = work(t, threads); });
                    }
                    for (std::thread& worker : workers) worker.join();
                    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    for (const std::size_t result : results) sink += result;
                }
                if (threads == 1) single = best;
                std::printf("%-12s (%u threads, %s: %.2f x one thread, %.2f per thread)\n", "machine", threads, label,
                            single / best, single / best / threads);
            }
        }
    }
    if (which == "all" || which == "whole_and_lines") {
        // The file normalized as one text and line by line: a large text should cost about what
        // its lines cost.
        any = true;
        std::vector<std::string_view> file_lines;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            file_lines.push_back(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        const auto best_of_three = [&](const auto& run) {
            double best = 1e300;
            for (int round = 0; round < 3; ++round) {
                const auto start = std::chrono::steady_clock::now();
                run();
                best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            return best;
        };
        const double as_lines = best_of_three([&] {
            for (const std::string_view line : file_lines) sink += kelpir::normalize_default(line).size();
        });
        const double as_one = best_of_three([&] { sink += kelpir::normalize_default(text).size(); });
        std::printf("%-12s %8.1f MB/s  (%.2f MB as one text in %.3f s; line by line %.3f s; %.1f x the lines' time)\n",
                    "whole_text", megabytes / as_one, megabytes, as_one, as_lines, as_one / as_lines);
    }
    if (which == "all" || which == "flag_uncertain" || which == "flag_uncertain_hostile") {
        any = true;
        const std::string hostile = hostile_uncertainty_text();
        sink += kelpir::detect_uncertain_spans(hostile, nullptr).size();
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            sink += kelpir::detect_uncertain_spans(hostile, nullptr).size();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        const double hostile_megabytes = static_cast<double>(hostile.size()) / 1e6;
        std::printf("%-12s %8.1f MB/s  (%.2f MB hostile text in %.3f s, whole text)\n", "flag_uncertain_hostile",
                    hostile_megabytes / best, hostile_megabytes, best);
    }
    if (which == "all" || which == "flag_uncertain" || which == "flag_uncertain_scaling") {
        any = true;
        const kelpir::CoreOptions tts = kelpir::preset_options(kelpir::Preset::tts_friendly);
        for (const TriggerRun& trigger : kUncertaintyTriggers) {
            const kelpir::CoreOptions* options = trigger.tts_friendly ? &tts : nullptr;
            double seconds[2] = {};
            std::size_t sizes[2] = {};
            for (int i = 0; i < 2; ++i) {
                std::string run;
                while (run.size() < (i == 0 ? 100'000u : 1'000'000u)) run += trigger.piece;
                sizes[i] = run.size();
                // Each measurement reads a megabyte (the short text ten times), so both sizes
                // take about as long and meet the same noise; the median of seven is kept.
                const int calls = i == 0 ? 10 : 1;
                std::vector<double> measured;
                for (int attempt = 0; attempt < 7; ++attempt) {
                    const auto start = std::chrono::steady_clock::now();
                    for (int call = 0; call < calls; ++call) sink += kelpir::detect_uncertain_spans(run, options).size();
                    measured.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                                       calls);
                }
                std::nth_element(measured.begin(), measured.begin() + 3, measured.end());
                seconds[i] = measured[3];
            }
            std::printf("%-12s %8.1f MB/s  (\"%s\" repeated%s: %zu bytes in %.4f s, %zu bytes in %.4f s, %.1f x)\n",
                        "flag_scaling", static_cast<double>(sizes[1]) / 1e6 / seconds[1], trigger.piece,
                        trigger.tts_friendly ? ", tts_friendly" : "", sizes[0], seconds[0], sizes[1], seconds[1],
                        seconds[1] / seconds[0]);
        }
    }
    if (which == "all" || which == "bad_input") {
        any = true;
        for (const char* piece : kBadInputPieces) {
            const std::string line = repeated_to_megabyte(piece);
            double best = 1e300;
            for (int run = 0; run < 2; ++run) {
                const auto start = std::chrono::steady_clock::now();
                sink += kelpir::normalize_default(line).size();
                best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            std::printf("%-12s %8.1f MB/s  (one line of \"%s\" repeated, %.2f MB)\n", "bad_input",
                        static_cast<double>(line.size()) / 1e6 / best, piece, static_cast<double>(line.size()) / 1e6);
        }
    }
    if (which == "all" || which == "identifier_runs") {
        any = true;
        // The three identifier passes alone (compare the "identifiers" workload over real text),
        // then the whole normalization.
        const auto identifier_passes = [](std::string_view t) {
            return kelpir::read_network_addresses(std::string(t)).size() + kelpir::read_identifier_codes(std::string(t)).size() +
                   kelpir::read_geo_coordinates(std::string(t)).size();
        };
        const auto normalize = [](std::string_view t) { return kelpir::normalize_default(t).size(); };
        for (const auto& [name, run] : identifier_runs()) {
            for (const auto& [label, call] : {std::pair<const char*, std::function<std::size_t(std::string_view)>>{
                                                  "identifiers", identifier_passes},
                                              {"normalize", normalize}}) {
                double best = 1e300;
                for (int attempt = 0; attempt < 3; ++attempt) {
                    const auto start = std::chrono::steady_clock::now();
                    sink += call(run);
                    best = std::min(best,
                                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                }
                std::printf("%-12s %8.1f MB/s  (%s of a %zu-byte run of %s)\n", "id_run",
                            static_cast<double>(run.size()) / 1e6 / best, label, run.size(), name);
            }
        }
    }
    const std::vector<std::uint64_t> numbers = benchmark_numbers();
    for (const NumberWorkload& workload : number_workloads()) {
        if (which != "all" && which != "numbers" && which != workload.name) continue;
        any = true;
        double best = 1e300;
        for (int run = 0; run < 4; ++run) {
            const auto start = std::chrono::steady_clock::now();
            for (const std::uint64_t n : numbers) sink += workload.run(n);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::printf("%-12s %8.2f M calls/s  (%zu numbers of 1 to 20 digits in %.3f s)\n", workload.name,
                    static_cast<double>(numbers.size()) / best / 1e6, numbers.size(), best);
    }
    if (!any) {
        std::cerr << "unknown workload " << which << "\n";
        return 1;
    }
    return sink == 0 ? 2 : 0;
}
