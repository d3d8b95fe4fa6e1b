#!/usr/bin/env python3
"""Writes data/ukrainian_lexicon.txt: Ukrainian word forms with their grammar, from Hunspell.

    python3 data/tools/ukrainian_lexicon.py [DIR] > data/ukrainian_lexicon.txt

DIR holds uk_UA.dic and uk_UA.aff of Debian's package hunspell-uk (default /usr/share/hunspell);
the package version comes from the dpkg status file, and the header of the output records it
with the SHA-256 of both files. The same files give the same output, byte for byte. The table is
offered under MPL-1.1, one of the dictionary's licences (data/ukrainian_lexicon.LICENSE).

The dictionary's flags are paradigm groups, not grammar: each entry's forms are generated from
its flags, and the grammar is read off the lemma and its forms. A lemma in -ти/-тися with past
forms is a verb; one in -ий/-ій (or a possessive in -ів/-ин) with forms in -ого an adjective;
the rest are nouns, whose gender the instrumental singular tells: -ою/-ею/-єю feminine, -ом/-ем/
-єм masculine or neuter by the lemma's ending, a bare -ю after a consonant stem the feminine
third declension; a lemma in -и/-і with no singular forms is plural-only. Each form is then
tagged with number and case by its ending within the lemma's declension. Cardinal numerals and
indeclinable nouns have no flags in the dictionary: the small tables below name them, and only
the forms the dictionary spells are kept.

Output, after the "#" header lines:
  one paradigm a line, "=" + part of speech (n noun, a adjective, u numeral, v verb) + gender
  (m, f, n, c common, p plural-only, - none) and its forms "STRIP|ADD:TAGS" separated by spaces:
  a form is the lemma less STRIP at its end, plus ADD. TAGS are comma-separated: a slot letter
  (s singular or p plural of a noun or numeral; m, f, n, p the gender or plural of an adjective
  form; v a verb form) and the case letters n g d a i l v.
  then one lemma a line, sorted by bytes: the count of leading bytes shared with the lemma
  before, the rest, a tab and the numbers of its paradigms (0 = the first "=" line).
"""

import collections
import hashlib
import os
import pathlib
import re
import sys

VERB_ENDINGS = ("ти", "тися", "тись", "чи", "чися", "чись", "ть", "ться")
VERB_FORM_ENDINGS = ("в", "ла", "ли", "ло", "вся", "лася", "лися", "лося", "ть", "ться")
ADJECTIVE_ENDINGS = ("ий", "ій", "їй")
POSSESSIVE_ENDINGS = ("ів", "їв", "ин", "їн", "ов", "ев", "єв")
FEMININE_INSTRUMENTAL = ("ою", "ею", "єю")
MASCULINE_INSTRUMENTAL = ("ом", "ем", "єм")
MASCULINE_DATIVE = ("ові", "еві", "єві")
VOWELS = set("аеєиіїоуюя")
PARTICIPLE_ENDINGS = ("аний", "яний", "ений", "єний", "нутий", "итий")

# Nouns of common gender: a counted one agrees as a masculine.
COMMON_GENDER = {
    "суддя", "сирота", "колега", "староста", "голова", "задира", "нероба", "листоноша",
    "підлиза", "забіяка", "ледацюга", "невдаха", "розбишака", "бідолаха", "п'яниця",
    "заїка", "плакса", "писака", "гуляка", "зануда", "недотепа", "сновида",
}

# Indeclinable nouns, each with its gender; kept only where the dictionary spells the word.
INDECLINABLE = {
    "n": "авто алібі аташе бюро відео бістро газебо гетто графіті depot депо досьє драже есе "
         "журі жалюзі інтерв'ю кафе казино какао кашне кіно комюніке кредо купе лобі меню "
         "метро манго мюслі пальто панно парео піаніно портфоліо пюре радіо ралі реле резюме "
         "рагу сафарі саше соло суші таксі табло танго тату трико фойє фото хобі шасі шоу "
         "еспресо капучино лібрето ранчо конфеті кімоно ембарго ательє біде віскі графіті",
    "m": "аташе кенгуру шимпанзе поні какаду фламінго маестро конферансьє імпресаріо рефері "
         "портьє крупьє гну зебу",
    "f": "леді пані мадам фрау міс місіс кольрабі салямі цеце",
}

