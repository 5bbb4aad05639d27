"""Equipment, seasons, badges, beach house, paints, frames, licences and the
remote-value defaults of the packaged content. Read by content_build.py.

`build(text, biome_ids, worlds, species)` returns {file name in content/:
JSON value}; `text(key, de, en, ar)` registers a translation and returns the
key.
"""

# --- vehicles -------------------------------------------------------------
# Stage counts follow the save migration of old boat levels: the rowing boat
# has 4 stages, ship and submarine 7 each.
VEHICLES = [
    dict(id="ruderboot", de="Ruderboot", en="Rowing boat", ar="قارب التجديف",
         art=("Für die Kanäle der Mangroven", "For the mangrove channels", "لقنوات المانغروف"),
         braucht="", licht="#fff4e0",
         helling={"links": 0.34, "rechts": 0.66, "oben": 0.76, "ueberstand": 1.0, "zoom": 1.35, "luft": 56},
         stages=[(150, 0, 0.9, "Kiel und Spanten", "Keel and frames", "العارضة والأضلاع"),
                 (250, 0, 1.0, "Planken", "Planking", "الألواح"),
                 (400, 0, 1.0, "Ruderbänke und Riemen", "Thwarts and oars", "المقاعد والمجاديف"),
                 (600, 0, 1.0, "Sonnensegel", "Sun awning", "مظلة الشمس")]),
    dict(id="schiff", de="Forschungsschiff", en="Research ship", ar="سفينة الأبحاث",
         art=("Bringt dich auf die Hohe See und ins Eis", "Takes you to the open ocean and the ice", "يأخذك إلى أعالي البحار والجليد"),
         braucht="ruderboot", licht="#ffffff",
         stages=[(500, 0, 0.85, "Kiel", "Keel", "العارضة"),
                 (700, 0, 1.0, "Rumpf", "Hull", "الهيكل"),
                 (900, 0, 1.0, "Deck", "Deck", "السطح"),
                 (1200, 1, 1.0, "Brücke", "Bridge", "غرفة القيادة"),
                 (1500, 1, 1.0, "Mast und Funk", "Mast and radio", "الصاري واللاسلكي"),
                 (1800, 2, 1.0, "Eisverstärkter Bug", "Ice-strengthened bow", "مقدمة مقوّاة للجليد"),
                 (2200, 3, 1.0, "Tauchplattform", "Dive platform", "منصة الغوص")]),
    dict(id="uboot", de="Tiefsee-U-Boot", en="Deep-sea submarine", ar="غواصة الأعماق",
         art=("Taucht bis in die Tiefsee", "Dives down into the deep sea", "تغوص حتى أعماق البحر"),
         braucht="schiff", licht="#d8ecff", werkstatt="welt_werft_dock",
         helling={"links": 0.28, "rechts": 0.72, "oben": 0.72, "ueberstand": 1.0, "zoom": 1.25, "luft": 64},
         stages=[(1200, 1, 0.8, "Druckkörper", "Pressure hull", "الهيكل المضغوط"),
                 (1500, 1, 1.0, "Bullaugen", "Portholes", "النوافذ المستديرة"),
                 (1800, 2, 1.0, "Ballasttanks", "Ballast tanks", "خزانات الموازنة"),
                 (2200, 2, 1.0, "Antrieb", "Propulsion", "المحرّك"),
                 (2600, 3, 1.0, "Scheinwerfer", "Floodlights", "الكشافات"),
                 (3000, 3, 1.0, "Greifarm", "Grab arm", "الذراع الآلية"),
                 (3600, 4, 1.0, "Tiefenkuppel", "Deep dome", "قبة الأعماق")]),
]

LENSES = [
    ("keins", 0, 0.0, "Standardobjektiv", "Standard lens", "العدسة العادية", "Standard", "Standard", "عادية"),
    ("weitwinkel", 800, 0.06, "Weitwinkelobjektiv", "Wide-angle lens", "عدسة واسعة الزاوية", "Weitwinkel", "Wide", "واسعة"),
    ("fischauge", 2000, 0.1, "Fischauge", "Fisheye lens", "عدسة عين السمكة", "Fischauge", "Fisheye", "عين السمكة"),
    ("panorama", 4500, 0.14, "Panoramaobjektiv", "Panorama lens", "عدسة بانورامية", "Panorama", "Panorama", "بانوراما"),
]

