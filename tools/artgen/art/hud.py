"""The settings panel (one variant per edition), the inventory bar, the speech bubble and the
conversation skip button."""

from artlib import style as st
from artlib import ui
from artlib.lib import I, M, S, T, circle, label, line, path, poly, rect, rrect, symbol

FILE = "hud.json"

COG = (46, 42)          # the settings button's centre: it spins about it
SIDE_BUTTON_X = 128     # the edition button beside the cog


def build(lib):
    _settings_parts(lib)
    for edition in ("mobile", "sponsor_web", "portal_web"):
        _settings(lib, edition)
    _inventory(lib)
    _bubble(lib)
    _skip(lib)


def _settings_parts(lib):
    ui.icon_button(lib, FILE, "Button_Settings", ui.icon_cog(21), r=36, color="wood",
                   comment="centred on its origin so that it turns in place")
    ui.switch_button(lib, FILE, "Button_Sound", ui.icon_speaker(True), ui.icon_speaker(False), r=30,
                     color="sea", caption="Sound")
    ui.switch_button(lib, FILE, "Button_Hints", ui.icon_bulb(True), ui.icon_bulb(False), r=30,
                     color="sea", caption="Hints")
    ui.icon_button(lib, FILE, "Button_Help", ui.icon_question(), r=30, color="blue", caption="Help")
    ui.icon_button(lib, FILE, "Button_Quit", ui.icon_door(), r=30, color="red", caption="Quit")

    # The panel hangs below the cog; at y -320 (closed) all of it lies above the screen's top.
    board = [
        line([(30, 0), (30, 80)], st.WOOD_DARK, 5),
        line([(150, 0), (150, 80)], st.WOOD_DARK, 5),
        rrect(10, 76, 160, 232, 18, st.WOOD_DARK, st.INK),
        rrect(18, 84, 144, 216, 12, st.WOOD, None),
        line([(26, 190), (154, 190)], st.WOOD_DARK, 2),
    ]
    lib.add(FILE, "HUD_Settings_Expand", symbol([
        S(board),
        I("Button_Sound", "btnMuteEffects", 50, 124),
        I("Button_Hints", "btnHints", 130, 124),
        I("Button_Help", "btnHelp", 50, 230),
        I("Button_Quit", "btnQuit", 130, 230),
    ], comment="the settings panel's sliding body"))

    # Social links sit at the right edge of the screen: drawn left of the origin.
    ui.icon_button(lib, FILE, "Button_Social_QX", [T("QX", -24, -15, 48, 30, 20, st.CREAM, True, "center")],
                   r=26, color="gold")
    ui.icon_button(lib, FILE, "Button_Social_Facebook", [T("f", -20, -20, 40, 40, 30, st.CREAM, True, "center")],
                   r=26, color="blue")
    ui.icon_button(lib, FILE, "Button_Social_Twitter", [_bird()], r=26, color="sea")
    lib.add(FILE, "HUD_Social_Buttons", symbol([
        I("Button_Social_Twitter", "btnTwitter", -42, 40),
        I("Button_Social_Facebook", "btnFacebook", -104, 40),
        I("Button_Social_QX", "btnQX", -166, 40),
    ], comment="social links; the origin is the screen's right edge"))
    lib.add(FILE, "HUD_Social_Empty", symbol([], comment="the portal edition shows no social links"))

    ui.icon_button(lib, FILE, "Button_Donate", ui.icon_heart(), r=28, color="gold")
    ui.text_button(lib, FILE, "Button_HUD_Maker", "QX Games", w=116, h=46, color="gold", size=17)
    ui.text_button(lib, FILE, "Button_HUD_Portal", "Telvarin", w=150, h=46, color="purple", size=18)


def _bird():
    return {"path": "M -16 4 Q -6 16 12 6 Q 18 0 17 -8 L 22 -12 L 16 -11 Q 10 -16 4 -10 Q 2 -6 3 -3 "
                    "Q -8 -3 -15 -10 Q -18 -2 -11 3 Z", "fill": st.CREAM, "stroke": st.INK, "strokeWidth": 2}


def _settings(lib, edition):
    kids = [
        I("HUD_Settings_Expand", "expand", 0, -320, visible=False),
        I("Button_Settings", "btnSettings", *COG),
    ]
    if edition == "portal_web":
        kids.append(I("HUD_Social_Empty", "socialButtons", 1024, 0))
        kids.append(I("Button_HUD_Portal", "btn_Telvarin", 176, COG[1]))
    else:
        kids.append(I("HUD_Social_Buttons", "socialButtons", 1024, 0))
    if edition == "mobile":
        kids.append(I("Button_Donate", "btnDonate", SIDE_BUTTON_X, COG[1]))
    if edition == "sponsor_web":
        kids.append(I("Button_HUD_Maker", "btnVandrosk", 140, COG[1]))
    lib.add(edition + "/" + FILE, "HUD_Settings",
            symbol(kids, comment="settings panel, placed at the top-left of the visible screen"), edition)


# ---------------------------------------------------------------------------------------------
# Inventory bar: its y 0 is the bar's top edge when shown; the body is 118 high.

BAR_H = 118
WIDE = 4200   # wider than any visible screen: the background is centred on the visible width


