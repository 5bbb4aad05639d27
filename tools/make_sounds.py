#!/usr/bin/env python3
"""Makes the game's sounds and music (assets/audio/) with sox.

    python3 tools/make_sounds.py          # write every file
    python3 tools/make_sounds.py knopf    # only the named effects or music

Effects are short mono OGG files "ton_<name>.ogg"; the water ambience is
"ton_atmo_wasser.ogg". Music comes as playlists of two MP3 tracks,
"musik_<name>_1.mp3" and "musik_<name>_2.mp3", so that the audio director
crossfades from one to the other and the music never stops; the phantom
theme is a single short OGG because a phantom stays only a few seconds.

Needs Debian's sox with MP3 support (sox, libsox-fmt-mp3). Every random
choice comes from a generator seeded with the file's name, so a rerun
writes the same notes.
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "audio")
RATE = "44100"
MUSIC_RATE = "32000"

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(note):
    """'A4' or 'F#3' -> Hz."""
    name, octave = note[:-1], int(note[-1])
    semis = NOTE_INDEX[name[0]] + (1 if name.endswith("#") else 0) - (1 if name.endswith("b") else 0)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def sox(*args):
    subprocess.run(["sox", "-q", *[str(a) for a in args]], check=True)


class Work:
    """A temporary folder for the pieces of one sound."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="glimmaro_snd_")
        self.n = 0

    def path(self):
        self.n += 1
        return os.path.join(self.dir, "p%04d.wav" % self.n)

    def tone(self, seconds, *synth, effects=()):
        """One synthesised piece, mono."""
        p = self.path()
        if str(synth[0]).endswith("noise"):
            # Full-scale noise would clip in the filters that follow.
            effects = ("vol", 0.5, *effects)
        sox("-n", "-r", RATE, "-c", "1", "-b", "16", p, "synth", seconds, *synth, *effects)
        return p

    def chord(self, seconds, tones, effects=()):
        """Several tones at once, mixed to mono."""
        p = self.path()
        synth = []
        for kind, f in tones:
            synth += [kind, f]
        sox("-r", RATE, "-c", str(len(tones)), "-n", "-c", "1", "-b", "16", p, "synth", seconds, *synth,
            "remix", "-", *effects)
        return p

    def silence(self, seconds):
        p = self.path()
        sox("-n", "-r", RATE, "-c", "1", "-b", "16", p, "trim", "0", seconds)
        return p

    def seq(self, parts, effects=()):
        p = self.path()
        sox(*parts, p, *effects)
        return p

    def mix(self, parts, effects=()):
        p = self.path()
        args = ["-m"]
        for part in parts:
            args += ["-v", "1", part]
        sox(*args, p, *effects)
        return p

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def write_ogg(src, name, gain=-1.0):
    dst = os.path.join(OUT, name)
    sox(src, "-C", "2", dst, "gain", "-n", gain)


# --- effects --------------------------------------------------------------------

def bell(w, f, seconds, level=0.5):
    """A soft glassy chime: a sine with two quiet partials and a long decay."""
    return w.chord(seconds, [("sine", f), ("sine", f * 2.01), ("sine", f * 3.02)],
                   effects=("vol", level, "fade", "q", 0.004, seconds, seconds * 0.9))


def arpeggio(w, notes, step, tail, level=0.5):
    parts = []
    for i, note in enumerate(notes):
        length = step if i < len(notes) - 1 else tail
        parts.append(bell(w, freq(note), length, level))
    return w.seq(parts)


def bubble(w, low, high, seconds, level=0.6):
    return w.tone(seconds, "sine", "%d-%d" % (low, high),
                  effects=("vol", level, "fade", "h", "0.003", seconds, seconds * 0.6))


