"""Normalizes each line of a text file with the default options and prints it beside the result."""

import signal
import sys

import morvane


def main(path: str) -> None:
    with open(path, encoding="utf-8") as handle:
        lines = [line.rstrip("\n") for line in handle if line.strip()]
    for line in lines:
        print(f"  {line}\n→ {morvane.normalize(line)}\n")


if __name__ == "__main__":
    # Output cut short by its reader (`| head`) ends the demo quietly, as it ends other commands.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.txt")
