#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: real files of the game and real duel messages.

Run it from anywhere; it rewrites fuzz/corpus/. The fuzzers add their own finds in a scratch
folder (tools/fuzz.sh); an input that once broke something is copied by hand to
fuzz/regressions/<target>/ so every test run replays it.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "..", "tests", "data", "golden")
CORPUS = os.path.join(HERE, "corpus")


def golden(name):
    with open(os.path.join(GOLDEN, name), "rb") as f:
        return f.read()


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# setup.ini: the default file, one changed by hand, and one with the odd lines people write
write("inifile", "default.ini", golden("setup.ini"))
write("inifile", "edited.ini",
      b"[Einstellungen]\r\nName = Zo\xeb \r\nSplash=ja\r\nFade=nein\r\nDisclaimer=nein\r\n"
      b"[Multiplayer]\r\nName=Zo\xeb\r\nServer=127.0.0.1\r\n")
write("inifile", "odd.ini",
      b"; comment\n[einstellungen]\nname=A\n[Einstellungen\nName\n=x\n[Multiplayer]]\r[Einstellungen]\nFade=ja\x00junk")
# (the target takes inputs of at most 4 KB: a file past the store's size limit is the unit tests')

# slot and statistics files
write("datafiles", "Slot1.save", golden("Slot1.save"))
write("datafiles", "Vexmoor.stat", golden("Vexmoor.stat"))
write("datafiles", "cut.save", golden("Slot1.save")[:3000])

# codec: two bytes choose the value count and the decoys, the rest is a file or the values
write("codec", "slot", bytes([4, 5]) + golden("Slot1.save"))
write("codec", "stat", bytes([11, 8]) + golden("Vexmoor.stat"))
write("codec", "values", bytes([4, 5]) + b"Bob\xff1000\xff0\xff0\xff1")
# a name with "\xff" (y with diaeresis), which a savegame cannot keep and the rule for names refuses
write("codec", "name_with_ydiaeresis", bytes([4, 5]) + b"J\xffrgen")

# Windows-1252: every byte, and a name typed with characters outside the code page
write("cp1252", "allbytes", bytes(range(256)))
write("cp1252", "typed", "Zoë € ☃ 𝄞".encode("utf-16-le"))


# duel scripts: a setup byte (bit 0 client, bit 1 restart allowed, bit 2 connected), then steps
# of an operation byte and an argument byte; operation 0 is a message with a two-byte length.
def msg(data, client=0):
    return bytes([0, client]) + struct.pack(">H", len(data)) + data


def step(op, arg=0):
    return bytes([op, arg])


own = b"".join(step(1, c) for c in range(5)) + b"".join(step(1, 0x80 | c) for c in range(5, 10))
bombs = b"".join(step(3, c) for c in (0, 1, 6, 19, 24))
positions = b"[pos] 26272829303132333435"
write("peer", "host_duel", bytes([0b110]) + msg(b"[nic] Bob") + own + step(2) + msg(positions) + bombs +
      step(4) + msg(b"Bob> good game") + msg(b"[700]") + msg(b"[res]") + msg(b"[dis] Disconnect"))
write("peer", "client_duel", bytes([0b101]) + msg(b"[nic] Hosty [aer] Game") + msg(positions) + own + step(2) +
      bombs + step(4) + msg(b"[701]") + step(5) + msg(b"[res]") + msg(b"[dis] Disconnect"))
write("peer", "client_handshake", bytes([0b101]) + msg(b"[nic] A [aer] B [ser] C [aer] D") + msg(b"[702]"))
write("peer", "refused", bytes([0b100]) + msg(b"[nic] Eve") + msg(b"[pos] 2627282930313233349") +
      msg(b"[pos] 26262828303132333435") + msg(b"[pos] 99999999999999999999") + step(11) + step(7, 0x10))
# After the setup byte, a connected start takes one byte per transport operation as its outcome
# (0: done): the host listens and sends its handshake, the client sets the address, connects and greets.
host_ready = bytes([0, 0])
client_ready = bytes([0, 0, 0])
# a host that denied the restart privilege and a client that restarts all the same
write("peer", "denied_restart", bytes([0b100]) + host_ready + msg(b"[nic] Eve") + msg(b"[res]") +
      msg(b"[res]Eve> again"))
# nicknames with control characters and beyond the longest name, at the host and at the client
write("peer", "host_odd_nick", bytes([0b100]) + host_ready + msg(b"[nic] \x1b]0;owned\x07" + b"N" * 40) +
      msg(b"[700]") + step(7, 0x10))
write("peer", "client_odd_nick", bytes([0b101]) + client_ready +
      msg(b"[nic] \x1b[2J\x07Hosty\r\n" + b"H" * 40 + b" [ser] S") + msg(b"[701]"))

# the Hard level's learned file: none learned yet, and two players after 40 duels of the opponent
write("learned", "empty.txt", b"vexmoor learned 1\n")
write("learned", "learned.txt", b'vexmoor learned 1\nplayer Tester\nseen 40\nduels 14\nweight 10.2465\nvictims 10.2465 10.2465 10.2465 10.2465 10.2465 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\ndragons 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10.2465 10.2465 10.2465 10.2465 10.2465\nbombs -0.4621 0.4646 0.5926 1.0395 2.3837 0.1845 -0.3965 -0.6648 -2.076 -2.0496 -0.8821 -2.2448 1.983 -1.5707 1.6127 -1.1087 1.128 -1.6478 2.0603 0 -0.8129 1.7044 -1.3955 1 1.1582\nlast 1 2 3 4 5 21 22 23 24 25\nbefore 1 2 3 4 5 21 22 23 24 25\nexperts 2.4333 2.4333 2.4333 2.4333 -2.4333 -2.4333 2.2982 2.4333\nrule 2.4333\nhiding 0\nend\nplayer R%E4uber\nseen 39\nduels 26\nweight 14.7296\nvictims 14.7296 14.7296 14.7296 14.7296 0 7.176 7.5536 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\ndragons 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 14.7296 14.7296 14.7296 14.7296 14.7296\nbombs -2.4351 -1.2331 2.5204 -2.4698 0.9981 -0.0851 -1.3164 0.5799 1.2588 -1.1913 -0.3888 2.2728 4.4218 0.796 -2.1628 0.9334 1.8245 -1.1311 -0.2266 -1.3483 -0.2702 -1.3021 -3.4305 0.02 3.3654\nlast 1 2 3 4 7 21 22 23 24 25\nbefore 1 2 3 4 6 21 22 23 24 25\nexperts 3.1996 3.2535 2.8904 2.1678 -2.8904 -2.8904 3.5401 2.5455\nrule 3.2373\nhiding 0.2619\nend\n')