def effects_table():
    """name -> function(work) -> wav path."""
    e = {}

    e["knopf"] = lambda w: w.mix([
        bubble(w, 520, 980, 0.07, 0.7),
        w.tone(0.02, "pinknoise", effects=("highpass", 2000, "vol", 0.15, "fade", "0", 0.02, 0.018))])
    e["tippen"] = lambda w: bubble(w, 900, 1500, 0.045, 0.5)
    e["fenster_auf"] = lambda w: w.mix([
        w.tone(0.28, "sine", "260-820", effects=("vol", 0.45, "fade", "q", 0.03, 0.28, 0.2)),
        w.tone(0.28, "pinknoise", effects=("bandpass", 1200, "2q", "vol", 0.12, "fade", "q", 0.05, 0.28, 0.22))])
    e["fenster_zu"] = lambda w: w.mix([
        w.tone(0.24, "sine", "760-240", effects=("vol", 0.45, "fade", "q", 0.01, 0.24, 0.2)),
        w.tone(0.24, "pinknoise", effects=("bandpass", 900, "2q", "vol", 0.1, "fade", "q", 0.01, 0.24, 0.2))])
    e["blaettern"] = lambda w: w.tone(0.11, "pinknoise", effects=(
        "bandpass", 3200, "1q", "vol", 0.5, "fade", "q", 0.01, 0.11, 0.09))
    e["abgelehnt"] = lambda w: w.seq([
        w.tone(0.12, "square", 220, effects=("lowpass", 900, "vol", 0.25, "fade", "0", 0.12, 0.03)),
        w.tone(0.2, "square", 175, effects=("lowpass", 900, "vol", 0.25, "fade", "0", 0.2, 0.12))])
    e["kauf"] = lambda w: w.mix([
        arpeggio(w, ["E6", "B6"], 0.07, 0.45, 0.45),
        w.tone(0.05, "whitenoise", effects=("highpass", 5000, "vol", 0.12, "fade", "0", 0.05, 0.045))])
    e["stern"] = lambda w: bell(w, freq("G6"), 0.55, 0.5)
    e["muschel"] = lambda w: w.seq([
        w.chord(0.09, [("triangle", 2250), ("sine", 3400)], effects=("vol", 0.4, "fade", "0", 0.09, 0.08)),
        w.chord(0.3, [("triangle", 2650), ("sine", 3980)], effects=("vol", 0.35, "fade", "0", 0.3, 0.28))])
    e["freigeschaltet"] = lambda w: w.seq([
        arpeggio(w, ["C5", "E5", "G5", "C6"], 0.1, 0.8, 0.45)], effects=("gain", -6, "reverb", 40))
    e["film_leer"] = lambda w: w.seq([
        w.tone(0.03, "pinknoise", effects=("highpass", 1500, "vol", 0.4, "fade", "0", 0.03, 0.025)),
        w.silence(0.05),
        w.tone(0.22, "sine", "180-90", effects=("vol", 0.6, "fade", "0", 0.22, 0.18))])
    e["sauerstoff_warnung"] = lambda w: w.seq([
        w.tone(0.14, "sine", 880, "sine", 1760, effects=("vol", 0.35, "fade", "q", 0.01, 0.14, 0.04)),
        w.silence(0.08),
        w.tone(0.14, "sine", 740, effects=("vol", 0.35, "fade", "q", 0.01, 0.14, 0.06))])
    e["phantom_hinweis"] = lambda w: w.mix([
        w.chord(1.4, [("sine", freq("E5")), ("sine", freq("B5")), ("sine", freq("G#6"))],
                effects=("tremolo", 7, 40, "vol", 0.35, "fade", "q", 0.3, 1.4, 0.8)),
        w.tone(1.4, "pinknoise", effects=("bandpass", 6000, "1q", "vol", 0.05, "fade", "q", 0.5, 1.4, 0.6))],
        effects=("gain", -6, "reverb", 60))
    e["blase"] = lambda w: bubble(w, 380, 1250, 0.09, 0.55)

    def splash(w, rising):
        noise = w.tone(0.9, "brownnoise", effects=(
            "lowpass", 1800, "vol", 0.9,
            "fade", "q", 0.35 if rising else 0.01, 0.9, 0.5 if rising else 0.75))
        hiss = w.tone(0.6, "whitenoise", effects=(
            "highpass", 2500, "vol", 0.18, "fade", "q", 0.01, 0.6, 0.5))
        bubbles = w.seq([bubble(w, 350, 1100, 0.07, 0.4), w.silence(0.05),
                         bubble(w, 500, 1400, 0.06, 0.35), w.silence(0.09),
                         bubble(w, 300, 900, 0.08, 0.3)])
        if rising:
            return w.seq([w.mix([noise, w.seq([w.silence(0.45), hiss])])])
        return w.mix([noise, hiss, w.seq([w.silence(0.3), bubbles])])

    e["eintauchen"] = lambda w: splash(w, False)
    e["auftauchen"] = lambda w: splash(w, True)
    e["ausloeser"] = lambda w: w.seq([
        w.tone(0.018, "whitenoise", effects=("highpass", 2500, "vol", 0.7, "fade", "0", 0.018, 0.012)),
        w.silence(0.055),
        w.tone(0.03, "whitenoise", effects=("bandpass", 1800, "2q", "vol", 0.8, "fade", "0", 0.03, 0.025))])
    e["auftrag_erfuellt"] = lambda w: w.seq([
        arpeggio(w, ["G5", "C6", "E6", "G6"], 0.09, 0.7, 0.45)], effects=("gain", -6, "reverb", 35))
    e["neue_art"] = lambda w: w.mix([
        arpeggio(w, ["A5", "C#6", "E6", "A6", "C#7"], 0.07, 0.8, 0.35),
        w.tone(1.1, "pinknoise", effects=("highpass", 7000, "vol", 0.06, "fade", "q", 0.05, 1.1, 0.9))],
        effects=("gain", -6, "reverb", 45))
    # Grades rise in pitch and in how many partials ring.
    e["note_bronze"] = lambda w: bell(w, freq("C5"), 0.35, 0.45)
    e["note_silber"] = lambda w: arpeggio(w, ["C5", "G5"], 0.08, 0.4, 0.45)
    e["note_gold"] = lambda w: arpeggio(w, ["C5", "E5", "G5"], 0.08, 0.5, 0.45)
    e["note_perfekt"] = lambda w: w.seq([arpeggio(w, ["C5", "E5", "G5", "C6", "E6"], 0.07, 0.7, 0.45)],
                                        effects=("gain", -6, "reverb", 40))

    def water(w):
        # Eight seconds that loop without a seam: one second past the end is
        # faded out over the faded-in start, so the last sample runs on into
        # the first.
        seconds, seam = 8.0, 1.0
        full = seconds + seam
        rumble = w.tone(full, "brownnoise", effects=("lowpass", 380, "vol", 0.6))
        drift = w.tone(full, "pinknoise", effects=(
            "bandpass", 700, "3q", "tremolo", 0.125, 60, "vol", 0.12))
        rng = random.Random("atmo_wasser")
        parts, t = [], 0.0
        while t < seconds - 1.0:
            gap = min(rng.uniform(0.4, 1.6), seconds - 0.8 - t)
            parts.append(w.silence(gap))
            low = rng.randint(300, 600)
            parts.append(bubble(w, low, low * rng.uniform(2.0, 3.0), 0.07, rng.uniform(0.08, 0.18)))
            t += gap + 0.07
        parts.append(w.silence(full - t + 0.05))
        bubbles = w.seq(parts, effects=("trim", 0, full))
        water = w.mix([rumble, drift, bubbles])
        head = w.seq([water], effects=("trim", 0, seconds, "fade", "q", seam, seconds, 0))
        tail = w.seq([water], effects=("trim", seconds, seam, "fade", "q", 0, seam, seam))
        return w.mix([head, tail], effects=("trim", 0, seconds))

    e["atmo_wasser"] = water
    return e


