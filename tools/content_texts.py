"""Interface texts: key -> (German, English, Arabic).

German is the game's own voice: warm, playful, short. Placeholders are named
in braces and must appear in all three languages. "🐚" stands for the shell
icon and "◆" for the prism-shell icon. Read by content_build.py.
"""

T = {}


def t(key, de, en, ar):
    T[key] = (de, en, ar)


def tz(key, de, en, ar):
    """A text whose words follow a count: each language gives its forms by
    name ("zero", "one", "two", "few", "many", "other"; Arabic needs them,
    German and English read only "one" and "other"). The key holds "other",
    key_<form> the other forms; a form a language leaves out is its "other".
    The game picks the form with engine::tr_count."""
    T[key] = (de["other"], en["other"], ar["other"])
    for form in sorted((set(de) | set(en) | set(ar)) - {"other"}):
        T[key + "_" + form] = tuple(lang.get(form, lang["other"]) for lang in (de, en, ar))


# --- rarities, grades, variants, food -------------------------------------------
t("RARITY_HAEUFIG", "Häufig", "Common", "شائع")
t("RARITY_UNGEWOEHNLICH", "Ungewöhnlich", "Uncommon", "غير مألوف")
t("RARITY_SELTEN", "Selten", "Rare", "نادر")
t("RARITY_SEHR_SELTEN", "Sehr selten", "Very rare", "نادر جدًا")
t("RARITY_PHANTOM", "Phantom", "Phantom", "شبح")
t("GRADE_KEINE", "Keine Note", "No grade", "بلا تقييم")
t("GRADE_BRONZE", "Bronze", "Bronze", "برونزي")
t("GRADE_SILBER", "Silber", "Silver", "فضي")
t("GRADE_GOLD", "Gold", "Gold", "ذهبي")
t("GRADE_PERFEKT", "Perfekt", "Perfect", "مثالي")
t("VARIANT_JUNGTIER", "Jungtier", "juvenile", "صغير")
t("VARIANT_PRACHTEXEMPLAR", "Prachtexemplar", "magnificent", "رائع")
t("VARIANT_ALBINO", "Albino", "albino", "ألبينو")
t("UI_BOOSTER_KLEIN", "Maiskorn", "Corn kernel", "حبّة ذرة")
t("UI_BOOSTER_PRO", "Frischfutter", "Fresh food", "طعام طازج")
t("UI_BOOSTER_SUPER", "Festmahl", "Feast", "وليمة")
t("UI_FUTTER_STAERKE_KLEIN", "etwas mehr seltene Gäste", "a few more rare guests", "ضيوف نادرون أكثر قليلًا")
t("UI_FUTTER_STAERKE_PRO", "deutlich mehr seltene Gäste", "clearly more rare guests", "ضيوف نادرون أكثر بوضوح")
t("UI_FUTTER_STAERKE_SUPER", "viel mehr seltene Gäste und Phantome", "many more rare guests and phantoms", "ضيوف نادرون وأشباح أكثر بكثير")
t("UI_FUTTER_KURZ_KLEIN", "+", "+", "+")
t("UI_FUTTER_KURZ_PRO", "++", "++", "++")
t("UI_FUTTER_KURZ_SUPER", "+++", "+++", "+++")
t("UI_FUTTER_WIRKUNG", "Lockt {faktor} an.", "Attracts {faktor}.", "يجذب {faktor}.")
t("UI_FUTTER_VORRAT", "Im Vorrat: {anzahl}", "In stock: {anzahl}", "في المخزون: {anzahl}")
t("UI_FUTTER_WOHER_KLEIN", "Gibt es für ein paar Werbevideos und in der Saison. {anzahl} Maiskörner tauschst du gegen ein Frischfutter.",
  "Earned with a few ad videos and in the season. Trade {anzahl} corn kernels for one fresh food.",
  "تحصل عليه مقابل بضعة فيديوهات إعلانية وفي الموسم. بدّل {anzahl} حبّات ذرة بطعام طازج واحد.")
t("UI_FUTTER_WOHER_KLEIN_1", "Gibt es für jedes Werbevideo und in der Saison. {anzahl} Maiskörner tauschst du gegen ein Frischfutter.",
  "Earned with every ad video and in the season. Trade {anzahl} corn kernels for one fresh food.",
  "تحصل عليه مقابل كل فيديو إعلاني وفي الموسم. بدّل {anzahl} حبّات ذرة بطعام طازج واحد.")
t("UI_FUTTER_WOHER_PRO", "Tausche {anzahl} Maiskörner dagegen ein oder hol es dir in der Saison.",
  "Trade {anzahl} corn kernels for it or earn it in the season.",
  "بدّل {anzahl} حبّات ذرة به أو احصل عليه في الموسم.")
t("UI_FUTTER_WOHER_SUPER", "Tausche zwei Frischfutter dagegen ein oder finde es in der Saison.",
  "Trade two fresh foods for it or find it in the season.",
  "بدّل طعامين طازجين به أو تجده في الموسم.")
t("UI_FUTTER_TIPP", "Knapp am dritten Stern vorbei? Mit Futter kommen seltene Gäste öfter vorbei!",
  "Just missed the third star? Food brings rare guests round more often!",
  "فاتتك النجمة الثالثة بقليل؟ الطعام يجذب الضيوف النادرين أكثر!")
t("UI_BOOSTER_ACTIVE", "Futter ausgestreut: {faktor}!", "Food scattered: {faktor}!", "نُثر الطعام: {faktor}!")

# --- numbers --------------------------------------------------------------------
t("UI_LISTE_TRENNER", ", ", ", ", "، ")
t("UI_TAUSENDER", ".", ",", "٬")
t("UI_DEZIMAL", ",", ".", "٫")
t("UI_ZAHL_TSD", "{zahl} Tsd.", "{zahl}K", "{zahl} ألف")
t("UI_ZAHL_MIO", "{zahl} Mio.", "{zahl}M", "{zahl} مليون")
t("UI_ZAHL_MRD", "{zahl} Mrd.", "{zahl}B", "{zahl} مليار")

# --- general --------------------------------------------------------------------
t("UI_CLOSE", "Schließen", "Close", "إغلاق")
t("UI_ON", "An", "On", "تشغيل")
t("UI_OFF", "Aus", "Off", "إيقاف")
t("UI_START", "Abtauchen!", "Dive in!", "اغطس!")
t("UI_CODEX", "Sammlung", "Collection", "المجموعة")
t("UI_PROFILE", "Profil", "Profile", "الملف الشخصي")
t("UI_SETTINGS", "Einstellungen", "Settings", "الإعدادات")
t("UI_MUSIC", "Musik", "Music", "الموسيقى")
t("UI_SOUND_EFFECTS", "Geräusche", "Sound effects", "المؤثرات الصوتية")
t("UI_LIZENZEN", "Lizenzen", "Licences", "التراخيص")
t("UI_WERFT", "Werft", "Shipyard", "حوض السفن")
t("UI_BESTENLISTE", "Bestenliste", "Leaderboard", "لوحة المتصدرين")
t("UI_SEASON", "Saison", "Season", "الموسم")
t("UI_SEASON_BUTTON", "Saison", "Season", "الموسم")
t("UI_SEASON_TIER_SHORT", "Stufe {stufe}", "Tier {stufe}", "المرحلة {stufe}")
t("UI_SHOP_LABEL", "Futter", "Food", "الطعام")
t("UI_HAUPTMENUE", "Hauptmenü", "Main menu", "القائمة الرئيسية")
t("UI_MENUE_UNTERWASSER", "Unter Wasser", "Underwater", "تحت الماء")
t("UI_MENUE_STRAND", "Am Strand", "On the beach", "على الشاطئ")
t("UI_PRIVACY_ADS", "Datenschutz für Werbung", "Ad privacy", "خصوصية الإعلانات")
t("UI_TESTMODE", "Testmodus", "Test mode", "وضع الاختبار")
t("UI_TESTMODE_HINT", "Nur in Testversionen: alle Meere offen und Taschen voller Muscheln.",
  "Test builds only: every sea open and pockets full of shells.",
  "في نسخ الاختبار فقط: كل البحار مفتوحة والجيوب مليئة بالأصداف.")
t("UI_TESTGELD", "Testgeld: 500 000 🐚", "Test money: 500,000 🐚", "مال تجريبي: 500٬000 🐚")
t("UI_BEENDEN_TITEL", "Schon auftauchen und das Spiel beenden?", "Surfacing already? Quit the game?", "هل تصعد الآن وتنهي اللعبة؟")
t("UI_BEENDEN_NEIN", "Weitertauchen", "Keep diving", "واصل الغوص")
t("UI_BEENDEN_JA", "Beenden", "Quit", "إنهاء")
t("UI_SPEICHERN_UNMOEGLICH", "Spielstand wird nicht gespeichert", "Progress can't be saved", "لا يمكن حفظ التقدّم")
t("UI_SPEICHERN_UNMOEGLICH_TEXT", "Der Speicherordner lässt sich nicht beschreiben. Was du jetzt erreichst, geht beim Beenden verloren.", "The save folder can't be written to. What you achieve now will be lost when the game ends.", "تعذّرت الكتابة في مجلد الحفظ. ما تحققه الآن سيضيع عند إنهاء اللعبة.")
t("UI_NEW_TAG", "Neu", "New", "جديد")
t("UI_UNKNOWN_NAME", "???", "???", "؟؟؟")

