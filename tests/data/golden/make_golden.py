#!/usr/bin/env python3
"""Writes the golden files beside this script: one savegame slot, one statistics file, one setup.ini.

They are built from the file formats alone, with fixed keys and known values, and never by the
game's own writer, so tests/persistence/tst_golden.cpp can check that the game reads back every
value. A writer and a reader that were wrong in the same way would pass a round trip; they cannot
pass this. The files are committed; run this again only when the formats change:

    python3 tests/data/golden/make_golden.py

The scrambled line file, as this script writes it:
  - a key is 20 characters with codes 32..121;
  - a stored text becomes bits: each character code as 8 binary digits, most significant first,
    and then every digit inverted ("0" <-> "1");
  - scrambling adds the key's codes cyclically to the text's codes; a sum above 255 has 255
    (not 256) taken off; the sums are then stored as bits as above;
  - the lines are: N key lines (each key stored as bits), D decoy lines (the decoy text scrambled
    under its own key), N data lines (value i scrambled under key i), D more decoy lines, and N
    length lines (the number of characters of data line i, as 8 inverted binary digits);
  - every line shorter than the longest is filled up at its end with "0"/"1" to that length
    (here a fixed pattern instead of random digits), and every line ends with CR LF.
"""
import pathlib

DECOY_TEXT = b"~~~~ (< nothing to find here >) ~~~~"

# savegame: player name (Windows-1252: o-umlaut 0xF6, euro sign 0x80), money past 32 bits,
# dead Victims counting up from -100, dead Dragons, game type 2 (100 dead Victims)
SLOT_VALUES = [b"J\xf6rg \x80 the golden Victim", b"3000000000", b"-37", b"12", b"2"]
SLOT_KEYS = [
    b"yyyyyyyyyyyyyyyyyyyy",  # the largest code: the name's high codes pass 255
    b"                    ",  # the smallest code
    b"Vexmoor golden key 3",
    b"0123456789:;<=>?@ABC",
    b"abcdefghijklmnopqrst",
]
SLOT_DECOY_KEYS = [b"decoy key number %03d" % i for i in range(10)]

# statistic: the twelve counters in their order (double, triple, master, ultra kills, killed
# Victims, killed Dragons, bombings, total hits, total misses, rounds, money won, money lost);
# all different, so a reader that takes them in another order cannot pass
STAT_VALUES = [b"12", b"5", b"2", b"1", b"4711", b"2345", b"1500", b"7056", b"443", b"1499",
               b"2147483647", b"-2147483648"]
STAT_KEYS = [b"statistic key no. %02d" % i for i in range(12)]
STAT_DECOY_KEYS = [b"stat decoy key no%03d" % i for i in range(16)]

# setup.ini as a first start writes it: eight lines, each ending in CR LF
SETUP_INI = (b"[Einstellungen]\r\nName=Mr. Victim\r\nSplash=ja\r\nFade=ja\r\nDisclaimer=ja\r\n"
             b"[Multiplayer]\r\nName=Remote Victim\r\nServer=Server of sadism\r\n")


def bits(codes):
    return "".join(format(c, "08b") for c in codes).translate(str.maketrans("01", "10"))


def scramble(text, key):
    sums = []
    for i, c in enumerate(text):
        v = c + key[i % len(key)]
        sums.append(v - 255 if v > 255 else v)
    return bits(sums)


def scrambled_line_file(values, keys, decoy_keys):
    n, d = len(values), len(decoy_keys) // 2
    assert len(keys) == n and all(len(k) == 20 and all(32 <= c <= 121 for c in k) for k in keys + decoy_keys)
    assert all(len(v) <= 31 for v in values)
    data = [scramble(v, k) for v, k in zip(values, keys)]
    lines = ([bits(k) for k in keys] + [scramble(DECOY_TEXT, k) for k in decoy_keys[:d]] + data +
             [scramble(DECOY_TEXT, k) for k in decoy_keys[d:]] + [bits([len(line)]) for line in data])
    width = max(len(line) for line in lines)
    pattern = "0110100110010110" * 20  # stands for the random padding
    lines = [line + pattern[: width - len(line)] for line in lines]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "Slot1.save").write_bytes(scrambled_line_file(SLOT_VALUES, SLOT_KEYS, SLOT_DECOY_KEYS))
    (here / "Vexmoor.stat").write_bytes(scrambled_line_file(STAT_VALUES, STAT_KEYS, STAT_DECOY_KEYS))
    (here / "setup.ini").write_bytes(SETUP_INI)


if __name__ == "__main__":
    main()