# --- seasons ----------------------------------------------------------------

SEASONS = [
    dict(id="2026-09", beginn="2026-09-01", ende="2026-11-30", punkte=3000, tiers=20,
         de="Bernsteinherbst", en="Amber Autumn", ar="خريف الكهرمان",
         phantom="bernsteinseedrache", kulisse="strand_kulisse_herbst",
         bild=("profil_seedrache", "profil_goldhelm"), deko=("kuerbislaterne", "bernsteinlampe")),
    dict(id="2026-12", beginn="2026-12-01", ende="2027-03-14", punkte=3500, tiers=24,
         de="Eiskristallwinter", en="Ice Crystal Winter", ar="شتاء البلّور الجليدي",
         phantom="eiskristallqualle", kulisse="strand_kulisse_winter",
         bild=("profil_eiskristall", "profil_kapitaen"), deko=("sandschneemann", "eiskristallwindspiel")),
    dict(id="2027-03", beginn="2027-03-15", ende="2027-06-13", punkte=3500, tiers=24,
         de="Blütenfrühling", en="Blossom Spring", ar="ربيع الأزهار",
         phantom="bluetenfalterfisch", kulisse="strand_kulisse_fruehling",
         bild=("profil_bluete", "profil_seebaer"), deko=("kirschbaum_im_topf", "blumenboot")),
]


def season_tiers(season):
    """Both tracks over all tiers; together they use every reward kind."""
    free_picture, club_picture = season["bild"]
    club_piece, free_piece = season["deko"]
    tiers = []
    n = season["tiers"]
    for k in range(1, n + 1):
        if k == n:
            frei = {"art": "deko", "menge": 1, "stueck": free_piece}
        elif k == n // 2:
            frei = {"art": "profilbild", "menge": 1, "bild": free_picture}
        elif k % 6 == 0:
            frei = {"art": "prisma", "menge": 1}
        elif k % 4 == 0:
            frei = {"art": "booster", "menge": 2, "stufe_art": "pro"}
        elif k % 2 == 0:
            frei = {"art": "booster", "menge": 3, "stufe_art": "klein"}
        else:
            frei = {"art": "muscheln", "menge": 100 + 10 * k}
        if k == n:
            club = {"art": "profilbild", "menge": 1, "bild": club_picture}
        elif k == n - 4:
            club = {"art": "deko", "menge": 1, "stueck": club_piece}
        elif k % 8 == 0:
            club = {"art": "booster", "menge": 1, "stufe_art": "super"}
        elif k % 5 == 0:
            club = {"art": "prisma", "menge": 2}
        elif k % 3 == 0:
            club = {"art": "booster", "menge": 2, "stufe_art": "pro"}
        else:
            club = {"art": "muscheln", "menge": 200 + 20 * k}
        tiers.append({"stufe": k, "frei": frei, "club": club})
    return tiers


# --- profile pictures -------------------------------------------------------
# Positions in this list are packed into leaderboard cards: only append.
PROFILE_PICTURES = [
    "profil_bullauge", "profil_krone_gold", "profil_krone_silber", "profil_krone_bronze",
    "profil_goldhelm", "profil_kapitaen", "profil_seebaer",
    "profil_seedrache", "profil_eiskristall", "profil_bluete",
]

# --- beach house ----------------------------------------------------------