# Plurals of another stem, which the dictionary lists as words of their own.
SUPPLETIVE_PLURALS = {
    "людина": ("f", "люди:pna людей:pg людям:pd людьми:pi людях:pl"),
    "дитина": ("f", "діти:pna дітей:pg дітям:pd дітьми:pi дітях:pl"),
    "гра": ("f", "ігри:pna ігор:pg іграм:pd іграми:pi іграх:pl"),
}

# Verbs whose forms the dictionary lists as words of their own.
IRREGULAR_VERBS = {
    "бути": "є був була було були буду будеш буде будемо будете будуть будь будьмо будьте бувши",
}

# Cardinal numerals: lemma, then its forms, each "form:tags". Kept only where the dictionary
# spells the form.
NUMERALS = {
    "два": "два:pna дві:pna двох:pgl двом:pd двома:pi",
    "обидва": "обидва:pna обидві:pna обох:pgl обом:pd обома:pi",
    "три": "три:pna трьох:pgl трьом:pd трьома:pi",
    "чотири": "чотири:pna чотирьох:pgl чотирьом:pd чотирма:pi чотирьома:pi",
    "сорок": "сорок:pna сорока:pgdil",
    "дев'яносто": "дев'яносто:pna дев'яноста:pgdil",
    "сто": "сто:pna ста:pgdil",
    "двоє": "двоє:pna двох:pgl двом:pd двома:pi",
    "троє": "троє:pna трьох:pgl трьом:pd трьома:pi",
    "четверо": "четверо:pna чотирьох:pgl чотирьом:pd чотирма:pi",
}
FIVE_TO_THIRTY = ("п'ять шість сім вісім дев'ять десять одинадцять дванадцять тринадцять "
                  "чотирнадцять п'ятнадцять шістнадцять сімнадцять вісімнадцять дев'ятнадцять "
                  "двадцять тридцять")
TENS = "п'ятдесят шістдесят сімдесят вісімдесят"
HUNDREDS = {"двісті": "два", "триста": "три", "чотириста": "чотири", "п'ятсот": "п'ять",
            "шістсот": "шість", "сімсот": "сім", "вісімсот": "вісім", "дев'ятсот": "дев'ять"}
COLLECTIVES = "п'ятеро шестеро семеро восьмеро дев'ятеро десятеро"


def cardinal_forms():
    """Each cardinal numeral but один (an adjective paradigm) with its forms and tags."""
    table = {lemma: [tuple(item.split(":")) for item in forms.split()]
             for lemma, forms in NUMERALS.items()}
    for lemma in FIVE_TO_THIRTY.split():
        stem = lemma[:-1] if lemma.endswith("ь") else lemma
        stem_soft = stem + "ь"
        table[lemma] = [(lemma, "pna"), (stem + "и", "pgdl"), (stem_soft + "ох", "pgl"),
                        (stem_soft + "ом", "pd"), (stem_soft + "ма", "pi"),
                        (stem_soft + "ома", "pi")]
        if lemma == "сім":
            table[lemma] = [("сім", "pna"), ("семи", "pgdl"), ("сімох", "pgl"), ("сімом", "pd"),
                            ("сьома", "pi"), ("сімома", "pi")]
        if lemma == "вісім":
            table[lemma] = [("вісім", "pna"), ("восьми", "pgdl"), ("вісьмох", "pgl"),
                            ("вісьмом", "pd"), ("вісьма", "pi"), ("вісьмома", "pi")]
    for lemma in TENS.split():
        first = lemma[: lemma.index("десят")]
        oblique = {"п'ят": "п'яти", "шіст": "шести", "сім": "семи", "вісім": "восьми"}[first]
        table[lemma] = [(lemma, "pna"), (oblique + "десяти", "pgdl"),
                        (oblique + "десятьох", "pgl"), (oblique + "десятьом", "pd"),
                        (lemma[:-3] + "десятьма", "pi"), (oblique + "десятьма", "pi")]
    units = {}
    for lemma, forms in table.items():
        for form, tag in forms:
            units.setdefault(lemma, {}).setdefault(tag[1:], form)
    for lemma, unit in HUNDREDS.items():
        cases = units.get(unit, {})
        gen = cases.get("gdl") or cases.get("gl")
        dat = cases.get("gdl") or cases.get("d")
        ins = cases.get("i")
        forms = [(lemma, "pna")]
        if gen:
            forms.append((gen + "сот", "pg"))
            forms.append((gen + "стах", "pl"))
        if dat:
            forms.append((dat + "стам", "pd"))
        if ins:
            forms.append((ins + "стами", "pi"))
        table[lemma] = forms
    for lemma in COLLECTIVES.split():
        stem = lemma[:-1]
        table[lemma] = [(lemma, "pna"), (stem + "ох", "pgl"), (stem + "ом", "pd"),
                        (stem + "ома", "pi")]
    return table


