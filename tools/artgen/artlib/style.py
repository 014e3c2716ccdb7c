"""The shared palette and line style of all our art.

Flat fills, one dark ink outline, warm seaside colours. Keep new colours here so that screens,
items and scenes stay one family.
"""

INK = "#2b1d16"          # every outline
INK_SOFT = "#5a4636"     # inner detail lines

PAPER = "#f4e4bc"        # parchment, panels
PAPER_DARK = "#d8bf88"
PAPER_LIGHT = "#fff6dc"
CREAM = "#fffaf0"
WHITE = "#ffffff"

WOOD = "#8c5a33"
WOOD_DARK = "#5f3a20"
WOOD_LIGHT = "#b47e4c"

SEA = "#2e7d8c"
SEA_DARK = "#1c5260"
SEA_LIGHT = "#5fb3bf"
SKY = "#9fd8e3"
SKY_LIGHT = "#d4f0f2"
NIGHT = "#17283a"

RED = "#c9433a"
RED_DARK = "#8d2a24"
ORANGE = "#e7832f"
GOLD = "#efb73e"
GOLD_DARK = "#a97a1c"
YELLOW = "#f7dc5a"
GREEN = "#5ea845"
GREEN_DARK = "#3a6d2b"
LEAF = "#7cc35a"
BLUE = "#3f74c7"
BLUE_DARK = "#264b86"
PURPLE = "#8a55b5"
PURPLE_DARK = "#5a3278"
PINK = "#e98fa8"
BROWN = "#7a4b2a"
CHOCOLATE = "#5b3420"

GREY = "#8f8f8f"
GREY_DARK = "#555555"
GREY_LIGHT = "#c9c9c9"
STEEL = "#b8c4cc"
STEEL_DARK = "#6f7d87"
IRON = "#4a4f55"

SKIN = "#f2c49c"
SKIN_SHADE = "#d99c70"
HAIR = "#3a2417"

LINE = 3                 # outline width at full size
"""Outline width of drawings at full size."""

FONT_TITLE = 64
FONT_HEAD = 40
FONT_BUTTON = 26
FONT_BODY = 22
