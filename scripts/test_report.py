"""Sums up a test run from its JUnit-style XML results (GoogleTest's and pytest's).

    test_report.py failures GTEST_RESULTS_DIR CTEST_LOG
        names each failing C++ case, and each case that started but never finished (a crash
        leaves no results file; CTest's log of the failed entries still shows where it was),
        and prints the command that runs just those again;
    test_report.py summary GTEST_RESULTS_DIR CTEST_LOG CPP_STATUS PYTHON_STATUS PYTEST_RESULTS_FILE...
        prints a line for each reason tests were skipped, with how many C++ and Python tests it
        skipped, then a line for the C++ tests and one for the Python tests (how many passed,
        failed and were skipped), and last whether all passed (by the exit status of CTest and of
        pytest).

Every line it prints is shorter than 80 columns, but for the command that runs failing cases
again and for paths longer than the lines have room for.

Used by scripts/test.sh. Reads only the files it is given; a missing file counts as no results.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from collections import Counter
from pathlib import Path

FAILURES_SHOWN = 40
MESSAGE_LINES = 12


def cases(files):
    """Yields (full case name, element) for each test case of the given XML files."""
    for file in files:
        try:
            root = ElementTree.parse(file).getroot()
        except (OSError, ElementTree.ParseError):
            continue
        for case in root.iter("testcase"):
            yield f"{case.get('classname', '')}.{case.get('name', '')}", case


def gtest_files(directory):
    return sorted(Path(directory).glob("*.xml"))


def reason(message):
    """A skip message as a short reason: GoogleTest's "file:line" line dropped, and a path to a
    file shown as its directory, relative to the checkout, so that skips for the several files of
    one missing directory count together."""
    message = message.strip().splitlines()[-1] if message.strip() else "no reason given"

    def directory(match):
        path = os.path.normpath(os.path.dirname(match.group(1)))
        return os.path.relpath(path) if os.path.isabs(path) else path

    return re.sub(r'"?(/[^\s":]+/[^\s/":]+\.[A-Za-z0-9]+)"?', directory, message)


def unfinished(ctest_log):
    """The cases GoogleTest announced in the log but never reported as ended."""
    try:
        text = Path(ctest_log).read_text(encoding="utf-8", errors="replace")
    except OSError:
        return []
    started = re.findall(r"^\[ RUN      \] (\S+)", text, re.M)
    ended = set(re.findall(r"^\[ +(?:OK|FAILED|SKIPPED) +\] ([^\s,]+)", text, re.M))
    return [name for name in started if name not in ended]


def report_failures(results_dir, ctest_log):
    failing = [(name, case.find("failure").get("message") or "")
               for name, case in cases(gtest_files(results_dir)) if case.find("failure") is not None]
    failing += [(name, "started but did not finish (see the log)") for name in unfinished(ctest_log)]
    if not failing:
        return
    print("Failing C++ cases:", file=sys.stderr)
    for name, message in failing[:FAILURES_SHOWN]:
        print(f"  {name}", file=sys.stderr)
        lines = message.splitlines()
        for line in lines[:MESSAGE_LINES]:
            print(f"      {line}", file=sys.stderr)
        if len(lines) > MESSAGE_LINES:
            print("      ...", file=sys.stderr)
    if len(failing) > FAILURES_SHOWN:
        print(f"  ... and {len(failing) - FAILURES_SHOWN} more", file=sys.stderr)
    names = ":".join(name for name, _ in failing)
    binary = Path(results_dir).resolve().parent / "kelpir_tests"
    print("Run just those again with:", file=sys.stderr)
    print(f"  {binary} --gtest_filter='{names}'", file=sys.stderr)


def skip_reasons(files):
    reasons = Counter()
    for _, case in cases(files):
        skipped = case.find("skipped")
        if skipped is not None:
            reasons[reason(skipped.get("message") or skipped.text or "")] += 1
    return reasons


def report_skips(by_language):
    """A line for each reason, the most frequent first, under a heading: how many tests of each
    language it skipped ("2 C++, 3 Python") and the reason."""
    totals = Counter()
    for counts in by_language.values():
        totals.update(counts)
    if totals:
        print("Skipped tests, and why:")
    for why, _ in totals.most_common():
        counted = [f"{counts[why]} {language}" for language, counts in by_language.items() if why in counts]
        print(f"  {', '.join(counted)}: {why}")


def outcomes(files):
    """How many of the cases of the given XML files passed, failed and were skipped."""
    counts = Counter(passed=0, failed=0, skipped=0)
    for _, case in cases(files):
        if case.find("failure") is not None or case.find("error") is not None:
            counts["failed"] += 1
        elif case.find("skipped") is not None:
            counts["skipped"] += 1
        else:
            counts["passed"] += 1
    return counts


def language_summary(language, counts, runner, status):
    """The counts of one language, as in "C++ tests: 6435 passed, 0 failed, 2 skipped", and the
    runner's failure where no case failed (a crash before any results, a file that does not load)."""
    line = f"{language} tests: {counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped"
    if status != "0" and not counts["failed"]:
        line += f"; {runner} failed, see above"
    return line


def report_summary(results_dir, ctest_log, cpp_status, python_status, *pytest_files):
    files = gtest_files(results_dir)
    report_skips({"C++": skip_reasons(files), "Python": skip_reasons(pytest_files)})
    cpp = outcomes(files)
    # A case that crashed its process left no results: it counts as failed.
    cpp["failed"] += len(unfinished(ctest_log))
    print(language_summary("C++", cpp, "CTest", cpp_status))
    print(language_summary("Python", outcomes(pytest_files), "pytest", python_status))
    print("All tests passed." if cpp_status == "0" and python_status == "0" else "FAILED: see the failures above.")


def main(argv):
    if len(argv) == 4 and argv[1] == "failures":
        report_failures(argv[2], argv[3])
    elif len(argv) >= 7 and argv[1] == "summary":
        report_summary(*argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