BEACH_AREAS = [
    dict(id="haus", de="Strandhaus", en="Beach house", ar="بيت الشاطئ",
         platz={"mitte": 0.5, "fuss": 0.83, "breite": 0.3},
         stages=[("Bretterhaufen", "Pile of planks", "كومة ألواح", 0, 0.22, False),
                 ("Fundament", "Foundation", "الأساس", 300, 0.24, False),
                 ("Holzhütte", "Wooden hut", "كوخ خشبي", 600, 0.26, False),
                 ("Strandhaus", "Beach house", "بيت الشاطئ", 1000, 0.3, False),
                 ("Haus mit Veranda", "House with veranda", "بيت بشرفة", 1600, 0.32, False),
                 ("Muschelvilla", "Shell villa", "فيلا الأصداف", 2500, 0.34, False)],
         styles=[("standard", 0, "Naturholz", "Natural wood", "خشب طبيعي"),
                 ("himmelblau", 1200, "Himmelblau", "Sky blue", "أزرق سماوي"),
                 ("korallenrot", 1800, "Korallenrot", "Coral red", "أحمر مرجاني"),
                 ("perlweiss", 2600, "Perlweiß", "Pearl white", "أبيض لؤلؤي")]),
    dict(id="steg", de="Bootssteg", en="Jetty", ar="رصيف القوارب",
         platz={"mitte": 0.82, "fuss": 0.7, "breite": 0.26}, wasserlinie=0.6,
         stages=[("Alte Pfähle", "Old posts", "أعمدة قديمة", 0, 0.16, True),
                 ("Kurzer Steg", "Short jetty", "رصيف قصير", 250, 0.2, True),
                 ("Langer Steg", "Long jetty", "رصيف طويل", 500, 0.26, True),
                 ("Steg mit Bootshaus", "Jetty with boathouse", "رصيف مع مرفأ", 900, 0.3, False)],
         styles=[("standard", 0, "Treibholz", "Driftwood", "خشب طافٍ"),
                 ("lichterkette", 900, "Lichterkette", "Fairy lights", "سلسلة أضواء")]),
    dict(id="leuchtturm", de="Leuchtturm", en="Lighthouse", ar="المنارة",
         platz={"mitte": 0.15, "fuss": 0.8, "breite": 0.14},
         stages=[("Felsen", "Rocks", "صخور", 0, 0.12, False),
                 ("Sockel", "Base", "القاعدة", 400, 0.12, False),
                 ("Turm", "Tower", "البرج", 800, 0.13, False),
                 ("Laterne", "Lantern", "الفانوس", 1400, 0.14, False),
                 ("Leuchtender Turm", "Shining tower", "البرج المضيء", 2000, 0.14, False)],
         styles=[("standard", 0, "Rot-weiß", "Red and white", "أحمر وأبيض"),
                 ("blau_weiss", 1500, "Blau-weiß", "Blue and white", "أزرق وأبيض"),
                 ("gold", 3000, "Goldspitze", "Golden top", "القمة الذهبية")]),
    dict(id="garten", de="Dünengarten", en="Dune garden", ar="حديقة الكثبان",
         platz={"mitte": 0.33, "fuss": 0.9, "breite": 0.18},
         stages=[("Sandfläche", "Bare sand", "رمال عارية", 0, 0.16, False),
                 ("Strandhafer", "Marram grass", "عشب الكثبان", 200, 0.17, False),
                 ("Blumenbeet", "Flower bed", "حوض زهور", 450, 0.18, False),
                 ("Palmengarten", "Palm garden", "حديقة النخيل", 800, 0.2, False)],
         styles=[("standard", 0, "Wild", "Wild", "برّية"),
                 ("zen", 1000, "Steingarten", "Rock garden", "حديقة صخرية")]),
    dict(id="strandbar", de="Strandbar", en="Beach bar", ar="مقهى الشاطئ", deko=True,
         platz={"mitte": 0.66, "fuss": 0.88, "breite": 0.1},
         stages=[("Leere Kiste", "Empty crate", "صندوق فارغ", 0, 0.07, False),
                 ("Tresen", "Counter", "منضدة", 350, 0.09, False),
                 ("Bar mit Schirm", "Bar with parasol", "مقهى بمظلة", 700, 0.1, False)],
         styles=[("standard", 0, "Bambus", "Bamboo", "خيزران"),
                 ("tropisch", 800, "Tropisch", "Tropical", "استوائي")]),
]

DECO_PLACES = [("platz_1", 0.06, 0.9, 0.07), ("platz_2", 0.25, 0.93, 0.08), ("platz_3", 0.42, 0.95, 0.08),
               ("platz_4", 0.58, 0.95, 0.07), ("platz_5", 0.75, 0.93, 0.08), ("platz_6", 0.93, 0.9, 0.07)]

