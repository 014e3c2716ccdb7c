"""Our sound recipes (format: assets/sounds/README.md), one per sound the game plays.

Effects are short and each has its own character; loops join end to start; the main theme is a
little sea tune in A minor, eight bars of 6/8 that repeat."""

import json


def env(a=0.005, d=0.05, s=0.5, r=0.05):
    return {"attack": a, "decay": d, "sustain": s, "release": r}


def L(wave="sine", **kw):
    layer = {"wave": wave}
    for k, v in kw.items():
        if v is not None:
            layer[k] = v
    return layer


def noise(**kw):
    return L("noise", **kw)


def hit(at, length=0.06, lowpass=1200, volume=0.5, seed_env=None):
    """A short burst of noise: a knock, a step, a crackle."""
    return noise(at=at, length=length, lowpass=lowpass, volume=round(volume * 0.6, 3), envelope=seed_env or env(0.002, length * 0.6, 0.1, length * 0.3))


def tone(freq, at=0.0, length=0.2, volume=0.4, wave="sine", slide=None, e=None, **kw):
    return L(wave, freq=freq, at=at, length=length, volume=volume, slide=slide, envelope=e or env(0.005, length * 0.5, 0.3, length * 0.4), **kw)


def recipe(layers, length=None, loop=None, volume=None, seed=None):
    r = {}
    if length is not None:
        r["length"] = length
    if loop:
        r["loop"] = True
    if volume is not None:
        r["volume"] = volume
    if seed is not None:
        r["seed"] = seed
    r["layers"] = layers
    return r


SOUNDS = {}


def sound(name, r):
    assert name not in SOUNDS, name
    SOUNDS[name] = r


# --- the hero and the interface ----------------------------------------------------------

for i, (lp, thump, seed) in enumerate(((700, 110, 3), (900, 95, 5), (600, 125, 8), (1100, 100, 13), (800, 88, 21)),
                                       start=1):
    sound("Step%d_Sound" % i, recipe([
        hit(0, 0.07, lp, 0.7),
        tone(thump, 0, 0.08, 0.5, slide=thump * 0.7, e=env(0.002, 0.05, 0.1, 0.03)),
    ], length=0.1, volume=0.8, seed=seed))

sound("InventoryInOut_Sound", recipe([
    noise(length=0.28, lowpass=2600, volume=0.5, envelope=env(0.08, 0.1, 0.4, 0.12)),
    tone(320, 0, 0.26, 0.25, "triangle", slide=560, e=env(0.05, 0.1, 0.5, 0.1)),
], length=0.3, seed=2))

sound("Ding_Sound", recipe([
    tone(1318.5, 0, 0.9, 0.45, e=env(0.002, 0.6, 0.15, 0.3)),
    tone(2637, 0, 0.6, 0.18, e=env(0.002, 0.3, 0.1, 0.25)),
    tone(1975.5, 0.06, 0.8, 0.25, e=env(0.002, 0.5, 0.1, 0.3)),
], length=0.95))

sound("Click_Sound", recipe([
    tone(1500, 0, 0.035, 0.4, "square", slide=900, e=env(0.001, 0.02, 0.2, 0.01)),
    hit(0, 0.02, 5000, 0.3),
], length=0.05, seed=4))

sound("SettingsToggle_Sound", recipe(
    [hit(i * 0.055, 0.025, 4000, 0.45) for i in range(7)]
    + [tone(700, 0, 0.4, 0.15, "triangle", slide=1000, e=env(0.02, 0.2, 0.4, 0.15))], length=0.42, seed=6))

sound("BookMoveOut_Sound", recipe([
    noise(length=0.32, lowpass=900, volume=0.4, tremolo={"rate": 28, "depth": 0.6}, envelope=env(0.02, 0.1, 0.6, 0.1)),
    tone(170, 0, 0.3, 0.25, "triangle", slide=140),
    hit(0.3, 0.05, 700, 0.5),
], length=0.38, seed=7))