def read_affixes(text):
    rules = collections.defaultdict(list)
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[0] == "SFX":
            strip = "" if parts[2] == "0" else parts[2]
            add = "" if parts[3] == "0" else parts[3]
            rules[parts[1]].append((strip, add, re.compile("(?:" + parts[4] + ")$")))
    return rules


def read_entries(text):
    entries = []
    for line in text.splitlines()[1:]:
        word, _, flags = line.partition("/")
        if word:
            entries.append((word, flags))
    return entries


def generate(word, flags, rules, cache):
    # A condition looks at no more than 13 letters at the end (and a strip is no longer): words
    # that end alike take the same rules.
    key = (flags, word[-14:], len(word) > 14)
    found = cache.get(key)
    if found is None:
        found = cache[key] = [(len(strip), add) for flag in flags
                              for strip, add, condition in rules.get(flag, ())
                              if word.endswith(strip) and condition.search(word)]
    return [word[: len(word) - strip] + add for strip, add in found]


def part_of_speech(lemma, forms):
    if lemma.endswith(VERB_ENDINGS) and any(f.endswith(VERB_FORM_ENDINGS) for f in forms):
        return "v"
    ends_adjective = lemma.endswith(ADJECTIVE_ENDINGS) or lemma.endswith(POSSESSIVE_ENDINGS)
    if ends_adjective and any(f.endswith(("ого", "ього")) for f in forms):
        return "a"
    if lemma.endswith(("ти", "тися", "тись")) or any(f.endswith(("ого", "ього")) for f in forms):
        return None
    return "n"


def noun_class(lemma, forms):
    """(gender, declension): declension 1 (-а/-я), 2 (masculine), o (neuter), 3 (feminine
    consonant stem), p (plural-only)."""
    has = lambda endings: any(f.endswith(endings) for f in forms)
    singular = has(FEMININE_INSTRUMENTAL + MASCULINE_INSTRUMENTAL + MASCULINE_DATIVE)
    last = lemma[-1]
    if last in "иіїа" and not singular:
        dative_singular = any(f.endswith(("у", "ю", "і")) and f != lemma for f in forms)
        if last in "иії" or not dative_singular:
            if has(("ам", "ям", "ах", "ях")):
                return "p", "p"
    if last in "ая":
        if has(FEMININE_INSTRUMENTAL):
            return ("c" if lemma in COMMON_GENDER else "f"), "1"
        if has(MASCULINE_INSTRUMENTAL) or has(("ям",)) or lemma.endswith("я"):
            return "n", "o"
        return None
    if last in "оеє":
        if has(MASCULINE_DATIVE) or has(("и",)) and not has(("а", "я")):
            return "m", "2"
        return "n", "o"
    if last in VOWELS:
        return None
    if has(MASCULINE_INSTRUMENTAL):
        return "m", "2"
    if any(f.endswith("ю") and not f.endswith(FEMININE_INSTRUMENTAL) for f in forms):
        return "f", "3"
    if has(FEMININE_INSTRUMENTAL):
        return None
    return "m", "2"


PLURAL_ENDINGS = (("ами", "pi"), ("ями", "pi"), ("ьми", "pi"), ("ми", "pi"), ("има", "pi"),
                  ("ам", "pd"), ("ям", "pd"), ("ах", "pl"), ("ях", "pl"))