# id, cost, width, season, season only, de, en, ar
DECO_PIECES = [
    ("muschelkette", 150, 0.06, "", False, "Muschelkette", "Shell garland", "عقد أصداف"),
    ("rettungsring", 200, 0.06, "", False, "Rettungsring", "Lifebuoy", "طوق النجاة"),
    ("sandburg", 300, 0.08, "", False, "Sandburg", "Sandcastle", "قلعة رملية"),
    ("strandkorb", 450, 0.08, "", False, "Strandkorb", "Beach chair", "كرسي الشاطئ"),
    ("fischernetz", 500, 0.08, "", False, "Fischernetz", "Fishing net", "شبكة صيد"),
    ("kanu", 800, 0.1, "", False, "Kanu", "Canoe", "زورق"),
    ("haengematte", 900, 0.09, "", False, "Hängematte", "Hammock", "أرجوحة شبكية"),
    ("schatztruhe", 1500, 0.07, "", False, "Schatztruhe", "Treasure chest", "صندوق الكنز"),
    ("kuerbislaterne", 400, 0.06, "2026-09", True, "Kürbislaterne", "Pumpkin lantern", "فانوس اليقطين"),
    ("bernsteinlampe", 600, 0.06, "2026-09", True, "Bernsteinlampe", "Amber lamp", "مصباح الكهرمان"),
    ("sandschneemann", 400, 0.07, "2026-12", True, "Sandschneemann", "Sand snowman", "رجل ثلج من الرمل"),
    ("eiskristallwindspiel", 700, 0.05, "2026-12", True, "Eiskristall-Windspiel", "Ice-crystal wind chime", "أجراس الريح البلّورية"),
    ("kirschbaum_im_topf", 500, 0.07, "2027-03", True, "Kirschbäumchen", "Potted cherry tree", "شجرة كرز في أصيص"),
    ("blumenboot", 800, 0.09, "2027-03", True, "Blumenboot", "Flower boat", "قارب الزهور"),
]

# --- paints -------------------------------------------------------------------

PAINTS = {
    "ruderboot": [("seeblau", 300, "#2a6aa8", "#e8eef2", "#c8402a", "", "Seeblau", "Sea blue", "أزرق البحر"),
                  ("sonnengelb", 400, "#f2c94f", "#ffffff", "#2a6aa8", "", "Sonnengelb", "Sun yellow", "أصفر الشمس"),
                  ("minze", 500, "#8fe8c0", "#ffffff", "#3a7a5a", "", "Minze", "Mint", "نعناعي"),
                  ("goldrand", 1500, "#1a2a4a", "gold", "#ffffff", "gold", "Goldrand", "Gold trim", "حافة ذهبية")],
    "schiff": [("expedition", 800, "#c8402a", "#ffffff", "#1a2a3a", "#f2c94f", "Expeditionsrot", "Expedition red", "أحمر الاستكشاف"),
               ("polarweiss", 900, "#f6f8fa", "#2a6aa8", "#c8402a", "", "Polarweiß", "Polar white", "أبيض قطبي"),
               ("tarnmuster", 1100, "#5a6a4a", "#8a9a6a", "#2a3020", "", "Tarnmuster", "Camouflage", "تمويه"),
               ("koenigsblau", 2500, "#1a3a8a", "gold", "#ffffff", "gold", "Königsblau", "Royal blue", "أزرق ملكي")],
    "uboot": [("gelb", 1200, "#f2c94f", "#2a2a2a", "#ffffff", "", "Klassisch gelb", "Classic yellow", "أصفر كلاسيكي"),
              ("tiefseeschwarz", 1500, "#14181c", "#7ce8ff", "#3a424a", "#7ce8ff", "Tiefseeschwarz", "Abyss black", "أسود الأعماق"),
              ("koralle", 1500, "#e8637c", "#ffffff", "#5a2a3a", "", "Koralle", "Coral", "مرجاني"),
              ("perlmutt", 4000, "#e8f0ff", "gold", "#c8a8ff", "gold", "Perlmutt", "Mother-of-pearl", "صدف اللؤلؤ")],
}

