"""The committed table of Ukrainian word forms is what its generator makes of the dictionary."""

import os
import pathlib
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
DICTIONARY = pathlib.Path("/usr/share/hunspell")
AS_ROOT = "sudo " if os.geteuid() else ""


@pytest.mark.skipif(not (DICTIONARY / "uk_UA.dic").exists(),
                    reason=f"needs hunspell-uk: {AS_ROOT}apt-get install hunspell-uk")
def test_generator_remakes_the_committed_table():
    made = subprocess.run([sys.executable, str(ROOT / "data/tools/ukrainian_lexicon.py"), str(DICTIONARY)],
                          check=True, capture_output=True).stdout
    assert made == (ROOT / "data/ukrainian_lexicon.txt").read_bytes()
