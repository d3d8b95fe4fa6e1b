#!/usr/bin/env python3
"""Writes data/english_words.tsv: English words spelled in Cyrillic by their pronunciation.

    python3 data/tools/english_pronunciations.py CMUDICT > data/english_words.tsv

CMUDICT is the data file cmudict.dict of the CMU Pronouncing Dictionary (its licence is kept
beside the table as data/cmudict.LICENSE). Only that file is read. The words come from
data/tools/english_words.txt; a word the dictionary lacks, or one that the latin tables of data/
already read, is left out, so the established spelling of those tables always wins.

The phonemes become letters the way Ukrainian writes English loans: "cluster" кластер, "startup"
стартап, "fake" фейк, "news" ньюз, "management" менеджмент, "deadline" дедлайн. Where a loan
keeps the written vowel rather than the sound ("problem" проблем, "dollar" долар), the vowel
letter of the spelling in the same place decides.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent

CONSONANTS = {
    "B": "б", "CH": "ч", "D": "д", "DH": "з", "F": "ф", "G": "г", "HH": "х", "JH": "дж",
    "K": "к", "L": "л", "M": "м", "N": "н", "NG": "нг", "P": "п", "R": "р", "S": "с",
    "SH": "ш", "T": "т", "TH": "т", "V": "в", "W": "в", "Y": "й", "Z": "з", "ZH": "ж",
}

# Plain and iotated (after a vowel, after й, or at the start after the glide Y) forms.
VOWELS = {
    "AA": ("а", "я"), "AE": ("е", "є"), "AH": ("а", "я"), "AO": ("о", "йо"), "AW": ("ау", "яу"),
    "AY": ("ай", "яй"), "EH": ("е", "є"), "ER": ("ер", "єр"), "EY": ("ей", "єй"), "IH": ("і", "ї"),
    "IY": ("і", "ї"), "OW": ("оу", "йоу"), "OY": ("ой", "йой"), "UH": ("у", "ю"), "UW": ("у", "ю"),
}

# The Cyrillic vowel a written vowel letter keeps in a loan.
WRITTEN_VOWEL = {"a": "а", "e": "е", "i": "і", "o": "о", "u": "у", "y": "і"}

# Consonants after which a glide before a vowel is written with an apostrophe ("view" в'ю).
APOSTROPHE_BEFORE = set("бпвмфркгхжшч")
# Consonants after which a written "ew" or "eu" keeps its British glide: "нью", "дюк".
GLIDE_AFTER = {"N": "ь", "T": "", "D": "", "L": "", "S": "", "Z": ""}
# Before a consonant, a short "і" after these is written и in loans ("система", "маркетинг").
RULE_OF_NINE = set("дтзсцжчшр")
CYRILLIC_VOWELS = set("аеєиіїоуюя")

# Loans whose established spelling no rule gives.
ESTABLISHED = {
    "bank": "банк", "banking": "банкінг", "banner": "банер", "beta": "бета", "class": "клас",
    "crash": "краш", "craft": "крафт", "dashboard": "дашборд", "design": "дизайн",
    "designer": "дизайнер", "draft": "драфт", "fan": "фан", "fast": "фаст", "format": "формат",
    "gadget": "гаджет", "grant": "грант", "hack": "хак", "hacker": "хакер", "hashtag": "хештег",
    "home": "хоум", "homepage": "хоумпейдж", "jazz": "джаз", "junior": "джуніор", "media": "медіа",
    "module": "модуль", "note": "ноут", "random": "рандом", "scan": "скан", "scanner": "сканер",
    "senior": "сеньйор", "spam": "спам", "staff": "стаф", "traffic": "трафік", "impact": "імпакт",
    "program": "програм", "battle": "батл", "chat": "чат", "chatbot": "чатбот", "city": "сіті",
    "compliance": "комплаєнс", "alliance": "альянс", "master": "мастер", "last": "ласт",
    "lead": "лід", "london": "лондон", "chicago": "чикаго", "manhattan": "мангеттен",
    "agile": "еджайл", "pizza": "піца", "dragon": "драгон", "of": "оф", "and": "енд",
    "academy": "академі", "after": "афтер", "association": "асоушіейшн", "cambridge": "кембридж",
    "color": "колор", "company": "компані", "cooperation": "кооперейшн", "dealer": "дилер",
    "economist": "економіст", "european": "юропіан", "finance": "файненс", "financial": "файненшл",
    "firewall": "файрвол", "follower": "фоловер", "followers": "фоловерс", "freelance": "фріланс",
    "freelancer": "фрилансер", "intermediate": "інтермідіейт", "lab": "лаб", "layout": "лейаут",
    "phone": "фоун", "podcast": "подкаст", "power": "пауер", "remote": "ремоут", "renaissance": "ренесанс",
    "report": "репорт", "reset": "ресет", "restaurant": "ресторант", "rose": "роуз", "russia": "раша",
    "security": "сек'юриті", "solutions": "солюшнз", "stewardship": "стюардшип", "texas": "техас",
    "times": "таймс", "today": "тудей", "translation": "транслейшн", "union": "юніон",
    "vintage": "вінтаж", "visual": "віжуал", "our": "ауер", "chaos": "кейос", "empire": "емпайр",
    "transparency": "трансперенсі", "powerful": "пауерфул",
}


def vowel_groups(word):
    """The written vowel groups of a word, a silent final "e" left out."""
    letters = re.sub(r"[^a-z]", "", word)
    groups = re.findall(r"[aeiou]+w?(?![aeiou])|[aeiou]+|(?<=[^aeiou])y(?![aeiou])|^y(?![aeiou])", letters)
    if len(groups) > 1 and groups[-1] == "e" and re.search(r"[^aeiou]e$", letters):
        groups.pop()
    return groups


def spell(word, phones):
    groups = vowel_groups(word)
    vowel_count = sum(1 for p in phones if p[-1].isdigit())
    aligned = groups if len(groups) == vowel_count else None
    out = []
    vowel_index = 0
    previous = None  # the phoneme before, stress removed
    for i, phone in enumerate(phones):
        base = phone.rstrip("012")
        stress = phone[-1] if phone[-1].isdigit() else None
        following = phones[i + 1].rstrip("012") if i + 1 < len(phones) else None
        if base in CONSONANTS:
            if base == "Y" and following in VOWELS:
                previous = base
                continue  # the glide is written in the vowel after it
            if base == "NG" and following in ("K", "G"):
                out.append("н")
            elif base == "CH" and "tch" in word:
                out.append("тч")
            else:
                out.append(CONSONANTS[base])
            previous = base
            continue
        written = aligned[vowel_index] if aligned else ""
        vowel_index += 1
        plain, iotated = VOWELS[base]
        after_glide = previous == "Y"
        last = out[-1][-1:] if out else ""
        after_vowel = last in CYRILLIC_VOWELS or last == "й"
        final = i + 1 == len(phones)
        if base == "AH" and stress == "0" and previous in ("SH", "ZH") and following == "N":
            previous = base
            continue  # "-tion", "-sion", "-tions": екшн, віжн, сешнз, дикшнері
        final_l = following == "L" and i + 2 == len(phones)
        if base == "AH" and stress == "0" and final_l and (word.endswith("le") or "".join(out).endswith(("ш", "шн"))):
            previous = base
            continue  # "-le", "-cial", "-tional": літл, спешл, інтернешнл
        if base == "AA" and written.startswith("o"):
            plain, iotated = "о", "йо"
        elif base == "AH" and stress == "0":
            if (following == "JH" and written[:1] == "a") or not aligned:
                plain, iotated = "е", "є"
            elif written[:1] == "u" and vowel_index == 1:
                plain, iotated = "а", "я"
            elif written[:1] in WRITTEN_VOWEL:
                plain = WRITTEN_VOWEL[written[:1]]
                iotated = {"а": "я", "е": "є", "і": "ї", "о": "йо", "у": "ю"}[plain]
        elif base == "IH" and stress == "0" and written == "e" and vowel_index > 1:
            plain, iotated = "е", "є"
        elif base == "IH" and stress == "0" and written == "e" and word[:2] in ("de", "re"):
            plain, iotated = "е", "є"
        elif base == "ER" and written[:1] == "o":
            plain = "ор"
        elif base == "ER" and stress == "1" and written[:1] == "u":
            plain = "ур"
        elif base == "ER" and stress == "0" and written[:1] == "a":
            plain = "ар"
        elif base == "OW" and not (written in ("oa", "ow", "ou", "oe") or (final and len(word) <= 2)):
            plain, iotated = "о", "йо"
        elif base == "UW" and previous in GLIDE_AFTER and not after_glide and (
            written in ("ew", "eu") or (previous == "N" and written == "u")
        ):
            out.append(GLIDE_AFTER[previous])
            plain = "ю"
        short = base == "IH" or (base == "AH" and stress == "0")
        if short and plain == "і" and written[:1] in ("i", "y", "") and last in RULE_OF_NINE and following in CONSONANTS:
            plain = "и"
        if after_glide:
            if out and out[-1][-1:] in APOSTROPHE_BEFORE:
                out.append("'")
            elif out and out[-1][-1:] == "л":
                out.append("ь")  # "value" велью
            out.append(iotated)
        elif after_vowel and out and out[-1].endswith("й"):
            out[-1] = out[-1][:-1]
            out.append(iotated)
        elif after_vowel:
            out.append(iotated if plain[0] in "аеуі" else plain)
        else:
            out.append(plain)
        previous = base
    return "".join(out)


def read_dictionary(path):
    entries = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            head, *phones = line.split()
            if "(" in head:
                continue  # the first pronunciation of a word is the common one
            entries.setdefault(head.lower(), phones)
    return entries


def known_latin_words():
    known = set()
    for table in ("latin_brands.tsv", "latin_terms.tsv", "latin_acronyms.tsv"):
        path = DATA / table
        if not path.exists():
            continue
        for line in path.read_text(encoding="utf-8").splitlines()[1:]:
            if line and not line.startswith("#"):
                known.add(line.split("\t", 1)[0].lower())
    return known


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: english_pronunciations.py CMUDICT")
    dictionary = read_dictionary(sys.argv[1])
    known = known_latin_words()
    words = []
    for line in (HERE / "english_words.txt").read_text(encoding="utf-8").splitlines():
        word = line.strip().lower()
        if word and not word.startswith("#") and word not in words:
            words.append(word)
    print("# Generated by data/tools/english_pronunciations.py from the CMU Pronouncing Dictionary")
    print("# (licence: cmudict.LICENSE) and data/tools/english_words.txt: do not edit.")
    print("latin\tcyrillic")
    for word in words:
        if word in known or word not in dictionary or len(word) < 2:
            continue
        print(f"{word}\t{ESTABLISHED.get(word) or spell(word, dictionary[word])}")


if __name__ == "__main__":
    main()