# --- licences -------------------------------------------------------------------
# Names as given by the Debian copyright files of the packages we use.
# What the licences window adds after the engine's parts, which
# tools/lizenzen.py writes into bestandteile.json from the installed
# packages' copyright files and the font licences.
LICENCES = [
    ("Pictures, sounds and music",
     "Drawn and composed for Glimmaro by its makers with the tools in its sources.\n"
     "Copyright \u00a9 2026 QuinGames. All rights reserved."),
]


def build_equipment(text):
    vehicles = []
    for v in VEHICLES:
        vid = v["id"]
        rec = {"id": vid, "name_key": text("VEHICLE_" + vid.upper(), v["de"], v["en"], v["ar"]),
               "art_key": text("VEHICLE_" + vid.upper() + "_ART", *v["art"]),
               "braucht": v["braucht"]}
        rec["werkstatt"] = v.get("werkstatt", "welt_werft_werkstatt")
        if "helling" in v:
            rec["helling"] = v["helling"]
        rec["licht"] = v["licht"]
        rec["bild_fertig"] = "fahrzeug_%s_fertig" % vid
        stages = []
        for n, (shells, prisma, share, de, en, ar) in enumerate(v["stages"], start=1):
            stages.append({"cost_shells": shells, "cost_prisma": prisma,
                           "bild": "fahrzeug_%s_%d" % (vid, n), "anteil": share,
                           "teil_key": text("VEHICLE_%s_TEIL_%d" % (vid.upper(), n), de, en, ar)})
        rec["stages"] = stages
        vehicles.append(rec)
    lenses = []
    for (lid, cost, bonus, de, en, ar, de_k, en_k, ar_k) in LENSES:
        key = text("LENS_" + lid.upper(), de, en, ar)
        text(key + "_KURZ", de_k, en_k, ar_k)
        lenses.append({"id": lid, "name_key": key, "cost_shells": cost, "frame_bonus": bonus})
    return {"equipment/vehicles.json": {"id": "vehicles", "entries": vehicles},
            "equipment/lenses.json": {"id": "lenses", "entries": lenses}}


def build_seasons(text):
    files = {}
    for s in SEASONS:
        rec = {"id": s["id"], "beginn": s["beginn"], "ende": s["ende"], "punkte_je_stufe": s["punkte"],
               "name_key": text("SEASON_" + s["id"].replace("-", "_"), s["de"], s["en"], s["ar"]),
               "saison_phantom": s["phantom"], "strand_kulisse": s["kulisse"],
               "bestenliste": {"apple": "glimmaro.saison." + s["id"].replace("-", "_"),
                               "google": "glimmaro_saison_" + s["id"].replace("-", "_")},
               "stufen": season_tiers(s)}
        files["seasons/%s.json" % s["id"]] = rec
    return files


