// Patterns compiled once per process: the engine's code with its JIT, the plans of the scans of
// long texts, and the groups of a match.

#include "kelpir/re.h"

#include <pcre2.h>

#include <bitset>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "kelpir/re_long_texts.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// The quoted form of a pattern in an error message: double quotes, with backslashes before
// quotes and backslashes and escapes for control characters.
std::string quote_pattern(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u{";
                    if (static_cast<unsigned char>(c) >= 0x10) out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                    out += '}';
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_USE_OFFSET_LIMIT;

struct CompileContext {
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    CompileContext() {
        pcre2_set_newline(context, PCRE2_NEWLINE_LF);
        pcre2_set_parens_nest_limit(context, 250);
    }
    ~CompileContext() { pcre2_compile_context_free(context); }
};

const CompileContext& compile_context() {
    static const CompileContext context;
    return context;
}

}  // namespace

namespace {

// The bytes a match of a compiled pattern can start with, as the engine's own study found them
// (every byte where it found none).
std::bitset<256> starting_bytes(const CompiledPattern& pattern) {
    std::bitset<256> bytes;
    std::uint32_t type = 0;
    pcre2_pattern_info(pattern.code(), PCRE2_INFO_FIRSTCODETYPE, &type);
    if (type == 1) {
        std::uint32_t unit = 0;
        pcre2_pattern_info(pattern.code(), PCRE2_INFO_FIRSTCODEUNIT, &unit);
        bytes.set(unit & 0xFF);
        if (std::isalpha(static_cast<int>(unit & 0xFF))) bytes.set(static_cast<unsigned>(std::toupper(static_cast<int>(unit)))).set(static_cast<unsigned>(std::tolower(static_cast<int>(unit))));
        return bytes;
    }
    const std::uint8_t* map = nullptr;
    pcre2_pattern_info(pattern.code(), PCRE2_INFO_FIRSTBITMAP, &map);
    if (type != 0 || map == nullptr) return bytes.set();
    for (unsigned byte = 0; byte < 256; ++byte) {
        if ((map[byte / 8] >> (byte % 8)) & 1) bytes.set(byte);
    }
    return bytes;
}

// The body of a boundary-led pattern, compiled; none where the body does not compile on its own.
// The filter refers to the plan, which the pattern keeps as long as the filter.
const StartFilter* build_start_filter(const StartFilterPlan& plan) {
    try {
        CompiledPattern body(plan.body, plan.body, false);
        const CompiledPattern boundary(plan.boundary, plan.boundary, false);
        std::bitset<256> body_starts = starting_bytes(body);
        return new StartFilter{plan, std::move(body), body_starts, starting_bytes(boundary)};
    } catch (const BrokenInvariant&) {
        return nullptr;
    }
}

}  // namespace

namespace {

// The scan a long text is searched with first, from the pattern's shape alone:
// - a pattern anchored at the text's start is tried there once by the engine, while a filter
//   would look through the whole text for its places: plain;
// - a sign every match needs is found sixteen bytes at a time, and the engine asked only near
//   it: sign;
// - a boundary that consumes a character ("(^|[^а-я])") lets the engine start almost anywhere,
//   its body far less often: body. Behind a lookbehind the engine already starts only where the
//   body can, and the body's own scan would add a second engine call at each such place: plain.
LongScan choose_long_scan(const pcre2_real_code_8* code, const LongTextSearch& search) {
    std::uint32_t options = 0;
    pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &options);
    if ((options & PCRE2_ANCHORED) != 0) return LongScan::plain;
    if (search.sign) return LongScan::sign;
    if (search.plan && !search.plan->zero_width) return LongScan::body;
    return LongScan::plain;
}

}  // namespace

bool CompiledPattern::has_start_filter() const { return long_text_ != nullptr && long_text_->plan; }

const StartFilter* CompiledPattern::start_filter() const {
    if (!has_start_filter()) return nullptr;
    LongTextSearch& lazy = *long_text_;
    std::call_once(lazy.once, [&] { lazy.built = build_start_filter(*lazy.plan); });
    return lazy.built;
}

const SignFilterPlan* CompiledPattern::sign_filter() const {
    return long_text_ != nullptr && long_text_->sign ? &*long_text_->sign : nullptr;
}

CompiledPattern::CompiledPattern(std::string_view source, std::string rewritten)
    : CompiledPattern(source, std::move(rewritten), true) {}