sound("SecretDoorAppear_Sound", recipe([
    L("triangle", notes="A4 C5 E5 A5 C6 E6:3", beat=0.11, volume=0.4, envelope=env(0.005, 0.08, 0.5, 0.06)),
    L("sine", notes="A5 C6 E6 A6 C7 E7:3", beat=0.11, volume=0.12, envelope=env(0.005, 0.08, 0.4, 0.06)),
    noise(lowpass=300, length=1.0, volume=0.25, envelope=env(0.2, 0.4, 0.5, 0.3)),
    tone(55, 0, 1.0, 0.2, "saw", lowpass=250, e=env(0.2, 0.3, 0.6, 0.3)),
], length=1.1, seed=9))

# --- the main theme ------------------------------------------------------------------------

BEAT = 0.17
MELODY = ("A4 B4 C5 E5:2 C5 "
          "D5 C5 B4 A4:2 E4 "
          "A4 B4 C5 E5:2 A5 "
          "G5:3 E5:3 "
          "F5 E5 D5 C5:2 D5 "
          "E5 D5 C5 B4:2 G4 "
          "A4 C5 E5 D5 C5 B4 "
          "A4:5 -")
BASS = "A2:3 E3:3 D3:3 E3:3 A2:3 E3:3 C3:3 G2:3 F2:3 C3:3 E2:3 B2:3 A2:3 E3:3 A2:3 E2:3"
CHORDS = "A3:6 D4:3 E4:3 A3:6 C4:3 G3:3 F3:6 E3:3 G3:3 A3:3 E3:3 A3:6"
DRUM = "C4 - - C4 - - " * 8
HAT = "- C4 C4 - C4 C4 " * 8

sound("MainTheme_Loop", recipe([
    L("square", notes=MELODY, beat=BEAT, volume=0.16, envelope=env(0.005, 0.06, 0.55, 0.04)),
    L("triangle", notes=MELODY, beat=BEAT, volume=0.22, envelope=env(0.005, 0.06, 0.55, 0.04)),
    L("triangle", notes=BASS, beat=BEAT, volume=0.35, envelope=env(0.005, 0.15, 0.5, 0.08)),
    L("sine", notes=CHORDS, beat=BEAT, volume=0.12, envelope=env(0.05, 0.2, 0.6, 0.1)),
    L("noise", notes=DRUM, beat=BEAT, volume=0.3, lowpass=350, envelope=env(0.002, 0.08, 0.05, 0.04)),
    L("noise", notes=HAT, beat=BEAT, volume=0.07, lowpass=7000, envelope=env(0.001, 0.03, 0.05, 0.02)),
], length=48 * BEAT, loop=True, seed=11))

# --- ambient loops -------------------------------------------------------------------------

sound("Ocean_Loop", recipe([
    noise(lowpass=380, volume=0.4, tremolo={"rate": 0.25, "depth": 0.7}),
    noise(lowpass=1600, volume=0.18, tremolo={"rate": 0.25, "depth": 0.9}),
], length=8, loop=True, seed=12))

sound("Seagulls_Loop", recipe([
    tone(1500, at, 0.28, 0.35, "triangle", slide=1050, e=env(0.02, 0.1, 0.6, 0.1), tremolo={"rate": 22, "depth": 0.35})
    for at in (0.4, 0.75, 3.1, 3.42, 3.74)
] + [tone(1700, 5.0, 0.18, 0.25, "triangle", slide=1300, e=env(0.02, 0.06, 0.5, 0.06))], length=6.5, loop=True))

sound("ShipCreak_Loop", recipe([
    tone(95, 0.3, 0.9, 0.35, "saw", slide=130, lowpass=700, tremolo={"rate": 30, "depth": 0.8},
         e=env(0.2, 0.3, 0.6, 0.3)),
    tone(120, 3.0, 1.1, 0.3, "saw", slide=85, lowpass=600, tremolo={"rate": 24, "depth": 0.8},
         e=env(0.25, 0.3, 0.6, 0.4)),
    noise(lowpass=250, volume=0.08),
], length=5, loop=True, seed=14))

sound("Fire_Loop", recipe([
    noise(lowpass=900, volume=0.35, tremolo={"rate": 1.5, "depth": 0.3}),
] + [hit(t, 0.02, 6000, 0.35) for t in (0.13, 0.41, 0.52, 0.97, 1.33, 1.6, 1.62, 2.05, 2.48, 2.71, 3.2, 3.56, 3.81)],
    length=4, loop=True, seed=15))