def build_achievements(text, biome_ids, species):
    rows = [
        ("arten_1", "arten", 10, 1, "bronze"), ("arten_2", "arten", 25, 2, "silber"),
        ("arten_3", "arten", 40, 3, "gold"), ("arten_alle", "arten", 0, 4, "phantom"),
        ("fotos_1", "fotos", 50, 1, "bronze"), ("fotos_2", "fotos", 250, 2, "silber"),
        ("fotos_3", "fotos", 1000, 3, "gold"),
        ("note_gold_1", "note_gold", 10, 1, "bronze"), ("note_gold_2", "note_gold", 30, 2, "silber"),
        ("note_gold_alle", "note_gold", 0, 3, "gold"),
        ("note_perfekt_1", "note_perfekt", 5, 1, "silber"), ("note_perfekt_2", "note_perfekt", 20, 2, "gold"),
        ("note_perfekt_alle", "note_perfekt", 0, 3, "phantom"),
        ("phantome_1", "phantome", 1, 1, "silber"), ("phantome_2", "phantome", 4, 2, "gold"),
        ("phantome_alle", "phantome", 0, 3, "phantom"),
        ("sterne_1", "sterne", 20, 1, "bronze"), ("sterne_2", "sterne", 50, 2, "silber"),
        ("sterne_alle", "sterne", 0, 3, "gold"),
        ("drei_sterne_1", "drei_sterne", 5, 1, "bronze"), ("drei_sterne_2", "drei_sterne", 15, 2, "silber"),
        ("drei_sterne_alle", "drei_sterne", 0, 3, "gold"),
        ("biome_1", "biome", 1, 1, "silber"), ("biome_alle", "biome", 0, 2, "phantom"),
        ("tauchgaenge_1", "tauchgaenge", 10, 1, "bronze"), ("tauchgaenge_2", "tauchgaenge", 100, 2, "silber"),
        ("tauchgaenge_3", "tauchgaenge", 500, 3, "gold"),
        ("taucherlevel_1", "taucherlevel", 10, 1, "bronze"), ("taucherlevel_2", "taucherlevel", 25, 2, "silber"),
        ("taucherlevel_3", "taucherlevel", 50, 3, "gold"),
    ]
    badges = []
    for (bid, kind, goal, tier, metal) in rows:
        rec = {"id": bid, "art": kind}
        if goal > 0:
            rec["ziel"] = goal
        rec["stufe"] = tier
        rec["orden"] = metal
        badges.append(rec)
    badges.append({"id": "krone_podest", "art": "krone", "ziel": 1, "stufe": 1, "orden": "silber", "platz": 3})
    badges.append({"id": "krone_sieg", "art": "krone", "ziel": 1, "stufe": 1, "orden": "gold", "platz": 1})
    badges.append({"id": "krone_sieg_3", "art": "krone", "ziel": 3, "stufe": 2, "orden": "phantom", "platz": 1})
    for s in SEASONS:
        badges.append({"id": "saison_" + s["phantom"], "art": "saison_phantome", "ziel": 5,
                       "orden": "phantom", "fisch": s["phantom"]})
    metals = {"biom_entdecker": "bronze", "biom_sterne": "silber", "biom_phantome": "gold", "biom_prisma": "phantom"}
    for b in biome_ids:
        for kind, metal in metals.items():
            badges.append({"id": "%s_%s" % (kind, b), "art": kind, "orden": metal, "biom": b})
    return badges


def build_beach(text):
    areas = []
    for a in BEACH_AREAS:
        aid = a["id"]
        rec = {"id": aid, "name_key": text("STRAND_BEREICH_" + aid.upper(), a["de"], a["en"], a["ar"])}
        if a.get("deko"):
            rec["deko"] = True
        rec["platz"] = a["platz"]
        if "wasserlinie" in a:
            rec["wasserlinie"] = a["wasserlinie"]
        stages = []
        last = len(a["stages"]) - 1
        for n, (de, en, ar, cost, width, flat) in enumerate(a["stages"]):
            st = {"bild": "strand_%s_%d" % (aid, n),
                  "name_key": text("STRAND_%s_STUFE_%d" % (aid.upper(), n), de, en, ar)}
            if n > 0:
                st["kosten"] = cost
            st["breite"] = width
            if flat:
                st["flach"] = True
            if n == last:
                st["stile"] = [{"id": sid, "bild": "strand_%s_stil_%s" % (aid, sid),
                                "name_key": text("STRAND_STIL_%s_%s" % (aid.upper(), sid.upper()), sde, sen, sar),
                                "kosten": scost}
                               for (sid, scost, sde, sen, sar) in a["styles"]]
            stages.append(st)
        rec["stufen"] = stages
        areas.append(rec)
    places = [{"id": pid, "mitte": mx, "fuss": foot, "breite": w} for (pid, mx, foot, w) in DECO_PLACES]
    pieces = []
    for (pid, cost, width, season, only, de, en, ar) in DECO_PIECES:
        rec = {"id": pid, "bild": "deko_" + pid, "name_key": text("DEKO_" + pid.upper(), de, en, ar),
               "kosten": cost, "breite": width}
        if season:
            rec["saison"] = season
            rec["nur_saison"] = only
        pieces.append(rec)
    return {"kulisse": "strand_kulisse", "oberkante": 0.09, "wasserlinie": 0.594,
            "bereiche": areas, "deko_plaetze": places, "deko_stuecke": pieces}


