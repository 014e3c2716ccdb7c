"""Full screens: title, credits, help, new-game confirmation, donation, thank-you, error, the
sponsor's preloader and the maker's splash. Laid out on the 1024 x 768 canvas; backgrounds bleed
past both sides for wide screens."""

from artlib import scenery, style as st
from artlib import ui
from artlib.lib import I, M, S, T, art, circle, ellipse, label, line, path, poly, rect, rrect, star_points, symbol

FILE = "screens.json"
EDITIONS = ("mobile", "sponsor_web", "portal_web")

GAME_TITLE = "VANDROSK"
GAME_SUBTITLE = "and the Gorvash's Shopping List"


def build(lib):
    _buttons(lib)
    _title(lib)
    _credits(lib)
    _help(lib)
    _are_you_sure(lib)
    _donations(lib)
    _preloader(lib)
    _splash(lib)


def _buttons(lib):
    tb = ui.text_button
    tb(lib, FILE, "Button_NewGame", "New Game", icon=ui.icon_play(), color="green")
    tb(lib, FILE, "Button_Continue", "Continue", icon=ui.icon_arrow_right(), color="sea")
    tb(lib, FILE, "Button_Credits", "Credits", icon=[star()], color="gold")
    tb(lib, FILE, "Button_Back", "Back", w=200, h=64, icon=ui.icon_arrow_left(), color="blue")
    tb(lib, FILE, "Button_Walkthrough", "Walkthrough", w=280, h=64, icon=[_book_icon()], color="gold")
    tb(lib, FILE, "Button_NoGoBack", "No, go back", w=280, h=72, icon=ui.icon_arrow_left(), color="blue")
    tb(lib, FILE, "Button_YesNewGame", "Yes, start over", w=300, h=72, icon=ui.icon_play(), color="red")
    tb(lib, FILE, "Button_Maker", "Visit our website", w=320, h=64, icon=_globe(), color="gold")
    tb(lib, FILE, "Button_AppStore", "On the App Store", w=250, h=58, size=20, icon=[_phone()], color="grey")
    tb(lib, FILE, "Button_GooglePlay", "On Google Play", w=250, h=58, size=20, icon=[_phone()], color="grey")
    tb(lib, FILE, "Button_Portal", "Telvarin", w=220, h=60, icon=[star(st.GOLD)], color="purple")
    tb(lib, FILE, "Button_MoreGames", "More Games", w=260, h=60, size=22, icon=ui.icon_play(), color="purple")
    tb(lib, FILE, "Button_Play", "Play!", w=240, h=76, icon=ui.icon_play(), color="green", size=32)
    for name, caption, color, pic in (("Button_Game_Ostrevane", "Ostrevane", "sea", _tower()),
                                      ("Button_Game_Drabbleton", "Drabbleton", "green", _frog()),
                                      ("Button_Game_Zipplet", "Zipplet", "red", _rocket())):
        lib.add(FILE, name, symbol([
            S(ui.button_face(190, 170, *ui.COLORS[color])),
            S(rrect(-60, -72, 120, 100, 14, st.SKY_LIGHT, st.INK, 3)),
            S(pic, y=-22),
        ] + ui.label(caption, 0, 54, 180, 22), button=True, comment="one of the maker's other games"))


def star(color=st.YELLOW):
    return {"polygon": [c for p in star_points(0, 0, 17, 7) for c in p], "fill": color, "stroke": st.INK,
            "strokeWidth": 2.5}


def _book_icon():
    return {"path": "M -16 -12 L 0 -8 L 16 -12 L 16 12 L 0 16 L -16 12 Z M 0 -8 L 0 16", "fill": st.CREAM,
            "stroke": st.INK, "strokeWidth": 2.5}


def _globe():
    return [circle(0, 0, 15, st.SEA_LIGHT, st.INK, 2.5), ellipse(0, 0, 6, 15, None, st.INK, 2),
            line([(-15, 0), (15, 0)], st.INK, 2)]


def _phone():
    return {"roundRect": [-9, -16, 18, 32, 4], "fill": st.IRON, "stroke": st.INK, "strokeWidth": 2.5}


