#!/usr/bin/env python3
"""Fetches the interface fonts once and writes them, with their licences, to
assets/fonts/, where they are committed; builds never download anything.

The fonts come from npm (`npm pack`, pinned versions), which packs them as
WOFF and WOFF2 files cut into script subsets. The bold display font is put
back together from its Latin subsets; the Arabic fallback is the Arabic
subset, kept variable so the game can set its "wght" axis. Both are written
as plain TrueType files under the names the game looks for.

Needs npm and a python3 with fontTools and brotli (Debian: npm,
python3-fonttools, python3-brotli; run it with /usr/bin/python3 where
another python3 comes first on the path).
"""

import pathlib
import shutil
import subprocess
import sys
import tarfile
import tempfile

try:
    from fontTools.merge import Merger
    from fontTools.ttLib import TTFont
    import brotli  # noqa: F401  (fontTools reads WOFF2 through it)
except ImportError:
    sys.exit("fetch_fonts: needs fontTools and brotli: apt-get install python3-fonttools python3-brotli")

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONTS = ROOT / "assets" / "fonts"

GRANDSTANDER = "@fontsource/grandstander@5.3.0"
BALOO = "@fontsource-variable/baloo-bhaijaan-2@5.3.0"


def fetch(package, into, members):
    """Packs the npm package `package` into `into` and copies the named files of
    it (paths inside its "package" folder) there; gives their paths."""
    name = subprocess.run(["npm", "pack", "--silent", package], cwd=into, check=True,
                          capture_output=True, text=True).stdout.strip().splitlines()[-1]
    paths = []
    with tarfile.open(into / name) as tar:
        for member in members:
            path = into / pathlib.PurePath(member).name
            with tar.extractfile("package/" + member) as src, open(path, "wb") as dst:
                shutil.copyfileobj(src, dst)
            paths.append(path)
    return paths


def grandstander_bold(tmp):
    subsets = [f"files/grandstander-{s}-700-normal.woff" for s in ("latin", "latin-ext", "vietnamese")]
    *fonts, licence = fetch(GRANDSTANDER, tmp, subsets + ["LICENSE"])
    font = Merger().merge([str(p) for p in fonts])
    font.flavor = None
    font.save(FONTS / "Grandstander-Bold.ttf")
    shutil.copyfile(licence, FONTS / "Grandstander-OFL.txt")


def baloo_bhaijaan(tmp):
    woff2, licence = fetch(BALOO, tmp, ["files/baloo-bhaijaan-2-arabic-wght-normal.woff2", "LICENSE"])
    font = TTFont(woff2)
    if "fvar" not in font or not any(a.axisTag == "wght" for a in font["fvar"].axes):
        sys.exit("fetch_fonts: the Arabic font has no weight axis")
    font.flavor = None
    font.save(FONTS / "BalooBhaijaan2.ttf")
    shutil.copyfile(licence, FONTS / "BalooBhaijaan2-OFL.txt")


def main():
    if shutil.which("npm") is None:
        sys.exit("fetch_fonts: needs npm: apt-get install npm")
    FONTS.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        grandstander_bold(tmp)
        baloo_bhaijaan(tmp)
    for path in sorted(FONTS.iterdir()):
        print(f"{path.relative_to(ROOT)}  {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