def noun_tags(lemma, form, gender, declension, has_plural):
    if form == lemma:
        return "pna" if declension == "p" else "sna"
    # An ending here never takes a letter of the stem: "кілограми" is кілограм + и, "програм" the
    # bare stem of "програма".
    stem = lemma[:-1] if lemma[-1] in VOWELS or lemma[-1] in "ьй" else lemma
    stem_kept = len(os.path.commonprefix((stem, form)))
    for ending, tag in PLURAL_ENDINGS:
        if form.endswith(ending) and len(form) - len(ending) >= stem_kept:
            if ending == "ям" and declension == "o" and lemma.endswith("я"):
                return "si,pd" if has_plural else "si"
            if ending == "ми" and declension != "p" and not form.endswith(("ами", "ями", "ьми")) \
                    and not has_plural:
                return None
            return tag
    plural_nominative = ",pna" if has_plural else ""
    last = form[-1]
    if declension == "p":
        return "pg" if last not in VOWELS or form.endswith(("ей", "ів", "їв")) else None
    if declension in "2o" and form.endswith(MASCULINE_INSTRUMENTAL):
        return "si"
    # The accusative of a stem in a vowel ends like an instrumental: "ідею" (ідея), not "ідеєю".
    if declension == "1" and form == lemma[:-1] + ("у" if lemma.endswith("а") else "ю"):
        return "sa"
    if declension == "1" and form.endswith(FEMININE_INSTRUMENTAL):
        return "si"
    if last not in VOWELS or form.endswith(("ів", "їв", "ей", "єй")):
        return "pg"
    if declension == "1":
        if form.endswith(FEMININE_INSTRUMENTAL):
            return "si"
        if last in "ую":
            return "sa"
        if last in "оеє":
            return "sv"
        if last == "и":
            return "sg" + plural_nominative
        if last in "ії":
            soft = lemma.endswith("я") or lemma[-2:-1] in set("жчшщ")
            return ("sgdl" if soft else "sdl") + plural_nominative
        return None
    if declension == "2":
        if form.endswith(MASCULINE_INSTRUMENTAL):
            return "si"
        if form.endswith(MASCULINE_DATIVE):
            return "sdl"
        if last in "ая":
            return "sga"
        if last in "ую":
            genitive_in_a = has_genitive_a(lemma, form)
            return "sdl" if genitive_in_a else "sgdl"
        if last in "ії":
            return "sl" + plural_nominative
        if last == "и":
            return "pna"
        if last in "еє":
            return "sv"
        return None
    if declension == "o":
        if form.endswith(MASCULINE_INSTRUMENTAL):
            return "si"
        if form.endswith(MASCULINE_DATIVE):
            return "sdl"
        if form.endswith(("ти", "ені")):
            return "sg"
        if last in "ая":
            return "sg" + plural_nominative
        if last in "ую":
            return "sdl"
        if last in "ії":
            return "sgdl" if lemma.endswith(("я", "а")) and form.endswith(("ті", "ені")) else "sl"
        return None
    if declension == "3":
        if last == "ю" and not form.endswith(FEMININE_INSTRUMENTAL):
            return "si"
        if last in "ії" or last == "и":
            return "sgdl" + plural_nominative
        if last == "е":
            return "sv"
        return None
    return None


_GENITIVE_A = {}


def has_genitive_a(lemma, form):
    return _GENITIVE_A.get(lemma, False)


ADJECTIVE_TAGS = (
    ("ими", "pi"), ("іми", "pi"), ("ого", "mg,ng"), ("ього", "mg,ng"), ("ому", "mdl,ndl"),
    ("ьому", "mdl,ndl"), ("ої", "fg"), ("єї", "fg"), ("ою", "fi"), ("ею", "fi"), ("єю", "fi"),
    ("их", "pgl"), ("іх", "pgl"), ("їх", "pgl"), ("им", "mi,ni,pd"), ("їм", "mi,ni,pd"),
    ("ій", "fdl"), ("їй", "fdl"), ("а", "fn"), ("я", "fn"), ("у", "fa"), ("ю", "fa"),
    ("е", "nna"), ("є", "nna"), ("і", "pna"), ("ї", "pna"),
)


