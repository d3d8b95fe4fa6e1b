#pragma once
// The pattern layer: every rule of the normalizer is a regular expression applied over the whole
// text with a callback that builds the replacement.
//
// Patterns are written with ASCII meanings of \d \w \s \b; `compile_ascii` rewrites those
// shorthands before compiling, and `compile_ascii_ci` folds ASCII letters only (Cyrillic is
// always matched as written, so patterns spell both cases). Rules keep their patterns in
// process-wide `LazyPattern`s compiled on first use.
//
// Scans never fail: an engine error (backtracking limit, a scan that would run far longer than
// a normal one) ends the scan silently and keeps what was done so far.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct pcre2_real_code_8;

namespace kelpir {

struct StartFilter;
struct SignFilterPlan;
struct LongTextSearch;

// A broken internal invariant (an invalid built-in pattern, for instance): the one exception the
// core throws. The Python boundary turns it into its panic exception.
class BrokenInvariant : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What a traced call learns of the rules that ran in it: each replacement that changed the text,
// with the place in the code that asked for it (its function, file and line), and each match
// handed to code that builds its own text. Installed on one thread by `ScopedRuleTrace`; with
// none installed a scan costs one test of a null pointer more.
class RuleTraceSink {
public:
    virtual void replaced(const std::source_location& where, std::string_view matched,
                          std::string_view replacement) = 0;
    virtual void visited(const std::source_location& where, std::string_view matched) = 0;

protected:
    ~RuleTraceSink() = default;
};

// Makes `sink` the calling thread's sink for the object's life; the one before comes back after.
class ScopedRuleTrace {
public:
    explicit ScopedRuleTrace(RuleTraceSink& sink);
    ~ScopedRuleTrace();
    ScopedRuleTrace(const ScopedRuleTrace&) = delete;
    ScopedRuleTrace& operator=(const ScopedRuleTrace&) = delete;

private:
    RuleTraceSink* previous_;
};

// One compiled (and, where the engine has it, JIT-compiled) pattern. Read-only after
// construction; any number of threads may match with it at once.
class CompiledPattern {
public:
    CompiledPattern(std::string_view source, std::string rewritten);
    // The same, without looking for a start filter (for the body of one).
    CompiledPattern(std::string_view source, std::string rewritten, bool with_start_filter);
    ~CompiledPattern();
    CompiledPattern(CompiledPattern&& other) noexcept;
    CompiledPattern& operator=(CompiledPattern&& other) noexcept;
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;

    pcre2_real_code_8* code() const { return code_; }
    std::uint32_t capture_count() const { return capture_count_; }
    std::uint32_t max_lookbehind() const { return max_lookbehind_; }
    const std::string& rewritten() const { return rewritten_; }
    // Where the pattern opens with a boundary group: its body, searched first (see
    // start_filter.h), built on first use; null otherwise.
    bool has_start_filter() const;
    const StartFilter* start_filter() const;
    // Where every match holds a rare sign near its start: where to look for it (see
    // sign_filter.h); null otherwise.
    const SignFilterPlan* sign_filter() const;
    // The ways to search a long text, null where the pattern has none but the plain scan.
    LongTextSearch* long_text_search() const { return long_text_; }

private:
    pcre2_real_code_8* code_ = nullptr;
    LongTextSearch* long_text_ = nullptr;
    std::uint32_t capture_count_ = 0;
    std::uint32_t max_lookbehind_ = 0;
    std::string rewritten_;
};

// The rewriting passes, exposed for tests.
std::string rewrite_ascii_shorthands(std::string_view pattern);
std::string wrap_non_ascii_exact(std::string_view pattern);
std::string restrict_ascii_folding(std::string_view pattern);

CompiledPattern compile_ascii(std::string_view pattern);
CompiledPattern compile_ascii_ci(std::string_view pattern);

enum class PatternCase : std::uint8_t { exact, ascii_insensitive };

// A process-wide pattern built on first use, exactly once, and never freed. Declare rules as
//   const LazyPattern kRule{R"(...)"};
//   const LazyPattern kRule{[] { return cat("(", UNIT_ALTERNATION(), ")"); }};
class LazyPattern {
public:
    using Builder = std::string (*)();

    constexpr explicit LazyPattern(const char* source, PatternCase mode = PatternCase::exact)
        : source_(source), mode_(mode) {}
    constexpr explicit LazyPattern(Builder build, PatternCase mode = PatternCase::exact)
        : build_(build), mode_(mode) {}
    LazyPattern(const LazyPattern&) = delete;
    LazyPattern& operator=(const LazyPattern&) = delete;

    const CompiledPattern& get() const;
    operator const CompiledPattern&() const { return get(); }  // NOLINT: rules read as patterns

private:
    const char* source_ = nullptr;
    Builder build_ = nullptr;
    PatternCase mode_;
    mutable std::once_flag once_;
    mutable const CompiledPattern* compiled_ = nullptr;
    mutable const std::string* failure_ = nullptr;
};

// The capture groups of one match. Offsets are UTF-8 byte offsets into the searched text, end
// exclusive; an absent group has no offsets and an empty text.
class MatchGroups {
public:
    MatchGroups(std::string_view subject, const std::size_t* offsets, std::size_t count)
        : subject_(subject), offsets_(offsets), count_(count) {}