# --- world map, level map -------------------------------------------------------------
t("UI_WORLD_MAP", "Seekarte", "Sea chart", "خريطة البحار")
t("UI_STARS_COLLECTED", "★ {stars} gesammelt", "★ {stars} collected", "★ {stars} مجموعة")
t("UI_UNLOCK_IN", "Öffnet sich über {biom}:", "Opens through {biom}:", "يُفتح عبر {biom}:")
t("UI_NEEDS_VEHICLE", "Dafür brauchst du erst: {vehicle}", "First you need: {vehicle}", "تحتاج أولًا إلى: {vehicle}")
t("UI_ERGEBNIS_LEVEL", "Tauchplatz", "Dive site", "موقع الغوص")
t("UI_LEVEL_GESPERRT", "Hol dir zuerst einen Stern an Tauchplatz {level}.", "First earn a star at dive site {level}.", "احصل أولًا على نجمة في موقع الغوص {level}.")

# --- dive preparation ---------------------------------------------------------------
t("UI_PREP_CONDITIONS", "Bedingungen", "Conditions", "الظروف")
t("UI_PREP_CURRENT", "Strömung — Sie schiebt dich sanft zur Seite.", "Current — It gently pushes you sideways.", "تيار — يدفعك برفق إلى الجانب.")
t("UI_PREP_SHY", "Scheue Fische — Sie flüchten schon von Weitem.", "Shy fish — They flee from far away.", "أسماك خجولة — تهرب من بعيد.")
t("UI_PREP_MURKY", "Trübes Wasser — Die Sicht ist eingeschränkt.", "Murky water — Visibility is limited.", "مياه عكرة — الرؤية محدودة.")
t("UI_PREP_WHIRL", "Strudel — Sie ziehen dich im Kreis.", "Whirlpools — They pull you round.", "دوامات — تسحبك في دوائر.")
t("UI_PREP_CALM", "Ruhiges Wasser — Beste Bedingungen!", "Calm water — Perfect conditions!", "مياه هادئة — ظروف مثالية!")
t("UI_PREP_MISSIONS", "Aufträge hier", "Missions here", "مهام هنا")
t("UI_PREP_DAILY", "Heute", "Today", "اليوم")
t("UI_PREP_WEEKLY", "Diese Woche", "This week", "هذا الأسبوع")
t("UI_PREP_HIER_MOEGLICH", "Hier machbar!", "Possible here!", "ممكن هنا!")
t("UI_MISSION_VERSTECKT", "Versteckt sich gern – schau in Spalten und zwischen Pflanzen.",
  "Likes to hide – look into crevices and between plants.",
  "يحب الاختباء – ابحث في الشقوق وبين النباتات.")
t("UI_PREP_GEAR", "Objektiv", "Lens", "العدسة")
t("UI_PREP_WALLET", "Du hast {shells} 🐚", "You have {shells} 🐚", "لديك {shells} 🐚")
t("UI_PREP_BOOSTER_HEAD", "Futter für seltene Gäste", "Food for rare guests", "طعام للضيوف النادرين")
t("UI_PREP_BOOSTER_KNOPF", "{name} {faktor} · {count}× · noch {zeit}", "{name} {faktor} · {count}× · {zeit} left", "{name} {faktor} · {count}× · متبقٍ {zeit}")
t("UI_PREP_BOOSTER_KNOPF_IMMER", "{name} {faktor} · {count}×", "{name} {faktor} · {count}×", "{name} {faktor} · {count}×")
t("UI_PREP_BOOSTER_NONE_VIDEO", "Kein Futter da. Maiskörner gibt es für Videos – {anzahl} davon ergeben ein Frischfutter.",
  "No food left. Corn kernels come from videos – {anzahl} of them make one fresh food.",
  "لا يوجد طعام. تحصل على حبّات الذرة من الفيديوهات – {anzahl} منها تصنع طعامًا طازجًا.")
t("UI_PREP_DIVE", "Abtauchen!", "Dive!", "اغطس!")
t("STERNE_INFO_KNOPF", "★ Sterne", "★ Stars", "★ النجوم")
t("UI_TAUSCH_TITEL", "Futter tauschen", "Trade food", "تبديل الطعام")
t("UI_TAUSCH_ZEILE", "{anzahl}× {von} ➜ 1× {nach}", "{anzahl}× {von} ➜ 1× {nach}", "{anzahl}× {von} ⬅ 1× {nach}")
t("UI_TAUSCH_KNOPF", "Tauschen", "Trade", "بدّل")
t("UI_TAUSCH_HINWEIS", "Futter bleibt {stunden} Stunden frisch – das älteste wird zuerst getauscht.",
  "Food stays fresh for {stunden} hours – the oldest is traded first.",
  "يبقى الطعام طازجًا {stunden} ساعة – يُبدَّل الأقدم أولًا.")
t("UI_TAUSCH_HINWEIS_IMMER", "Futter wird nie schlecht – tausch, wann immer du magst.",
  "Food never goes off – trade whenever you like.",
  "الطعام لا يفسد أبدًا – بدّل متى شئت.")

# --- missions ---------------------------------------------------------------------------
t("UI_MISSION_SPECIES_ONE", "Fotografiere: {name}", "Photograph: {name}", "صوّر: {name}")
t("UI_MISSION_SPECIES_TWO", "Fotografiere zweimal: {name}", "Photograph {name} twice", "صوّر {name} مرتين")
t("UI_MISSION_SPECIES", "Fotografiere {count}× {name}", "Photograph {name} {count} times", "صوّر {name} {count} مرات")
t("UI_MISSION_GRADE_ONE", "Mach ein Foto mit mindestens {grade}", "Take a photo graded {grade} or better", "التقط صورة بتقييم {grade} أو أفضل")
t("UI_MISSION_GRADE_TWO", "Mach zwei Fotos mit mindestens {grade}", "Take two photos graded {grade} or better", "التقط صورتين بتقييم {grade} أو أفضل")
t("UI_MISSION_GRADE_MANY", "Mach {count} Fotos mit mindestens {grade}", "Take {count} photos graded {grade} or better", "التقط {count} صور بتقييم {grade} أو أفضل")
t("UI_MISSION_MULTI_ONE", "Bring eine Art auf ein Foto", "Get one species in a photo", "اجمع نوعًا واحدًا في صورة")
t("UI_MISSION_MULTI_TWO", "Bring zwei verschiedene Arten auf ein Foto", "Get two different species in one photo", "اجمع نوعين مختلفين في صورة واحدة")
t("UI_MISSION_MULTI", "Bring {count} verschiedene Arten auf ein Foto", "Get {count} different species in one photo", "اجمع {count} أنواع مختلفة في صورة واحدة")
t("UI_MISSION_ARTEN_ONE", "Fotografiere eine Art in einem Tauchgang", "Photograph a species in one dive", "صوّر نوعًا واحدًا في غطسة واحدة")
t("UI_MISSION_ARTEN_TWO", "Fotografiere zwei verschiedene Arten in einem Tauchgang", "Photograph two different species in one dive", "صوّر نوعين مختلفين في غطسة واحدة")
t("UI_MISSION_ARTEN", "Fotografiere {count} verschiedene Arten in einem Tauchgang", "Photograph {count} different species in one dive", "صوّر {count} أنواع مختلفة في غطسة واحدة")
t("UI_MISSION_SELTENHEIT_ONE", "Fotografiere ein Tier der Stufe {stufe}", "Photograph a creature of rarity {stufe}", "صوّر كائنًا واحدًا من فئة {stufe}")
t("UI_MISSION_SELTENHEIT_TWO", "Fotografiere zwei Tiere der Stufe {stufe}", "Photograph two creatures of rarity {stufe}", "صوّر كائنين من فئة {stufe}")
t("UI_MISSION_SELTENHEIT", "Fotografiere {count} Tiere der Stufe {stufe}", "Photograph {count} creatures of rarity {stufe}", "صوّر {count} كائنات من فئة {stufe}")
t("UI_MISSION_KOMBI", "Erwische in einem Tauchgang: {namen}", "Catch in one dive: {namen}", "التقط في غطسة واحدة: {namen}")
t("UI_MISSION_MULTI_SHORT", "Gruppenfoto", "Group shot", "صورة جماعية")
t("UI_MISSION_ARTEN_SHORT", "Arten", "Species", "الأنواع")
t("UI_MISSION_KOMBI_SHORT", "Paar", "Pair", "ثنائي")
t("UI_MISSIONS_SHORT", "Aufträge: {count}", "Missions: {count}", "المهام: {count}")
t("UI_TAFEL_HEUTE", "Heute", "Today", "اليوم")
t("UI_TAFEL_WOCHE", "Woche", "Week", "الأسبوع")
t("UI_KARTE_AUFTRAG", "Auftrag erfüllt!", "Mission complete!", "اكتملت المهمة!")
t("UI_KARTE_MUSCHELN", "+{shells} 🐚", "+{shells} 🐚", "+{shells} 🐚")

