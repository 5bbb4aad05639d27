#!/usr/bin/env python3
"""Writes the packaged content (content/) and the translations (translations/).

The tables live beside this script: content_species.py (creatures),
content_worlds.py (biomes and levels), content_meta.py (equipment, seasons,
badges, beach house, paints, frames, licences, remote values) and
content_texts.py (interface texts). Run it from anywhere:

    python3 tools/content_build.py            # write everything
    python3 tools/content_build.py --stars    # print the star table only

Every JSON file is written with tab indentation, keys in a fixed order, so
that a rerun without changes leaves git clean.
"""

import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_meta as meta  # noqa: E402
import content_species as sp  # noqa: E402
import content_texts as tx  # noqa: E402
import content_worlds as wd  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
TRANSLATIONS = os.path.join(ROOT, "translations")

RARITY_CHANCE = {"haeufig": 1.0, "ungewoehnlich": 0.8, "selten": 0.35, "sehr_selten": 0.12, "phantom": 0.03}

# key -> (de, en, ar); filled while the content is built, then merged with
# the interface texts.
TEXTS = {}


def text(key, de, en, ar):
    if key in TEXTS and TEXTS[key] != (de, en, ar):
        raise SystemExit("translation key defined twice with different texts: " + key)
    TEXTS[key] = (de, en, ar)
    return key


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent="\t")
        f.write("\n")


def round_half_away(x):
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


# --- species -----------------------------------------------------------

def species_record(row):
    rec = {"id": row["id"], "name_key": text("FISH_" + row["id"].upper(), row["de"], row["en"], row["ar"])}
    rec["rarity"] = row["rarity"]
    rec["base_points"] = row["base"]
    rec["behavior"] = row["behavior"]
    rec["body_archetype"] = row["archetype"]
    if "style" in row:
        rec["schwimmart"] = row["style"]
    if "sprite_source" in row:
        rec["sprite_source"] = row["sprite_source"]
    if "sprite_tint" in row:
        rec["sprite_tint"] = row["sprite_tint"]
    rec["quirk"] = row["quirk"]
    if "hides" in row:
        rec["hides"] = row["hides"]
    rec["palette"] = row["palette"]
    rec["body_length"] = float(row["length"])
    rec["swim_speed"] = float(row["speed"])
    rec["depth_band"] = row["depth"]
    rec["school_size"] = row["school"]
    rec["variants"] = row.get("variants", [])
    rec["pattern"] = row.get("pattern", "keine")
    if "window" in row:
        rec["visibility_window"] = row["window"]
    if "chance" in row:
        rec["spawn_chance_per_dive"] = row["chance"]
    if "hint" in row:
        rec["hint_type"] = row["hint"]
    if "saison" in row:
        rec["saison"] = row["saison"]
    return rec


SPECIES = {row["id"]: row for row in sp.SPECIES}


# --- levels --------------------------------------------------------------