def _tower():
    return [rect(-16, -30, 32, 60, st.GREY_LIGHT, st.INK, 3), poly([(-22, -30), (0, -52), (22, -30)], st.RED, st.INK, 3),
            rect(-6, 8, 12, 22, st.WOOD_DARK, st.INK, 2), rect(-5, -18, 10, 12, st.NIGHT, st.INK, 2)]


def _frog():
    return [ellipse(0, 8, 32, 20, st.LEAF, st.INK, 3), circle(-14, -12, 10, st.LEAF, st.INK, 3),
            circle(14, -12, 10, st.LEAF, st.INK, 3), circle(-14, -12, 4, st.INK, None),
            circle(14, -12, 4, st.INK, None), path("M -12 10 Q 0 18 12 10", None, st.INK, 3)]


def _rocket():
    return [path("M 0 -44 Q 18 -20 14 20 L -14 20 Q -18 -20 0 -44 Z", st.CREAM, st.INK, 3),
            circle(0, -10, 7, st.SEA_LIGHT, st.INK, 2.5), poly([(-14, 4), (-26, 26), (-12, 20)], st.RED, st.INK, 3),
            poly([(14, 4), (26, 26), (12, 20)], st.RED, st.INK, 3), poly([(-8, 20), (0, 38), (8, 20)], st.ORANGE, st.INK, 2)]


# ---------------------------------------------------------------------------------------------
# Title


def _title_art():
    return [S(scenery.sky() + scenery.sun(880, 110) + scenery.cloud(180, 120) + scenery.cloud(640, 70, 0.8)
              + scenery.sea() + scenery.ship(170, 560, 0.9) + scenery.island(820, 640) + scenery.palm(900, 610))]


def _title_lettering():
    return [
        # sized to fit between 224 and 800, what a portrait screen shows of the canvas
        T(GAME_TITLE, 112 + 5, 130 + 6, 800, 100, 84, st.INK, True, "center"),
        T(GAME_TITLE, 112, 130, 800, 100, 84, st.GOLD, True, "center"),
        T(GAME_SUBTITLE, 112 + 2, 236 + 2, 800, 40, 26, st.INK, True, "center"),
        T(GAME_SUBTITLE, 112, 236, 800, 40, 26, st.CREAM, True, "center"),
    ]


def _title(lib):
    lib.add(FILE, "Title_Backdrop", symbol(_title_art() + [I("Skellan_Idle", None, 780, 628, scale=0.85)]
                                           + _title_lettering()))
    lib.add(FILE, "Title_AppButtons", symbol([
        I("Button_AppStore", "btnAppstore", 0, 0),
        I("Button_GooglePlay", "btnGooglePlay", 270, 0),
    ], comment="store badges of the sponsor edition"))
    for edition in EDITIONS:
        kids = [I("Title_Backdrop", None),
                I("Button_NewGame", "btnNewGame", 512, 350),
                I("Button_Continue", "btnContinue", 512, 440),
                I("Button_Credits", "btnCredits", 512, 530)]
        if edition == "sponsor_web":
            kids.append(I("Title_AppButtons", "appButtons", 380, 710))
        if edition == "portal_web":
            kids += [I("Button_Portal", "btn_Telvarin", 330, 712), I("Button_MoreGames", "btnMoreGames", 694, 712)]
        lib.add(edition + "/" + FILE, "Screen_Titlescreen", symbol(kids, comment="the title screen"), edition)


# ---------------------------------------------------------------------------------------------
# Credits

CREDITS_LINES = [
    ("A game by the QX crew", 28, True),
    ("Story, puzzles and jokes: the QX crew", 22, False),
    ("Code: the QX crew and a great deal of coffee", 22, False),
    ("Pictures and noises: the QX crew", 22, False),
    ("Fonts: DejaVu Sans", 20, False),
    ("Thank you for playing!", 28, True),
]


def _credits_art(with_more_games):
    kids = [S([ui.backdrop(st.SEA_DARK)] + scenery.sea(600, 768) + ui.panel(112, 40, 800, 560))]
    kids += ui.heading("Credits", 512, 96, size=48, color=st.GOLD)
    y = 140
    for text, size, bold in CREDITS_LINES:
        kids.append(T(text, 152, y, 720, size + 14, size, st.INK, bold, "center"))
        y += size + 14 if not bold else size + 22
    if with_more_games:
        kids.append(T("More games from us:", 152, 392, 720, 32, 22, st.INK_SOFT, True, "center"))
    return kids