# --- dive and heads-up display ----------------------------------------------------------
t("UI_PHOTO", "Foto", "Snap", "صوّر")
t("UI_POINTS", "{points} Punkte", "{points} points", "{points} نقطة")
t("UI_TOAST_FILM_LEER", "Der Film ist voll!", "The film is full!", "امتلأ الفيلم!")
t("UI_FILM_ENDE", "Letztes Foto! Gleich geht's nach oben.", "Last photo! Heading up soon.", "آخر صورة! سنصعد بعد قليل.")
t("UI_TOAST_NOTHING", "Kein Fisch im Sucher – der Film bleibt.", "No fish in the viewfinder – film saved.", "لا سمكة في العدسة – لم يُستهلك الفيلم.")
t("UI_TOAST_OXYGEN_OUT", "Die Luft ist alle – auftauchen!", "Out of air – time to surface!", "نفد الهواء – حان وقت الصعود!")
t("UI_PRISMA_LINE", "+{count} ◆ Prismamuschel!", "+{count} ◆ prism shell!", "+{count} ◆ صدفة منشورية!")
tz("UI_SPECIES_IN_SHOT",
   {"one": "Eine Art im Bild", "two": "Zwei Arten im Bild", "other": "{count} Arten im Bild"},
   {"one": "One species in the shot", "two": "Two species in the shot", "other": "{count} species in the shot"},
   {"one": "نوع واحد في الصورة", "two": "نوعان في الصورة", "zero": "{count} أنواع في الصورة",
    "few": "{count} أنواع في الصورة", "many": "{count} نوعًا في الصورة", "other": "{count} نوع في الصورة"})
t("UI_PAUSE_TITEL", "Pause", "Paused", "استراحة")
t("UI_PAUSE_TEXT", "Die Fische warten auf dich.", "The fish are waiting for you.", "الأسماك في انتظارك.")
t("UI_PAUSE_WEITER", "Weitertauchen", "Keep diving", "واصل الغوص")
t("UI_PAUSE_AUFTAUCHEN", "Auftauchen", "Surface", "اصعد")
t("UI_AUFTAUCHEN_FRAGE_TITEL", "Schon auftauchen?", "Surface already?", "هل تصعد الآن؟")
t("UI_AUFTAUCHEN_FRAGE_TEXT", "Du hast noch %d Fotos auf dem Film.", "You still have %d shots on the film.", "لا يزال لديك %d لقطات في الفيلم.")
t("UI_AUFTAUCHEN_FRAGE_NEIN", "Weitertauchen", "Keep diving", "واصل الغوص")

# --- dive result ---------------------------------------------------------------------------
t("UI_SURFACED", "Aufgetaucht!", "Surfaced!", "صعدت إلى السطح!")
t("UI_POINTS_WORD", "Punkte", "points", "نقطة")
t("UI_STARS_NEW", "Neuer Stern!", "New star!", "نجمة جديدة!")
t("UI_RESULT_AUFTRAEGE", "Aufträge", "Missions", "المهام")
t("UI_RESULT_FOTOS", "Fotos", "Photos", "الصور")
t("UI_RESULT_KEINE_AUFTRAEGE", "Diesmal kein Auftrag erfüllt.", "No missions completed this time.", "لم تكتمل أي مهمة هذه المرة.")
t("UI_RESULT_BOOSTER", "Futter eingesetzt: {name}", "Food used: {name}", "الطعام المستخدم: {name}")
t("UI_NEW_IN_CODEX", "Neu in der Sammlung: {names}", "New in the collection: {names}", "جديد في المجموعة: {names}")
t("UI_NO_PHOTO_HINT", "Keine Fotos diesmal – beim nächsten Mal klappt's!", "No photos this time – next time for sure!", "لا صور هذه المرة – في المرة القادمة بالتأكيد!")
t("UI_PHOTO_ROW", "Foto {index}: {points} Punkte", "Photo {index}: {points} points", "الصورة {index}: {points} نقطة")
tz("UI_PHOTO_ROW_BONUS",
   {"two": " · zwei Arten ×{bonus}", "other": " · {species} Arten ×{bonus}"},
   {"two": " · two species ×{bonus}", "other": " · {species} species ×{bonus}"},
   {"two": " · نوعان ×{bonus}", "few": " · {species} أنواع ×{bonus}", "many": " · {species} نوعًا ×{bonus}",
    "other": " · {species} نوع ×{bonus}"})
t("UI_VISIBILITY", "{percent} % sichtbar", "{percent}% visible", "مرئي بنسبة {percent}٪")
t("UI_WEAK_FRAMING", "Zu klein oder angeschnitten", "Too small or cut off", "صغيرة جدًا أو مقطوعة")
t("UI_WEAK_CENTERING", "Nicht mittig", "Off centre", "ليست في المنتصف")
t("UI_WEAK_POSE", "Nur von hinten erwischt", "Caught from behind", "التُقطت من الخلف")
t("UI_LEVEL_ERREICHT", "Taucherlevel {level} erreicht!", "Diver level {level} reached!", "بلغت مستوى الغواص {level}!")
t("UI_PASS_BONUS_1", "Saisonbonus: ein Muschelpaket!", "Season bonus: a shell pack!", "مكافأة الموسم: حزمة أصداف!")
tz("UI_PASS_BONUS",
   {"two": "Saisonbonus: zwei Muschelpakete!", "other": "Saisonbonus: {anzahl} Muschelpakete!"},
   {"two": "Season bonus: two shell packs!", "other": "Season bonus: {anzahl} shell packs!"},
   {"two": "مكافأة الموسم: حزمتا أصداف!", "few": "مكافأة الموسم: {anzahl} حزم أصداف!",
    "other": "مكافأة الموسم: {anzahl} حزمة أصداف!"})
t("UI_DIVE_AGAIN", "Nochmal", "Dive again", "غطسة أخرى")
t("UI_TO_MAP", "Karte", "Map", "الخريطة")
t("UI_TO_MENU", "Menü", "Menu", "القائمة")
t("UI_NEXT_LEVEL", "Weiter", "Next", "التالي")
t("FOTO_TITEL", "Foto {nummer}", "Photo {nummer}", "الصورة {nummer}")
t("FOTO_ANTIPPEN", "Antippen zum Ansehen", "Tap to view", "انقر للعرض")
t("FOTO_TEILEN", "Teilen", "Share", "مشاركة")
t("FOTO_VON", "Foto: {name}", "Photo: {name}", "تصوير: {name}")
t("FOTO_GESPEICHERT", "Gespeichert unter {pfad}", "Saved to {pfad}", "حُفظت في {pfad}")
t("FOTO_NICHT_GESPEICHERT", "Das Bild ließ sich nicht speichern.", "The picture could not be saved.", "تعذّر حفظ الصورة.")
t("FOTO_DEIN_BESTES", "Dein bestes Foto", "Your best photo", "أفضل صورة لك")
t("FOTO_RAHMEN_WAEHLEN", "Such dir einen Rahmen aus.", "Pick a frame.", "اختر إطارًا.")
t("FOTO_RAHMEN_GESAMT", "Öffnet sich bei {sterne} ★ insgesamt (du hast {hat}).", "Unlocks at {sterne} ★ in total (you have {hat}).", "يُفتح عند {sterne} ★ إجمالًا (لديك {hat}).")
t("FOTO_RAHMEN_BIOM", "Öffnet sich bei {sterne} ★ in {biom} (du hast {hat}).", "Unlocks at {sterne} ★ in {biom} (you have {hat}).", "يُفتح عند {sterne} ★ في {biom} (لديك {hat}).")

# --- goals, stars, prism -----------------------------------------------------------------
t("UI_GOAL_MISSING", "Noch zu fotografieren: {names}", "Still to photograph: {names}", "لم تصوّر بعد: {names}")
t("UI_GOAL_MISSING_MORE", " und {count} weitere", " and {count} more", " و{count} أخرى")
t("UI_GOAL_POINTS", "Noch {points} Punkte bis zum ersten Stern", "{points} points to the first star", "{points} نقطة حتى النجمة الأولى")
t("UI_GOAL_POINTS_2", "Noch {points} Punkte bis zum zweiten Stern", "{points} points to the second star", "{points} نقطة حتى النجمة الثانية")
t("UI_GOAL_POINTS_3", "Noch {points} Punkte bis zum dritten Stern", "{points} points to the third star", "{points} نقطة حتى النجمة الثالثة")
t("UI_GOAL_PRISMA", "Jetzt fehlt nur noch das Phantom!", "Only the phantom is missing now!", "لم يبقَ سوى الشبح!")
t("UI_GOAL_ALL_DONE", "Alles geschafft – ein echter Meister!", "All done – a true master!", "أنجزت كل شيء – خبير حقيقي!")
t("STERNE_INFO_TITEL", "Sterne: {level}", "Stars: {level}", "النجوم: {level}")
t("STERNE_INFO_PUNKTE", "{punkte} Punkte in einem Tauchgang", "{punkte} points in one dive", "{punkte} نقطة في غطسة واحدة")
t("STERNE_INFO_BESTWERT", "Dein Bestwert: {punkte}", "Your best: {punkte}", "أفضل نتيجة لك: {punkte}")
t("STERNE_INFO_PRISMA_1", "Alle häufigen bis seltenen Arten fotografiert ({hat}/{von})", "All common to rare species photographed ({hat}/{von})", "صوّرت كل الأنواع من الشائعة إلى النادرة ({hat}/{von})")
t("STERNE_INFO_PRISMA_2", "Auch alle sehr seltenen Arten fotografiert ({hat}/{von})", "All very rare species photographed too ({hat}/{von})", "صوّرت كذلك كل الأنواع النادرة جدًا ({hat}/{von})")
t("STERNE_INFO_PRISMA_3", "Das Phantom dieses Tauchplatzes fotografiert", "Photographed this site's phantom", "صوّرت شبح هذا الموقع")
t("STERNE_INFO_ERST_GOLD", "Zuerst {n} ★ holen", "Earn {n} ★ first", "احصل أولًا على {n} ★")
t("STERNE_INFO_ALLE_DA", "Alle Arten beisammen!", "Every species found!", "وجدت كل الأنواع!")
t("STERNE_INFO_FEHLT", "Es fehlen noch {anzahl} Arten", "{anzahl} species still missing", "لا يزال ينقص {anzahl} أنواع")
t("STERNE_INFO_FEHLT_1", "Es fehlt noch eine Art", "One species still missing", "لا يزال ينقص نوع واحد")
t("STERNE_INFO_FEHLT_2", "Es fehlen noch zwei Arten", "Two species still missing", "لا يزال ينقص نوعان")
t("STERNE_INFO_HAT", "Schon fotografiert: {anzahl}", "Already photographed: {anzahl}", "صوّرت بالفعل: {anzahl}")
t("STERNE_INFO_TIPP", "Häufige Arten triffst du bei jedem Tauchgang – halt die Augen offen!",
  "You meet common species on every dive – keep your eyes open!",
  "تلتقي بالأنواع الشائعة في كل غطسة – أبقِ عينيك مفتوحتين!")
