#!/usr/bin/env python3
"""Writes content/bestandteile.json: what the game ships of others, with
rights holders, licences and the full licence texts, for the licences
window.

Everything is read from the installed Debian packages' copyright files
(/usr/share/doc/<package>/copyright, with the texts they point to under
/usr/share/common-licenses) and from the licence files beside the fonts in
assets/fonts, so the list follows the packages the game is built from.
Given the built game, the tool also checks that every library it links is
listed, and fails otherwise:

    python3 tools/lizenzen.py                              # write the file
    python3 tools/lizenzen.py --programm build/release/glimmaro
    python3 tools/lizenzen.py --programm build/debug/glimmaro --pruefen

With --pruefen nothing is written: only the linked libraries are checked
against the packaged file.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "bestandteile.json")
DOC = "/usr/share/doc"
COMMON = "/usr/share/common-licenses"

ENGINE = {
    "name": "Glimmaro Engine",
    "lizenz": "Copyright © 2026 QuinGames. All rights reserved.\n\n"
              "The engine is the game's own and part of Glimmaro; it is licensed "
              "with the game, under the game's terms.",
}

# What the game links or ships, in the order the window lists it: a name and
# the Debian package whose copyright file describes it. A package without a
# machine-readable copyright file names its licence here, and the lines of
# the file that hold it (from, to; None: the file's start or end); its rights
# holders are the "Copyright" lines there.
# The compiler collection's one file for all its parts: its runtime
# libraries are its first licence paragraph and the runtime exception.
GCC = [(r"^GCC is Copyright", r"^The libbacktrace library"),
       (r"^GCC RUNTIME LIBRARY EXCEPTION", r"^libquadmath/")]

PAKETE = [
    ("SDL2", "libsdl2-2.0-0", None),
    ("libepoxy", "libepoxy0", None),
    ("FreeType", "libfreetype6", None),
    ("HarfBuzz", "libharfbuzz0b", None),
    ("GNU FriBidi", "libfribidi0", None),
    ("libpng", "libpng16-16", None),
    ("libjpeg-turbo", "libjpeg62-turbo", None),
    ("libwebp", "libwebp7", "BSD-3-clause", [(None, r"^The Debian packaging")]),
    ("libvorbis", "libvorbisfile3", None),
    # The Ogg container the Vorbis decoder reads through.
    ("libogg", "libogg0", None),
    ("mpg123", "libmpg123-0", None),
    ("libcurl", "libcurl4", None),
    ("zlib", "zlib1g", None),
    # Compiled in from its headers, so no library of it is linked.
    ("JSON for Modern C++", "nlohmann-json3-dev", None),
    ("GNU C++ Library", "libstdc++6", "GPL-3+ with GCC-exception-3.1", GCC),
    ("GCC runtime library", "libgcc-s1", "GPL-3+ with GCC-exception-3.1", GCC),
    ("GNU C Library", "libc6", "LGPL-2.1+", [(None, None)]),
    # Copied into the packaged fonts as symbols.ttf.
    ("Symbola", "fonts-symbola", "Symbola", [(None, r"^The Debian packaging")]),
]

# The fonts committed under assets/fonts, each with its licence file.
SCHRIFTEN = [
    ("Grandstander", "Grandstander-OFL.txt", "OFL-1.1"),
    ("Baloo Bhaijaan 2", "BalooBhaijaan2-OFL.txt", "OFL-1.1"),
]


def lesen(pfad):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        return f.read()


def feldtext(zeilen):
    """The continuation lines of a DEP-5 field: one leading blank cut, "." empty."""
    aus = []
    for z in zeilen:
        z = z[1:] if z.startswith(" ") else z
        aus.append("" if z.strip() == "." else z.rstrip())
    return "\n".join(aus).strip("\n")


def absaetze(text):
    """DEP-5 paragraphs as lists of (field, first line, continuation lines)."""
    for block in re.split(r"\n\s*\n", text):
        felder = []
        for zeile in block.split("\n"):
            if not zeile.strip() or zeile.startswith("#"):
                continue
            if zeile[0] in " \t" and felder:
                felder[-1][2].append(zeile)
                continue
            name, _, wert = zeile.partition(":")
            felder.append((name.strip().lower(), wert.strip(), []))
        if felder:
            yield felder


def inhaber_von(erste, weitere):
    aus = []
    for z in [erste] + [w.strip() for w in weitere]:
        z = re.sub(r"^(copyright\s*)?(\(c\)|©)?\s*", "", z.strip(), flags=re.I).strip()
        if z and z != ".":
            aus.append(z)
    return aus


def verweise(text):
    """The files of /usr/share/common-licenses that a text points to."""
    namen = []
    for m in re.finditer(r"/usr/share/common-licenses/([A-Za-z0-9.+-]*[A-Za-z0-9+])", text):
        name = echter_name(m.group(1))
        if name and name not in namen:
            namen.append(name)
    return namen


def echter_name(name):
    """The file a name there stands for ("GPL" is a link to "GPL-3"); None when missing."""
    pfad = os.path.join(COMMON, name)
    return os.path.basename(os.path.realpath(pfad)) if os.path.isfile(pfad) else None


def gemeinsam(kennung):
    """The name under /usr/share/common-licenses of a licence a file names
    without its text ("GPL-3+" -> "GPL-3"); None when there is none."""
    return echter_name(kennung.rstrip("+"))


def dep5(text):
    """Parts (licence id -> holders, in file order) and licence texts, both
    by lower-case id (files spell "Zlib" and "zlib"), and the ids as spelt
    first."""
    teile, texte, namen = {}, {}, {}
    for felder in absaetze(text):
        f = {name: (erste, weitere) for name, erste, weitere in felder}
        if "license" not in f:
            continue
        lizenz, koerper = f["license"][0], feldtext(f["license"][1])
        schluessel = lizenz.lower()
        namen.setdefault(schluessel, lizenz)
        if koerper and schluessel not in texte:
            texte[schluessel] = koerper
        if "files" not in f:
            continue
        dateien = (f["files"][0] + " " + " ".join(f["files"][1])).split()
        if dateien and all(d.startswith("debian/") for d in dateien):
            continue
        liste = teile.setdefault(schluessel, [])
        for h in inhaber_von(*f.get("copyright", ("", []))):
            if h not in liste:
                liste.append(h)
    return {namen[k]: v for k, v in teile.items()}, texte


def ausdruck(kennung):
    """The licences of an expression such as "GPL-2+ or MIT" (each once)."""
    teile = [t.strip() for t in re.split(r",?\s+(?:and|or)\s+|,\s*", kennung, flags=re.I) if t.strip()]
    return list(dict.fromkeys(teile))


def formlos(text):
    """Holders of a copyright file without fields: its "Copyright" lines."""
    aus = []
    # A statement may run on over the next lines, up to an empty one.
    for m in re.finditer(r"^[^\n]*?\bCopyright\s*(?:\(C\)|©)?\s*(\d[^\n]*(?:\n[ \t]*\S[^\n]*)*)",
                         text, re.M | re.I):
        h = " ".join(m.group(1).split())
        if h not in aus:
            aus.append(h)
    return aus


class Tafel:
    """The licence table in first-use order. A text that several licences
    point to (the GPL, the Apache licence ...) stands once, under its name in
    /usr/share/common-licenses; an id that two packages give different texts
    is told apart by the package's name."""

    def __init__(self):
        self.eintraege = []

    def _eintragen(self, kennung, text):
        for e in self.eintraege:
            if e["text"] == text and e["id"].split(" (")[0] == kennung:
                return e["id"]
        gleich = sum(1 for e in self.eintraege if e["id"].split(" (")[0] == kennung)
        if gleich:
            kennung = "%s (%d)" % (kennung, gleich + 1)
        self.eintraege.append({"id": kennung, "text": text})
        return kennung

    def gemeinsam(self, name):
        if not any(e["id"] == name for e in self.eintraege):
            self.eintraege.append({"id": name, "text": lesen(os.path.join(COMMON, name)).strip("\n")})

    def kennung(self, kennung, text):
        aus = self._eintragen(kennung, text)
        for name in verweise(text):
            self.gemeinsam(name)
        return aus


