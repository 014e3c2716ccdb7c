"""The house ad that the sponsor edition's preloader shows in its ad slot (300 x 250, from its
top-left corner): the maker's other games, at sea."""

from artlib import scenery, style as st
from artlib.lib import S, T, circle, path, rect, rrect, symbol

FILE = "sponsor_web/ads.json"
W, H = 300, 250


def build(lib):
    sea_top = 150
    water = [rect(0, sea_top, W, H - sea_top, st.SEA, None), rect(0, sea_top, W, 8, st.SEA_LIGHT, None)]
    for row, y in enumerate(range(sea_top + 26, H, 30)):
        for x in range(10 + (row % 2) * 30, W - 30, 60):
            water.append(path("M %d %d Q %d %d %d %d" % (x, y, x + 12, y - 7, x + 24, y), None, st.SEA_LIGHT, 2))
    picture = ([rect(0, 0, W, sea_top, st.SKY, None), rect(0, 96, W, sea_top - 96, st.SKY_LIGHT, None)]
               + scenery.sun(44, 116, 14) + scenery.cloud(146, 112, 0.32) + water
               + scenery.ship(226, sea_top + 34, 0.42))
    badge = [rrect(14, 186, 142, 46, 12, st.GOLD, st.INK, 3),
             circle(38, 209, 12, st.ORANGE, st.INK, 2)]
    lib.add(FILE, "Ad_HouseAd", symbol([
        S(picture + [rect(0, 0, W, H, None, st.INK, 3)]),
        T("More games by QX", 12, 10, 276, 30, 21, st.INK, True),
        T("Set sail for new adventures!", 12, 42, 276, 26, 16, st.INK_SOFT),
        S(badge),
        T("QX", 26, 198, 24, 22, 14, st.CREAM, True, "center"),
        T("Play free", 54, 197, 100, 24, 18, st.INK, True),
    ], comment="the preloader's display ad: a house ad for the maker's games"), "sponsor_web")