t("STERNE_INFO_TIPP_SELTEN", "Seltene Gäste kündigen sich an – Futter lockt sie öfter herbei.",
  "Rare guests announce themselves – food lures them more often.",
  "الضيوف النادرون يُعلنون قدومهم – والطعام يجذبهم أكثر.")

# --- collection ----------------------------------------------------------------------------
t("UI_TAB_ARTEN", "Arten", "Species", "الأنواع")
t("UI_TAB_ERFOLGE", "Abzeichen", "Badges", "الأوسمة")
t("UI_TAB_RIFF", "Riff", "Reef", "الشعاب")
t("UI_SORT_RARITY", "Nach Seltenheit", "By rarity", "حسب الندرة")
t("UI_SORT_GRADE", "Nach Note", "By grade", "حسب التقييم")
t("UI_SORT_NAME", "Nach Name", "By name", "حسب الاسم")
t("UI_SORT_MISSING", "Fehlende zuerst", "Missing first", "الناقصة أولًا")
t("UI_FILTER_ALL_BIOMES", "Alle Meere", "All seas", "كل البحار")
tz("UI_PHOTO_COUNT",
   {"one": "{grade} · ein Foto", "two": "{grade} · zwei Fotos", "other": "{grade} · {count} Fotos"},
   {"one": "{grade} · one photo", "two": "{grade} · two photos", "other": "{grade} · {count} photos"},
   {"one": "{grade} · صورة واحدة", "two": "{grade} · صورتان", "zero": "{grade} · {count} صور",
    "few": "{grade} · {count} صور", "other": "{grade} · {count} صورة"})
t("UI_SIGHTED_IN", "Gesichtet: {world}", "Sighted: {world}", "شوهد في: {world}")
t("UI_NOT_DISCOVERED", "Noch nicht entdeckt", "Not discovered yet", "لم يُكتشف بعد")
t("UI_DETAIL_SIZE", "Größe: {cm} cm", "Size: {cm} cm", "الحجم: {cm} سم")
t("UI_DETAIL_DEPTH", "Tiefe: {from}–{to} %", "Depth: {from}–{to}%", "العمق: {from}–{to}٪")
t("UI_MASTERY_1", "Kenner", "Connoisseur", "عارف")
t("UI_MASTERY_2", "Kenner in Silber", "Silver connoisseur", "عارف فضي")
t("UI_MASTERY_3", "Kenner in Gold", "Gold connoisseur", "عارف ذهبي")
t("UI_MASTERY_4", "Prismameister", "Prism master", "سيد المنشور")
tz("UI_MASTERY_NONE",
   {"one": "Ein Foto – ab {next} bist du Kenner", "two": "Zwei Fotos – ab {next} bist du Kenner",
    "other": "{count} Fotos – ab {next} bist du Kenner"},
   {"one": "One photo – at {next} you become a connoisseur", "two": "Two photos – at {next} you become a connoisseur",
    "other": "{count} photos – at {next} you become a connoisseur"},
   {"one": "صورة واحدة – عند {next} تصبح عارفًا", "two": "صورتان – عند {next} تصبح عارفًا",
    "zero": "{count} صور – عند {next} تصبح عارفًا", "few": "{count} صور – عند {next} تصبح عارفًا",
    "other": "{count} صورة – عند {next} تصبح عارفًا"})
tz("UI_MASTERY_LINE",
   {"other": "{stage} · {count} Fotos, nächste Stufe bei {next}"},
   {"other": "{stage} · {count} photos, next stage at {next}"},
   {"few": "{stage} · {count} صور، المرحلة التالية عند {next}", "other": "{stage} · {count} صورة، المرحلة التالية عند {next}"})
tz("UI_MASTERY_MAX", {"other": "{stage} · {count} Fotos"}, {"other": "{stage} · {count} photos"},
   {"few": "{stage} · {count} صور", "other": "{stage} · {count} صورة"})
tz("UI_SPECIES_SHORT", {"one": "Eine Art", "two": "Zwei Arten", "other": "{species} Arten"},
   {"one": "One species", "two": "Two species", "other": "{species} species"},
   {"one": "نوع واحد", "two": "نوعان", "zero": "{species} أنواع", "few": "{species} أنواع",
    "many": "{species} نوعًا", "other": "{species} نوع"})
t("UI_AQUARIUM_EMPTY", "Dein Riff ist noch leer – fotografiere Fische, dann ziehen sie hier ein!",
  "Your reef is still empty – photograph fish and they will move in here!",
  "شعابك ما زالت فارغة – صوّر الأسماك لتنتقل إلى هنا!")
t("UI_RIFF_OHNE_HAEUFIG", "Ohne Häufige", "No common ones", "بدون الشائعة")
t("UI_RIFF_ALLE", "Alle", "All", "الكل")
t("UI_RIFF_AB_SELTEN", "Ab selten", "Rare and up", "من النادر فأعلى")
t("UI_RIFF_AB_SEHR_SELTEN", "Ab sehr selten", "Very rare and up", "من النادر جدًا فأعلى")
t("UI_RIFF_NUR_PHANTOM", "Nur Phantome", "Phantoms only", "الأشباح فقط")

# --- badges ----------------------------------------------------------------------------------
t("UI_ACHIEVEMENTS_COUNT", "{count} von {total} Abzeichen", "{count} of {total} badges", "{count} من {total} وسامًا")
t("UI_FAVORITE_HINT", "Wähle bis zu {n} Lieblingsabzeichen für deine Sandbank und dein Profil.",
  "Pick up to {n} favourite badges for your sand bank and profile.",
  "اختر حتى {n} أوسمة مفضلة لضفتك الرملية وملفك الشخصي.")
t("UI_FAVORITE_BADGE", "Liebling", "Favourite", "مفضّل")
t("UI_FAVORITE_ADD", "Als Liebling zeigen", "Show as favourite", "اعرضه كمفضّل")
t("UI_FAVORITE_REMOVE", "Kein Liebling mehr", "Remove favourite", "أزله من المفضلة")
t("UI_BADGES_GENERAL", "Allgemein", "General", "عامة")
t("UI_BADGE_ALL", "Alle Abzeichen", "All badges", "كل الأوسمة")
t("UI_BADGE_CHANGE", "Lieblinge ändern", "Change favourites", "غيّر المفضلة")
t("UI_BADGE_EARNED", "Verdient!", "Earned!", "مُستحق!")
t("UI_BADGE_NEW", "Neues Abzeichen!", "New badge!", "وسام جديد!")
t("UI_BADGE_FILTER_ALLE", "Alle", "All", "الكل")
t("UI_BADGE_FILTER_FAST", "Fast geschafft", "Almost there", "اقتربت")
t("UI_BADGE_FILTER_ERREICHT", "Erreicht", "Earned", "مُنجزة")
t("UI_BADGE_FILTER_OFFEN", "Offen", "Open", "مفتوحة")
t("UI_KRONE_GEWONNEN_LISTE", "Gewonnen:", "Won:", "فزت بـ:")
t("UI_KRONE_SAISON_PLATZ", "{saison}: Platz {rang}", "{saison}: place {rang}", "{saison}: المركز {rang}")
t("UI_KRONE_GEWONNEN_TITEL", "Eine Krone für Platz {rang}!", "A crown for place {rang}!", "تاج للمركز {rang}!")
t("UI_KRONE_GEWONNEN_TEXT", "In der Saison {saison} bist du auf Platz {rang} getaucht. Die Krone gehört jetzt dir!",
  "You dived to place {rang} in the season {saison}. The crown is yours now!",
  "غصت إلى المركز {rang} في موسم {saison}. التاج لك الآن!")