FEMININE_ADJECTIVE_TAGS = (
    ("ими", "pi"), ("іми", "pi"), ("ої", "sg"), ("єї", "sg"), ("ою", "si"), ("єю", "si"),
    ("их", "pgl"), ("іх", "pgl"), ("їх", "pgl"), ("им", "pd"), ("ім", "pd"), ("їм", "pd"),
    ("ій", "sdl"), ("їй", "sdl"), ("у", "sa"), ("ю", "sa"), ("і", "pna"), ("ї", "pna"),
)


def feminine_adjective_tags(form):
    for ending, tags in FEMININE_ADJECTIVE_TAGS:
        if form.endswith(ending):
            return tags
    return None


def adjective_tags(lemma, form):
    if form == lemma:
        tags = "mna"
        if lemma.endswith(("ій", "їй")):
            tags += ",fdl"
        return tags
    if form.endswith("ім") and not form.endswith("їм"):
        return "mi,ni,pd" if lemma.endswith(("ій", "їй")) else "ml,nl"
    for ending, tags in ADJECTIVE_TAGS:
        if form.endswith(ending):
            return tags
    return None


def lemma_paradigm(lemma, forms):
    """(pos, gender, [(form, tags)]) or None for a lemma the table leaves out."""
    pos = part_of_speech(lemma, forms)
    if pos is None:
        return None
    if pos == "v":
        return "v", "-", [(lemma, "v")] + [(f, "v") for f in forms]
    if pos == "a":
        tagged = [(lemma, adjective_tags(lemma, lemma))]
        tagged += [(f, adjective_tags(lemma, f)) for f in forms]
        return "a", "-", [(f, t) for f, t in tagged if t]
    if lemma[-1] in "ая" and any(f.endswith(("ої", "єї")) for f in forms):
        # A feminine adjective used as a noun ("кандидатська", "вітальня" is not one).
        tagged = [(lemma, "sn")] + [(f, feminine_adjective_tags(f)) for f in forms]
        return "n", "f", [(f, t) for f, t in tagged if t]
    found = noun_class(lemma, forms)
    if found is None:
        return None
    gender, declension = found
    if declension == "2":
        _GENITIVE_A[lemma] = any(f.endswith(("а", "я")) for f in forms)
    has_plural = declension == "p" or any(f.endswith(("ами", "ями", "ах", "ях")) for f in forms)
    tagged = [(lemma, noun_tags(lemma, lemma, gender, declension, has_plural))]
    tagged += [(f, noun_tags(lemma, f, gender, declension, has_plural)) for f in forms]
    return "n", gender, [(f, t) for f, t in tagged if t]


def merge_tags(tagged):
    """One entry a form, its tag lists joined in order of first appearance."""
    merged = {}
    for form, tags in tagged:
        slots = merged.setdefault(form, {})
        for tag in tags.split(","):
            cases = slots.setdefault(tag[0], "")
            slots[tag[0]] = cases + "".join(c for c in tag[1:] if c not in cases)
    return {form: ",".join(slot + "".join(sorted(cases, key="ngdailv".index))
                           for slot, cases in sorted(slots.items()))
            for form, slots in merged.items()}


def rule_of(lemma, form):
    shared = len(os.path.commonprefix((lemma, form)))
    return lemma[shared:], form[shared:]


def package_version(status_path="/var/lib/dpkg/status"):
    try:
        text = pathlib.Path(status_path).read_text(encoding="utf-8")
    except OSError:
        return "unknown"
    for block in text.split("\n\n"):
        if "\nPackage: hunspell-uk\n" in "\n" + block + "\n":
            for line in block.splitlines():
                if line.startswith("Version: "):
                    return line[len("Version: "):]
    return "unknown"


