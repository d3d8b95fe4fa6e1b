// Searching: the leftmost matches of a pattern in a text, looked for in windows that keep a scan
// linear, by the plain scan or by the filtered scans of long texts; the scans behind replace_all
// and for_each_match, and the trace of the rules that changed a text.

#include "kelpir/re.h"

#include <pcre2.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "kelpir/re_long_texts.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::uint32_t kMatchLimit = 1'000'000;
// The interpreter's memory for one match, which its match data keeps for the next: twice the JIT
// stack, far more than any match of real text needs. A match that would need more (a "phone
// number" of a million digit groups) ends the rule's scan there, as the other limits do, rather
// than holding hundreds of megabytes.
constexpr std::uint32_t kHeapLimitKiB = 16 * 1024;
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 8 * 1024 * 1024;

// A search looks at a window of the text, not the whole rest of it, and asks the engine to
// report a match that runs into the window's end (a hard partial match) instead of guessing.
// Such a candidate is retried from its own start with ever larger windows. This keeps a scan
// linear: the engine's own limits count per start position, so a pattern that runs to the end
// of a long run at every start position would otherwise be quadratic without ever failing.
constexpr std::size_t kWindow = 16 * 1024;

// Per-thread matching state: the match context with its limits, the JIT stack, and a pool of
// match data (scans nest when a callback runs another rule).
struct ThreadMatcher {
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    pcre2_jit_stack* jit_stack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    std::vector<pcre2_match_data*> pool;

    ThreadMatcher() {
        pcre2_set_match_limit(context, kMatchLimit);
        pcre2_set_depth_limit(context, kMatchLimit);
        pcre2_set_heap_limit(context, kHeapLimitKiB);
        if (jit_stack != nullptr) pcre2_jit_stack_assign(context, nullptr, jit_stack);
    }
    ~ThreadMatcher() {
        for (pcre2_match_data* data : pool) pcre2_match_data_free(data);
        if (jit_stack != nullptr) pcre2_jit_stack_free(jit_stack);
        pcre2_match_context_free(context);
    }
};

ThreadMatcher& thread_matcher() {
    thread_local ThreadMatcher matcher;
    return matcher;
}

class ScratchMatchData {
public:
    explicit ScratchMatchData(std::uint32_t pairs) : matcher_(thread_matcher()) {
        auto& pool = matcher_.pool;
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (pcre2_get_ovector_count(*it) >= pairs) {
                data_ = *it;
                pool.erase(it);
                return;
            }
        }
        data_ = pcre2_match_data_create(std::max<std::uint32_t>(pairs, 16), nullptr);
        if (data_ == nullptr) throw std::bad_alloc();
    }
    ~ScratchMatchData() { matcher_.pool.push_back(data_); }
    ScratchMatchData(const ScratchMatchData&) = delete;
    ScratchMatchData& operator=(const ScratchMatchData&) = delete;

    pcre2_match_data* get() const { return data_; }

private:
    ThreadMatcher& matcher_;
    pcre2_match_data* data_ = nullptr;
};

enum class Found { match, none, stopped };

// How a searcher may use a pattern's filters: as it judges best, never (to time the plain scan),
// or always the start filter or always the sign filter, whatever the text's length and kind (for
// tests of the filtered scans, and to time them).
enum class FilterUse { automatic, never, always, sign };

}  // namespace