t("ERFOLG_KAT_ARTEN", "Artenkenner", "Species expert", "خبير الأنواع")
tz("ERFOLG_KAT_ARTEN_TEXT", {"other": "Fotografiere {n} verschiedene Arten."}, {"other": "Photograph {n} different species."},
   {"few": "صوّر {n} أنواع مختلفة.", "many": "صوّر {n} نوعًا مختلفًا.", "other": "صوّر {n} نوع مختلف."})
t("ERFOLG_KAT_FOTOS", "Fotograf", "Photographer", "المصوّر")
t("ERFOLG_KAT_FOTOS_TEXT", "Mach {n} gelungene Fotos.", "Take {n} good photos.", "التقط {n} صورة ناجحة.")
t("ERFOLG_KAT_NOTE_GOLD", "Goldene Linse", "Golden lens", "العدسة الذهبية")
tz("ERFOLG_KAT_NOTE_GOLD_TEXT", {"other": "Fotografiere {n} Arten mit Gold oder besser."},
   {"other": "Photograph {n} species at gold or better."},
   {"few": "صوّر {n} أنواع بتقييم ذهبي أو أفضل.", "many": "صوّر {n} نوعًا بتقييم ذهبي أو أفضل.",
    "other": "صوّر {n} نوع بتقييم ذهبي أو أفضل."})
t("ERFOLG_KAT_NOTE_PERFEKT", "Perfektionist", "Perfectionist", "الساعي للكمال")
tz("ERFOLG_KAT_NOTE_PERFEKT_TEXT", {"other": "Fotografiere {n} Arten perfekt."},
   {"other": "Photograph {n} species perfectly."},
   {"few": "صوّر {n} أنواع بتقييم مثالي.", "many": "صوّر {n} نوعًا بتقييم مثالي.", "other": "صوّر {n} نوع بتقييم مثالي."})
t("ERFOLG_KAT_PHANTOME", "Phantomjäger", "Phantom hunter", "صائد الأشباح")
tz("ERFOLG_KAT_PHANTOME_TEXT",
   {"one": "Fotografiere ein Phantom.", "two": "Fotografiere zwei Phantome.", "other": "Fotografiere {n} Phantome."},
   {"one": "Photograph a phantom.", "two": "Photograph two phantoms.", "other": "Photograph {n} phantoms."},
   {"one": "صوّر شبحًا واحدًا.", "two": "صوّر شبحين.", "few": "صوّر {n} أشباح.", "many": "صوّر {n} شبحًا.",
    "other": "صوّر {n} شبح."})
t("ERFOLG_KAT_STERNE", "Sternensammler", "Star collector", "جامع النجوم")
tz("ERFOLG_KAT_STERNE_TEXT", {"other": "Sammle {n} Sterne."}, {"other": "Collect {n} stars."},
   {"few": "اجمع {n} نجوم.", "other": "اجمع {n} نجمة."})
t("ERFOLG_KAT_DREI_STERNE", "Dreisterner", "Three-star diver", "غوّاص النجوم الثلاث")
tz("ERFOLG_KAT_DREI_STERNE_TEXT", {"other": "Hol an {n} Tauchplätzen drei Sterne."},
   {"other": "Earn three stars at {n} dive sites."},
   {"few": "احصل على ثلاث نجوم في {n} مواقع غوص.", "many": "احصل على ثلاث نجوم في {n} موقعًا للغوص.",
    "other": "احصل على ثلاث نجوم في {n} موقع غوص."})
t("ERFOLG_KAT_BIOME", "Weltenbummler", "Globetrotter", "الرحّالة")
tz("ERFOLG_KAT_BIOME_TEXT",
   {"one": "Fotografiere jede Art in einem Meer.", "two": "Fotografiere jede Art in zwei Meeren.",
    "other": "Fotografiere jede Art in {n} Meeren."},
   {"one": "Photograph every species in one sea.", "two": "Photograph every species in two seas.",
    "other": "Photograph every species in {n} seas."},
   {"one": "صوّر كل الأنواع في بحر واحد.", "two": "صوّر كل الأنواع في بحرين.", "few": "صوّر كل الأنواع في {n} بحار.",
    "many": "صوّر كل الأنواع في {n} بحرًا.", "other": "صوّر كل الأنواع في {n} بحر."})
t("ERFOLG_KAT_TAUCHGAENGE", "Dauertaucher", "Frequent diver", "الغوّاص الدائم")
tz("ERFOLG_KAT_TAUCHGAENGE_TEXT", {"other": "Schließe {n} Tauchgänge ab."}, {"other": "Finish {n} dives."},
   {"few": "أكمل {n} غطسات.", "other": "أكمل {n} غطسة."})
t("ERFOLG_KAT_SAISON_PHANTOME", "Saisongast", "Season guest", "ضيف الموسم")
tz("ERFOLG_KAT_SAISON_PHANTOME_TEXT", {"other": "Fotografiere diesen Saisongast {n}-mal."},
   {"other": "Photograph this season guest {n} times."},
   {"few": "صوّر ضيف الموسم هذا {n} مرات.", "other": "صوّر ضيف الموسم هذا {n} مرة."})
t("ERFOLG_KAT_TAUCHERLEVEL", "Taucherlevel", "Diver level", "مستوى الغواص")
t("ERFOLG_KAT_TAUCHERLEVEL_TEXT", "Erreiche Taucherlevel {n}.", "Reach diver level {n}.", "ابلغ مستوى الغواص {n}.")
t("ERFOLG_KAT_KRONE", "Kronenträger", "Crown bearer", "حامل التاج")
t("ERFOLG_KAT_KRONE_TEXT", "Beende eine Saison unter den besten {n}.", "Finish a season among the top {n}.", "أنهِ موسمًا ضمن أفضل {n}.")
t("ERFOLG_KAT_KRONE_SIEG_TEXT", "Gewinne eine Saison auf Platz 1.", "Win a season in first place.", "افز بموسم في المركز الأول.")
t("ERFOLG_KAT_BIOM_ENTDECKER", "Entdecker", "Explorer", "المستكشف")
t("ERFOLG_KAT_BIOM_ENTDECKER_TEXT", "Fotografiere alle {n} Arten in {biom}.", "Photograph all {n} species in {biom}.", "صوّر كل الأنواع الـ{n} في {biom}.")
t("ERFOLG_KAT_BIOM_STERNE", "Drei Sterne überall", "Three stars everywhere", "ثلاث نجوم في كل مكان")
t("ERFOLG_KAT_BIOM_STERNE_TEXT", "Hol an allen {n} Tauchplätzen in {biom} drei Sterne.", "Earn three stars at all {n} dive sites in {biom}.", "احصل على ثلاث نجوم في كل مواقع {biom} الـ{n}.")
t("ERFOLG_KAT_BIOM_PHANTOME", "Phantome", "Phantoms", "الأشباح")
t("ERFOLG_KAT_BIOM_PHANTOME_TEXT", "Fotografiere alle {n} Phantome in {biom}.", "Photograph all {n} phantoms in {biom}.", "صوّر كل الأشباح الـ{n} في {biom}.")
t("ERFOLG_KAT_BIOM_PRISMA", "Prismaglanz", "Prism shine", "بريق المنشور")
t("ERFOLG_KAT_BIOM_PRISMA_TEXT", "Bring alle {n} Tauchplätze in {biom} auf die dritte Prismastufe.", "Bring all {n} dive sites in {biom} to the third prism stage.", "ارفع كل مواقع {biom} الـ{n} إلى مرحلة المنشور الثالثة.")

# --- profile and leaderboard -------------------------------------------------------------------
t("UI_PROFILE_STARS", "Sterne", "stars", "نجمة")
t("UI_PROFILE_SPECIES", "Arten", "species", "نوعًا")
t("UI_PROFILE_FAVORITES_EMPTY", "Noch frei – wähle ein Lieblingsabzeichen", "Still free – pick a favourite badge", "ما زال فارغًا – اختر وسامًا مفضلًا")
t("UI_PROFILE_NAME_TIPP", "Dein Taucher-Name", "Your diver name", "اسمك كغوّاص")
t("UI_PROFIL_BILD_WAEHLEN", "Profilbild wählen", "Choose a picture", "اختر صورة الملف")
t("UI_PROFIL_K_TAUCHGAENGE", "Tauchgänge", "Dives", "الغطسات")
t("UI_PROFIL_K_FOTOS", "Fotos", "Photos", "الصور")
t("UI_PROFIL_K_MUSCHELN", "Muscheln", "Shells", "الأصداف")
t("UI_PROFIL_K_PRISMA", "Prismamuscheln", "Prism shells", "الأصداف المنشورية")
t("UI_PROFIL_K_SAISON", "Diese Saison", "This season", "هذا الموسم")
t("UI_PROFIL_K_BESTE", "Beste Saison", "Best season", "أفضل موسم")
t("UI_LEVEL_TITEL", "Taucherlevel {level}", "Diver level {level}", "مستوى الغواص {level}")
t("UI_LEVEL_KURZ", "Level {level} · {prozent} %", "Level {level} · {prozent}%", "المستوى {level} · {prozent}٪")
t("UI_LEVEL_NOCH", "Noch {punkte} Punkte bis Level {level}", "{punkte} points to level {level}", "{punkte} نقطة حتى المستوى {level}")
t("UI_BL_WELTWEIT", "Weltweit", "Worldwide", "عالميًا")
t("UI_BL_FREUNDE", "Freunde", "Friends", "الأصدقاء")
t("UI_BL_TAUCHERLEVEL", "Taucherlevel", "Diver level", "مستوى الغواص")
t("UI_BL_SAISON", "Saison", "Season", "الموسم")
t("UI_BL_AUFTRAEGE", "Aufträge", "Missions", "المهام")
t("UI_BL_EINHEIT_PUNKTE", "Punkte", "points", "نقطة")
t("UI_BL_EINHEIT_AUFTRAEGE", "Aufträge", "missions", "مهمة")
t("UI_BL_LAEDT", "Lädt …", "Loading …", "جارٍ التحميل …")
t("UI_BL_LEER", "Hier ist noch niemand – tauch als Erstes rein!", "Nobody here yet – be the first to dive in!", "لا أحد هنا بعد – كن أول من يغوص!")
t("UI_BL_DEIN_PLATZ", "Dein Platz: {rang}", "Your place: {rang}", "مركزك: {rang}")
t("UI_BL_PLATZ", "Platz {rang}", "Place {rang}", "المركز {rang}")
t("UI_BL_NOCH_KEIN_PLATZ", "Noch kein Platz", "No place yet", "لا مركز بعد")
t("UI_BL_PRIVAT_PLATZ", "Dein Platz ist privat", "Your place is private", "مركزك خاص")
t("UI_BL_PRIVAT_HINWEIS", "Deine Spielerkonto-Einstellungen verbergen deinen Platz. Deine Punkte zählen trotzdem.",
  "Your player account settings hide your place. Your points still count.",
  "إعدادات حساب اللاعب تخفي مركزك. لكن نقاطك ما زالت تُحتسب.")
