// `morvane_bench trace "text" ...`: the steps that changed each text, with their rules.
//
//   52 read_over_counted_noun
//      read_over_counted_noun  contextual/counted_nouns.cpp:106
//        «понад 21 заявка» -> «понад двадцять одну заявку»
//      before  понад 21 заявка
//      after   понад двадцять одну заявку
//
// Masked spans stand in the texts as ⟦n⟧, the span's index among the call's masked spans.

#include "trace.h"

#include <cstdint>
#include <string>

#include "kelpir/pipeline.h"

namespace morvane_bench {
namespace {

// The code point of the UTF-8 sequence at `i` of a valid text, and where the next one starts.
std::uint32_t decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
    i += length;
    return code;
}

// The text with each placeholder of a masked span written as ⟦index⟧ (a placeholder is U+E000,
// the index in base 6144 with digits U+E100.., then U+E001), and line breaks as ⏎.
std::string readable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const std::uint32_t code = decode(text, i);
        if (code == '\n') {
            out += "⏎";
        } else if (code == 0xE000) {
            std::size_t index = 0;
            std::size_t k = i;
            while (k < text.size()) {
                std::size_t next = k;
                const std::uint32_t marker = decode(text, next);
                if (marker < 0xE100 || marker > 0xF8FF) break;
                index = index * 6144 + (marker - 0xE100);
                k = next;
            }
            std::size_t close = k;
            if (k > i && k < text.size() && decode(text, close) == 0xE001) {
                out += "⟦" + std::to_string(index) + "⟧";
                i = close;
            } else {
                out.append(text.substr(from, i - from));
            }
        } else {
            out.append(text.substr(from, i - from));
        }
    }
    return out;
}

// "std::string kelpir::{anonymous}::read_x(std::string_view)::<lambda(...)>" -> "read_x": the
// function that holds the rule, without its namespaces, return type and parameters.
std::string short_function(std::string name) {
    for (const std::string_view noise : {"(anonymous namespace)::", "{anonymous}::", "kelpir::"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    name = name.substr(0, name.find('('));
    const std::size_t space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

// The source file from the library's root: "contextual/prepositions.cpp".
std::string_view short_file(std::string_view file) {
    const std::size_t at = file.rfind("src/kelpir/");
    return at == std::string_view::npos ? file : file.substr(at + 11);
}

}  // namespace

void write_trace(std::string_view text, std::ostream& out) {
    kelpir::StepTrace trace;
    const std::string output = kelpir::run_pipeline(text, kelpir::default_options(), trace);
    out << "input   " << readable(text) << "\n";
    for (const kelpir::StepChange& change : trace) {
        out << "\n" << change.step->number << " " << change.step->operation << "\n";
        for (const kelpir::RuleChange& rule : change.rules) {
            out << "   " << short_function(rule.function) << "  " << short_file(rule.file) << ":" << rule.line << "\n";
            if (rule.visited) {
                out << "     matched «" << readable(rule.matched) << "»\n";
            } else {
                out << "     «" << readable(rule.matched) << "» -> «" << readable(rule.replacement) << "»\n";
            }
        }
        out << "   before  " << readable(change.before) << "\n";
        out << "   after   " << readable(change.after) << "\n";
        for (std::size_t i = 0; i < change.masked.size(); ++i) {
            out << "   masked  ⟦" << change.first_masked + i << "⟧ = «" << readable(change.masked[i]) << "»\n";
        }
    }
    out << "\noutput  " << readable(output) << "\n";
}

}  // namespace morvane_bench