// The first sign at or after `from`: the position of an ASCII byte of the sign, or the start of
// one of its characters outside ASCII; the text's length where there is none. Sixteen bytes at a
// time look for those bytes and for one byte of each of those characters, as a few ranges of
// bytes. That byte is the last of a Cyrillic letter (its first, 0xD0 or 0xD1, starts every
// letter of the text) and the first of any other character (its last may end a Cyrillic letter:
// "°" ends in the byte "а" ends in, "№" in that of "і").
class SignBytes {
public:
    explicit SignBytes(const SignFilterPlan& plan) {
        for (unsigned byte = 0; byte < 128; ++byte) triggers_[byte] = plan.bytes[byte];
        for (const std::string& character : plan.characters) {
            const auto lead = static_cast<unsigned char>(character.front());
            const std::size_t at = lead == 0xD0 || lead == 0xD1 ? character.size() - 1 : 0;
            characters_.push_back({character, at});
            triggers_.set(static_cast<unsigned char>(character[at]));
        }
        for (unsigned byte = 0; byte < 256;) {
            if (!triggers_[byte]) {
                ++byte;
                continue;
            }
            unsigned last = byte;
            while (last + 1 < 256 && triggers_[last + 1]) ++last;
            if (count_ < kMostRanges) {
                // Each range's bounds stand in every lane already, so that a block is compared at once.
                lows_[count_] = Block{} + static_cast<unsigned char>(byte);
                spans_[count_] = Block{} + static_cast<unsigned char>(last - byte);
            }
            ++count_;
            byte = last + 1;
        }
    }

    std::size_t find(std::string_view text, std::size_t from) const {
        const std::size_t n = text.size();
        for (std::size_t i = next_trigger(text, from); i < n; i = next_trigger(text, i + 1)) {
            if (static_cast<unsigned char>(text[i]) < 0x80) return i;
            for (const Character& character : characters_) {
                const std::size_t length = character.text.size();
                if (text[i] == character.text[character.trigger] && i >= from + character.trigger &&
                    text.compare(i - character.trigger, length, character.text) == 0) {
                    return i - character.trigger;
                }
            }
        }
        return n;
    }

private:
    static constexpr std::size_t kMostRanges = 12;
    using Block = unsigned char __attribute__((vector_size(16)));

    // Whether any of the 16 bytes at `bytes` is a trigger.
    bool any_in(const char* bytes) const {
        Block block;
        std::memcpy(&block, bytes, 16);
        Block hit{};
        for (std::size_t r = 0; r < count_; ++r) {
            const auto in_range = static_cast<Block>(block - lows_[r]) <= spans_[r];
            hit |= __builtin_convertvector(in_range, Block);
        }
        std::uint64_t halves[2];
        std::memcpy(halves, &hit, 16);
        return (halves[0] | halves[1]) != 0;
    }

    // The first trigger byte at or after `i`.
    std::size_t next_trigger(std::string_view text, std::size_t i) const {
        const std::size_t n = text.size();
        if (count_ <= kMostRanges) {
            // Four blocks at a time; the block that holds a trigger is then searched byte by byte.
            for (; i + 64 <= n; i += 64) {
                if (any_in(text.data() + i) | any_in(text.data() + i + 16) | any_in(text.data() + i + 32) |
                    any_in(text.data() + i + 48)) {
                    break;
                }
            }
            for (; i + 16 <= n; i += 16) {
                if (any_in(text.data() + i)) break;
            }
        }
        for (; i < n; ++i) {
            if (triggers_[static_cast<unsigned char>(text[i])]) return i;
        }
        return n;
    }

    Block lows_[kMostRanges] = {};   // the first byte of each range of trigger bytes
    Block spans_[kMostRanges] = {};  // and how many follow it
    std::size_t count_ = 0;
    struct Character {
        std::string text;      // in UTF-8
        std::size_t trigger;   // which of its bytes the block search looks for
    };
    std::bitset<256> triggers_;  // the sign's ASCII bytes and one byte of each of its characters
    std::vector<Character> characters_;
};

namespace {

const SignBytes& sign_bytes_of(LongTextSearch& search) {
    std::call_once(search.sign_once, [&] { search.sign_bytes = new SignBytes(*search.sign); });
    return *search.sign_bytes;
}

// Finds leftmost matches of one pattern in one text, holding the scan's work budget.
class Searcher {
public:
    Searcher(const CompiledPattern& pattern, std::string_view text, std::string_view literal = {},
             FilterUse use = FilterUse::automatic)
        : filter_use_(use),
          literal_(literal),
          pattern_(pattern),
          text_(text),
          scratch_(pattern.capture_count() + 1),
          budget_(16 * text.size() + (std::size_t{1} << 20)) {}