def paket_text(name, kennung, texte, pfad):
    """The text of a licence expression: each licence's own text, or for a
    licence named without one, a pointer to the shared text it is."""
    stuecke = []
    teile = ausdruck(kennung)
    for k in teile:
        eigen = texte.get(k.lower())
        if not eigen and gemeinsam(k):
            spaeter = " or any later version" if k.endswith("+") else ""
            eigen = "The licence %s%s; its full text is listed as %s.\n\n" \
                    "/usr/share/common-licenses/%s" % (k.rstrip("+"), spaeter, gemeinsam(k), gemeinsam(k))
        if not eigen:
            raise SystemExit("%s: kein Text für die Lizenz %s in %s" % (name, k, pfad))
        stuecke.append(eigen if len(teile) == 1 else k + ":\n" + eigen)
    return "\n\n".join(stuecke)


def auszug(text, stellen):
    """The stretches of a text, each from the line matching its start to the
    line before its end (None: the text's start or end), joined."""
    aus = []
    for von, bis in stellen:
        stueck = text
        if von:
            m = re.search(von, stueck, re.M)
            stueck = stueck[m.start():] if m else stueck
        if bis:
            m = re.search(bis, stueck, re.M)
            stueck = stueck[:m.start()] if m else stueck
        aus.append(stueck.strip("\n"))
    return "\n\n".join(aus)