def build(directory):
    dic_bytes = (directory / "uk_UA.dic").read_bytes()
    aff_bytes = (directory / "uk_UA.aff").read_bytes()
    rules = read_affixes(aff_bytes.decode("utf-8"))
    entries = read_entries(dic_bytes.decode("utf-8"))
    spelled = set()
    paradigms = collections.defaultdict(set)  # lemma -> {paradigm key}
    cache = {}
    for word, flags in entries:
        forms = generate(word, flags, rules, cache)
        spelled.add(word.lower())
        spelled.update(f.lower() for f in forms)
        if not flags or word.count("-") > 1:
            continue
        lemma = word.lower()
        if not lemma or not set(lemma) <= CYRILLIC:
            continue
        found = lemma_paradigm(lemma, [f.lower() for f in forms])
        if found is None:
            continue
        pos, gender, tagged = found
        if lemma == "один":
            pos = "u"
        paradigms[lemma].add(paradigm_key(pos, gender, lemma, tagged))
    # The impersonal form in -о of a passive participle ("зведений" -> "зведено") is a verb form;
    # the dictionary spells it only for some verbs.
    for lemma in list(paradigms):
        if lemma.endswith(PARTICIPLE_ENDINGS) and any(key.startswith("=a") for key in paradigms[lemma]):
            impersonal = lemma[:-2] + "о"
            paradigms[impersonal].add(paradigm_key("v", "-", impersonal, [(impersonal, "v")]))
    for lemma, (gender, forms) in SUPPLETIVE_PLURALS.items():
        kept = [tuple(item.split(":")) for item in forms.split()]
        kept = [(f, t) for f, t in kept if f in spelled]
        if lemma in paradigms and kept:
            paradigms[lemma].add(paradigm_key("n", gender, lemma, kept))
    for lemma, forms in IRREGULAR_VERBS.items():
        kept = [(f, "v") for f in forms.split() if f in spelled]
        if kept:
            paradigms[lemma].add(paradigm_key("v", "-", lemma, [(lemma, "v")] + kept))
    for lemma, forms in cardinal_forms().items():
        kept = [(f, "p" + t[1:] if t[0] == "p" else t) for f, t in forms if f in spelled]
        if lemma in spelled and kept:
            paradigms[lemma].add(paradigm_key("u", "-", lemma, kept))
    for gender, words in INDECLINABLE.items():
        for lemma in words.split():
            if lemma in spelled:
                paradigms[lemma].add(paradigm_key("n", gender, lemma, [(lemma, "sngdail,pngdail")]))
    return paradigms, hashlib.sha256(dic_bytes).hexdigest(), hashlib.sha256(aff_bytes).hexdigest()


CYRILLIC = set("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'-")


def paradigm_key(pos, gender, lemma, tagged):
    merged = merge_tags(tagged)
    rules = sorted("%s|%s:%s" % (*rule_of(lemma, form), tags) for form, tags in merged.items())
    return "=" + pos + gender + " " + " ".join(rules)


def write(paradigms, dic_sha, aff_sha, version, out):
    counts = collections.Counter(key for keys in paradigms.values() for key in keys)
    order = sorted(counts, key=lambda key: (-counts[key], key))
    number = {key: i for i, key in enumerate(order)}
    out.write("# Ukrainian word forms with part of speech, gender, number and case.\n")
    out.write("# Generated by data/tools/ukrainian_lexicon.py from Debian's hunspell-uk %s:\n"
              % version)
    out.write("# uk_UA.dic sha256 %s\n" % dic_sha)
    out.write("# uk_UA.aff sha256 %s\n" % aff_sha)
    out.write("# Licence: MPL-1.1 (data/ukrainian_lexicon.LICENSE). Format: see the generator.\n")
    for key in order:
        out.write(key + "\n")
    previous = b""
    for lemma in sorted(paradigms, key=lambda w: w.encode("utf-8")):
        encoded = lemma.encode("utf-8")
        shared = 0
        limit = min(len(encoded), len(previous))
        while shared < limit and encoded[shared] == previous[shared]:
            shared += 1
        while shared and (encoded[shared] & 0xC0) == 0x80 if shared < len(encoded) else False:
            shared -= 1
        ids = sorted(number[key] for key in paradigms[lemma])
        out.write("%d%s\t%s\n" % (shared, encoded[shared:].decode("utf-8"),
                                  ",".join(map(str, ids))))
        previous = encoded


def main(argv):
    directory = pathlib.Path(argv[1] if len(argv) > 1 else "/usr/share/hunspell")
    paradigms, dic_sha, aff_sha = build(directory)
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", newline="\n", closefd=False)
    write(paradigms, dic_sha, aff_sha, package_version(), out)
    out.flush()


if __name__ == "__main__":
    main(sys.argv)