    // The leftmost match starting at or after `pos`; its offsets are in groups().
    Found find(std::size_t pos) {
        if (!literal_.empty()) return find_after_literal(pos);
        // A short text is scanned plainly: the filtered scans pay only over a long one.
        LongTextSearch* const search = pattern_.long_text_search();
        if (filter_use_ == FilterUse::never || search == nullptr) return find_from(pos);
        if (filter_use_ == FilterUse::automatic && text_.size() < kLongTextFrom) return find_from(pos);
        const LongScan scan = filter_use_ == FilterUse::always ? LongScan::body
                              : filter_use_ == FilterUse::sign ? LongScan::sign
                                                               : search->scan;
        if (scan == LongScan::sign) {
            if (!search->sign || sign_given_up_) return find_from(pos);
            if (sign_bytes_ == nullptr) sign_bytes_ = &sign_bytes_of(*search);
            return find_by_sign(*search->sign, pos);
        }
        const StartFilter* filter = scan == LongScan::body ? pattern_.start_filter() : nullptr;
        if (filter == nullptr) return find_from(pos);
        // The two scans hand over to each other where the text changes its kind; each hands over
        // only at a position before which no start can match.
        while (true) {
            std::size_t handed_over = kNoHandOver;
            const Found found = through_body_here(*filter, pos) ? find_through_body(*filter, pos, handed_over)
                                                               : find_from(pos, filter, &handed_over);
            if (handed_over == kNoHandOver) return found;
            pos = handed_over;
        }
    }

    MatchGroups groups() const {
        return MatchGroups(text_, ovector(), pattern_.capture_count() + 1);
    }
    const std::size_t* ovector() const { return pcre2_get_ovector_pointer(scratch_.get()); }

private:
    static constexpr std::size_t kNoLimit = PCRE2_UNSET;
    static constexpr std::size_t kNoHandOver = static_cast<std::size_t>(-1);
    static constexpr std::size_t kSample = 4096;

    static constexpr std::size_t kSignSpacing = 128;

    // The scan through the sign: the next sign is found, and every start within the plan's reach
    // before it is tried at once (one engine call, its starts limited to those). Signs whose
    // reaches meet are tried together. All starts before `decided` are known to fail.
    Found find_by_sign(const SignFilterPlan& plan, std::size_t pos) {
        const std::size_t n = text_.size();
        std::size_t decided = pos;
        std::size_t sign = next_sign(plan, pos);
        while (sign < n) {
            const std::size_t from = next_char_boundary(text_, reach_back(plan, sign, decided));
            std::size_t to = sign;
            // Later signs whose reach goes back to the next undecided start join in: first those
            // right after it, a byte at a time (a long number is a run of signs, each of which
            // would otherwise be looked for on its own), then those further on.
            to = end_of_sign_run(plan, from, to);
            sign = next_sign(plan, to + 1);
            while (sign < n && to - from < kWindow && reach_back(plan, sign, to + 1) == to + 1) {
                to = end_of_sign_run(plan, from, sign);
                sign = next_sign(plan, to + 1);
            }
            // Signs close together but each too far from the next to join (a digit every few
            // words) cost an engine call each: past about one call per kSignSpacing bytes the
            // plain scan is the cheaper, and takes over for good. So it does where the reaches
            // cover a good part of the text (a run of hex groups, made of signs): the engine
            // would try most starts either way.
            sign_window_bytes_ += to - from + 1;
            if (++sign_calls_ > to / kSignSpacing + 64 || sign_window_bytes_ > to / 4 + 16384) {
                sign_given_up_ = true;
                return find_from(next_char_boundary(text_, decided));
            }
            const Found found = find_starting_between(from, to);
            if (found != Found::none) return found;
            decided = to + 1;
        }
        return Found::none;
    }

