"""The README's Dask example run as it is written, on a LocalCluster of two worker processes: the
options reach the workers pickled, and the lines that come back are the ones normalize_with gives
in this process."""

import re
from pathlib import Path

import pytest

import morvane

README = Path(__file__).resolve().parents[2] / "README.md"
SAMPLE = Path(__file__).resolve().parents[2] / "scripts" / "sample.txt"

# Texts that the example's options read otherwise than the defaults do, and lines with nothing to
# read: empty, blank, and a last line with no line end.
TEXTS = [
    "Доставка 3-5 днів, ціна 100-200 грн",
    "Наказ № 58 видано о 12:30, з 5 на 12 травня.",
    "",
    "   ",
    "МВС і 3 кг \"WiFi\" 03/04/2024",
]


def example():
    blocks = re.findall(r"^```python\n(.*?)^```", README.read_text(encoding="utf-8"), re.S | re.M)
    (code,) = [block for block in blocks if "dask.bag" in block]
    return code


def test_the_readme_example_on_two_worker_processes_matches_the_calls_in_process(tmp_path, monkeypatch):
    installed_by = "not installed: bash scripts/test.sh installs it into .venv"
    dask_bag = pytest.importorskip("dask.bag", reason=f"Dask is {installed_by}")
    distributed = pytest.importorskip("distributed", reason=f"distributed is {installed_by}")
    lines = [f"{number}) {text}" if number % 3 else text
             for number in range(50) for text in SAMPLE.read_text(encoding="utf-8").splitlines() + TEXTS]
    (tmp_path / "in.txt").write_text("\n".join(lines), encoding="utf-8")
    started = []

    def two_worker_processes(*args, **kwargs):
        cluster = real_cluster(*args, **{**kwargs, "n_workers": 2, "dashboard_address": None})
        started.append(sorted(type(worker).__name__ for worker in cluster.workers.values()))
        return cluster

    def small_blocks(*args, **kwargs):
        return real_read_text(*args, **{**kwargs, "blocksize": 8 * 1024})

    real_cluster, real_read_text = distributed.LocalCluster, dask_bag.read_text
    monkeypatch.setattr(distributed, "LocalCluster", two_worker_processes)
    monkeypatch.setattr(dask_bag, "read_text", small_blocks)
    monkeypatch.chdir(tmp_path)
    namespace = {"__name__": "__main__"}
    exec(compile(example(), str(README), "exec"), namespace)

    assert started == [["Nanny", "Nanny"]]  # a nanny watches each worker process
    parts = sorted((tmp_path / "out").glob("*.txt"))
    assert len(parts) > 2
    normalized = "".join(part.read_text(encoding="utf-8") for part in parts).split("\n")
    assert normalized.pop() == ""
    options = namespace["options"]
    assert normalized == [morvane.normalize_with(line, options) for line in lines]
    assert morvane.normalize_with(TEXTS[0], options) != morvane.normalize(TEXTS[0])
