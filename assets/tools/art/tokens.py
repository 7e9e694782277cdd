"""Tokens: four sets (the "tokennumber" choice) in the four colours, plus the move highlight and the splash dot.

Tokens are one board square (48 px) and drawn in a 96-unit box; placing the sprite's centre on a
square's centre makes the token stand on that square."""

from .palette import COLOUR_NAMES, TONES
from .svg import Svg, el, linear, radial, shadow_filter

SIZE = 48
VIEW = (96, 96)
STAR = "M0,-1 L0.235,-0.324 L0.951,-0.309 L0.38,0.124 L0.588,0.809 L0,0.4 L-0.588,0.809 L-0.38,0.124 L-0.951,-0.309 L-0.235,-0.324 Z"


def _common(svg, tone):
    svg.add_def(
        linear("body", [(0, tone.light), (0.5, tone.base), (1, tone.dark)], x2=1, y2=1),
        radial("shine", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)], cx=0.35, cy=0.3, r=0.5),
        shadow_filter("shadow", dy=3, blur=2.5, opacity=0.45),
    )
    svg.add(el("ellipse", cx=48, cy=84, rx=26, ry=7, fill="#000", opacity=0.28))


def _pin(svg, tone):
    """Set 0: the classic map-pin token."""
    head = "M48,6 C66,6 78,19 78,35 C78,53 58,66 48,84 C38,66 18,53 18,35 C18,19 30,6 48,6 Z"
    svg.add(el("path", d=head, fill="url(#body)", stroke="#ffffff", stroke_width=4, stroke_linejoin="round",
               filter="url(#shadow)"))
    svg.add(el("circle", cx=48, cy=35, r=14, fill="#ffffff"))
    svg.add(el("circle", cx=48, cy=35, r=9, fill=tone.base))
    svg.add(el("ellipse", cx=38, cy=22, rx=8, ry=5, fill="#ffffff", opacity=0.55, transform="rotate(-30 38 22)"))


def _disc(svg, tone):
    """Set 1: a thick round coin seen from above, a star in the middle."""
    svg.add(el("ellipse", cx=48, cy=54, rx=36, ry=30, fill=tone.dark, filter="url(#shadow)"))
    svg.add(el("ellipse", cx=48, cy=46, rx=36, ry=30, fill="url(#body)", stroke="#ffffff", stroke_width=3.5))
    svg.add(el("ellipse", cx=48, cy=46, rx=25, ry=20, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8))
    svg.add(el("path", d=STAR, fill="#ffffff", transform="translate(48,47) scale(15,13)"))
    svg.add(el("ellipse", cx=48, cy=46, rx=36, ry=30, fill="url(#shine)"))


def _gem(svg, tone):
    """Set 2: a cut gem with bright facets."""
    outline = "M28,14 L68,14 L84,36 L48,84 L12,36 Z"
    svg.add(el("path", d=outline, fill="url(#body)", stroke="#ffffff", stroke_width=3.5, stroke_linejoin="round",
               filter="url(#shadow)"))
    facets = [
        ("M28,14 L40,36 L12,36 Z", tone.light, 0.9),
        ("M68,14 L56,36 L84,36 Z", tone.dark, 0.55),
        ("M28,14 L68,14 L56,36 L40,36 Z", tone.light, 0.6),
        ("M40,36 L56,36 L48,84 Z", "#ffffff", 0.35),
        ("M12,36 L40,36 L48,84 Z", tone.base, 0.5),
        ("M56,36 L84,36 L48,84 Z", tone.dark, 0.5),
    ]
    for d, fill, op in facets:
        svg.add(el("path", d=d, fill=fill, opacity=op, stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.6))
    svg.add(el("path", d="M33,20 L44,20 L38,30 Z", fill="#ffffff", opacity=0.85))


def _pawn(svg, tone):
    """Set 3: a rounded pawn with a ball head and a wide base."""
    body = ("M48,8 C58,8 65,15 65,25 C65,32 61,37 56,40 L62,44 L56,48 C58,58 62,66 70,72 "
            "C74,75 74,82 68,82 L28,82 C22,82 22,75 26,72 C34,66 38,58 40,48 L34,44 L40,40 "
            "C35,37 31,32 31,25 C31,15 38,8 48,8 Z")
    svg.add(el("path", d=body, fill="url(#body)", stroke="#ffffff", stroke_width=3.5, stroke_linejoin="round",
               filter="url(#shadow)"))
    svg.add(el("rect", x=30, y=70, width=36, height=6, rx=3, fill="#ffffff", opacity=0.5))
    svg.add(el("ellipse", cx=42, cy=19, rx=6, ry=4, fill="#ffffff", opacity=0.7, transform="rotate(-30 42 19)"))


SETS = [("classic pin", _pin), ("disc", _disc), ("gem", _gem), ("pawn", _pawn)]


def _highlight():
    svg = Svg(64, 64, "highlight under a token that may move", view=(128, 128))
    svg.add_def(radial("halo", [(0.55, "#fff36b", 0), (0.75, "#fff36b", 0.9), (1, "#ffb300", 0)]))
    svg.add(el("circle", cx=64, cy=64, r=62, fill="url(#halo)"))
    svg.add(el("circle", cx=64, cy=64, r=46, fill="none", stroke="#ffffff", stroke_width=5, stroke_dasharray="14 9"))
    return svg


def _splash_dot():
    svg = Svg(24, 24, "trail dot on a square a token stepped on (tinted by the game)")
    svg.add(el("circle", cx=12, cy=12, r=10, fill="#ffffff", opacity=0.9))
    return svg


def write_all(cat):
    for n, (what, draw) in enumerate(SETS):
        for name in COLOUR_NAMES:
            svg = Svg(SIZE, SIZE, f"{name} token, set {n} ({what})", view=VIEW)
            _common(svg, TONES[name])
            draw(svg, TONES[name])
            cat.write(f"Tokens/Set{n}/{name}", svg, f"token, set {n} ({what}), {name}")
    cat.write("Tokens/ActiveTokenEffect", _highlight(), "glowing ring around a token that may move")
    cat.write("Board/SplashDot", _splash_dot(), "white dot on a stepped square, tinted by the game")