    // The next sign at or after `from` that can be the one a match holds near its start: one
    // after a character the plan allows there (blanks aside), where the plan names them.
    std::size_t next_sign(const SignFilterPlan& plan, std::size_t from) const {
        const std::size_t n = text_.size();
        std::size_t sign = sign_bytes_->find(text_, from);
        while (sign < n && plan.has_preceding && !preceded_as_planned(plan, sign)) {
            sign = sign_bytes_->find(text_, after_unplanned_predecessors(plan, sign + 1));
        }
        return sign;
    }

    // The last of the signs that follow `sign` byte after byte, each one a sign `next_sign` would
    // find there, as long as the window from `from` has room for the next (the joining loop of
    // find_by_sign, without a search for each sign of a run of digits).
    std::size_t end_of_sign_run(const SignFilterPlan& plan, std::size_t from, std::size_t sign) const {
        const std::size_t n = text_.size();
        while (sign + 1 < n && sign - from < kWindow) {
            const auto next = static_cast<unsigned char>(text_[sign + 1]);
            if (next >= 0x80 || !plan.bytes[next]) break;
            if (plan.has_preceding && !preceded_as_planned(plan, sign + 1)) break;
            ++sign;
        }
        return sign;
    }

    // The first position at or after `from` whose character before is not an ASCII byte that no
    // match can have before its sign: a sign at any position skipped would be rejected for its
    // predecessor (in "5-99999", a sign after another digit where only a non-digit may precede).
    std::size_t after_unplanned_predecessors(const SignFilterPlan& plan, std::size_t from) const {
        const std::size_t n = text_.size();
        while (from < n) {
            const auto before = static_cast<unsigned char>(text_[from - 1]);
            if (before >= 0x80 || is_blank_byte(before) || plan.preceding_bytes[before]) break;
            ++from;
        }
        return from;
    }

    bool preceded_as_planned(const SignFilterPlan& plan, std::size_t sign) const {
        std::size_t end = sign;
        while (end > 0 && is_blank_byte(static_cast<unsigned char>(text_[end - 1]))) --end;
        if (end == 0) return false;
        const auto last = static_cast<unsigned char>(text_[end - 1]);
        if (last < 0x80) return plan.preceding_bytes[last];
        const std::size_t start = char_start_before(end);
        const std::string_view character = text_.substr(start, end - start);
        return std::find(plan.preceding_characters.begin(), plan.preceding_characters.end(), character) !=
               plan.preceding_characters.end();
    }

    // The first byte at or after `floor` from which the text up to `sign` holds at most the
    // plan's count of bytes other than blanks (or of runs of them): no match can start earlier
    // and reach that sign first. It may fall inside a character.
    std::size_t reach_back(const SignFilterPlan& plan, std::size_t sign, std::size_t floor) const {
        std::size_t start = sign;
        std::size_t counted = 0;
        while (start > floor) {
            if (!is_blank_byte(static_cast<unsigned char>(text_[start - 1])) &&
                (!plan.in_runs || start == sign || is_blank_byte(static_cast<unsigned char>(text_[start])))) {
                if (counted == plan.before) break;
                ++counted;
            }
            --start;
        }
        return start;
    }

    // Whether the stretch of text at `pos` is searched through the body: always for a body behind
    // a first-character lookahead (it rejects a position at once) or one that opens with plain
    // text (a plain search finds its places); otherwise unless more of the stretch's ASCII bytes
    // can start the body than bytes of any kind can start the boundary (the lead byte of a
    // Cyrillic letter says too little of where a body can start). In ordinary text the boundary
    // (a space, a non-letter) is common and the body (a digit) rare; in a run of what the body is
    // made of (hex digits and colons, say) the boundary is nowhere, and the plain scan rejects
    // every position at once. Decided once per block.
    bool through_body_here(const StartFilter& filter, std::size_t pos) {
        if (body_given_up_) return false;
        if (filter_use_ == FilterUse::always) return true;
        if (filter.plan.guarded || !filter.plan.literal.empty()) return true;
        if (pos >= sampled_from_ && pos < sampled_from_ + kSample) return sampled_through_body_;
        sampled_from_ = pos;
        const std::size_t end = std::min(text_.size(), pos + kSample);
        std::size_t body = 0;
        std::size_t boundary = 0;
        for (std::size_t i = pos; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(text_[i]);
            body += byte < 0x80 && filter.body_starts[byte];
            boundary += filter.boundary_starts[byte];
        }
        sampled_through_body_ = body <= boundary || end == pos;
        return sampled_through_body_;
    }

