"""Dice: faces 1 to 6 in white and in each colour, and a tumbling sequence for each.

The game loads every sprite under a folder in name order: "Dices/WhiteDice" holds face1..face6
(one first) and "Dices/<COLOUR>DiceAnimation" the rolling frames frame0..frame5."""

import math

from .palette import COLOUR_NAMES, TONES, Tone
from .svg import Svg, el, group, linear, shadow_filter, use

SIZE = 96
WHITE = Tone("#ffffff", "#ffffff", "#d5d9e6")
PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.27, 0.27), (0.73, 0.73)],
    3: [(0.27, 0.27), (0.5, 0.5), (0.73, 0.73)],
    4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
    5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
    6: [(0.27, 0.25), (0.73, 0.25), (0.27, 0.5), (0.73, 0.5), (0.27, 0.75), (0.73, 0.75)],
}
# Faces seen and turn of the cube in each rolling frame: (top, left, right, degrees).
FRAMES = [(1, 2, 3, 0), (5, 4, 1, 25), (6, 3, 5, 50), (2, 6, 4, -20), (4, 1, 2, 15), (3, 5, 6, 40)]


def _style(name):
    if name == "White":
        return WHITE, "#1c1c28", "#e8333a"
    return TONES[name], "#ffffff", "#ffffff"


def _pip_defs(svg, pip, one):
    for n, spots in PIPS.items():
        r = 0.13 if n == 1 else 0.085
        fill = one if n == 1 else pip
        dots = "".join(el("circle", cx=x, cy=y, r=r, fill=fill) for x, y in spots)
        svg.add_def(el("g", dots, id=f"pips{n}"))


def face_svg(name, n):
    tone, pip, one = _style(name)
    svg = Svg(SIZE, SIZE, f"{name} dice, face {n}")
    svg.add_def(linear("body", [(0, tone.light), (0.55, tone.base), (1, tone.dark)], x2=0.6, y2=1),
                shadow_filter("shadow", dy=3, blur=3, opacity=0.4))
    _pip_defs(svg, pip, one)
    svg.add(el("rect", x=8, y=10, width=80, height=80, rx=20, fill=tone.dark, filter="url(#shadow)"))
    svg.add(el("rect", x=8, y=6, width=80, height=78, rx=20, fill="url(#body)", stroke="#ffffff", stroke_width=2,
               stroke_opacity=0.7))
    svg.add(el("rect", x=16, y=10, width=64, height=20, rx=10, fill="#ffffff", opacity=0.25))
    svg.add(use(f"pips{n}", transform="translate(14,12) scale(68,66)"))
    return svg


def _matrix(u, v, origin):
    return f"matrix({u[0]:.2f},{u[1]:.2f},{v[0]:.2f},{v[1]:.2f},{origin[0]:.2f},{origin[1]:.2f})"


def roll_svg(name, k):
    """Frame k of a tumbling die: an isometric cube turned a little further each frame."""
    top, left, right, turn = FRAMES[k]
    tone, pip, one = _style(name)
    svg = Svg(SIZE, SIZE, f"{name} dice rolling, frame {k}")
    svg.add_def(el("rect", id="side", width=1, height=1, rx=0.16), shadow_filter("shadow", dy=3, blur=3, opacity=0.35))
    _pip_defs(svg, pip, one)
    L = 38
    a = math.radians(30)
    ex, ey, ez = (L * math.cos(a), L * math.sin(a)), (-L * math.cos(a), L * math.sin(a)), (0, -L)
    cx, cy = 48, 50

    def at(x, y, z):
        return (cx + x * ex[0] + y * ey[0] + z * ez[0], cy + x * ex[1] + y * ey[1] + z * ez[1])

    neg = lambda p: (-p[0], -p[1])  # noqa: E731
    faces = [
        (top, ex, ey, at(-0.5, -0.5, 0.5), tone.light, 0),
        (left, ex, neg(ez), at(-0.5, 0.5, 0.5), tone.base, 0.08),
        (right, neg(ey), neg(ez), at(0.5, 0.5, 0.5), tone.dark, 0.18),
    ]
    parts = []
    for n, u, v, origin, fill, shade in faces:
        m = _matrix(u, v, origin)
        parts.append(use("side", transform=m, fill=fill, stroke="#ffffff", stroke_width=0.03, stroke_opacity=0.6))
        parts.append(use(f"pips{n}", transform=m))
        if shade:
            parts.append(use("side", transform=m, fill="#000", opacity=shade))
    streaks = [el("path", d=f"M{12 + i * 6},{30 + i * 18} q-6,6 -4,14", fill="none", stroke=tone.base,
                  stroke_width=3, stroke_linecap="round", opacity=0.45 - i * 0.12) for i in range(3)]
    svg.add(el("ellipse", cx=48, cy=88, rx=26, ry=5, fill="#000", opacity=0.22))
    svg.add(group(streaks, transform=f"rotate({turn + 180} 48 50)" if k % 2 else None))
    svg.add(group(parts, transform=f"rotate({turn} 48 50)", filter="url(#shadow)"))
    return svg


def write_all(cat):
    for name in ["White", *COLOUR_NAMES]:
        for n in range(1, 7):
            cat.write(f"Dices/{name}Dice/face{n}", face_svg(name, n), f"{name.lower()} dice face {n}")
        for k in range(len(FRAMES)):
            cat.write(f"Dices/{name}DiceAnimation/frame{k}", roll_svg(name, k), f"{name.lower()} dice rolling, frame {k}")
