"""The cost of hostile shapes: what opens a money, unit, date, range or identifier reading, followed
by a long run of digits, signs or letters, and letters, numerals, abbreviations and the triggers of
other readings joined by dashes or stops or with nothing between over the whole text, for
normalize() and flag_uncertain() at two sizes; and characters that open a compound token, over the
whole text, for tokenize() and split_sentences().

    python bench/hostile_shapes.py [--all] [small KB] [large KB]
    python bench/hostile_shapes.py --after-real [corpus file]

Every cost should grow in proportion to the text: the large size is four times the small one by
default (10 KB and 40 KB), and a shape whose time grows more than six times, or that takes more
than 0.25 s at the large size, is marked, and so is a trigger before a run of digits that costs
more than four times the same run alone: what opens a reading must not make each digit dear.
Long runs of digits (alone, after "5-", "+" or "1.", "5-9" or "9 " repeated) are also weighed
against lines of real text joined to the same size: over four times its cost is marked.
Each figure is the median of seven calls, the two sizes
taken in turn. Prints the marked shapes (all of them with --all) and the worst ratio and time.
A pattern scan sees the text in windows of 16 KB: a shape whose cost grows with the square of its
length only inside one window shows between 4 and 16 KB (`4 16`), and seems cheaper at 40 KB.
"""

import pathlib
import statistics
import subprocess
import sys
import time

import morvane

# What opens a reading, by the kind of reading.
TRIGGERS = {
    "money": ["5 грн ", "5 євро ", "9 грн, 1", "$", "€", "₴", "USD ", "5 USD ", "₿", "5 BTC ", "від $", "$5-"],
    "unit": ["5 км ", "5 %", "5 °C ", "5 мг/", "5×", "1,5 м", "№ "],
    "date": ["12.03.", "1 січня ", "2024-", "у 1990-", "12:30", "T12:", "P1Y"],
    "range": ["5-", "від 5 до ", "5–", "1/3-", "XIX–"],
    "identifier": ["ISBN ", "+380", "192.168.", "IBAN UA", "0x", "::", "N 50°", "ДСТУ "],
}

# What runs on after it, repeated up to the size.
RUNS = ["0", "9", "1 ", "0.", "0,", "-", ".", ",", ":", "/", " ", "а", "x", "$", "%"]
# The runs of digits, whose cost after a trigger is also weighed against the run alone.
DIGIT_RUNS = ["0", "9"]
# What a trigger before a run of digits may cost, at most, in multiples of the run alone.
DIGIT_RUN_LIMIT = 4.0

# Letters, numerals and abbreviation-like letters joined by dashes or stops, with and without
# spaces, repeated over the whole text: every piece is a word whose readings look at the words
# before it and after it, and a long hyphenated word is one word of the Latin readings. Latin words
# parted by dashes are phrases of one run, which is a name or not as a whole.
JOINED = ["a-", "I-", "Wi-", "pay-for-", "X-", "X–", "a–", "X—", "XIX-", "XIX–", "I–", "A-B-", "AB-",
          "a.", "x.", "A.B.", "X.", "I.", "XIX.", "ab.", "ABC.", "a.b-", "X.X–", "X.–", "A-1.",
          "a. ", "A. B. ", "I. ", "X – ", "a - ", "XIX – ", "X,", "X, ",
          "а.", "А.Б.", "А. ", "т.", "т.-", "ст.", "р.–", "б. ", "п. ", "І–",
          "Wi - ", "ab - ", "Wi – ", "Wi-Fi - ", "Anna - ",
          # Runs whose every piece is a reading that looks over the run: Cyrillic capitals that
          # look like Roman numerals, two-digit groups joined by stops or dashes (each a date or a
          # dotted number whose word before is the whole run), abbreviated adjectives (each agreeing
          # with the word after all the others).
          "Х", "І", "ХІ", "ІХ", "ХС", "ІV", "XІ", "ХХ ", "ІІ-",
          "12.", "31-", "12−", "12.03.", "12-03-", "1.2.", "12.03 ", "12,",
          "обл. ", "міжнар. ", "нац. ", "держ. ", "обл.", "мол. наук. ",
          # Their kin: school years, pages, tablets and abbreviations read by the word before them,
          # and letters with an index or a number, whose brackets around are looked for.
          "2023/2024-", "2023/24-", "с.5", "с.5-", "стор.5", "5табл.-", "ред.", "пер.", "англ.", "англ.-",
          "x2 ", "x2, ", "5 m", "5x ", "5µg",
          # A capital standing alone between signs that end no word: the word before each letter
          # is the whole run, and the letter's readings look for a noun there.
          "X!", "X»", "X…", "X=",
          # List markers before numbers, each looking for the next marker on its line and for a
          # bracket still open before it.
          "а) 5; ", "б) 10, ", "1) 2; ",
          # Expressions and formulas, each looking for the rest of its expression or formula.
          "12 : (3 + 1) ", "1(2)", "Ca(OH)2 ",
          # Days of the week, each showing the others of its line to be days.
          "Пн-Пт ", "пн, ",
          # Readings whose trigger, repeated with no space, looks at the word before or after it:
          # fractions, Roman numerals, chemical formulas with their state marks, days, oil grades,
          # times, units after a preposition, ranges, clock times with their marks, amounts in
          # brackets, dates after a word, stars of a rating, house numbers of an address.
          "½", "XIX½", "\u2029½", "НДIV", "ЛюдовікXIV", "AgCl↓", "+вт", "5W-30", "T12:30", "до5км.", "5м.кв",
          "на1т/га", "12:30AM", "о 12.30", "(100грн)", "($100)", "термін15.06", "Санаторій3*біляморя",
          "Зайдіть у к. 5.", "вул.Шевченка,15,к.2;"]