def _credits(lib):
    for edition in EDITIONS:
        kids = _credits_art(edition == "mobile")
        if edition == "mobile":
            kids += [I("Button_Game_Ostrevane", "btnOstrevane", 302, 510),
                     I("Button_Game_Drabbleton", "btnDrabbleton", 512, 510),
                     I("Button_Game_Zipplet", "btnZipplet", 722, 510)]
        else:
            kids.append(I("Button_Maker", "btnVandrosk", 512, 490))
        kids.append(I("Button_Back", "btnBack", 512, 680))
        lib.add(edition + "/" + FILE, "Screen_Credits", symbol(kids, comment="the credits screen"), edition)


# ---------------------------------------------------------------------------------------------
# Help

HELP_STEPS = [
    ("Tap the ground to walk there. Tap a person or a thing to walk up to it and see what happens.", "walk"),
    ("Open the bag at the bottom right to see what you carry.", "bag"),
    ("Drag an item onto a person, a thing or another item to use them together.", "drag"),
    ("Drop an item on Vandrosk and he tells you what he thinks of it.", "talk"),
    ("Stuck? Switch on the hints in the settings: things you can use will sparkle.", "hint"),
]


def _help_icon(kind):
    if kind == "walk":
        return [circle(0, 6, 16, st.SKIN, st.INK, 2.5), rrect(-5, -22, 10, 24, 5, st.SKIN, st.INK, 2.5),
                ellipse(0, 22, 22, 6, None, st.RED, 3)]
    if kind == "bag":
        return [rrect(-22, -10, 44, 32, 8, st.BROWN, st.INK, 2.5), path("M -12 -10 Q 0 -28 12 -10", None, st.INK, 3),
                circle(0, 6, 4, st.GOLD, st.INK, 2)]
    if kind == "drag":
        return [rrect(-24, -18, 26, 26, 5, st.GOLD, st.INK, 2.5), path("M 4 -4 Q 18 -14 24 4", None, st.INK, 3),
                poly([(24, 10), (18, 0), (29, 1)], st.INK, None)]
    if kind == "talk":
        return [rrect(-24, -20, 48, 30, 10, st.WHITE, st.INK, 2.5), poly([(-8, 9), (-14, 22), (4, 9)], st.WHITE, st.INK, 2.5),
                circle(-10, -5, 3, st.INK, None), circle(0, -5, 3, st.INK, None), circle(10, -5, 3, st.INK, None)]
    return [star(st.YELLOW)]


def _help(lib):
    kids = [S([ui.backdrop(st.SEA_DARK)] + ui.panel(92, 30, 840, 620))]
    kids += ui.heading("How to play", 512, 86, size=44, color=st.GOLD)
    y = 140
    for text, kind in HELP_STEPS:
        kids += art([circle(0, 0, 32, st.PAPER_LIGHT, st.PAPER_DARK, 3)] + _help_icon(kind), x=170, y=y + 34)
        kids.append(T(text, 222, y + 6, 660, 64, 22, st.INK, False, "left", True))
        y += 94
    kids += [I("Button_Back", "btnBack", 330, 702), I("Button_Walkthrough", "btnWalkthrough", 694, 702)]
    lib.add(FILE, "Screen_Help", symbol(kids, comment="full-screen help dialog"))


# ---------------------------------------------------------------------------------------------
# New-game confirmation


def _are_you_sure(lib):
    kids = _title_art() + [S([rect(-ui.BLEED, 0, 1024 + 2 * ui.BLEED, 768, st.NIGHT, None, opacity=0.55)]
                             + ui.panel(162, 180, 700, 400))]
    kids += ui.heading("Start a new game?", 512, 260, size=44, color=st.RED_DARK, shadow=None)
    kids.append(T("Your saved adventure will be lost, and Vandrosk will have to do it all again.",
                  222, 312, 580, 80, 24, st.INK, False, "center", True))
    kids += [I("Button_NoGoBack", "btnBack", 342, 480), I("Button_YesNewGame", "btnContinue", 682, 480)]
    lib.add(FILE, "Screen_AreyouSure", symbol(kids, comment="asks before a new game wipes the save"))


# ---------------------------------------------------------------------------------------------
# Donations (touch edition)


