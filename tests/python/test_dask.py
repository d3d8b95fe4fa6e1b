"""The README's Dask example run as it is written, on a LocalCluster of two worker processes: it
cuts its input into a block a worker and both workers normalize one, the options reach them
pickled, and the lines that come back are the ones normalize_with gives in this process. With no
input named it makes its own sample and normalizes that."""

import re
import sys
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


def run_example(directory, monkeypatch, *arguments):
    """Runs the example in `directory` with the command-line arguments given, on two worker
    processes; returns its output files, the lines they hold, the example's options and the
    addresses of the workers that ran its tasks."""
    installed_by = "missing: bash scripts/test.sh installs it into .venv"
    pytest.importorskip("dask.bag", reason=f"Dask is {installed_by}")
    distributed = pytest.importorskip("distributed", reason=f"distributed is {installed_by}")
    real_cluster, real_client = distributed.LocalCluster, distributed.Client
    started, workers_seen = [], set()

    def two_worker_processes(*args, **kwargs):
        cluster = real_cluster(*args, **{**kwargs, "n_workers": 2, "dashboard_address": ":0"})
        started.append(sorted(type(worker).__name__ for worker in cluster.workers.values()))
        return cluster

    class ClientWatchingWorkers(real_client):
        """Notes, from the scheduler's record of the tasks run, which worker ran each."""

        def __enter__(self):
            client = super().__enter__()
            self.tasks = distributed.get_task_stream(client=self)
            self.tasks.__enter__()
            return client

        def __exit__(self, *exception):
            self.tasks.__exit__(*exception)
            workers_seen.update(task["worker"] for task in self.tasks.data)
            return super().__exit__(*exception)

    monkeypatch.setattr(distributed, "LocalCluster", two_worker_processes)
    monkeypatch.setattr(distributed, "Client", ClientWatchingWorkers)
    monkeypatch.setattr(sys, "argv", ["normalize_dask.py", *arguments])
    monkeypatch.chdir(directory)
    namespace = {"__name__": "__main__"}
    exec(compile(example(), str(README), "exec"), namespace)

    assert started == [["Nanny", "Nanny"]]  # a nanny watches each worker process
    parts = sorted((directory / "out").glob("*.txt"))
    normalized = "".join(part.read_text(encoding="utf-8") for part in parts).split("\n")
    assert normalized.pop() == ""
    return parts, normalized, namespace["options"], workers_seen


def test_the_readme_example_gives_each_of_two_worker_processes_a_block_of_the_file(tmp_path, monkeypatch):
    lines = [f"{number}) {text}" if number % 3 else text
             for number in range(50) for text in SAMPLE.read_text(encoding="utf-8").splitlines() + TEXTS]
    (tmp_path / "in.txt").write_text("\n".join(lines), encoding="utf-8")

    parts, normalized, options, workers = run_example(tmp_path, monkeypatch, "in.txt")

    assert [part.name for part in parts] == ["0.txt", "1.txt"]
    assert len(workers) == 2
    assert normalized == [morvane.normalize_with(line, options) for line in lines]
    assert morvane.normalize_with(TEXTS[0], options) != morvane.normalize(TEXTS[0])


def test_the_readme_example_with_no_file_named_normalizes_a_sample_of_its_own(tmp_path, monkeypatch):
    parts, normalized, options, workers = run_example(tmp_path, monkeypatch)

    (sample,) = [path for path in tmp_path.iterdir() if path.is_file()]
    lines = sample.read_text(encoding="utf-8").splitlines()
    assert len(parts) == 2 and len(workers) == 2
    readings = {line: morvane.normalize_with(line, options) for line in set(lines)}
    assert len(readings) > 1 and all(reading != line for line, reading in readings.items())
    assert normalized == [readings[line] for line in lines]