sound("Ambient_Tavern_Sound", recipe([
    noise(lowpass=450, volume=0.4, tremolo={"rate": 2.5, "depth": 0.4}),
    tone(170, 0.2, 1.4, 0.12, "triangle", slide=200, tremolo={"rate": 6, "depth": 0.8}, e=env(0.2, 0.3, 0.6, 0.4)),
    tone(230, 2.1, 1.2, 0.1, "triangle", slide=190, tremolo={"rate": 5, "depth": 0.8}, e=env(0.2, 0.3, 0.6, 0.4)),
    tone(140, 3.9, 1.5, 0.12, "triangle", slide=160, tremolo={"rate": 7, "depth": 0.8}, e=env(0.2, 0.3, 0.6, 0.4)),
    tone(2300, 1.35, 0.25, 0.12, e=env(0.001, 0.15, 0.1, 0.1)),
    tone(2650, 4.7, 0.25, 0.1, e=env(0.001, 0.15, 0.1, 0.1)),
], length=6, loop=True, seed=16))

sound("Snoring_Loop", recipe([
    tone(62, 0, 1.7, 0.45, "saw", lowpass=380, tremolo={"rate": 32, "depth": 0.85}, e=env(1.1, 0.2, 0.8, 0.4)),
    noise(at=0, length=1.7, lowpass=300, volume=0.25, envelope=env(1.1, 0.2, 0.8, 0.4)),
    tone(640, 2.2, 1.3, 0.1, slide=460, e=env(0.2, 0.4, 0.6, 0.5)),
    noise(at=2.2, length=1.3, lowpass=1200, volume=0.12, envelope=env(0.2, 0.4, 0.6, 0.5)),
], length=4, loop=True, seed=17))

sound("Forest_Loop", recipe([
    noise(lowpass=650, volume=0.35, tremolo={"rate": 0.2, "depth": 0.5}),
    noise(lowpass=3200, volume=0.08, tremolo={"rate": 0.5, "depth": 0.8}),
], length=8, loop=True, seed=18))


def _chirps(at, base, n, gap=0.09):
    return [tone(base, at + i * gap, 0.06, 0.25, slide=base * 1.25, e=env(0.005, 0.03, 0.4, 0.02)) for i in range(n)]


sound("Ambient_Birds_Sound", recipe(
    _chirps(0.3, 2800, 3) + _chirps(1.6, 3400, 2, 0.12) + [tone(2200, 2.6, 0.3, 0.2, slide=3000, e=env(0.02, 0.1, 0.5, 0.1))]
    + _chirps(4.0, 3000, 4, 0.07) + _chirps(5.2, 2500, 2, 0.15), length=6, loop=True))

sound("River_Loop", recipe([
    noise(lowpass=1800, volume=0.3, tremolo={"rate": 0.7, "depth": 0.2}),
    noise(lowpass=500, volume=0.35, tremolo={"rate": 2, "depth": 0.35}),
] + [tone(f, t, 0.05, 0.08, slide=f * 1.6, e=env(0.002, 0.03, 0.3, 0.02)) for f, t in
     ((600, 0.4), (800, 1.1), (700, 1.9), (900, 2.6), (650, 3.3), (750, 4.2))], length=5, loop=True, seed=19))

sound("Bees_Sound", recipe([
    L("saw", freq=220, volume=0.25, lowpass=1400, tremolo={"rate": 9, "depth": 0.4}),
    L("saw", freq=226, volume=0.2, lowpass=1200, tremolo={"rate": 0.7, "depth": 0.6}),
    L("square", freq=440, volume=0.05, tremolo={"rate": 13, "depth": 0.5}),
], length=3, loop=True))