    // The filtered scan: every start of a match lies just before a place where the body matches
    // (see start_filter.h). All starts before `decided` are known to fail.
    Found find_through_body(const StartFilter& filter, std::size_t pos, std::size_t& handed_over) {
        if (!body_) body_ = std::make_unique<Searcher>(filter.body, text_, filter.plan.literal);
        const std::size_t n = text_.size();
        std::size_t decided = pos;
        while (decided <= n) {
            if (decided >= sampled_from_ + kSample && !through_body_here(filter, decided)) {
                handed_over = decided;
                return Found::none;
            }
            const Found found = body_->find(decided);
            if (found == Found::none) return found;
            if (found == Found::stopped) {
                // The body's own scan gave up: the plain scan takes over, with its own limits.
                body_given_up_ = true;
                handed_over = decided;
                return Found::none;
            }
            const std::size_t at = body_->ovector()[0];
            // Long body matches that lead to no match ("a.a.a.a..." under a dotted-word body)
            // would be found again from every next position: past a linear amount of such work
            // the plain scan takes over for good.
            body_work_ += body_->ovector()[1] - at + 1;
            if (body_work_ > 4 * n + 65536) {
                body_given_up_ = true;
                handed_over = decided;
                return Found::none;
            }
            // The starts that can reach this body: the character before it and, for a boundary
            // of a sign and a run, the sign before the run that ends here.
            std::size_t first = at;
            if (filter.plan.has_run) {
                while (first > 0 && static_cast<unsigned char>(text_[first - 1]) < 0x80 &&
                       filter.plan.run_bytes[static_cast<unsigned char>(text_[first - 1])]) {
                    --first;
                }
            }
            first = std::max(decided, filter.plan.zero_width ? at : char_start_before(first));
            for (std::size_t start = first; start <= at;) {
                const Found here = find_at(start);
                if (here != Found::none) return here;
                if (start == n) break;
                start += utf8_sequence_length(static_cast<unsigned char>(text_[start]));
            }
            decided = at < n ? at + utf8_sequence_length(static_cast<unsigned char>(text_[at])) : n + 1;
        }
        return Found::none;
    }

    // A body that opens with plain text matches only where the text stands: a plain search finds
    // those places, and the engine tries each.
    Found find_after_literal(std::size_t pos) {
        const std::size_t n = text_.size();
        while (pos < n) {
            const void* found = memmem(text_.data() + pos, n - pos, literal_.data(), literal_.size());
            if (found == nullptr) return Found::none;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
            const Found here = find_at(at);
            if (here != Found::none) return here;
            pos = at + utf8_sequence_length(static_cast<unsigned char>(text_[at]));
        }
        return Found::none;
    }

    // The start of the character that ends at `pos` (0 stays 0).
    std::size_t char_start_before(std::size_t pos) const {
        if (pos == 0) return 0;
        std::size_t start = pos - 1;
        while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
        return start;
    }

    // The match starting exactly at `start`, if any.
    Found find_at(std::size_t start) { return find_starting_between(start, start); }