t("UI_BL_NICHT_ANGEMELDET", "Melde dich bei {dienst} an, um dich mit anderen Tauchern zu messen.",
  "Sign in to {dienst} to compete with other divers.",
  "سجّل الدخول إلى {dienst} لتتنافس مع غوّاصين آخرين.")
t("UI_BL_ANMELDEN", "Anmelden", "Sign in", "تسجيل الدخول")
t("UI_BL_DIENST_APPLE", "Game Center", "Game Center", "Game Center")
t("UI_BL_DIENST_GOOGLE", "Google Play Spiele", "Google Play Games", "ألعاب Google Play")
t("UI_DIENST_GOOGLE", "Google Play Spiele", "Google Play Games", "ألعاب Google Play")
t("UI_BL_FUSS_IMMER", "Diese Liste läuft für immer.", "This list runs forever.", "هذه القائمة مستمرة إلى الأبد.")
t("UI_BL_KRONE_HINWEIS", "Die besten drei bekommen eine Krone", "The top three win a crown", "يفوز الثلاثة الأوائل بتاج")
t("UI_BL_KEINE_KARTE", "Dieser Taucher zeigt keine Karte.", "This diver shows no card.", "هذا الغوّاص لا يعرض بطاقة.")
t("UI_BL_NOCH_KEINE_KRONE", "Noch keine Krone", "No crown yet", "لا تاج بعد")
t("UI_BL_BESTE_SAISON", "Beste Saison: {punkte}", "Best season: {punkte}", "أفضل موسم: {punkte}")
t("UI_BL_UEBER", "Beste Saison: über {zahl}", "Best season: over {zahl}", "أفضل موسم: أكثر من {zahl}")
t("UI_BL_UEBER_EINE_MIO", "Beste Saison: über 1 Mio.", "Best season: over 1M", "أفضل موسم: أكثر من مليون")

# --- cloud save choice -------------------------------------------------------------------------
t("UI_STANDWAHL_TITEL", "Welchen Spielstand nehmen?", "Which save should we use?", "أي حفظ نستخدم؟")
t("UI_STANDWAHL_TEXT", "Auf diesem Gerät und bei {dienst} liegen verschiedene Spielstände. Der andere wird ersetzt.",
  "This device and {dienst} hold different saves. The other one will be replaced.",
  "يوجد حفظان مختلفان على هذا الجهاز وفي {dienst}. سيُستبدل الآخر.")
t("UI_STANDWAHL_GERAET", "Dieses Gerät", "This device", "هذا الجهاز")
t("UI_STANDWAHL_WOLKE", "Gesichert bei {dienst}", "Saved in {dienst}", "محفوظ في {dienst}")
t("UI_STANDWAHL_ARTEN", "{anzahl} Arten", "{anzahl} species", "{anzahl} نوعًا")
t("UI_STANDWAHL_STAND", "Stand: {datum}", "From: {datum}", "بتاريخ: {datum}")
t("UI_STANDWAHL_NEHMEN", "Diesen nehmen", "Use this one", "استخدم هذا")

# --- food windows, videos, info ------------------------------------------------------------------
t("UI_SHOP_TITEL", "Futterladen", "Food shop", "متجر الطعام")
t("UI_SHOP_GRATIS", "Gratis:", "Free:", "مجانًا:")
t("UI_SHOP_SICHERUNG", "Dein Vorrat ist bei {dienst} gesichert.", "Your stock is backed up in {dienst}.", "مخزونك محفوظ في {dienst}.")
t("UI_SHOP_SICHERUNG_AUS", "Melde dich bei {dienst} an, damit dein Vorrat gesichert wird.", "Sign in to {dienst} to back up your stock.", "سجّل الدخول إلى {dienst} ليُحفظ مخزونك.")
t("UI_VIDEO_ANGEBOT_1", "Video ansehen: +1 Maiskorn", "Watch a video: +1 corn kernel", "شاهد فيديو: +1 حبّة ذرة")
t("UI_VIDEO_ANGEBOT", "Video ansehen ({stand}/{von})", "Watch a video ({stand}/{von})", "شاهد فيديو ({stand}/{von})")
t("UI_VIDEO_ANGEBOT_LAEDT", "Video lädt …", "Loading video …", "جارٍ تحميل الفيديو …")
t("UI_VIDEO_ANGEBOT_DANK", "Danke! Das Maiskorn liegt schon für den nächsten Tauchgang bereit.",
  "Thanks! The corn kernel is ready for your next dive.",
  "شكرًا! حبّة الذرة جاهزة لغطستك القادمة.")
t("UI_VIDEO_ANGEBOT_ERKLAERUNG", "Ein kurzes Video, und Maiskörner locken seltene Gäste an.",
  "Watch a short video and corn kernels will lure rare guests.",
  "شاهد فيديو قصيرًا وستجذب حبّات الذرة ضيوفًا نادرين.")
t("UI_AD_DANK_NOCH", "Danke! Noch {stand} von {von} Videos bis zum Maiskorn.", "Thanks! {stand} of {von} videos towards a corn kernel.", "شكرًا! {stand} من {von} فيديوهات نحو حبّة ذرة.")
t("UI_AD_NONE", "Gerade ist kein Video da. Versuch es später noch mal.", "No video right now. Try again later.", "لا يوجد فيديو الآن. حاول لاحقًا.")
t("UI_VIDEOHINWEIS_TITEL", "Futter für seltene Gäste", "Food for rare guests", "طعام للضيوف النادرين")
t("UI_VIDEOHINWEIS_TEXT_1", "Für jedes Werbevideo bekommst du ein Maiskorn. Streu es vor dem Tauchgang aus, und seltene Gäste kommen öfter vorbei!",
  "Every ad video earns you a corn kernel. Scatter it before a dive and rare guests come by more often!",
  "كل فيديو إعلاني يمنحك حبّة ذرة. انثرها قبل الغطس وسيزورك الضيوف النادرون أكثر!")
t("UI_VIDEOHINWEIS_TEXT", "Für {videos} Werbevideos bekommst du ein Maiskorn. Streu es vor dem Tauchgang aus, und seltene Gäste kommen öfter vorbei!",
  "{videos} ad videos earn you a corn kernel. Scatter it before a dive and rare guests come by more often!",
  "كل {videos} فيديوهات إعلانية تمنحك حبّة ذرة. انثرها قبل الغطس وسيزورك الضيوف النادرون أكثر!")
t("UI_VIDEOHINWEIS_OK", "Alles klar!", "Got it!", "فهمت!")
t("INFO_STERNE_TITEL", "Sterne", "Stars", "النجوم")
t("INFO_STERNE_TEXT", "Bis zu drei Sterne pro Tauchplatz – für Punkte in einem einzigen Tauchgang. Sterne öffnen neue Tauchplätze und Meere.",
  "Up to three stars per dive site – for points in a single dive. Stars open new dive sites and seas.",
  "حتى ثلاث نجوم لكل موقع غوص – مقابل النقاط في غطسة واحدة. النجوم تفتح مواقع وبحارًا جديدة.")
t("INFO_MUSCHEL_TITEL", "Muscheln 🐚", "Shells 🐚", "الأصداف 🐚")
t("INFO_MUSCHEL_TEXT", "Muscheln gibt es für jeden Tauchgang und jeden Auftrag. Damit baust du Boote, dein Strandhaus und kaufst Objektive.",
  "You earn shells for every dive and mission. Use them to build boats and your beach house, and to buy lenses.",
  "تكسب الأصداف من كل غطسة ومهمة. تبني بها القوارب وبيت الشاطئ وتشتري العدسات.")