def paket_bestandteil(eintrag, tafel):
    name, paket, lizenz = eintrag[:3]
    stellen = eintrag[3] if len(eintrag) > 3 else [(None, None)]
    pfad = os.path.join(DOC, paket, "copyright")
    if not os.path.isfile(pfad):
        raise SystemExit("%s: %s fehlt; scripts/install-deps.sh installiert es" % (name, pfad))
    text = lesen(pfad)
    if lizenz:
        text = auszug(text, stellen)
        return {"name": name, "paket": paket,
                "teile": [{"inhaber": formlos(text), "lizenz": tafel.kennung(lizenz, text)}]}
    teile, texte = dep5(text)
    aus = [{"inhaber": inhaber, "lizenz": tafel.kennung(k, paket_text(name, k, texte, pfad))}
           for k, inhaber in teile.items()]
    return {"name": name, "paket": paket, "teile": aus}


def schrift_bestandteil(name, datei, lizenz, tafel):
    text = lesen(os.path.join(ROOT, "assets", "fonts", datei))
    kopf, _, rest = text.partition("\n\n")
    inhaber = [h.strip() for h in re.findall(r"Copyright\s+(.+?)(?=\s+\S+\.ttf:|$)", kopf, re.M)]
    inhaber = list(dict.fromkeys(inhaber))
    return {"name": name, "datei": "assets/fonts/" + datei,
            "teile": [{"inhaber": inhaber, "lizenz": tafel.kennung(lizenz, rest.strip("\n"))}]}


def bauen():
    tafel = Tafel()
    teile = [paket_bestandteil(e, tafel) for e in PAKETE]
    teile += [schrift_bestandteil(n, d, l, tafel) for (n, d, l) in SCHRIFTEN]
    return {"engine": ENGINE, "bestandteile": teile, "lizenzen": tafel.eintraege}


def gelinkte_pakete(programm):
    """The Debian packages of the libraries the program links directly."""
    dynamisch = subprocess.run(["readelf", "-d", programm], capture_output=True, text=True, check=True)
    namen = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamisch.stdout)
    ldconfig = shutil.which("ldconfig") or "/sbin/ldconfig"
    cache = subprocess.run([ldconfig, "-p"], capture_output=True, text=True, check=True).stdout
    aus = {}
    for so in namen:
        m = re.search(r"^\s*" + re.escape(so) + r" \(.*?\) => (\S+)", cache, re.M)
        if not m:
            raise SystemExit("%s: %s ist nicht im Bibliothekscache" % (programm, so))
        echt = os.path.realpath(m.group(1))
        gefunden = None
        for kandidat in (m.group(1), echt):
            r = subprocess.run(["dpkg", "-S", kandidat], capture_output=True, text=True)
            if r.returncode == 0:
                gefunden = r.stdout.split(":")[0].strip()
                break
        if not gefunden:
            raise SystemExit("%s: kein Paket hält %s" % (programm, echt))
        aus[so] = gefunden
    return aus


def pruefen(programm, daten):
    gelistet = {b.get("paket") for b in daten["bestandteile"]}
    fehlt = ["%s (%s)" % (so, p) for so, p in gelinkte_pakete(programm).items() if p not in gelistet]
    if fehlt:
        raise SystemExit("Gelinkt, aber nicht in den Lizenzen: " + ", ".join(fehlt))


def main():
    args = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    args.add_argument("--programm", help="the built game, whose linked libraries are checked")
    args.add_argument("--pruefen", action="store_true", help="check the packaged file only")
    a = args.parse_args()
    if a.pruefen:
        with open(OUT, encoding="utf-8") as f:
            daten = json.load(f)
    else:
        daten = bauen()
    if a.programm:
        pruefen(a.programm, daten)
    if not a.pruefen:
        with open(OUT, "w", encoding="utf-8") as f:
            json.dump(daten, f, ensure_ascii=False, indent="\t")
            f.write("\n")
        print("%s: %d Bestandteile, %d Lizenztexte" % (os.path.relpath(OUT, ROOT),
              len(daten["bestandteile"]), len(daten["lizenzen"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
