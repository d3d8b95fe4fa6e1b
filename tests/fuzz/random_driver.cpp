// A seeded random driver for the fuzz target where libFuzzer is not available (GCC builds):
// inputs are random runs of fragments that the passes react to, and lines of the corpus with
// bytes flipped, fragments inserted and pieces of other lines spliced in. Runs for a bounded time.
// One input in kLongEvery is long, up to 64 KB: a few fragments followed by one fragment repeated
// (what opens a reading, then a long run of digits, signs or letters), or corpus lines joined
// and mutated. The slowest of them is reported, since a scan that grows faster than its text
// shows there first.
//
//   morvane_fuzz --seconds 60 --seed 7 ../shared/corpus/uk-real.txt
//   morvane_fuzz --inputs 50000 --seed 7 ../shared/corpus/uk-real.txt   (the same inputs on any machine)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Pieces of text that open gates and start matches: digits and signs, Cyrillic words, masks'
// openers, private-use and look-alike characters, broken UTF-8.
const std::vector<std::string> kFragments = {
    "0", "1", "7", "12", "2024", "31", "99999999999999999999", " ", "  ", "\t", "\n", "\u00A0",
    "\u202F", ".", ",", ":", ";", "-", "\u2013", "\u2014", "+", "/", "%", "\u00B0C", "\u00B0", "$",
    "\u20AC", "\u20B4", "#", "@", "~", "\u00B1", "\u00D7", "^", "\u00B2", "\u00BD", "(", ")", "[", "]", "{",
    "}", "`", "```", "\\", "\"", "'", "\u02BC", "\u2019", "\u00AB", "\u00BB", "{\\displaystyle ", "<!--",
    "-->", "<code>", "</code>", "](", "http://", "www.", ".ua", "::", "0x", "ISBN ", "P1Y2M", "T12:30",
    "UTC+3", "\u0433\u0440\u043D", "\u043A\u043C", "\u043C\u043B\u043D", "\u0442\u0438\u0441.",
    "\u0440.", "\u0441\u0442.", "\u0432\u0456\u0434 ", " \u0434\u043E ", "\u043F\u043E\u043D\u0430\u0434 ",
    "\u0443 ", "\u043D\u0430 ", "\u0440\u043E\u043A\u0443", "\u0433\u043E\u0434\u0438\u043D",
    "\u0441\u0456\u0447\u043D\u044F", "XIX", "\u0425\u0425", "\u041A\u0438\u0457\u0432", "CO2", "A1",
    "\u0410\u0422\u041E", "\u0417\u0421\u0423", "k", "K", "s", "\u212A", "\u017F", "\uE000", "\uE100",
    "\uE001", "\uF8FF", "\u0301", "\U0001F600", "\xff", "\xd1", "\xc0\xaf", "\xed\xa0\x80"};

std::vector<std::string> read_lines(const char* path) {
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

constexpr std::uint64_t kLongEvery = 2000;
constexpr std::size_t kLongest = 64 * 1024;

class Inputs {
public:
    Inputs(std::uint64_t seed, std::vector<std::string> lines) : random_(seed), lines_(std::move(lines)) {}

    // A long input of 4 to 64 KB.
    std::string next_long() {
        const std::size_t size = 4096 + pick(kLongest - 4096 + 1);
        std::string text;
        if (lines_.empty() || pick(2) == 0) {
            text = fragments(1 + pick(3));
            const std::string run = fragments(1 + pick(2));
            while (text.size() + run.size() <= size) text += run;
        } else {
            while (text.size() < size) {
                text += lines_[pick(lines_.size())];
                text += pick(4) == 0 ? "\n" : " ";
            }
            text.resize(size);  // may cut a character: invalid UTF-8 is an input too
            for (std::size_t edits = 1 + pick(8); edits-- > 0;) mutate(text);
        }
        return text;
    }

    std::string next() {
        if (lines_.empty() || pick(2) == 0) return fragments(1 + pick(24));
        std::string text = lines_[pick(lines_.size())];
        for (std::size_t edits = 1 + pick(4); edits-- > 0;) mutate(text);
        return text;
    }

private:
    std::size_t pick(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

    std::string fragments(std::size_t count) {
        std::string text;
        while (count-- > 0) text += kFragments[pick(kFragments.size())];
        return text;
    }

    void mutate(std::string& text) {
        const std::size_t at = text.empty() ? 0 : pick(text.size() + 1);
        switch (pick(4)) {
            case 0:
                if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1:
                text.insert(at, fragments(1 + pick(3)));
                break;
            case 2:
                if (at < text.size()) text.erase(at, 1 + pick(std::min<std::size_t>(8, text.size() - at)));
                break;
            default: {
                const std::string& other = lines_[pick(lines_.size())];
                const std::size_t from = pick(other.size());
                text.insert(at, other.substr(from, 1 + pick(40)));
            }
        }
    }

    std::mt19937_64 random_;
    std::vector<std::string> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 30;
    std::uint64_t inputs_wanted = 0;  // none: run for the seconds instead
    std::uint64_t seed = 1;
    std::vector<std::string> lines;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--inputs" && i + 1 < argc) {
            inputs_wanted = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            for (std::string& line : read_lines(argv[i])) lines.push_back(std::move(line));
        }
    }
    Inputs inputs(seed, std::move(lines));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t count = 0;
    std::uint64_t long_count = 0;
    double slowest = 0;
    std::size_t slowest_size = 0;
    const auto start = std::chrono::steady_clock::now();
    while (inputs_wanted > 0 ? count < inputs_wanted : std::chrono::steady_clock::now() < deadline) {
        for (int batch = 0; batch < 16 && (inputs_wanted == 0 || count < inputs_wanted); ++batch, ++count) {
            const bool long_input = count % kLongEvery == kLongEvery - 1;
            const std::string input = long_input ? inputs.next_long() : inputs.next();
            const auto input_start = std::chrono::steady_clock::now();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            if (!long_input) continue;
            ++long_count;
            const double seconds_taken =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - input_start).count();
            if (seconds_taken > slowest) {
                slowest = seconds_taken;
                slowest_size = input.size();
            }
        }
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz: %llu inputs (%llu of 4 to 64 KB, the slowest %.2f s for %zu bytes) in %.0f s, seed %llu, "
                "no invariant broken\n",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(long_count), slowest,
                slowest_size, elapsed, static_cast<unsigned long long>(seed));
    return 0;
}