t("INFO_PRISMA_TITEL", "Prismamuscheln ◆", "Prism shells ◆", "الأصداف المنشورية ◆")
t("INFO_PRISMA_TEXT", "Die seltensten Muscheln: Sie glitzern, wenn du ein Phantom fotografierst. Die großen Boote brauchen sie.",
  "The rarest shells: they sparkle when you photograph a phantom. The big boats need them.",
  "أندر الأصداف: تتلألأ عندما تصوّر شبحًا. القوارب الكبيرة تحتاج إليها.")

# --- shipyard, paints, wallet --------------------------------------------------------------------
t("UI_VEHICLE_STAGE", "Baustufe {level} von {max}", "Stage {level} of {max}", "المرحلة {level} من {max}")
t("UI_VEHICLE_COMPLETE", "Fertig gebaut – Leinen los!", "Fully built – cast off!", "اكتمل البناء – أبحِر!")
t("UI_WERFT_FUER", "Bringt dich nach {biom}", "Takes you to {biom}", "يأخذك إلى {biom}")
t("UI_WERFT_GESPERRT", "Bau zuerst {vorher} fertig.", "Finish the {vorher} first.", "أكمل بناء {vorher} أولًا.")
t("UI_WERFT_LEER", "Die Helling ist noch leer.", "The slipway is still empty.", "منصة البناء ما زالت فارغة.")
t("UI_WERFT_NAECHSTES", "Als Nächstes: {teil}", "Next up: {teil}", "التالي: {teil}")
t("UI_BAUEN", "Bauen", "Build", "ابنِ")
t("UI_WALLET_LINE", "Du hast {shells} 🐚 und {prisma} ◆", "You have {shells} 🐚 and {prisma} ◆", "لديك {shells} 🐚 و{prisma} ◆")
t("WERFT_ANSTRICH", "Anstrich", "Paint", "الطلاء")
t("WERFT_ANSTRICH_PREIS", "{farbe}: {preis}", "{farbe}: {preis}", "{farbe}: {preis}")
t("FARBE_ORIGINAL", "Unlackiert", "Unpainted", "بلا طلاء")

# --- beach house -------------------------------------------------------------------------------
t("STRAND_TITEL", "Dein Strandhaus", "Your beach house", "بيت شاطئك")
t("STRAND_HAUS", "Strand", "Beach", "الشاطئ")
t("STRAND_JETZT", "Jetzt", "Now", "الآن")
t("STRAND_FERTIG", "Fertig gebaut – wunderschön!", "Fully built – beautiful!", "اكتمل البناء – رائع!")
t("STRAND_BAUEN", "Bauen", "Build", "ابنِ")
t("STRAND_ZU_TEUER", "Sammle noch ein paar Muscheln.", "Collect a few more shells.", "اجمع بعض الأصداف الأخرى.")
t("STRAND_STIL_TITEL", "Stil wählen", "Choose a style", "اختر طرازًا")
t("STRAND_STIL_TRAGEN", "Anziehen", "Use", "استخدم")
t("STRAND_DEKO_TITEL", "Deko", "Decorations", "الزينة")
t("STRAND_DEKO_LEER", "Platz leeren", "Clear spot", "أخلِ المكان")
t("STRAND_DEKO_SETZEN", "Hinstellen", "Place", "ضعه")
t("STRAND_DEKO_SAISON", "Saisonbelohnung", "Season reward", "مكافأة الموسم")
t("STRAND_DEKO_LAUFEND", "Gibt es nur in dieser Saison.", "Only in this season.", "متاح في هذا الموسم فقط.")
t("STRAND_DEKO_BASAR_HINWEIS", "Zurück im Basar – zum Sammlerpreis.", "Back in the bazaar – at a collector's price.", "عاد إلى السوق – بسعر الهواة.")
t("STRAND_DEKO_BESETZT", "Steht gerade woanders.", "Standing somewhere else.", "موضوع في مكان آخر.")
t("STRAND_DEKO_MIT_PRO", "{shells} 🐚 + {pro}× Frischfutter", "{shells} 🐚 + {pro}× fresh food", "{shells} 🐚 + {pro}× طعام طازج")
t("STRAND_DEKO_PRO_HINWEIS", "Jedes Frischfutter zählt wie {shells} 🐚.", "Each fresh food counts as {shells} 🐚.", "كل طعام طازج يعادل {shells} 🐚.")

# --- seasons -----------------------------------------------------------------------------------
t("UI_SEASON_TIER", "Stufe {stufe} von {hoechste} · noch {fehlt} Punkte", "Tier {stufe} of {hoechste} · {fehlt} points to go", "المرحلة {stufe} من {hoechste} · باقٍ {fehlt} نقطة")
t("UI_SEASON_LEFT_D", "Noch {t} T. {h} Std.", "{t}d {h}h left", "متبقٍ {t} يوم {h} ساعة")
t("UI_SEASON_LEFT_H", "Noch {h} Std. {m} Min.", "{h}h {m}m left", "متبقٍ {h} ساعة {m} دقيقة")
t("UI_SEASON_OVER", "Die Saison ist vorbei", "The season is over", "انتهى الموسم")
t("UI_SEASON_ROW_CLUB", "Club", "Club", "النادي")
t("UI_SEASON_ROW_FREE", "Für alle", "Free", "للجميع")
t("UI_SEASON_CLAIM", "Abholen!", "Claim!", "استلم!")
t("UI_SEASON_AVATAR", "Neues Profilbild", "New profile picture", "صورة ملف جديدة")

# --- analytics question, cross-promotion ---------------------------------------------------------
t("UI_STATISTIK_TITEL", "Hilfst du uns ein bisschen?", "Will you help us a little?", "هل تساعدنا قليلًا؟")
t("UI_STATISTIK_TEXT", "Wir würden gern anonym sehen, welche Tauchplätze dir gefallen und wo es hakt. So machen wir Glimmaro besser.",
  "We'd like to see anonymously which dive sites you enjoy and where you get stuck. That helps us make Glimmaro better.",
  "نودّ أن نعرف بشكل مجهول أي مواقع الغوص تعجبك وأين تتعثر. هذا يساعدنا على تحسين Glimmaro.")
t("UI_STATISTIK_KLEIN", "Keine Namen, keine Fotos. Du kannst das jederzeit in den Einstellungen ändern.",
  "No names, no photos. You can change this any time in the settings.",
  "لا أسماء ولا صور. يمكنك تغيير ذلك في أي وقت من الإعدادات.")
t("UI_STATISTIK_JA", "Gern!", "Sure!", "بكل سرور!")
t("UI_STATISTIK_NEIN", "Lieber nicht", "Rather not", "أفضّل لا")
t("UI_STATISTIK_SCHALTER", "Anonyme Statistik", "Anonymous statistics", "إحصاءات مجهولة")
t("UI_QUINGAMES_VON", "Von QuinGames", "By QuinGames", "من QuinGames")
t("UI_QUINGAMES_STUDIO", "Ein kleines Studio, das gemütliche Spiele für Entdecker macht.",
  "A small studio making cosy games for explorers.",
  "استوديو صغير يصنع ألعابًا هادئة للمستكشفين.")
t("UI_QUINGAMES_MEHR", "Noch mehr zum Entdecken", "More to discover", "المزيد لتكتشفه")
t("UI_QUINGAMES_BR_TEXT", "Unser nächstes Spiel wartet schon auf dich.", "Our next game is already waiting for you.", "لعبتنا التالية بانتظارك.")
t("UI_QUINGAMES_STORE", "Im Store ansehen", "View in store", "اعرض في المتجر")
t("UI_QUINGAMES_WEBSITE", "Webseite", "Website", "الموقع")

# --- tours -------------------------------------------------------------------------------------
t("UI_TOUR_UEBERSPRINGEN", "Überspringen", "Skip", "تخطَّ")
t("UI_TOUR_ZURUECK", "Zurück", "Back", "رجوع")
t("UI_TOUR_NEXT", "Weiter", "Next", "التالي")
t("UI_TOUR_LAST", "Los geht's!", "Let's go!", "هيا بنا!")
t("UI_TOUR_TIPPEN", "Tipp es an!", "Tap it!", "انقر عليه!")
t("UI_TOUR_NOCHMAL", "Alle Touren nochmal", "Replay all tours", "أعد كل الجولات")
t("UI_TOUR_WILLKOMMEN", "Willkommen bei Glimmaro! Hier tauchst du mit der Kamera zu den schönsten Fischen der Welt.",
  "Welcome to Glimmaro! Here you dive with your camera to the loveliest fish in the world.",
  "مرحبًا بك في Glimmaro! هنا تغوص بكاميرتك إلى أجمل أسماك العالم.")
t("UI_TOUR_NAME", "Wie sollen wir dich nennen?", "What should we call you?", "بماذا نناديك؟")
t("UI_TOUR_NAME_SPITZNAME", "Bei {dienst} heißt du {name} – magst du den Namen behalten?",
  "On {dienst} you're called {name} – want to keep that name?",
  "اسمك في {dienst} هو {name} – هل تريد الاحتفاظ به؟")