def good_run(spawn_ids):
    """The star rule's good run G for a spawn table (species ids in order)."""
    a, b = [], []
    for fid in spawn_ids:
        row = SPECIES.get(fid)
        if not row:
            continue
        if row["rarity"] in ("haeufig", "ungewoehnlich"):
            a.append(row["base"])
        elif row["rarity"] == "selten":
            b.append(row["base"])
    b.sort(reverse=True)
    a.extend(b[: len(b) // 2])
    a.sort(reverse=True)
    return sum(a[:10]) * 1.8 * 1.25


def gold_pair(a, b):
    """One photo at "gold" holding two species, priced as the photo evaluation does."""
    return round_half_away((round_half_away(a * 1.8) + round_half_away(b * 1.8)) * 1.25)


FILM = 10  # shots at the first camera level


def star_row(level_id, spawn_ids, fixed=None):
    g = good_run(spawn_ids)
    thresholds = list(fixed) if fixed else [round_half_away(g * f) for f in (0.35, 0.7, 1.7)]
    commons = sorted((SPECIES[f]["base"] for f in spawn_ids if SPECIES[f]["rarity"] == "haeufig"), reverse=True)
    guests = sorted((SPECIES[f]["base"] for f in spawn_ids if SPECIES[f]["rarity"] in ("ungewoehnlich", "selten")), reverse=True)
    # A calm dive: every shot a pair of the two best residents at gold.
    residents = FILM * gold_pair(commons[0], commons[1])
    # A good dive: the best guest twice beside the best resident, the other
    # shots as above. It must reach three stars.
    good = 2 * gold_pair(guests[0], commons[0]) + (FILM - 2) * gold_pair(commons[0], commons[1])
    # A great dive: the same at "perfekt".
    great = round_half_away(good / 1.8 * 2.5)
    return dict(id=level_id, g=g, t=thresholds, residents=residents, good=good, great=great)


def world_record(biome, index, row, order):
    level_id = "%s_%d" % (biome["id"], index + 1)
    rec = {"id": level_id,
           "name_key": text("LEVEL_" + level_id.upper(), row["de"], row["en"], row["ar"]),
           "biome": biome["id"], "order": order,
           "map_position": wd.LEVEL_POSITIONS[index]}
    rec["landmarks"] = [{"type": k, "at": at, "layer": layer} for (k, at, layer) in row["landmarks"]]
    missions = []
    for n, mission in enumerate(row["missions"]):
        entry = {"id": "%s_auftrag_%d" % (level_id, n + 1)}
        entry.update(mission)
        missions.append(entry)
    rec["missions"] = missions
    rec["bounds"] = {"width": row["width"], "height": row.get("height", 1440)}
    rec["dive_seconds"] = float(row["seconds"])
    phantom_id, cond, value = row["phantom"]
    spawn = [{"fish": fid, "max_concurrent": most} for (fid, most) in row["spawn"]]
    spawn.append({"fish": phantom_id, "max_concurrent": 1})
    rec["spawn_table"] = spawn
    rec["rarity_unlocks"] = row["unlocks"]
    rec["modifiers"] = row["modifiers"]
    phantom = {"fish": phantom_id, "unlock_condition": {"type": cond}}
    if cond == "species_photographed":
        phantom["unlock_condition"]["value"] = value
    rec["phantom"] = phantom
    if "fixed" in row:
        one, two, three = row["fixed"]
        rec["star_thresholds"] = {"punkte_fest": True, "one_star_points": one,
                                  "two_star_points": two, "three_star_points": three}
    return rec


def check_level(rec):
    problems = []
    ids = [r["fish"] for r in rec["spawn_table"]]
    for fid in ids:
        if fid not in SPECIES:
            problems.append("%s: unknown species %s" % (rec["id"], fid))
    for mission in rec["missions"]:
        for fid in ([mission["fish"]] if "fish" in mission else []) + mission.get("fische", []):
            if fid not in ids:
                problems.append("%s: mission species %s not in the spawn table" % (rec["id"], fid))
        if mission["type"] == "arten":
            if mission["count"] > len(ids) - 1:
                problems.append("%s: arten mission asks for more species than the level has" % rec["id"])
        if mission["type"] == "multi" and mission["count"] > 3:
            problems.append("%s: multi mission above 3" % rec["id"])
    for r in rec["spawn_table"]:
        row = SPECIES.get(r["fish"])
        if row and row["rarity"] == "haeufig" and r["max_concurrent"] < row["school"][0]:
            problems.append("%s: %s allows fewer fish than its smallest school" % (rec["id"], r["fish"]))
    cond = rec["phantom"]["unlock_condition"]
    if cond["type"] == "species_photographed" and cond.get("value", 0) > len(ids) - 1:
        problems.append("%s: phantom needs more species than the level has" % rec["id"])
    return problems


def build_worlds():
    biomes, worlds, stars = [], [], []
    order = 0
    for biome in wd.BIOMES:
        rec = {"id": biome["id"], "name_key": text("BIOME_" + biome["id"].upper(), biome["de"], biome["en"], biome["ar"])}
        if "rule" in biome:
            rec["freischaltung"] = {"vorheriges_alle_mindestens": biome["rule"][0],
                                    "vorheriges_drei_sterne": biome["rule"][1]}
        if "vehicle" in biome:
            rec["required_vehicle"] = biome["vehicle"][0]
            rec["required_vehicle_level"] = biome["vehicle"][1]
        rec["map_position"] = biome["map_position"]
        rec["levelpunkt"] = {"bild": "levelpunkt_" + biome["id"], "mitte_y": 0.5}
        rec["backdrop"] = biome["backdrop"]
        rec["water_color_top"] = biome["top"]
        rec["water_color_deep"] = biome["deep"]
        rec["parallax_layers"] = [{"id": lid, "tint": tint} for (lid, tint) in biome["layers"]]
        rec["murkiness"] = biome["murkiness"]
        rec["farbkraft"] = biome["farbkraft"]
        rec["kontrast"] = biome["kontrast"]
        rec["glow"] = biome["glow"]
        rec["tier_massstab"] = biome["tier_massstab"]
        biomes.append(rec)
        for index, row in enumerate(wd.LEVELS[biome["id"]]):
            order += 1
            world = world_record(biome, index, row, order)
            worlds.append(world)
            fixed = None
            if "star_thresholds" in world:
                st = world["star_thresholds"]
                fixed = (st["one_star_points"], st["two_star_points"], st["three_star_points"])
            stars.append(star_row(world["id"], [r["fish"] for r in world["spawn_table"]], fixed))
    return biomes, worlds, stars


def print_stars(stars):
    print("level                 G       1*     2*     3*   residents  good  great")
    for s in stars:
        print("%-20s %7.1f %6d %6d %6d %8d %7d %6d" % (s["id"], s["g"], s["t"][0], s["t"][1], s["t"][2],
                                                    s["residents"], s["good"], s["great"]))


# --- translations ----------------------------------------------------------

PO_HEADER = {
    "de": "Deutsch", "en": "English", "ar": "العربية",
}
PLURAL = {"de": "nplurals=2; plural=(n != 1);", "en": "nplurals=2; plural=(n != 1);",
          "ar": "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);"}


def po_escape(s):
    return s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")


def write_po(lang, entries):
    path = os.path.join(TRANSLATIONS, lang + ".po")
    column = {"de": 0, "en": 1, "ar": 2}[lang]
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Glimmaro: %s texts. Written by tools/content_build.py; edit the tables there.\n" % PO_HEADER[lang])
        f.write('msgid ""\nmsgstr ""\n')
        f.write('"Project-Id-Version: glimmaro\\n"\n')
        f.write('"Language: %s\\n"\n' % lang)
        f.write('"MIME-Version: 1.0\\n"\n')
        f.write('"Content-Type: text/plain; charset=UTF-8\\n"\n')
        f.write('"Content-Transfer-Encoding: 8bit\\n"\n')
        f.write('"Plural-Forms: %s\\n"\n' % PLURAL[lang])
        for key in sorted(entries):
            f.write("\nmsgid \"%s\"\nmsgstr \"%s\"\n" % (po_escape(key), po_escape(entries[key][column])))


# --- main -----------------------------------------------------------------------

def main():
    biomes, worlds, stars = build_worlds()
    if "--stars" in sys.argv:
        print_stars(stars)
        return
    problems = []
    for w in worlds:
        problems.extend(check_level(w))
    for s in stars:
        one, two, three = s["t"]
        if not 0 < one < two < three:
            problems.append("%s: star thresholds %s do not rise" % (s["id"], s["t"]))
        if s["residents"] < one:
            problems.append("%s: residents alone earn no star (%d of %d)" % (s["id"], s["residents"], one))
        if s["good"] < three:
            problems.append("%s: a good dive earns %d of %d for three stars" % (s["id"], s["good"], three))
    if problems:
        raise SystemExit("\n".join(problems))

    # Clean the generated folders so that a removed record does not linger.
    for sub in ("fish", "biomes", "worlds", "equipment", "seasons"):
        shutil.rmtree(os.path.join(CONTENT, sub), ignore_errors=True)

    for row in sp.SPECIES:
        write_json(os.path.join(CONTENT, "fish", row["id"] + ".json"), species_record(row))
    for rec in biomes:
        write_json(os.path.join(CONTENT, "biomes", rec["id"] + ".json"), rec)
    for rec in worlds:
        write_json(os.path.join(CONTENT, "worlds", rec["id"], "world.json"), rec)

    files = meta.build(text, [b["id"] for b in biomes], worlds, SPECIES)
    for name, value in files.items():
        write_json(os.path.join(CONTENT, name), value)

    for key, value in tx.TEXTS.items():
        text(key, *value)
    os.makedirs(TRANSLATIONS, exist_ok=True)
    for lang in ("de", "en", "ar"):
        write_po(lang, TEXTS)
    print_stars(stars)
    print("%d species, %d biomes, %d levels, %d translation keys" % (len(sp.SPECIES), len(biomes), len(worlds), len(TEXTS)))


if __name__ == "__main__":
    main()
