"""Instructions that normalize spends on real text, counted by callgrind: repeatable to the
instruction for one build and input, whatever else the machine is doing.

    python bench/instruction_counts.py [--lines N] [--preset NAME] [--per-step] [corpus ...]

Run it with the interpreter whose `morvane` is to be measured (another commit's module: the
python of its own virtual environment). For each corpus, the first N lines (default 3,000) are
normalized one by one twice in one process, the first pass warming every lazily built pattern and
table; a second process makes only the warm-up pass, and the difference between the two is the
cost of one steady pass, without the import, the start-up or the first uses.

With --per-step, that steady pass is shared out over the steps of the pipeline: a table of one row
per step number (the instructions of its passes, callees included, and of the gates only its rows
use), then the gates several steps share, what runs outside the step table (the driver, the
module's calls, the interpreter's loop) and the total. The step table is read from the module's
own file, so any commit's module can be measured, as long as its symbols were kept: build it with
`pip install --config-settings=install.strip=false .` (scikit-build-core strips the module it
installs by default; the code stays as in the release build).
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

DEFAULT_CORPORA = [Path(__file__).resolve().parents[2] / "shared" / "corpus" / name
                   for name in ("uk-real.txt", "uk-digits.txt")]


def read_passes(corpus, lines, preset, passes):
    import morvane

    options = morvane.NormalizeOptions.from_preset(preset)
    text = Path(corpus).read_text(encoding="utf-8").splitlines()[:lines]
    for _ in range(passes):
        for line in text:
            morvane.normalize_with(line, options)


def profiled(corpus, lines, preset, passes, *options):
    """The callgrind output of a run of `passes` passes, as text."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "callgrind.out"
        subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *options, sys.executable, __file__,
             "--inside", str(passes), "--lines", str(lines), "--preset", preset, str(corpus)],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "PYTHONHASHSEED": "0"})
        return out.read_text(errors="replace")


def total_of(profile):
    return int(re.search(r"^summary:\s*(\d+)", profile, re.MULTILINE).group(1))


def counted(corpus, lines, preset, passes):
    return total_of(profiled(corpus, lines, preset, passes))


def inclusive_costs(profile):
    """Each function's instructions, its callees' included, by its symbol's (mangled) name.

    Every cost line of a function's block counts: its own instructions on one line, or a call's
    whole cost on the line after "calls=". A function that calls itself would count twice; the
    passes and gates of the step table never do.
    """
    names = {}
    costs = {}
    current = None
    positions = 1

    def named(spec):
        match = re.fullmatch(r"\((\d+)\)(?: (.*))?", spec)
        if match is None:
            return spec
        if match.group(2) is not None:
            names[match.group(1)] = match.group(2)
        return names[match.group(1)]

    for line in profile.splitlines():
        if not line:
            continue
        if line[0].isdigit() or line[0] in "+-*":
            fields = line.split()
            if current is not None and len(fields) > positions:
                costs[current] = costs.get(current, 0) + int(fields[positions])
        elif line.startswith("fn="):
            current = named(line[3:])
        elif line.startswith("cfn="):
            named(line[4:])
        elif line.startswith("positions:"):
            positions = len(line.split()) - 1
    return costs


class SharedObject:
    """What the step table needs of an x86-64 shared object: its symbols, its relocated pointers,
    and the bytes at an address."""

    SHT_SYMTAB, SHT_RELA, SHT_NOBITS = 2, 4, 8
    SHF_ALLOC = 2
    R_X86_64_RELATIVE = 8
    STT_OBJECT, STT_FUNC = 1, 2

    def __init__(self, path):
        self.data = data = Path(path).read_bytes()
        if data[:6] != b"\x7fELF\x02\x01":
            raise SystemExit(f"{path}: not a 64-bit little-endian ELF file")
        section_offset = struct.unpack_from("<Q", data, 0x28)[0]
        entry_size, count = struct.unpack_from("<HH", data, 0x3A)
        self.sections = [struct.unpack_from("<IIQQQQIIQQ", data, section_offset + i * entry_size)
                         for i in range(count)]
        self.relocated = {}
        self.symbols = []  # (name, type, address, size)
        for _, kind, _, _, offset, size, link, _, _, _ in self.sections:
            if kind == self.SHT_RELA:
                for at in range(offset, offset + size, 24):
                    place, info, addend = struct.unpack_from("<QQq", data, at)
                    if info & 0xFFFFFFFF == self.R_X86_64_RELATIVE:
                        self.relocated[place] = addend
            elif kind == self.SHT_SYMTAB:
                strings = self.sections[link][4]
                for at in range(offset, offset + size, 24):
                    name, info, _, _, value, length = struct.unpack_from("<IBBHQQ", data, at)
                    start = strings + name
                    self.symbols.append((data[start:data.index(b"\0", start)].decode(), info & 0xF, value, length))

    def read(self, address, size):
        for _, kind, flags, start, offset, length, _, _, _, _ in self.sections:
            if flags & self.SHF_ALLOC and kind != self.SHT_NOBITS and start <= address < start + length:
                return self.data[offset + address - start:offset + address - start + size]
        raise ValueError(f"address {address:#x} is in no section of the file")

    def pointer(self, address):
        # A pointer of position-independent code is written by the loader; in the file it is the
        # relocation's addend (or, packed relocations, the bytes in place).
        if address in self.relocated:
            return self.relocated[address]
        return struct.unpack("<Q", self.read(address, 8))[0]