CompiledPattern::CompiledPattern(std::string_view source, std::string rewritten, bool with_start_filter)
    : rewritten_(std::move(rewritten)) {
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    // A boundary-led pattern is searched through its body on large texts; one that opens with
    // words is compiled with a lookahead for their first characters (the same matches).
    std::optional<StartFilterPlan> plan;
    std::optional<SignFilterPlan> sign;
    std::optional<std::string> guarded;
    if (with_start_filter) {
        plan = plan_start_filter(rewritten_);
        if (!plan) guarded = first_character_guard(rewritten_);
        sign = plan_sign_filter(rewritten_);
    }
    // Long lists of words inside the pattern get a lookahead for their first characters (the
    // same matches): tried after every number, such a list would otherwise cost the engine a try
    // of each word, in code too large for the processor's instruction cache.
    if (guarded) {
        const std::string compiled = guard_alternations(*guarded);
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(compiled.data()), compiled.size(), kCompileOptions,
                              &error, &error_offset, compile_context().context);
    }
    if (code_ == nullptr) {
        const std::string compiled = guard_alternations(rewritten_);
        if (compiled != rewritten_) {
            code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(compiled.data()), compiled.size(), kCompileOptions,
                                  &error, &error_offset, compile_context().context);
        }
    }
    if (code_ == nullptr) {
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rewritten_.data()), rewritten_.size(),
                              kCompileOptions, &error, &error_offset, compile_context().context);
    }
    if (code_ != nullptr && (plan || sign)) {
        long_text_ = new LongTextSearch();
        long_text_->plan = std::move(plan);
        long_text_->sign = std::move(sign);
        long_text_->scan = choose_long_scan(code_, *long_text_);
    }
    if (code_ == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw BrokenInvariant(cat("invalid pattern ", quote_pattern(source), " -> ",
                                  quote_pattern(rewritten_), ": ",
                                  reinterpret_cast<const char*>(message)));
    }
    // Without JIT support the interpreter runs the same pattern with the same results.
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE | PCRE2_JIT_PARTIAL_HARD);
    pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &capture_count_);
    pcre2_pattern_info(code_, PCRE2_INFO_MAXLOOKBEHIND, &max_lookbehind_);
}

CompiledPattern::~CompiledPattern() {
    if (code_ != nullptr) pcre2_code_free(code_);
    delete long_text_;
}

CompiledPattern::CompiledPattern(CompiledPattern&& other) noexcept
    : code_(std::exchange(other.code_, nullptr)),
      long_text_(std::exchange(other.long_text_, nullptr)),
      capture_count_(other.capture_count_),
      max_lookbehind_(other.max_lookbehind_),
      rewritten_(std::move(other.rewritten_)) {}

CompiledPattern& CompiledPattern::operator=(CompiledPattern&& other) noexcept {
    if (this != &other) {
        if (code_ != nullptr) pcre2_code_free(code_);
        delete long_text_;
        code_ = std::exchange(other.code_, nullptr);
        long_text_ = std::exchange(other.long_text_, nullptr);
        capture_count_ = other.capture_count_;
        max_lookbehind_ = other.max_lookbehind_;
        rewritten_ = std::move(other.rewritten_);
    }
    return *this;
}

CompiledPattern compile_ascii(std::string_view pattern) {
    return CompiledPattern(pattern, rewrite_ascii_shorthands(pattern));
}

CompiledPattern compile_ascii_ci(std::string_view pattern) {
    const std::string wrapped = cat("(?i)", restrict_ascii_folding(wrap_non_ascii_exact(pattern)));
    return CompiledPattern(pattern, rewrite_ascii_shorthands(wrapped));
}

const CompiledPattern& LazyPattern::get() const {
    std::call_once(once_, [this] {
        try {
            const std::string source = build_ != nullptr ? build_() : std::string(source_);
            compiled_ = new CompiledPattern(mode_ == PatternCase::exact ? compile_ascii(source)
                                                                        : compile_ascii_ci(source));
        } catch (const std::exception& error) {
            // A failed build is not retried: every later use reports the same failure.
            failure_ = new std::string(error.what());
        }
    });
    if (compiled_ == nullptr) throw BrokenInvariant(*failure_);
    return *compiled_;
}

// ---- Match groups ---------------------------------------------------------------------------

bool MatchGroups::has(std::size_t group) const {
    return group < count_ && offsets_[2 * group] != PCRE2_UNSET;
}

std::size_t MatchGroups::start(std::size_t group) const {
    return has(group) ? offsets_[2 * group] : std::string_view::npos;
}

std::size_t MatchGroups::end(std::size_t group) const {
    return has(group) ? offsets_[2 * group + 1] : std::string_view::npos;
}

std::string_view MatchGroups::text(std::size_t group) const {
    if (!has(group)) return {};
    const std::size_t s = offsets_[2 * group];
    const std::size_t e = offsets_[2 * group + 1];
    return e >= s ? subject_.substr(s, e - s) : std::string_view();
}

std::optional<std::string_view> MatchGroups::group(std::size_t group) const {
    if (!has(group)) return std::nullopt;
    return text(group);
}

Match::Match(std::string_view subject, std::vector<std::size_t> offsets)
    : MatchGroups(subject, nullptr, offsets.size() / 2), storage_(std::move(offsets)) {
    offsets_ = storage_.data();
}

Match::Match(const Match& other) : MatchGroups(other), storage_(other.storage_) {
    offsets_ = storage_.data();
}

Match& Match::operator=(const Match& other) {
    if (this != &other) {
        MatchGroups::operator=(other);
        storage_ = other.storage_;
        offsets_ = storage_.data();
    }
    return *this;
}

}  // namespace kelpir