    std::size_t size() const { return count_; }
    bool has(std::size_t group) const;
    std::size_t start(std::size_t group) const;
    std::size_t end(std::size_t group) const;
    std::string_view text(std::size_t group = 0) const;
    std::optional<std::string_view> group(std::size_t group) const;
    std::string_view subject() const { return subject_; }

protected:
    std::string_view subject_;
    const std::size_t* offsets_;
    std::size_t count_;
};

// The text before each match of one scan: from the end of the previous match (or the start of
// the text) to the start of this one, where a rule looks for the words before what it reads.
// One tracker per scan; call `before` once per match, in order. Given a group, the text runs to
// that group's start, so that a left boundary the match takes along counts as text before.
class PrecedingText {
public:
    std::string_view before(const MatchGroups& m, std::size_t group = 0) {
        const std::size_t from = std::min(end_, m.start(0));
        end_ = m.end(0);
        return m.subject().substr(from, m.start(group) - from);
    }

private:
    std::size_t end_ = 0;
};

// A match that owns its offsets, for the direct searches.
class Match : public MatchGroups {
public:
    Match(std::string_view subject, std::vector<std::size_t> offsets);
    Match(const Match& other);
    Match& operator=(const Match& other);

private:
    std::vector<std::size_t> storage_;
};

namespace detail {

// A non-owning reference to a callable, so that the scans are not templates.
template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    FunctionRef(F& f) : object_(&f), call_([](void* o, Args... args) -> R {  // NOLINT
          return (*static_cast<F*>(o))(std::forward<Args>(args)...);
      }) {}
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

// Returns false when no match was found, or every match was replaced by itself (the text is left
// to the caller to copy).
// `where` is the rule's call, told to the thread's trace sink where one is installed.
bool replace_matches(const CompiledPattern& pattern, std::string_view text, std::string& out,
                     FunctionRef<void(const MatchGroups&, std::string&)> append_replacement,
                     const std::source_location& where);
void visit_matches(const CompiledPattern& pattern, std::string_view text,
                   FunctionRef<void(const MatchGroups&)> visit, const std::source_location& where);
// The same through the pattern's start filter whatever the text (a test of the filtered scan,
// which a normal scan uses only on long texts); a plain scan where the pattern has none.
void visit_matches_through_body(const CompiledPattern& pattern, std::string_view text,
                                FunctionRef<void(const MatchGroups&)> visit);
// The same through the pattern's sign filter whatever the text; a plain scan where it has none.
void visit_matches_through_sign(const CompiledPattern& pattern, std::string_view text,
                                FunctionRef<void(const MatchGroups&)> visit);
// The scan a search of `text` starts with: "plain", "body" or "sign". It depends on the pattern's
// shape and the text's length only, never on what the process searched before.
std::string_view long_text_scan(const CompiledPattern& pattern, std::string_view text);

}  // namespace detail

namespace detail {

// Appends every match's replacement, and the text between matches, to `out`; false when nothing
// matched or nothing changed (and `out` is left empty).
template <class Callback>
bool replace_with_callback(const CompiledPattern& pattern, std::string_view text, std::string& out,
                           Callback& callback, const std::source_location& where) {
    auto append = [&](const MatchGroups& m, std::string& into) {
        if constexpr (std::is_same_v<std::decay_t<decltype(callback(m))>, std::string>) {
            const std::string piece = callback(m);
            into.append(piece);
        } else {
            into.append(std::string_view(callback(m)));
        }
    };
    return replace_matches(pattern, text, out, append, where);
}

}  // namespace detail

// Replaces every match by what the callback returns (anything convertible to string_view).
// Matches are found in the input only, never overlap and are never rescanned. `where` names the
// rule in a trace: leave it to its default, the caller's own place.
template <class Callback>
std::string replace_all(const CompiledPattern& pattern, std::string_view text, Callback&& callback,
                        const std::source_location& where = std::source_location::current()) {
    std::string out;
    if (!detail::replace_with_callback(pattern, text, out, callback, where)) return std::string(text);
    return out;
}

// The same over a text the caller hands over: where nothing matched (or every match was read as
// itself), the text itself comes back (moved, not copied), and otherwise it is freed before the result is returned, so that rules
// chained over a large text hold at most the text and one rule's output at a time.
template <class Callback>
std::string replace_all(const CompiledPattern& pattern, std::string&& text, Callback&& callback,
                        const std::source_location& where = std::source_location::current()) {
    std::string out;
    if (!detail::replace_with_callback(pattern, text, out, callback, where)) return std::move(text);
    std::string().swap(text);
    return out;
}

// A literal is read in place (it would fit both overloads above equally well).
template <class Callback>
std::string replace_all(const CompiledPattern& pattern, const char* text, Callback&& callback,
                        const std::source_location& where = std::source_location::current()) {
    return replace_all(pattern, std::string_view(text), std::forward<Callback>(callback), where);
}

// Calls the callback for every match, left to right, and builds no text.
template <class Callback>
void for_each_match(const CompiledPattern& pattern, std::string_view text, Callback&& callback,
                    const std::source_location& where = std::source_location::current()) {
    auto visit = [&](const MatchGroups& m) { callback(m); };
    detail::visit_matches(pattern, text, visit, where);
}

// Replaces every match by its group 1, or deletes it where group 1 did not take part.
std::string replace_with_group1(const CompiledPattern& pattern, std::string_view text,
                                const std::source_location& where = std::source_location::current());
std::string replace_with_group1(const CompiledPattern& pattern, std::string&& text,
                                const std::source_location& where = std::source_location::current());
std::string replace_with_group1(const CompiledPattern& pattern, const char* text,
                                const std::source_location& where = std::source_location::current());

// Direct searches; an engine error counts as no match.
bool matches_anywhere(const CompiledPattern& pattern, std::string_view text);
std::optional<Match> first_match(const CompiledPattern& pattern, std::string_view text,
                                 std::size_t from = 0);

}  // namespace kelpir
