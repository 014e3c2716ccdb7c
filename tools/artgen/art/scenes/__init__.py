"""The scene arts, one module and one output file per scene."""

from . import (below_deck, captains_quarters, deck, forest, harbour, inn, inn_main, inn_side, inn_upstairs, island,
               treehouse, village)

MODULES = [village, inn, inn_main, inn_side, inn_upstairs, harbour, deck, below_deck, captains_quarters, forest, treehouse,
           island]


def build(lib):
    for module in MODULES:
        module.build(lib)