t("UI_TOUR_MENU_LEISTE", "Hier siehst du deine Muscheln, Prismamuscheln und Sterne.", "Here are your shells, prism shells and stars.", "هنا أصدافك وأصدافك المنشورية ونجومك.")
t("UI_TOUR_MENU_SAMMLUNG", "In der Sammlung landet jede Art, die du fotografierst.", "Every species you photograph lands in the collection.", "كل نوع تصوّره يدخل المجموعة.")
t("UI_TOUR_MENU_WERFT", "In der Werft baust du Boote – sie bringen dich in neue Meere.", "Build boats in the shipyard – they take you to new seas.", "ابنِ القوارب في حوض السفن – تأخذك إلى بحار جديدة.")
t("UI_TOUR_MENU_HAUS", "Am Strand wartet dein eigenes Strandhaus.", "Your very own beach house is waiting on the beach.", "بيت شاطئك الخاص ينتظرك على الشاطئ.")
t("UI_TOUR_MENU_SHOP", "Futter lockt seltene Gäste an. Hier bekommst du welches.", "Food lures rare guests. Get some here.", "الطعام يجذب الضيوف النادرين. احصل عليه من هنا.")
t("UI_TOUR_MENU_SAISON", "Jede Saison bringt Belohnungen und einen besonderen Gast.", "Every season brings rewards and a special guest.", "كل موسم يجلب مكافآت وضيفًا مميزًا.")
t("UI_TOUR_MENU_PROFIL", "Dein Profil mit Level, Abzeichen und Bild.", "Your profile with level, badges and picture.", "ملفك الشخصي بمستواك وأوسمتك وصورتك.")
t("UI_TOUR_MENU_BESTENLISTE", "Miss dich mit Tauchern aus aller Welt.", "Compete with divers from all over the world.", "تنافس مع غوّاصين من كل العالم.")
t("UI_TOUR_MENU_START", "Bereit? Ab ins Wasser!", "Ready? Into the water!", "مستعد؟ إلى الماء!")
t("UI_TOUR_WORLDMAP", "Jedes Abzeichen ist ein Meer. Fang am Korallenriff an!", "Each badge is a sea. Start at the Coral Reef!", "كل شارة بحر. ابدأ من الشعاب المرجانية!")
t("UI_TOUR_LEVELMAP", "Tipp auf deinen ersten Tauchplatz.", "Tap your first dive site.", "انقر على أول موقع غوص لك.")
t("UI_TOUR_PREP_AUFTRAEGE", "Aufträge bringen extra Muscheln.", "Missions bring extra shells.", "المهام تجلب أصدافًا إضافية.")
t("UI_TOUR_PREP_ZEIT", "Tages- und Wochenaufträge laufen überall mit.", "Daily and weekly missions count everywhere.", "المهام اليومية والأسبوعية تُحتسب في كل مكان.")
t("UI_TOUR_PREP_BEDINGUNG", "So ist das Wasser hier heute.", "This is what the water is like here today.", "هكذا حال الماء هنا اليوم.")
t("UI_TOUR_PREP_AUSRUESTUNG", "Ein weiteres Objektiv vergrößert deinen Sucher.", "A wider lens makes your viewfinder bigger.", "العدسة الأوسع تكبّر عدسة التصويب.")
t("UI_TOUR_PREP_FUTTER", "Futter für mehr seltene Gäste legst du hier bereit.", "Set out food for more rare guests here.", "جهّز هنا الطعام لمزيد من الضيوف النادرين.")
t("UI_TOUR_PREP_LOS", "Und jetzt: abtauchen!", "And now: dive!", "والآن: اغطس!")
t("UI_TOUR_OXYGEN", "Das ist deine Luft. Ist sie alle, tauchst du auf.", "This is your air. When it runs out, you surface.", "هذا هواؤك. عندما ينفد تصعد.")
t("UI_TOUR_FILM", "Mit dem Auslöser machst du Fotos.", "The shutter takes photos.", "زر الالتقاط يأخذ الصور.")
t("UI_TOUR_FILM_2", "Dein Film reicht für ein paar Fotos – wähl sie gut!", "Your film lasts a few shots – choose them well!", "فيلمك يكفي لبضع لقطات – اخترها جيدًا!")
t("UI_TOUR_AUFTAUCHEN", "Hier tauchst du jederzeit auf.", "Surface here any time.", "اصعد من هنا في أي وقت.")
t("UI_TOUR_SELTEN", "Seltene Gäste kündigen sich an …", "Rare guests announce themselves …", "الضيوف النادرون يُعلنون قدومهم …")
t("UI_TOUR_SELTEN_2", "… mit Blasen oder einem Schatten am Rand. Schwimm hin!", "… with bubbles or a shadow at the edge. Swim over!", "… بفقاعات أو ظلّ عند الحافة. اسبح إليه!")
t("UI_TOUR_STEER", "Zieh mit dem Finger, um zu schwimmen.", "Drag with your finger to swim.", "اسحب بإصبعك لتسبح.")
t("UI_TOUR_RAHMEN", "Bring die Fische mittig in den Sucher.", "Get the fish centred in the viewfinder.", "ضع الأسماك في منتصف عدسة التصويب.")
t("UI_TOUR_SHUTTER", "Und klick! Dein erstes Foto.", "And snap! Your first photo.", "وطق! صورتك الأولى.")
t("UI_TOUR_PROFIL_WILLKOMMEN", "Das ist dein Taucherprofil.", "This is your diver profile.", "هذا ملفك كغوّاص.")
t("UI_TOUR_PROFIL_BILD", "Tipp aufs Bild, um ein anderes zu wählen.", "Tap the picture to choose another one.", "انقر على الصورة لتختار أخرى.")
t("UI_TOUR_PROFIL_NAME", "Hier steht dein Name.", "Your name goes here.", "هنا يظهر اسمك.")
t("UI_TOUR_PROFIL_LEISTEN", "Deine Tauchgänge, Fotos und Schätze auf einen Blick.", "Your dives, photos and treasures at a glance.", "غطساتك وصورك وكنوزك بنظرة واحدة.")
t("UI_TOUR_PROFIL_ABZEICHEN", "Deine besten Abzeichen.", "Your best badges.", "أفضل أوسمتك.")
t("UI_TOUR_PROFIL_LEVEL", "Jeder Punkt bringt dich im Taucherlevel weiter.", "Every point moves your diver level up.", "كل نقطة ترفع مستواك كغوّاص.")
t("UI_TOUR_SAMMLUNG_WILLKOMMEN", "Willkommen in deiner Sammlung!", "Welcome to your collection!", "مرحبًا بك في مجموعتك!")
t("UI_TOUR_SAMMLUNG_ARTEN", "Alle Arten, die du getroffen hast.", "Every species you have met.", "كل الأنواع التي قابلتها.")
t("UI_TOUR_SAMMLUNG_FILTER", "Sortieren und nach Meeren filtern.", "Sort and filter by sea.", "رتّب وصفِّ حسب البحر.")
t("UI_TOUR_SAMMLUNG_ABZEICHEN", "Hier glänzen deine Abzeichen.", "Your badges shine here.", "هنا تلمع أوسمتك.")
t("UI_TOUR_SAMMLUNG_RIFF", "In deinem Riff schwimmen deine Fotomodelle.", "Your photo models swim in your reef.", "في شعابك تسبح نماذج صورك.")
t("UI_TOUR_HAUS_WILLKOMMEN", "Dein eigener Strand! Bau ihn mit Muscheln aus.", "Your own beach! Build it up with shells.", "شاطئك الخاص! طوّره بالأصداف.")
t("UI_TOUR_HAUS_DEKO", "Auf die Plätze kommt Deko.", "Decorations go on these spots.", "الزينة توضع في هذه الأماكن.")
t("UI_TOUR_HAUS_SCHILD", "Tipp aufs Schild, um zu bauen.", "Tap the sign to build.", "انقر على اللافتة لتبني.")
t("UI_TOUR_WERFT_WILLKOMMEN", "Willkommen in der Werft!", "Welcome to the shipyard!", "مرحبًا بك في حوض السفن!")
t("UI_TOUR_WERFT_REITER", "Jedes Boot hat seinen Reiter.", "Each boat has its own tab.", "لكل قارب علامة تبويب.")
t("UI_TOUR_WERFT_FORTSCHRITT", "So weit ist das Boot schon.", "This is how far the boat has come.", "هذا ما وصل إليه القارب.")
t("UI_TOUR_WERFT_BAUEN", "Bau hier das nächste Teil.", "Build the next part here.", "ابنِ الجزء التالي هنا.")
t("UI_TOUR_SAISON_WILLKOMMEN", "Willkommen in der Saison!", "Welcome to the season!", "مرحبًا بك في الموسم!")
t("UI_TOUR_SAISON_STUFE", "Jeder Tauchgang bringt dich eine Stufe weiter.", "Every dive takes you further up the tiers.", "كل غطسة تقربك من المرحلة التالية.")
t("UI_TOUR_SAISON_BAHN", "Erreichte Belohnungen tippst du einfach an.", "Just tap rewards you have reached.", "انقر ببساطة على المكافآت التي بلغتها.")
t("UI_TOUR_SHOP_NEU", "Der Futterladen!", "The food shop!", "متجر الطعام!")
t("UI_TOUR_SHOP_LAGER", "Das ist dein Vorrat.", "This is your stock.", "هذا مخزونك.")
t("UI_TOUR_SHOP_GRATIS", "Hier gibt es Maiskörner gratis.", "Free corn kernels here.", "حبّات ذرة مجانية هنا.")
t("UI_TOUR_SHOP_TAUSCH", "Viele kleine Futter werden hier zu großen.", "Lots of small food becomes big food here.", "هنا يتحول الطعام الصغير الكثير إلى كبير.")

TEXTS = T