# One row of the step table: {int number; string_view operation; StepBranch branch; StepGate gate;
# StepPass pass}, the string_view as {size, data}.
STEP_ROW = struct.Struct("<i4xQQB7xQQ")


def step_rows(module):
    """(step number, operation, pass function, gate function or None) for each row of the step
    table of the module's file, in the order the rows run; functions by their symbols' names."""
    shared = SharedObject(module)
    tables = [s for s in shared.symbols if s[1] == shared.STT_OBJECT and s[0].endswith("6kStepsE")]
    if len(tables) != 1:
        raise SystemExit(f"{module} has no symbol table (or no step table in it): build it with "
                         "`pip install --config-settings=install.strip=false .`")
    _, _, table, size = tables[0]
    if size % STEP_ROW.size:
        raise SystemExit(f"{module}: the step table's size {size} is no multiple of a row's {STEP_ROW.size}")
    functions = {}
    for name, kind, address, _ in shared.symbols:
        if kind == shared.STT_FUNC and address and not name.endswith(".cold"):
            functions.setdefault(address, name)
    rows = []
    for row in range(table, table + size, STEP_ROW.size):
        number, length, _, _, _, _ = STEP_ROW.unpack(shared.read(row, STEP_ROW.size))
        operation = shared.read(shared.pointer(row + 16), length).decode()
        gate = shared.pointer(row + 32)
        rows.append((number, operation, functions[shared.pointer(row + 40)], functions.get(gate) if gate else None))
    return rows


def per_step(corpus, lines, preset, rows):
    """{step number or line name: steady instructions} of one corpus."""
    runs = [profiled(corpus, lines, preset, passes, "--demangle=no") for passes in (2, 1)]
    steady_total = total_of(runs[0]) - total_of(runs[1])
    costs = [inclusive_costs(run) for run in runs]

    def steady(function):
        return costs[0].get(function, 0) - costs[1].get(function, 0)

    figures = {}
    for number, _, pass_function, _ in rows:
        figures[number] = figures.get(number, 0) + steady(pass_function)
    steps_of_gate = {}
    for number, _, _, gate in rows:
        if gate is not None:
            steps_of_gate.setdefault(gate, set()).add(number)
    shared_gates = 0
    for gate, numbers in steps_of_gate.items():
        if len(numbers) == 1:
            figures[next(iter(numbers))] += steady(gate)
        else:
            shared_gates += steady(gate)
    figures["gates shared by several steps"] = shared_gates
    figures["outside the step table"] = steady_total - sum(figures.values())
    figures["total"] = steady_total
    return figures


def print_per_step(corpora, lines, preset):
    import morvane

    rows = step_rows(morvane.__file__)
    columns = [per_step(corpus, lines, preset, rows) for corpus in corpora]
    operations = {}
    for number, operation, _, _ in rows:
        if operation not in operations.setdefault(number, []):
            operations[number].append(operation)
    print(f"M instructions of one steady pass over the first {lines} lines ({morvane.__file__})")
    print(f"{'step':>4} " + " ".join(f"{corpus.name:>14}" for corpus in corpora) + "  operations")
    for key in [*operations, "gates shared by several steps", "outside the step table", "total"]:
        figures = " ".join(f"{column[key] / 1e6:14.1f}" for column in columns)
        if isinstance(key, int):
            print(f"{key:>4} {figures}  {', '.join(operations[key])}")
        else:
            print(f"{'':>4} {figures}  {key}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpora", nargs="*", type=Path, default=DEFAULT_CORPORA)
    parser.add_argument("--lines", type=int, default=3000)
    parser.add_argument("--preset", default="default")
    parser.add_argument("--per-step", action="store_true",
                        help="share the steady pass out over the steps of the pipeline")
    parser.add_argument("--inside", type=int, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside is not None:
        read_passes(args.corpora[0], args.lines, args.preset, args.inside)
        return
    if args.per_step:
        print_per_step(args.corpora, args.lines, args.preset)
        return
    for corpus in args.corpora:
        steady = counted(corpus, args.lines, args.preset, 2) - counted(corpus, args.lines, args.preset, 1)
        print(f"{corpus.name:<16} {args.lines} lines  {steady / 1e6:10.1f} M instructions", flush=True)


if __name__ == "__main__":
    main()