    // The leftmost match starting from `first` to `last` (character boundaries), if any. The
    // window of text the engine sees grows until no candidate runs into its end.
    Found find_starting_between(std::size_t first, std::size_t last) {
        const std::size_t n = text_.size();
        std::size_t window = kWindow;
        while (true) {
            const std::size_t end = next_char_boundary(text_, std::min(n, last + window));
            const int rc = run(end, first, last);
            if (rc > 0) return charge(ovector()[1] - first + 1) ? Found::match : Found::stopped;
            if (rc == PCRE2_ERROR_NOMATCH) return charge(last - first + 1) ? Found::none : Found::stopped;
            if (rc != PCRE2_ERROR_PARTIAL) return Found::stopped;
            if (!charge(end - first)) return Found::stopped;
            window *= 2;
        }
    }

    // The plain scan from `pos`. With a filter, it hands over to the body's scan at the first
    // window that starts in a stretch better searched that way.
    Found find_from(std::size_t pos, const StartFilter* filter = nullptr, std::size_t* handed_over = nullptr) {
        const std::size_t n = text_.size();
        const std::size_t window_size = filter != nullptr ? kSample : kWindow;
        while (true) {
            const std::size_t window_end = next_char_boundary(text_, std::min(n, pos + window_size));
            const int rc = run(window_end, pos, kNoLimit);
            if (rc > 0) return charge(ovector()[1] - pos) ? Found::match : Found::stopped;
            if (rc == PCRE2_ERROR_NOMATCH) {
                if (window_end >= n || !charge(window_end - pos)) return Found::none;
                pos = window_end;
                if (filter != nullptr && through_body_here(*filter, pos)) {
                    *handed_over = pos;
                    return Found::none;
                }
                continue;
            }
            if (rc != PCRE2_ERROR_PARTIAL) return Found::stopped;
            if (!charge(window_end - pos)) return Found::stopped;

            // A candidate runs into the window's end. Its real start lies within the longest
            // lookbehind of the partial match's first inspected character: retry only those
            // start positions, with windows that double until the candidate is decided.
            const std::size_t inspected = ovector()[0];
            const std::size_t first = std::max(pos, inspected);
            const std::size_t last_start =
                std::max(first, inspected + 4 * static_cast<std::size_t>(pattern_.max_lookbehind()));
            std::size_t window = 2 * kWindow;
            int retry = PCRE2_ERROR_PARTIAL;
            while (retry == PCRE2_ERROR_PARTIAL) {
                const std::size_t end = next_char_boundary(text_, std::min(n, first + window));
                retry = run(end, first, last_start);
                if (!charge(end - first)) return Found::stopped;
                window *= 2;
            }
            if (retry > 0) return Found::match;
            if (retry != PCRE2_ERROR_NOMATCH) return Found::stopped;
            if (last_start >= n) return Found::none;
            pos = std::max(next_char_boundary(text_, last_start + 1), first + 1);
            pos = next_char_boundary(text_, pos);
            if (pos > n) return Found::none;
        }
    }

    // One engine call over text[0, subject_end) from `start`. Only start positions up to
    // `last_start` are tried. A window that ends before the text asks for hard partial
    // matches. A JIT stack overflow is retried by the interpreter so JIT never changes a result.
    int run(std::size_t subject_end, std::size_t start, std::size_t last_start) {
        const auto code = pattern_.code();
        ThreadMatcher& matcher = thread_matcher();
        std::uint32_t options = PCRE2_NO_UTF_CHECK;
        if (subject_end < text_.size()) options |= PCRE2_PARTIAL_HARD;
        if (last_start != kNoLimit) pcre2_set_offset_limit(matcher.context, last_start);
        const auto subject = reinterpret_cast<PCRE2_SPTR>(text_.data());
        int rc = pcre2_match(code, subject, subject_end, start, options, scratch_.get(), matcher.context);
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
            rc = pcre2_match(code, subject, subject_end, start, options | PCRE2_NO_JIT,
                             scratch_.get(), matcher.context);
        }
        if (last_start != kNoLimit) pcre2_set_offset_limit(matcher.context, PCRE2_UNSET);
        return rc;
    }

