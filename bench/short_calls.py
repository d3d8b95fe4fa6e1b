"""The cost of one short call from Python against the builtin str() on the same int, in one run.

    python bench/short_calls.py
"""

import timeit

import morvane

CALLS = [
    ("str(123456)", "the builtin"),
    ("number_to_words(123456)", ""),
    ("number_to_words_case(21, 'genitive')", ""),
    ("number_to_ordinal_words(21, 'gen_f')", ""),
    ("number_to_words_digit_by_digit('0501234567')", ""),
    ("tokenize('Привіт, світе!')", ""),
    ("normalize('о 7:30')", ""),
]


def per_call(statement, number=200_000):
    namespace = {**vars(morvane), "str": str}
    return min(timeit.repeat(statement, globals=namespace, number=number, repeat=5)) / number


def main():
    # The builtin is timed again beside every statement and its best time kept, so that a busy
    # moment of the machine does not skew every ratio at once.
    builtin = per_call(CALLS[0][0])
    results = []
    for statement, note in CALLS:
        results.append((statement, per_call(statement), note))
        builtin = min(builtin, per_call(CALLS[0][0]))
    for statement, seconds, note in results:
        seconds = min(seconds, builtin) if statement == CALLS[0][0] else seconds
        print(f"{statement:48} {seconds * 1e6:7.3f} µs  {seconds / builtin:5.1f} x str()  {note}")


if __name__ == "__main__":
    main()