# dB taken off after peak normalising, so that dense sounds (a pure tone, a
# square buzz) sit as loud as sparse ones and the click of every button
# stays in the background.
LOUDNESS_TRIM = {
    "knopf": 6.0, "tippen": 6.0, "blase": 6.0, "fenster_auf": 5.0, "fenster_zu": 5.0,
    "abgelehnt": 8.0, "sauerstoff_warnung": 4.0, "atmo_wasser": 2.0,
}


# --- music ----------------------------------------------------------------------

SCALES = {
    "dur": [0, 2, 4, 7, 9],       # major pentatonic
    "moll": [0, 3, 5, 7, 10],     # minor pentatonic
    "dorisch": [0, 2, 3, 7, 9],
}

# name -> (tempo, root, scale, chord roots as semitone offsets, arpeggio
# instrument, mood). One line per music the game asks for.
MUSIC = {
    "menue": (92, "F3", "dur", [0, 9, 5, 7], "pluck", "hell"),
    "weltkarte": (100, "G3", "dur", [0, 7, 9, 5], "pluck", "hell"),
    "landkarte": (96, "D3", "dur", [0, 5, 9, 7], "pluck", "hell"),
    "biom_korallenriff": (88, "C3", "dur", [0, 9, 5, 7], "pluck", "hell"),
    "biom_mangroven": (80, "A2", "dorisch", [0, 10, 5, 7], "pluck", "warm"),
    "biom_hochsee": (84, "D3", "dur", [0, 7, 5, 9], "sine", "weit"),
    "biom_arktis": (72, "E3", "moll", [0, 8, 3, 10], "sine", "kalt"),
    "biom_tiefsee": (64, "C3", "moll", [0, 8, 5, 7], "sine", "dunkel"),
}


