#!/usr/bin/env python3
"""Renders the game's pictures from their SVG sources in art/.

art/bilder.json lists every packaged picture (except the species pictures,
which tools/species_pictures.cpp draws): its name, folder, size, source and
the values filled into the source. Run it from anywhere:

    python3 tools/render_art.py                 # every picture
    python3 tools/render_art.py ui_muschel ...  # only these
    python3 tools/render_art.py --quelle kit/   # the pictures of these sources
    python3 tools/render_art.py --blatt /tmp/b.png --quelle kit/
                                    # only a contact sheet of the rendered ones

Needs Debian's librsvg2-bin (rsvg-convert), pngquant and webp (cwebp); the
game and CI never run it, because its output is committed.

A source is plain SVG with three additions the tool fills in:
- {{key}} is replaced by the entry's value of that key (an unknown key stops);
- <!--gemeinsam--> is replaced by the shared pieces of art/gemeinsam.svg
  (gradients, filters and symbols every family may use);
- an entry's "stufe" n hides every element of class "ab<k>" with k > n and
  of class "bis<k>" with k < n, so one source draws all build stages;
  "ausschnitt" [x, y, w, h] replaces the source's viewBox, to crop one
  picture of a family to its own part;
  "maske" draws the paint mask: class
  a, b, c, d become red, green, blue and white, class x black (it hides the
  areas behind it) and everything else is left out.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "art")
MANIFEST = os.path.join(ART, "bilder.json")
FOLDERS = {"ki": os.path.join(ROOT, "assets", "ki"),
           "quingames": os.path.join(ROOT, "assets", "quingames")}

MASK_STYLE = """<style>
* { fill: none !important; stroke: none !important; filter: none !important; }
.a, .a * { fill: #ff0000 !important; } .b, .b * { fill: #00ff00 !important; }
.c, .c * { fill: #0000ff !important; } .d, .d * { fill: #ffffff !important; }
.x, .x * { fill: #000000 !important; }
</style>"""


def fail(message):
    sys.stderr.write("render_art: %s\n" % message)
    sys.exit(1)


def need(tool):
    if not shutil.which(tool):
        fail("%s is missing (apt-get install librsvg2-bin pngquant webp)" % tool)


def shared_pieces():
    text = open(os.path.join(ART, "gemeinsam.svg"), encoding="utf-8").read()
    m = re.search(r"<defs>(.*)</defs>", text, re.S)
    return m.group(1) if m else ""


def fill_source(entry, shared):
    path = os.path.join(ART, entry["quelle"])
    text = open(path, encoding="utf-8").read()
    values = dict(entry.get("werte", {}))
    values.setdefault("name", entry["name"])

    def value(m):
        key = m.group(1)
        if key not in values:
            fail("%s: no value for {{%s}} in %s" % (entry["name"], key, entry["quelle"]))
        return str(values[key])

    text = re.sub(r"\{\{([a-z_0-9]+)\}\}", value, text)
    if "ausschnitt" in entry:
        box = " ".join(str(v) for v in entry["ausschnitt"])
        text = re.sub(r'viewBox="[^"]*"', 'viewBox="%s"' % box, text, count=1)
    extra = ""
    if "stufe" in entry:
        n = entry["stufe"]
        hidden = ",".join([".ab%d" % k for k in range(n + 1, 10)] + [".bis%d" % k for k in range(0, n)])
        extra += "<style>%s { display: none; }</style>" % hidden
    if entry.get("maske"):
        extra += MASK_STYLE
    return text.replace("<!--gemeinsam-->", shared + extra)


def font_config(tmp):
    # Letters are set in the game's own committed fonts, whatever the
    # machine has installed, so a re-render looks the same everywhere.
    conf = os.path.join(tmp, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
                '<dir>%s</dir><cachedir>%s</cachedir></fontconfig>'
                % (os.path.join(ROOT, "assets", "fonts"), os.path.join(tmp, "cache")))
    return conf


def rsvg(svg_text, width, height, out_png):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=ART, delete=False,
                                     encoding="utf-8") as f:
        f.write(svg_text)
        src = f.name
    try:
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, FONTCONFIG_FILE=font_config(tmp))
            subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out_png, src],
                           check=True, env=env)
    finally:
        os.unlink(src)


def quantise(png, target):
    # A palette PNG of flat vector art is a fraction of the RGBA size and
    # looks the same; pngquant refuses only when the quality floor is missed.
    r = subprocess.run(["pngquant", "--quality", "75-98", "--speed", "1", "--strip",
                        "--force", "--output", target, png])
    if r.returncode != 0:
        shutil.copyfile(png, target)


def write_picture(svg_text, size, fmt, target, palette):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "bild.png")
        rsvg(svg_text, size[0], size[1], png)
        if fmt == "webp":
            subprocess.run(["cwebp", "-quiet", "-q", "88", "-alpha_q", "100", png, "-o", target],
                           check=True)
        elif palette:
            quantise(png, target)
        else:
            shutil.copyfile(png, target)


def targets(entry):
    folder = FOLDERS[entry.get("ordner", "ki")]
    fmt = entry.get("format", "png")
    main = os.path.join(folder, "%s.%s" % (entry["name"], fmt))
    small = os.path.join(folder, "vorschau", "%s.%s" % (entry["name"], fmt))
    return main, (small if "vorschau" in entry else None)


def render(entry, shared):
    svg_text = fill_source(entry, shared)
    fmt = entry.get("format", "png")
    palette = entry.get("palette", True)
    main, small = targets(entry)
    write_picture(svg_text, entry["groesse"], fmt, main, palette)
    if small:
        write_picture(svg_text, entry["vorschau"], fmt, small, palette)
    return [p for p in (main, small) if p]


def png_size(path):
    head = open(path, "rb").read(24)
    if head[:4] == b"\x89PNG":
        return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    return 256, 256


def contact_sheet(entries, out_png, width=1600):
    # Every chosen picture on the style kit's mid blue, in manifest order,
    # so a family can be looked at in one view.
    parts, x, y, row = [], 10, 10, 0
    for e in entries:
        main, _ = targets(e)
        if not main.endswith(".png") or not os.path.exists(main):
            continue
        w, h = png_size(main)
        scale = min(1.0, 600.0 / max(w, h))
        w, h = int(w * scale), int(h * scale)
        if x + w > width - 10:
            x, y, row = 10, y + row + 10, 0
        data = base64.b64encode(open(main, "rb").read()).decode()
        parts.append('<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                     % (x, y, w, h, data))
        x, row = x + w + 10, max(row, h)
    height = y + row + 10
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<rect width="100%%" height="100%%" fill="#0e4a63"/>%s</svg>' % (width, height, "".join(parts)))
    rsvg(svg, width, height, out_png)


def main(argv):
    for tool in ("rsvg-convert", "pngquant", "cwebp"):
        need(tool)
    entries = json.load(open(MANIFEST, encoding="utf-8"))["bilder"]
    options = {}
    names = []
    rest = iter(argv)
    for a in rest:
        if a in ("--quelle", "--blatt"):
            options[a] = next(rest, "")
        else:
            names.append(a)
    prefix = options.get("--quelle")
    seen = set()
    for e in entries:
        if e["name"] in seen:
            fail("%s is listed twice" % e["name"])
        seen.add(e["name"])
    unknown = [n for n in names if n not in seen]
    if unknown:
        fail("not in the manifest: %s" % ", ".join(unknown))
    chosen = [e for e in entries
              if (not names or e["name"] in names) and (not prefix or e["quelle"].startswith(prefix))]
    if "--blatt" in options:
        contact_sheet(chosen, options["--blatt"])
        return
    shared = shared_pieces()
    total = 0
    count = 0
    for e in chosen:
        for path in render(e, shared):
            total += os.path.getsize(path)
            count += 1
    print("%d files, %.1f KiB" % (count, total / 1024.0))


if __name__ == "__main__":
    main(sys.argv[1:])