sound("BoilingStew_Loop", recipe(
    [noise(lowpass=350, volume=0.3, tremolo={"rate": 3, "depth": 0.4})]
    + [tone(f, t, 0.07, 0.22, slide=f * 2, e=env(0.002, 0.04, 0.3, 0.02)) for f, t in
       ((260, 0.1), (320, 0.35), (240, 0.6), (300, 0.9), (350, 1.15), (280, 1.5), (230, 1.7), (330, 2.05),
        (270, 2.3), (310, 2.7))], length=3, loop=True, seed=20))

# --- the content's effects -----------------------------------------------------------------

sound("Alarm_Sound", recipe([
    L("square", notes="A5 E5 " * 6, beat=0.1, volume=0.3, envelope=env(0.002, 0.03, 0.7, 0.01)),
    L("sine", notes="A6 E6 " * 6, beat=0.1, volume=0.1),
], length=1.2))

sound("CageImpact_Sound", recipe([
    tone(420, 0, 0.9, 0.35, e=env(0.001, 0.5, 0.1, 0.3)),
    tone(1130, 0, 0.7, 0.2, e=env(0.001, 0.4, 0.1, 0.25)),
    tone(2750, 0, 0.5, 0.12, e=env(0.001, 0.2, 0.1, 0.2)),
    hit(0, 0.08, 3000, 0.6),
], length=0.95, volume=0.8, seed=22))

sound("Chicken_Sound", recipe([
    tone(620, 0, 0.07, 0.35, "square", slide=900, lowpass=2500),
    tone(640, 0.13, 0.07, 0.35, "square", slide=950, lowpass=2500),
    tone(560, 0.3, 0.35, 0.4, "saw", slide=380, lowpass=2000, tremolo={"rate": 18, "depth": 0.4}),
], length=0.7))

sound("CrateSmash_Sound", recipe([
    hit(0, 0.35, 2500, 0.7),
    tone(80, 0, 0.25, 0.5, slide=45, e=env(0.001, 0.15, 0.2, 0.08)),
    hit(0.07, 0.05, 4000, 0.4), hit(0.14, 0.06, 3000, 0.35), hit(0.24, 0.04, 5000, 0.3),
], length=0.45, seed=23))

sound("CupboardClose_Sound", recipe([
    tone(130, 0, 0.16, 0.5, slide=70, e=env(0.001, 0.1, 0.2, 0.05)),
    hit(0, 0.08, 900, 0.5), tone(1800, 0.05, 0.03, 0.2, "square"),
], length=0.22, seed=24))

sound("CupboardOpen_Sound", recipe([
    tone(290, 0, 0.55, 0.35, "saw", slide=520, lowpass=1500, tremolo={"rate": 22, "depth": 0.7},
         e=env(0.05, 0.2, 0.6, 0.15)),
    hit(0, 0.04, 2000, 0.3),
], length=0.6, seed=25))

sound("Curse_Sound", recipe([
    tone(110, 0, 1.3, 0.35, "saw", slide=52, lowpass=900, tremolo={"rate": 7, "depth": 0.5}, e=env(0.05, 0.4, 0.6, 0.4)),
    tone(233, 0, 1.3, 0.2, "square", slide=110, lowpass=1200, e=env(0.05, 0.4, 0.5, 0.4)),
    noise(length=1.3, lowpass=700, volume=0.3, envelope=env(0.3, 0.3, 0.6, 0.4)),
], length=1.4, seed=26))

sound("DoorOpenClose_Sound", recipe([
    tone(240, 0, 0.5, 0.35, "saw", slide=420, lowpass=1400, tremolo={"rate": 20, "depth": 0.7},
         e=env(0.05, 0.2, 0.6, 0.1)),
    tone(120, 0.55, 0.18, 0.55, slide=65, e=env(0.001, 0.1, 0.2, 0.05)),
    hit(0.55, 0.09, 900, 0.55),
], length=0.8, seed=27))

sound("DrawerOpen_Sound", recipe([
    noise(length=0.35, lowpass=700, volume=0.6, tremolo={"rate": 26, "depth": 0.5}, envelope=env(0.02, 0.1, 0.6, 0.1)),
    tone(160, 0, 0.3, 0.2, "triangle", slide=190),
    hit(0.33, 0.05, 1200, 0.45),
], length=0.42, seed=28))