def _donations(lib):
    # A waiting mark: eight dots chasing round.
    dots = []
    for f in range(1, 9):
        items = []
        for i in range(8):
            import math
            a = math.radians(i * 45 - 90)
            shade = (i - f + 1) % 8
            items.append(circle(math.cos(a) * 16, math.sin(a) * 16, 4.5, st.CREAM if shade == 0 else st.PAPER_DARK,
                                st.INK, 1.5))
        dots.append(S(items, frames=f))
    lib.add(FILE, "Donate_Loading", symbol(dots, frames=8, comment="shown while the store answers"))

    for k, (color, coins) in enumerate((("green", 1), ("sea", 2), ("purple", 3)), start=1):
        face, dark = ui.COLORS[color]
        rest = ui.button_face(230, 200, face, dark)
        pressed = [rrect(-115, -94, 230, 200, 20, face, st.INK), rrect(-105, -88, 210, 60, 12, st.WHITE, None, opacity=0.15)]
        kids = [S(rest, frames=1), S(pressed, frames=2)]
        for c in range(coins):
            cx = (c - (coins - 1) / 2) * 34
            kids += [S(ui.icon_coin(), x=cx, y=-54, scale=1.2, keys=[{"frame": 2, "y": -48}])]
        kids.append(T("", -105, -28, 210, 40, 28, st.CREAM, True, "center", name="donateText",
                      keys=[{"frame": 2, "y": -22}]))
        kids.append(T("", -105, 22, 210, 40, 30, st.YELLOW, True, "center", name="donationAmount",
                      keys=[{"frame": 2, "y": 28}]))
        kids.append(I("Donate_Loading", "loading", 0, 44, keys=[{"frame": 2, "y": 50}]))
        lib.add(FILE, "Button_Donate%d" % k, symbol(kids, frames=2, stopped=True,
                                                    comment="frame 1 at rest, frame 2 pressed; texts set by code"))

    kids = [S([ui.backdrop(st.SEA_DARK)] + scenery.sea(620) + ui.panel(82, 60, 860, 520))]
    kids += ui.heading("Support the makers", 512, 120, size=42, color=st.GOLD)
    kids.append(T("Enjoying the voyage? A small donation keeps our ship afloat. It changes nothing in the "
                  "game, except how happy we are.", 142, 160, 740, 70, 22, st.INK, False, "center", True))
    kids += [I("Button_Donate1", "btnDonate1", 262, 390), I("Button_Donate2", "btnDonate2", 512, 390),
             I("Button_Donate3", "btnDonate3", 762, 390), I("Button_Back", "btnBack", 512, 672)]
    lib.add(FILE, "Screen_Donate", symbol(kids, comment="three donation sizes"))

    kids = [S([ui.backdrop(st.SEA_DARK)] + scenery.sea(620) + ui.panel(212, 130, 600, 400))]
    kids += ui.heading("Thank you!", 512, 210, size=54, color=st.GOLD)
    kids.append(S(ui.icon_heart(), x=512, y=320, scale=2.6))
    kids.append(T("You are a treasure. Vandrosk salutes you.", 252, 410, 520, 70, 24, st.INK, False, "center", True))
    kids.append(I("Button_Back", "btnBack", 512, 672))
    lib.add(FILE, "Screen_Donate_Thanks", symbol(kids, comment="after a donation"))

    kids = [S([ui.backdrop(st.SEA_DARK)] + scenery.sea(620) + ui.panel(162, 130, 700, 420))]
    kids += ui.heading("Oops!", 512, 206, size=50, color=st.RED_DARK, shadow=None)
    kids += art([circle(0, 0, 30, st.RED, st.INK, 3), T("!", -20, -26, 40, 48, 40, st.CREAM, True, "center")],
                x=512, y=290)
    kids.append(T("Something went wrong.", 212, 350, 600, 150, 26, st.INK, False, "center", True, name="errorText"))
    kids.append(I("Button_Back", "btnBack", 512, 672))
    lib.add(FILE, "Screen_Error", symbol(kids, comment="shown when the store fails; the code writes the text"))


# ---------------------------------------------------------------------------------------------
# Sponsor preloader: scaled once from the top-left, so it is designed for 1024 x 768 exactly.

AD_W, AD_H = 300, 250