    bool charge(std::size_t cost) {
        if (cost > budget_) {
            budget_ = 0;
            return false;
        }
        budget_ -= cost;
        return true;
    }

    FilterUse filter_use_;
    std::string_view literal_;  // for the body of a filtered pattern that opens with plain text
    const CompiledPattern& pattern_;
    std::string_view text_;
    ScratchMatchData scratch_;
    std::size_t budget_;
    std::unique_ptr<Searcher> body_;  // the body's own scan, for a filtered pattern
    const SignBytes* sign_bytes_ = nullptr;  // the search for the sign, for a sign-filtered one
    std::size_t sampled_from_ = kNoHandOver;  // the block whose kind was last decided
    bool sampled_through_body_ = false;
    std::size_t body_work_ = 0;    // bytes of body matches found so far
    bool body_given_up_ = false;   // too much of that work, or the body's scan gave up: plain only
    std::size_t sign_calls_ = 0;   // engine calls of the scan through the sign
    std::size_t sign_window_bytes_ = 0;  // and the starts they were asked to try
    bool sign_given_up_ = false;   // too many of them: plain only
};

// The scan shared by replace_all and for_each_match: calls `on_match` for every match in order.
template <class OnMatch>
bool scan(const CompiledPattern& pattern, std::string_view text, OnMatch&& on_match,
          FilterUse use = FilterUse::automatic) {
    Searcher searcher(pattern, text, {}, use);
    const std::size_t n = text.size();
    std::size_t pos = 0;
    bool any = false;
    while (pos <= n) {
        if (searcher.find(pos) != Found::match) break;
        const MatchGroups groups = searcher.groups();
        if (!groups.has(0)) throw BrokenInvariant("group 0 always participates");
        const std::size_t start = groups.start(0);
        const std::size_t end = groups.end(0);
        any = true;
        on_match(groups);
        if (end > start) {
            pos = end;
        } else {
            pos = end < n ? end + utf8_sequence_length(static_cast<unsigned char>(text[end])) : n + 1;
        }
    }
    return any;
}

// The calling thread's trace sink; null but while a traced call runs on it.
thread_local RuleTraceSink* t_trace_sink = nullptr;

// `replace_matches` with every match's replacement built apart, so that those that change the
// text are told to the sink; the text it builds is the same.
bool replace_matches_traced(const CompiledPattern& pattern, std::string_view text, std::string& out,
                            detail::FunctionRef<void(const MatchGroups&, std::string&)> append_replacement,
                            const std::source_location& where, RuleTraceSink& sink) {
    std::size_t last = 0;
    bool changed = false;
    std::string piece;
    scan(pattern, text, [&](const MatchGroups& groups) {
        const std::size_t start = std::max(groups.start(0), last);
        piece.clear();
        append_replacement(groups, piece);
        const bool same = start == groups.start(0) && piece == groups.text(0);
        if (!same) sink.replaced(where, groups.text(0), piece);
        if (!changed && same) {
            last = std::max(last, groups.end(0));
            return;
        }
        out.append(text.substr(changed ? last : 0, start - (changed ? last : 0)));
        changed = true;
        out.append(piece);
        last = std::max(last, groups.end(0));
    });
    if (changed) out.append(text.substr(last));
    return changed;
}

}  // namespace

LongTextSearch::~LongTextSearch() {
    delete built;
    delete sign_bytes;
}

ScopedRuleTrace::ScopedRuleTrace(RuleTraceSink& sink) : previous_(t_trace_sink) { t_trace_sink = &sink; }

ScopedRuleTrace::~ScopedRuleTrace() { t_trace_sink = previous_; }