sound("DrinkCoffee_Sound", recipe([
    noise(length=0.45, lowpass=1600, volume=0.45, tremolo={"rate": 12, "depth": 0.8}, envelope=env(0.05, 0.1, 0.6, 0.1)),
    tone(210, 0.55, 0.15, 0.45, slide=120, e=env(0.005, 0.08, 0.3, 0.05)),
    tone(330, 0.8, 0.5, 0.25, "triangle", slide=240, e=env(0.05, 0.2, 0.5, 0.2)),
], length=1.35, seed=29))

sound("EggNudge_Sound", recipe([
    tone(300, 0, 0.35, 0.4, tremolo={"rate": 9, "depth": 0.6}, slide=260),
    tone(1400, 0, 0.03, 0.2, "square"),
], length=0.4))

sound("FairyDust_Sound", recipe([
    L("triangle", notes="E6 G6 B6 E7 B6 E7:2", beat=0.07, volume=0.3, envelope=env(0.002, 0.05, 0.4, 0.04)),
    L("sine", notes="B6 E7 G7 B7 G7 B7:2", beat=0.07, volume=0.12),
    noise(length=0.5, lowpass=9000, volume=0.08, envelope=env(0.05, 0.2, 0.4, 0.2)),
], length=0.6, seed=30))

sound("FillMug_Sound", recipe([
    noise(length=1.0, lowpass=1300, volume=0.45, tremolo={"rate": 7, "depth": 0.3}, envelope=env(0.05, 0.2, 0.8, 0.15)),
    tone(300, 0, 1.0, 0.12, slide=750, tremolo={"rate": 14, "depth": 0.4}),
], length=1.05, seed=31))

sound("FuseCannon_Sound", recipe([
    noise(length=1.2, lowpass=6500, volume=0.4, tremolo={"rate": 30, "depth": 0.5}, envelope=env(0.01, 0.2, 0.8, 0.1)),
] + [hit(t, 0.015, 8000, 0.3) for t in (0.1, 0.27, 0.44, 0.6, 0.82, 1.0)], length=1.25, seed=32))

sound("GrowBeans_Sound", recipe([
    tone(150, 0, 1.2, 0.35, "triangle", slide=900, tremolo={"rate": 8, "depth": 0.4}, e=env(0.05, 0.3, 0.7, 0.2)),
    L("sine", notes="- - - - C6 E6 G6 C7", beat=0.15, volume=0.15),
    noise(length=1.2, lowpass=1500, volume=0.12, envelope=env(0.4, 0.3, 0.6, 0.3)),
], length=1.3, seed=33))

sound("Plinth_Sound", recipe([
    noise(length=1.3, lowpass=280, volume=0.45, tremolo={"rate": 11, "depth": 0.6}, envelope=env(0.1, 0.3, 0.8, 0.3)),
    tone(55, 0, 1.3, 0.3, "saw", lowpass=300, e=env(0.1, 0.3, 0.7, 0.3)),
    hit(1.25, 0.12, 500, 0.6),
], length=1.45, seed=34))

sound("SecretDoorMove_Sound", recipe([
    noise(length=1.6, lowpass=200, volume=0.45, tremolo={"rate": 6, "depth": 0.5}, envelope=env(0.15, 0.4, 0.8, 0.3)),
    tone(45, 0, 1.6, 0.25, "saw", lowpass=220, e=env(0.15, 0.3, 0.7, 0.3)),
    hit(1.6, 0.15, 400, 0.4),
], length=1.8, seed=35))

sound("SharkEat_Sound", recipe([
    hit(0, 0.12, 1500, 0.7), hit(0.22, 0.12, 1500, 0.7),
    tone(90, 0, 0.3, 0.5, slide=50),
    tone(220, 0.45, 0.25, 0.5, "triangle", slide=110, e=env(0.005, 0.1, 0.4, 0.08)),
], length=0.75, seed=36))

sound("SharkSleep_Sound", recipe([
    tone(110, 0, 1.2, 0.4, "saw", slide=65, lowpass=500, tremolo={"rate": 24, "depth": 0.7}, e=env(0.3, 0.3, 0.7, 0.4)),
    tone(520, 0.9, 0.6, 0.12, slide=380, e=env(0.1, 0.2, 0.5, 0.2)),
], length=1.55))

