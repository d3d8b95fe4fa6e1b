// Many threads at once over fresh patterns: every lazily built pattern and table is first used
// by several threads together, and each thread must get what one thread alone gets. Run under
// ThreadSanitizer in CI, where a data race fails the test.

#include <gtest/gtest.h>

#include <barrier>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "kelpir/core_options.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

std::vector<std::string> corpus_lines(std::size_t limit) {
    std::vector<std::string> lines;
    std::ifstream file(std::string(MORVANE_CORPUS_DIR) + "/uk-digits.txt");
    for (std::string line; lines.size() < limit && std::getline(file, line);) lines.push_back(line);
    if (lines.empty()) lines = {"До 2 осіб, о 7:30, -3 °C", "Ціна 1 грн. і 5 кг", "ХХ ст., 5-10 км"};
    return lines;
}

// What each thread read, in a form that compares whole: the normalized lines under every preset,
// then the token and sentence counts.
std::vector<std::string> read_all(const std::vector<std::string>& lines) {
    std::vector<std::string> results;
    for (const Preset preset : {Preset::default_preset, Preset::tts_friendly, Preset::conservative,
                                Preset::search_indexing}) {
        for (const std::string& line : lines) results.push_back(normalize_with_preset(line, preset));
    }
    for (const std::string& line : lines) {
        results.push_back(std::to_string(drobnyk::segment_tokens(line).size()) + " " +
                          std::to_string(drobnyk::segment_sentences(line).size()));
    }
    return results;
}

TEST(Threads, EightThreadsStartingTogetherAgreeWithEachOther) {
    constexpr int kThreads = 8;
    const std::vector<std::string> lines = corpus_lines(150);
    std::vector<std::vector<std::string>> results(kThreads);
    std::barrier start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();  // no pattern is built yet: the first uses meet
            results[t] = read_all(lines);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(results[t], results[0]) << "thread " << t;
    EXPECT_EQ(results[0], read_all(lines));
}

}  // namespace
}  // namespace kelpir