namespace detail {

bool replace_matches(const CompiledPattern& pattern, std::string_view text, std::string& out,
                     FunctionRef<void(const MatchGroups&, std::string&)> append_replacement,
                     const std::source_location& where) {
    if (RuleTraceSink* sink = t_trace_sink; sink != nullptr) [[unlikely]] {
        return replace_matches_traced(pattern, text, out, append_replacement, where, *sink);
    }
    std::size_t last = 0;
    // Until a replacement differs from what it replaces, the text stands as it is and nothing is
    // built: many rules read a match as itself (a date that is not one), and a large text would
    // be copied whole for it.
    bool changed = false;
    std::string piece;
    scan(pattern, text, [&](const MatchGroups& groups) {
        const std::size_t start = std::max(groups.start(0), last);
        if (!changed) {
            piece.clear();
            append_replacement(groups, piece);
            if (start == groups.start(0) && piece == groups.text(0)) {
                last = std::max(last, groups.end(0));
                return;
            }
            changed = true;
            // Room for readings a little longer than what they replace, so that a large text is
            // not grown by doubling (which holds twice its size in memory).
            out.reserve(text.size() + text.size() / 4 + 64);
            out.append(text.substr(0, start));
            out.append(piece);
        } else {
            out.append(text.substr(last, start - last));
            append_replacement(groups, out);
        }
        last = std::max(last, groups.end(0));
    });
    if (changed) out.append(text.substr(last));
    return changed;
}

void visit_matches(const CompiledPattern& pattern, std::string_view text,
                   FunctionRef<void(const MatchGroups&)> visit, const std::source_location& where) {
    if (RuleTraceSink* sink = t_trace_sink; sink != nullptr) [[unlikely]] {
        scan(pattern, text, [&](const MatchGroups& groups) {
            sink->visited(where, groups.text(0));
            visit(groups);
        });
        return;
    }
    scan(pattern, text, [&](const MatchGroups& groups) { visit(groups); });
}

void visit_matches_through_body(const CompiledPattern& pattern, std::string_view text,
                                FunctionRef<void(const MatchGroups&)> visit) {
    scan(pattern, text, [&](const MatchGroups& groups) { visit(groups); }, FilterUse::always);
}

void visit_matches_through_sign(const CompiledPattern& pattern, std::string_view text,
                                FunctionRef<void(const MatchGroups&)> visit) {
    scan(pattern, text, [&](const MatchGroups& groups) { visit(groups); }, FilterUse::sign);
}

std::string_view long_text_scan(const CompiledPattern& pattern, std::string_view text) {
    const LongTextSearch* search = pattern.long_text_search();
    if (search == nullptr || text.size() < kLongTextFrom) return "plain";
    switch (search->scan) {
        case LongScan::body: return pattern.start_filter() != nullptr ? "body" : "plain";
        case LongScan::sign: return "sign";
        case LongScan::plain: break;
    }
    return "plain";
}

}  // namespace detail

std::string replace_with_group1(const CompiledPattern& pattern, std::string_view text,
                                const std::source_location& where) {
    return replace_all(pattern, text, [](const MatchGroups& m) { return m.text(1); }, where);
}

std::string replace_with_group1(const CompiledPattern& pattern, std::string&& text,
                                const std::source_location& where) {
    return replace_all(pattern, std::move(text), [](const MatchGroups& m) { return m.text(1); }, where);
}

std::string replace_with_group1(const CompiledPattern& pattern, const char* text,
                                const std::source_location& where) {
    return replace_with_group1(pattern, std::string_view(text), where);
}

bool matches_anywhere(const CompiledPattern& pattern, std::string_view text) {
    Searcher searcher(pattern, text);
    return searcher.find(0) == Found::match;
}

std::optional<Match> first_match(const CompiledPattern& pattern, std::string_view text,
                                 std::size_t from) {
    if (from > text.size()) return std::nullopt;
    Searcher searcher(pattern, text);
    if (searcher.find(next_char_boundary(text, from)) != Found::match) return std::nullopt;
    const std::size_t pairs = pattern.capture_count() + 1;
    const std::size_t* ovector = searcher.ovector();
    return Match(text, std::vector<std::size_t>(ovector, ovector + 2 * pairs));
}

}  // namespace kelpir