def _inventory(lib):
    lib.add(FILE, "Inventory_Background", symbol([S([
        rect(-WIDE / 2, 0, WIDE, BAR_H + 60, st.WOOD_DARK, st.INK),
        rect(-WIDE / 2, 12, WIDE, BAR_H - 20, st.WOOD, None),
        rect(-WIDE / 2, 14, WIDE, 6, st.WOOD_LIGHT, None, opacity=0.6),
        line([(-WIDE / 2, BAR_H - 8), (WIDE / 2, BAR_H - 8)], st.INK, 2, opacity=0.4),
    ])], comment="centred on its origin"))
    lib.add(FILE, "Inventory_Overlay", symbol([S([
        rect(-WIDE / 2, -3, WIDE, 9, st.GOLD_DARK, st.INK, 2),
        line([(-WIDE / 2, 1.5), (WIDE / 2, 1.5)], st.GOLD, 2),
    ])], mouse_enabled=False, mouse_children=False, comment="the bar's rim, drawn over the items"))

    lib.add(FILE, "Inventory_Button_Left", symbol([
        S([rect(0, 0, 64, BAR_H, st.WOOD_DARK, st.INK), rrect(8, 22, 48, 74, 12, st.WOOD_LIGHT, st.INK)]),
        S(ui.icon_arrow_left(), x=32, y=59, scale=0.9),
    ], button=True, comment="left scroll; its width is where the items start"))
    lib.add(FILE, "Inventory_Button_Right", symbol([
        S([rect(-64, 0, 64, BAR_H, st.WOOD_DARK, st.INK), rrect(-56, 22, 48, 74, 12, st.WOOD_LIGHT, st.INK)]),
        S(ui.icon_arrow_right(), x=-32, y=59, scale=0.9),
    ], button=True, comment="right scroll; the origin is the screen's right edge"))

    bag = [
        path("M -160 10 L -160 -62 Q -160 -84 -138 -84 L -42 -84 Q -20 -84 -20 -62 L -20 10 Z",
             st.WOOD_DARK, st.INK),
        path("M -152 10 L -152 -58 Q -152 -76 -134 -76 L -46 -76 Q -28 -76 -28 -58 L -28 10 Z",
             st.WOOD_LIGHT, None),
        # a leather satchel with its strap, flap and buckle
        path("M -124 -44 Q -122 -70 -90 -70 Q -58 -70 -56 -44", None, st.INK, 5),
        path("M -124 -44 Q -122 -70 -90 -70 Q -58 -70 -56 -44", None, st.BROWN, 2.5),
        path("M -130 -44 L -50 -44 L -46 -14 Q -46 -6 -54 -6 L -126 -6 Q -134 -6 -134 -14 Z",
             st.BROWN, st.INK, 3),
        path("M -132 -46 L -48 -46 L -54 -24 Q -90 -16 -126 -24 Z", "#9a6236", st.INK, 3),
        rect(-96, -28, 12, 12, st.GOLD, st.INK, 2),
    ]
    up = poly([(-90, -3), (-78, 7), (-102, 7)], st.CREAM, st.INK, 2)
    down = poly([(-90, 8), (-78, -2), (-102, -2)], st.CREAM, st.INK, 2)
    lib.add(FILE, "Inventory_Button_Toggle", symbol([
        S(bag), S([up], frames=1), S([down], frames=2),
    ], frames=2, stopped=True, button=True,
        comment="frame 1 closed, frame 2 open; stands out above the bar so that it shows while hidden"))

    lib.add(FILE, "Hud_Inventory", symbol([
        I("Inventory_Background", "background", 512, 0),
        I("Inventory_Button_Toggle", "btnInventory", 1024, 0),
        I("Inventory_Button_Left", "btnLeft", 0, 0),
        I("Inventory_Button_Right", "btnRight", 1024, 0),
        I("Inventory_Overlay", "overlay", 512, 0),
    ], comment="the inventory bar's art"))


# ---------------------------------------------------------------------------------------------
# Speech bubble: the code draws the white body and sizes the text; the art gives the text's
# font and wrapping width, and the tail.

def _bubble(lib):
    lib.add(FILE, "SpeechBubble_Tail", symbol([S([
        poly([(0, -3), (30, -3), (0, 28)], st.WHITE, None),
    ])], comment="points down; the origin is on its top edge above the tip"))
    hidden = dict(visible=False)
    lib.add(FILE, "SpeechBubble", symbol([
        S(rrect(0, 0, 200, 60, 10, st.WHITE, None), "background", **hidden),
        S(rect(10, 0, 180, 4, st.WHITE, None), "edge1", **hidden),
        S(rect(10, 56, 180, 4, st.WHITE, None), "edge2", **hidden),
        S(circle(10, 10, 10, st.WHITE, None), "corner1", **hidden),
        S(circle(190, 10, 10, st.WHITE, None), "corner2", **hidden),
        S(circle(190, 50, 10, st.WHITE, None), "corner3", **hidden),
        S(circle(10, 50, 10, st.WHITE, None), "corner4", **hidden),
        I("SpeechBubble_Tail", "triangle", 40, 60),
        T("", 10, 10, 340, 40, 20, "#333333", name="speechText", wrap=True),
    ], mouse_enabled=False, mouse_children=False, comment="speech bubble; 340 is the widest line"))


def _skip(lib):
    lib.add(FILE, "Button_Skip", symbol(
        [S(ui.button_face(150, 54, st.RED, st.RED_DARK))]
        + label("Skip", -14, -1, 90, 24)
        + [S([poly([(30, -11), (44, 0), (30, 11)], st.CREAM, st.INK, 2),
              poly([(44, -11), (58, 0), (44, 11)], st.CREAM, st.INK, 2)], x=-6)],
        button=True))
    lib.add(FILE, "SkipButton", symbol([I("Button_Skip", "btnSkip", -100, 46)],
                                       comment="sits at the stage's top-right corner: drawn left of and below it"))