# Long runs of digits, alone, after what opens a reading, or with signs or spaces between, weighed
# against plain text of the same size (lines of the real corpus joined): a run read digit by digit
# grows many times in words, and every later pass reads those words, but one byte of it must not
# cost more than PLAIN_TEXT_LIMIT bytes of real text.
PLAIN_TEXT_SHAPES = [("5-", "9"), ("", "9"), ("", "5-9"), ("+", "9"), ("1.", "9"), ("", "9 ")]
PLAIN_TEXT_LIMIT = 4.0
REAL_CORPUS = pathlib.Path(__file__).resolve().parents[2] / "shared/corpus/uk-real.txt"

# Texts for the segmenter: characters of four bytes or from U+0800 to U+0FFF beside letters and
# digits (each a possible start of an e-mail address), soft hyphens between letters and digits
# (each a possible start of a web address), and chat text with emoji. Timed for tokenize() and
# split_sentences() alone.
SEGMENTED = ["😀1", "a\u0800", "\u0fff1", "Привіт 😀 як справи? ", "A1\u00ad", "1\u00adwww.", "x\u00ad1."]


def plain_text(size):
    """Lines of the real corpus, one after another, until the text holds `size` bytes (words and
    spaces where the corpus is not there)."""
    lines = REAL_CORPUS.read_text(encoding="utf-8").splitlines() if REAL_CORPUS.exists() else []
    lines = [line for line in lines if line.strip()] or ["слово"]
    pieces = []
    length = 0
    while length < size:
        line = lines[len(pieces) % len(lines)]
        pieces.append(line)
        length += len(line.encode()) + 1
    return "\n".join(pieces)


def against_plain_text(small, large, show_all):
    """Each run of PLAIN_TEXT_SHAPES against plain text of the same size, for normalize(): the ratio
    at both sizes and the growth. Returns how many were marked."""
    plain = median_times(morvane.normalize, plain_text(small), plain_text(large))
    growth_limit = 6.0 * large / (4 * small)
    marked = 0
    for trigger, run in PLAIN_TEXT_SHAPES:
        t_small, t_large = median_times(morvane.normalize, shaped(trigger, run, small), shaped(trigger, run, large))
        ratios = (t_small / plain[0], t_large / plain[1])
        growth = t_large / max(t_small, 1e-3)
        bad = max(ratios) > PLAIN_TEXT_LIMIT or growth > growth_limit
        marked += bad
        if bad or show_all:
            print(f"{'!' if bad else ' '} normalize      plain text {trigger!r:>6} + {run!r:5}  "
                  f"x{ratios[0]:5.2f} of plain at {small // 1000} KB, x{ratios[1]:5.2f} at {large // 1000} KB, "
                  f"growth x{growth:5.2f}")
    return marked


def median_times(function, small_text, large_text):
    """The median of seven calls on each text, the two sizes taken in turn so that a busy moment
    of the machine weighs on both alike."""
    times = ([], [])
    for _ in range(7):
        for k, text in enumerate((small_text, large_text)):
            start = time.perf_counter()
            function(text)
            times[k].append(time.perf_counter() - start)
    return [statistics.median(t) for t in times]