def _preloader(lib):
    bar_w = 400
    lib.add(FILE, "Preloader_Progress", symbol([
        S([rrect(-bar_w / 2 - 8, -22, bar_w + 16, 44, 22, st.WOOD_DARK, st.INK)]),
        S([rrect(0, -12, bar_w, 24, 12, st.GOLD, None)], x=-bar_w / 2, scale_x=0.01, tween=True,
          keys=[{"frame": 100, "scaleX": 1}]),
        S([rrect(-bar_w / 2, -12, bar_w, 24, 12, None, st.INK, 2)]),
    ], frames=100, stopped=True, comment="frame n shows n per cent"))
    ad_x, ad_y = (1024 - AD_W) / 2, 190
    kids = [S([rect(0, 0, 1024, 768, st.SEA_DARK, None)] + scenery.sea(600, 768)),
            T(GAME_TITLE, 112 + 4, 40 + 5, 800, 90, 72, st.INK, True, "center"),
            T(GAME_TITLE, 112, 40, 800, 90, 72, st.GOLD, True, "center"),
            S([rect(ad_x - 10, ad_y - 10, AD_W + 20, AD_H + 20, st.NIGHT, st.INK, 3)]),
            T("Advertisement", ad_x, ad_y + AD_H + 12, AD_W, 24, 14, st.SKY_LIGHT, False, "center"),
            M("container", ad_x, ad_y),
            I("Preloader_Progress", "preloader", 512, 540),
            I("Button_Play", "btnContinue", 512, 540),
            I("Button_Maker", "btnVandrosk", 512, 690)]
    lib.add(FILE, "Screen_Preloader", symbol(kids, comment="the sponsor edition's loading screen"))


# ---------------------------------------------------------------------------------------------
# The maker's splash: the letters QX drop in and land with a thump on the inner clip's frame 41
# (where the sponsor edition shakes the screen), the name fades in, and the splash holds to its
# last frame.

SPLASH_FRAMES = 84


def _splash(lib):
    drop = {"frame": 41, "y": 360, "scaleY": 0.82, "scaleX": 1.1, "tween": True}
    logo = [
        rrect(-150, -110, 300, 220, 40, st.GOLD, st.INK, 6),
        rrect(-132, -92, 264, 184, 30, st.ORANGE, None),
        T("QX", -150 + 6, -86 + 8, 300, 170, 140, st.INK, True, "center"),
        T("QX", -150, -86, 300, 170, 140, st.CREAM, True, "center"),
    ]
    lib.add(FILE, "QX_Splash_Logo", symbol([S(logo[:2])] + logo[2:]))
    inner = [
        I("QX_Splash_Logo", None, 512, -200, tween=True, keys=[
            {"frame": 30, "y": 300, "tween": True},
            drop,
            {"frame": 46, "y": 330, "scaleX": 0.96, "scaleY": 1.06, "tween": True},
            {"frame": 52, "y": 340, "scaleX": 1, "scaleY": 1},
        ]),
        S([ellipse(0, 0, 170, 16, st.INK, None, opacity=0.35)], x=512, y=470, frames=[41, SPLASH_FRAMES], scale_x=0.6,
          tween=True, keys=[{"frame": 48, "scaleX": 1}]),
        T("games that go bump", 212, 520, 600, 50, 34, st.CREAM, True, "center", frames=[50, SPLASH_FRAMES],
          alpha=0, tween=True, keys=[{"frame": 62, "alpha": 1}]),
    ]
    for i, (x, y) in enumerate(((330, 420), (700, 430), (380, 300), (660, 290))):
        inner.append(S([{"polygon": [c for p in star_points(0, 0, 16, 6) for c in p], "fill": st.YELLOW,
                         "stroke": st.INK, "strokeWidth": 2}], x=512, y=380, frames=[41, 56], tween=True,
                       keys=[{"frame": 56, "x": x + (x - 512) * 0.3, "y": y - 40, "alpha": 0, "rotation": 180}]))
    lib.add(FILE, "Anim_Splash_3", symbol(inner, frames=SPLASH_FRAMES,
                                          comment="the logo lands on frame 41"))
    lib.add(FILE, "QX_Splash", symbol([
        S([ui.backdrop(st.NIGHT)]),
        I("Anim_Splash_3", "logoAnim"),
    ], frames=SPLASH_FRAMES, button=True, comment="the maker's splash; plays once to its last frame"))