def build_paints(text):
    out = {}
    for vid, paints in PAINTS.items():
        farben = []
        for (pid, cost, a, b, c, d, de, en, ar) in paints:
            rec = {"id": pid, "name_key": text("ANSTRICH_%s_%s" % (vid.upper(), pid.upper()), de, en, ar),
                   "kosten": cost, "a": a, "b": b, "c": c}
            if d:
                rec["d"] = d
            farben.append(rec)
        out[vid] = {"farben": farben, "hell": [1.0, 1.0, 1.0]}
    return {"fahrzeuge": out}


def build_frames(biome_ids):
    # Opening and caption plate of each frame picture, as fractions of it;
    # art/rahmen/fotorahmen.svg draws the frames around these places.
    looks = {1: ([0.12, 0.12, 0.76, 0.64], [0.34, 0.8, 0.32, 0.12]),
             2: ([0.14, 0.13, 0.72, 0.62], [0.3, 0.81, 0.4, 0.12]),
             3: ([0.16, 0.15, 0.68, 0.6], [0.28, 0.8, 0.44, 0.13])}
    out = {}
    for b in list(biome_ids) + ["gesamt"]:
        for stage in (1, 2, 3):
            loch, tafel = looks[stage]
            out["fotorahmen_%s_%d" % (b, stage)] = {"loch": loch, "tafel": tafel}
    return out


def remote_values(biome_rules):
    # Every tuning key some rule reads through the remote values, with the
    # rule's own default; a key missing here can never be tuned remotely.
    werte = {
        "full_yield_dives": 10, "reduced_yield": 0.25, "prisma_chance": 0.15, "prisma_pity": 6,
        "booster_faktor_maiskorn": 1.1, "booster_faktor_pro": 1.6, "booster_faktor_super": 2.0,
        "booster_lager_klein": 18, "booster_lager_pro": 6, "booster_lager_super": 4,
        "maiskoerner_je_frischfutter": 9, "booster_stunden": 0.0, "deko_muscheln_je_pro": 200,
        "taucherlevel_faktor": 405.0, "taucherlevel_exponent": 2.17,
        "saison_punkte_je_tag": 350, "saison_bonus_muscheln": 150,
        "werbung_an": 1, "videos_am_tag": 18, "videos_je_maiskorn": 1, "video_angebot_auswertung": 1,
        "video_angebot_ab_tauchgang": 2, "video_angebot_vorbereitung": 1, "werbung_testgeraete": [],
        "bewertung_an": 1, "bewertung_ab_tag": 1, "bewertung_ab_tauchgaengen": 5,
        "bewertung_abstand_tage": 30, "bewertung_je_jahr": 3,
        "quingames_karte_an": 0, "quingames_karte_ab_tag": 3, "quingames_karte_abstand_tage": 4,
        "quingames_link_ios": "", "quingames_link_android": "",
    }
    for biome_id, three in biome_rules:
        werte["huerde_drei_sterne_" + biome_id] = three
    return {"werte": werte, "inhalte": {}, "stand": "2026-12-31 ausgeliefert"}


def build(text, biome_ids, worlds, species):
    import content_worlds as wd

    files = {}
    files.update(build_equipment(text))
    files.update(build_seasons(text))
    badges = build_achievements(text, biome_ids, species)
    files["achievements.json"] = badges
    files["profilkarte.json"] = {"bilder": PROFILE_PICTURES, "abzeichen": [b["id"] for b in badges]}
    files["bestenlisten.json"] = {
        "apple": {"taucherlevel": "glimmaro.taucherlevel", "auftraege": "glimmaro.auftraege"},
        "google": {"taucherlevel": "glimmaro_taucherlevel", "auftraege": "glimmaro_auftraege"},
    }
    files["fotorahmen.json"] = build_frames(biome_ids)
    files["anstriche.json"] = build_paints(text)
    files["strandhaus.json"] = build_beach(text)
    files["lizenzen.json"] = {"abschnitte": [{"titel": t, "text": body} for (t, body) in LICENCES]}
    # bildgroessen.json, bild_massstab.json and bildrahmen.json are the species
    # picture tool's (tools/species_pictures.cpp): it measures the pictures it draws.
    files["remote_values.json"] = remote_values([(b["id"], b["rule"][1]) for b in wd.BIOMES if "rule" in b])
    if len(PROFILE_PICTURES) > 63 or len(badges) > 127:
        raise SystemExit("player card tables too long")
    return files