sound("ShurikenThrow_Sound", recipe([
    noise(length=0.3, lowpass=5000, volume=0.5, envelope=env(0.08, 0.1, 0.5, 0.12)),
    tone(1700, 0, 0.3, 0.18, slide=600, e=env(0.05, 0.1, 0.5, 0.1)),
    tone(320, 0.32, 0.12, 0.5, slide=200, e=env(0.001, 0.06, 0.2, 0.04)),
    hit(0.32, 0.06, 2500, 0.5),
], length=0.46, seed=37))

for i, (f, lp) in enumerate(((120, 900), (95, 700), (72, 500)), start=1):
    sound("Thud%d_Sound" % i, recipe([
        tone(f, 0, 0.3, 0.7, slide=f * 0.55, e=env(0.001, 0.15, 0.2, 0.1)),
        hit(0, 0.12, lp, 0.6),
    ], length=0.34, volume=0.8, seed=38 + i))

sound("Unlock_Sound", recipe([
    tone(2200, 0, 0.025, 0.35, "square"), hit(0.09, 0.04, 3500, 0.45),
    tone(1500, 0.2, 0.035, 0.4, "square"), hit(0.21, 0.05, 2000, 0.5),
], length=0.3, seed=42))

sound("Victory_Sound", recipe([
    L("square", notes="G4 C5 E5 G5:2 E5 G5:4", beat=0.12, volume=0.15, envelope=env(0.005, 0.05, 0.6, 0.05)),
    L("triangle", notes="G4 C5 E5 G5:2 E5 G5:4", beat=0.12, volume=0.3, envelope=env(0.005, 0.05, 0.6, 0.05)),
    L("triangle", notes="C3:3 G2:3 C3:4", beat=0.12, volume=0.35),
    L("noise", notes="C4 C4 C4 C4 C4 C4 C4 - C4:3", beat=0.12, volume=0.12, lowpass=800,
      envelope=env(0.002, 0.05, 0.1, 0.03)),
], length=1.3, seed=43))

sound("WaterSlosh_Sound", recipe([
    noise(length=0.8, lowpass=900, volume=0.55, tremolo={"rate": 5, "depth": 0.7}, envelope=env(0.05, 0.2, 0.7, 0.25)),
    tone(400, 0.1, 0.08, 0.2, slide=700), tone(500, 0.45, 0.08, 0.2, slide=850),
], length=0.85, seed=44))

sound("WingFlaps1_Sound", recipe([hit(i * 0.11, 0.07, 1200, 0.6) for i in range(4)], length=0.5, seed=45))
sound("WingFlaps2_Sound", recipe([hit(i * 0.075, 0.05, 1800, 0.55) for i in range(7)], length=0.55, seed=46))

sound("WizardLaser_Sound", recipe([
    tone(1800, 0, 0.6, 0.3, "square", slide=280, tremolo={"rate": 40, "depth": 0.5}, e=env(0.005, 0.2, 0.6, 0.2)),
    tone(900, 0, 0.6, 0.15, "saw", slide=140, e=env(0.005, 0.2, 0.6, 0.2)),
], length=0.65))

sound("WizardWhoosh_Sound", recipe([
    noise(length=0.9, lowpass=3000, volume=0.55, envelope=env(0.3, 0.2, 0.6, 0.35)),
    tone(200, 0, 0.9, 0.2, "triangle", slide=820, e=env(0.3, 0.2, 0.6, 0.35)),
], length=0.95, seed=47))


def _munches(n, gap):
    out = []
    for i in range(n):
        out.append(hit(i * gap, 0.05, 2200, 0.55))
        out.append(tone(210 - i * 8, i * gap, 0.06, 0.3, "triangle", slide=150))
    return out


sound("WormMunchShort_Sound", recipe(_munches(2, 0.14), length=0.32, seed=48))
sound("WormMunch_Sound", recipe(_munches(5, 0.13), length=0.72, seed=49))


def render():
    return {name + ".json": json.dumps(r, indent=1) + "\n" for name, r in sorted(SOUNDS.items())}
