"""Player colours and board themes. Colour order is the game's BoardColors: BLUE 0, YELLOW 1, GREEN 2, RED 3."""

from dataclasses import dataclass, field

COLOUR_NAMES = ["BLUE", "YELLOW", "GREEN", "RED"]


@dataclass(frozen=True)
class Tone:
    base: str
    light: str
    dark: str


# The saturated set used by tokens, dice and panels in every theme.
TONES = {
    "BLUE": Tone("#1e7be0", "#6cb8ff", "#0b4aa2"),
    "YELLOW": Tone("#ffc21a", "#ffe680", "#d98a00"),
    "GREEN": Tone("#23a844", "#7be08f", "#0f6b28"),
    "RED": Tone("#e8333a", "#ff8a8e", "#a3121c"),
}


@dataclass(frozen=True)
class Theme:
    name: str
    tones: dict                 # colour name -> Tone used on the board
    frame: tuple                # frame gradient, top to bottom
    grid: str                   # the lines between squares
    cell: str                   # a plain square
    yard_inner: str             # the inner plate of a yard
    star: str                   # star marks on plain safe squares
    centre_edge: str            # line between the home triangles
    glow: bool = False          # neon: shapes glow
    decor: str = ""             # which frame ornament to draw
    background: tuple = field(default=("#3b1d8f", "#1a0f4d"))  # screen background gradient


THEMES = [
    Theme("default", TONES, ("#5b2bd6", "#2a1480"), "#2a1480", "#ffffff", "#ffffff", "#9aa0b5", "#ffffff",
          decor="dots", background=("#4b22c9", "#1c0d5e")),
    Theme("neon",
          {"BLUE": Tone("#00b3ff", "#7fe0ff", "#0a2a66"), "YELLOW": Tone("#ffe600", "#fff59a", "#4d4200"),
           "GREEN": Tone("#39ff6a", "#a8ffbe", "#0a4d1c"), "RED": Tone("#ff2d75", "#ff9cc0", "#5c0a28")},
          ("#1b1238", "#07040f"), "#3c2f7a", "#17112e", "#0e0a1f", "#c9b8ff", "#ffffff",
          glow=True, decor="neon", background=("#140d2e", "#030208")),
    Theme("wood",
          {"BLUE": Tone("#2f6fc0", "#8db6e6", "#1b3f70"), "YELLOW": Tone("#f0b32a", "#f7dc8f", "#9a6a0c"),
           "GREEN": Tone("#3f9a45", "#9fd29a", "#23582a"), "RED": Tone("#cf3b2f", "#eea091", "#7d1d16")},
          ("#9a5b2a", "#5e3214"), "#6b3d1c", "#f6e6c4", "#fbefd6", "#a97c4f", "#f6e6c4",
          decor="grain", background=("#7a4520", "#3a1e0b")),
    Theme("snow",
          {"BLUE": Tone("#2a8cf0", "#9fd0ff", "#135aa8"), "YELLOW": Tone("#ffc933", "#ffe9a3", "#cc8d00"),
           "GREEN": Tone("#2cb56a", "#9be6bb", "#147443"), "RED": Tone("#f0445a", "#ffabb6", "#b01c33")},
          ("#bfe6fb", "#6fb4e3"), "#7fb3d9", "#f7fcff", "#ffffff", "#8fc2e6", "#ffffff",
          decor="snowflakes", background=("#8fd0f5", "#2f7fc4")),
    Theme("jungle",
          {"BLUE": Tone("#1f78c8", "#84c0ee", "#0f4478"), "YELLOW": Tone("#f6b416", "#fbdc84", "#a36f00"),
           "GREEN": Tone("#4caf2d", "#a6dc8a", "#2a6b14"), "RED": Tone("#d9392b", "#f29c90", "#861c12")},
          ("#2f7d32", "#123f17"), "#24582a", "#fbf6e2", "#fffaea", "#8aa27a", "#fbf6e2",
          decor="leaves", background=("#2e7d32", "#0b2f10")),
]