def midi_of(note):
    return round(69 + 12 * __import__("math").log2(freq(note) / 440.0))


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def chord_tones(root_midi, offset, scale_name):
    """The triad on a chord root as the key has it: minor where the scale's
    own third above that root is minor."""
    minor_roots = {"dur": (2, 4, 9), "moll": (0, 5, 7), "dorisch": (0, 2, 7)}[scale_name]
    third = 3 if offset in minor_roots else 4
    base = root_midi + offset
    return [base, base + third, base + 7]


def music_track(w, name, variant):
    tempo, root, scale_name, roots, arp_kind, mood = MUSIC[name]
    rng = random.Random("%s_%d" % (name, variant))
    beat = 60.0 / tempo
    bars = 16
    root_midi = midi_of(root)
    scale = SCALES[scale_name]
    # The second track of a playlist walks the chords in another order.
    order = roots if variant == 1 else roots[2:] + roots[:2]

    pad_parts, bass_parts, arp_parts, mel_parts = [], [], [], []
    pad_level = {"hell": 0.10, "warm": 0.12, "weit": 0.13, "kalt": 0.12, "dunkel": 0.14}[mood]
    for bar in range(bars):
        tones = chord_tones(root_midi, order[(bar // 2) % len(order)], scale_name)
        bar_len = 4 * beat
        # Pad: the chord an octave up, slow swell.
        pad_parts.append(w.chord(bar_len, [("sine", hz(t + 12)) for t in tones] + [("triangle", hz(tones[0]))],
                                 effects=("vol", pad_level, "fade", "q", bar_len * 0.3, bar_len, bar_len * 0.3)))
        # Bass: root on beats 1 and 3.
        for half in range(2):
            f = hz(tones[0] - 12 + (7 if half == 1 and rng.random() < 0.3 else 0))
            bass_parts.append(w.tone(2 * beat, "sine", f, effects=(
                "vol", 0.32, "fade", "q", 0.02, 2 * beat, 1.4 * beat)))
        # Arpeggio in eighths; the quiet moods play it in quarters.
        step = beat / 2 if mood in ("hell", "warm") else beat
        pattern = [0, 1, 2, 1, 0, 2, 1, 2] if step < beat else [0, 2, 1, 2]
        for i, idx in enumerate(pattern):
            f = hz(tones[idx] + 12)
            if arp_kind == "pluck":
                arp_parts.append(w.tone(step, "pluck", f, effects=("vol", 0.22, "fade", "0", step, step * 0.5)))
            else:
                arp_parts.append(w.chord(step, [("sine", f), ("sine", f * 2)], effects=(
                    "vol", 0.12, "fade", "q", 0.01, step, step * 0.8)))
        # Melody: a gentle walk over the scale, in quarters and halves, with rests.
        t = 0.0
        degree = rng.randint(0, len(scale) - 1)
        while t < 4 - 1e-6:
            length = rng.choice([1, 1, 2]) if bar % 4 != 3 else 2
            length = min(length, 4 - t)
            seconds = length * beat
            if bar < 2 or rng.random() < 0.25:
                mel_parts.append(w.silence(seconds))
            else:
                degree = max(0, min(len(scale) * 2 - 1, degree + rng.choice([-2, -1, -1, 1, 1, 2])))
                midi = root_midi + 24 + scale[degree % len(scale)] + 12 * (degree // len(scale))
                mel_parts.append(w.chord(seconds, [("sine", hz(midi)), ("triangle", hz(midi) * 2)], effects=(
                    "vol", 0.16, "fade", "q", 0.03, seconds, seconds * 0.7)))
            t += length
    voices = [w.seq(pad_parts), w.seq(bass_parts), w.seq(arp_parts), w.seq(mel_parts)]
    reverb = {"hell": 45, "warm": 55, "weit": 70, "kalt": 80, "dunkel": 85}[mood]
    total = bars * 4 * beat
    return w.mix(voices, effects=("gain", -6, "reverb", reverb, "trim", 0, total, "fade", "q", 0.5, total, 1.8))


def phantom_theme(w):
    """Shimmering, a little eerie: whole-tone bells over a low drone."""
    seconds = 12.0
    drone = w.chord(seconds, [("sine", hz(43)), ("sine", hz(50)), ("triangle", hz(55))],
                    effects=("tremolo", 0.3, 30, "vol", 0.18, "fade", "q", 1.0, seconds, 2.0))
    rng = random.Random("phantom")
    notes, t = [], 0.0
    whole = [0, 2, 4, 6, 8, 10]
    while t < seconds - 1.0:
        length = rng.choice([0.375, 0.375, 0.75])
        midi = 72 + rng.choice(whole) + rng.choice([0, 12])
        notes.append(bell(w, hz(midi), length, 0.22))
        t += length
    notes.append(w.silence(seconds - t + 0.01))
    bells = w.seq(notes, effects=("trim", 0, seconds))
    return w.mix([drone, bells], effects=("gain", -6, "reverb", 80, "trim", 0, seconds, "fade", "q", 0.3, seconds, 1.5))


def write_music(w, name):
    for variant in (1, 2):
        src = music_track(w, name, variant)
        dst = os.path.join(OUT, "musik_%s_%d.mp3" % (name, variant))
        sox(src, "-r", MUSIC_RATE, "-c", "1", "-C", "32", dst, "gain", "-n", "-2")


def main():
    wanted = set(sys.argv[1:])
    os.makedirs(OUT, exist_ok=True)
    w = Work()
    try:
        for name, make in effects_table().items():
            if wanted and name not in wanted:
                continue
            write_ogg(make(w), "ton_%s.ogg" % name, -1.0 - LOUDNESS_TRIM.get(name, 0.0))
        for name in MUSIC:
            if wanted and name not in wanted:
                continue
            write_music(w, name)
        if not wanted or "phantom" in wanted:
            sox(phantom_theme(w), "-r", MUSIC_RATE, "-C", "0", os.path.join(OUT, "musik_phantom.ogg"),
                "gain", "-n", "-2")
    finally:
        w.close()
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT))
    print("%d files, %d KiB in %s" % (len(os.listdir(OUT)), total // 1024, OUT))


if __name__ == "__main__":
    main()