def shaped(trigger, run, size):
    """The trigger and the run repeated until the text holds `size` bytes."""
    room = size - len(trigger.encode())
    count = max(1, room // len(run.encode()))
    return trigger + run * count


# Each hostile text as the expression that builds it (the text itself would not fit a command line).
AFTER_REAL_TEXTS = ['"5 грн " + "0" * 200_000', '"$" + "1 " * 100_000', '"ISBN " + " " * 200_000',
                    '"від 5 до " + "0," * 100_000', '"5 BTC " + "9" * 200_000']

# Run in a fresh process: the time of one hostile text, after the first 300 KB of the corpus or not.
TIMED_CALL = """
import sys, time, morvane
text, corpus = {text}, {corpus!r}
if corpus:
    morvane.normalize(open(corpus, encoding="utf-8").read(300_000))
else:
    morvane.normalize("5 грн 0")
start = time.perf_counter()
morvane.normalize(text)
print(time.perf_counter() - start)
"""


def after_real(corpus):
    for text in AFTER_REAL_TEXTS:
        times = []
        for first in ("", corpus):
            code = TIMED_CALL.format(text=text, corpus=first)
            best = min(float(subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                                            check=True).stdout) for _ in range(3))
            times.append(best)
        print(f"{text:>30}: {times[0]:.4f} s alone, {times[1]:.4f} s after 300 KB of real text")


def main():
    if "--after-real" in sys.argv[1:]:
        rest = [a for a in sys.argv[1:] if a != "--after-real"]
        default = pathlib.Path(__file__).resolve().parents[2] / "shared/corpus/uk-real.txt"
        after_real(str(rest[0]) if rest else str(default))
        return
    args = [a for a in sys.argv[1:] if a != "--all"]
    show_all = "--all" in sys.argv[1:]
    small = int(float(args[0]) * 1000) if args else 10_000
    large = int(float(args[1]) * 1000) if len(args) > 1 else 4 * small
    growth_limit = 6.0 * large / (4 * small)
    functions = [("normalize", morvane.normalize), ("flag_uncertain", morvane.flag_uncertain)]
    morvane.normalize("5 грн 0")  # builds the tables before anything is timed
    worst_ratio = (0.0, "")
    worst_time = (0.0, "")
    marked = 0
    shapes = 0
    cases = [(kind, trigger, run) for kind, triggers in TRIGGERS.items() for trigger in triggers for run in RUNS]
    cases += [("joined", "", run) for run in JOINED]
    cases += [("segmented", "", run) for run in SEGMENTED]
    # The run of digits alone at the large size, for each function.
    alone = {(name, run): median_times(function, shaped("", run, small), shaped("", run, large))[1]
             for name, function in functions for run in DIGIT_RUNS}
    segmenters = [("tokenize", morvane.tokenize), ("split_sentences", morvane.split_sentences)]
    for kind, trigger, run in cases:
        for name, function in (segmenters if kind == "segmented" else functions):
            shapes += 1
            t_small, t_large = median_times(function, shaped(trigger, run, small),
                                          shaped(trigger, run, large))
            # Below a millisecond the ratio says more of the clock than of the scan.
            ratio = t_large / max(t_small, 1e-3)
            label = f"{name:14} {kind:10} {trigger!r:>14} + {run!r:5}"
            bad = ratio > growth_limit or t_large > 0.25
            if trigger and run in DIGIT_RUNS:
                bad = bad or t_large > DIGIT_RUN_LIMIT * max(alone[name, run], 1e-3)
            marked += bad
            if ratio > worst_ratio[0]:
                worst_ratio = (ratio, label)
            if t_large > worst_time[0]:
                worst_time = (t_large, label)
            if bad or show_all:
                print(f"{'!' if bad else ' '} {label}  {small // 1000} KB {t_small:7.4f} s  "
                      f"{large // 1000} KB {t_large:7.4f} s  x{ratio:5.2f}")
    shapes += len(PLAIN_TEXT_SHAPES)
    marked += against_plain_text(small, large, show_all)
    print(f"{shapes} shapes, {marked} marked; worst growth x{worst_ratio[0]:.2f} ({worst_ratio[1].strip()}), "
          f"slowest {worst_time[0]:.4f} s at {large // 1000} KB ({worst_time[1].strip()})")


if __name__ == "__main__":
    main()
