"""Generators of the game's SVG art. Each module writes one family of pictures."""
