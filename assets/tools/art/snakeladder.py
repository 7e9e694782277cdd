"""The snake-and-ladder board: its three square tiles and the picture of ladders and snakes laid over the
10 x 10 squares. Position p (0..99) is the square that prints p + 1: rows fill from the bottom, each row
turning back (row r = p // 10; column p % 10 on even rows, 9 - p % 10 on odd ones). The game places its
squares the same way (SnakeBoardLayout) and takes its jumps from the same table (SnakeLadderJumps)."""

import math

from .svg import Svg, el, group, linear, shadow_filter

SQUARE = 66
BOARD = SQUARE * 10

# (from, to) positions; ladders go up, snakes down.
LADDERS = [(3, 55), (11, 49), (26, 52), (37, 63), (40, 78), (54, 95)]
SNAKES = [(16, 6), (44, 12), (59, 17), (72, 31), (93, 65), (97, 56)]
SNAKE_COLOURS = [
    ("#43c15a", "#1b6e2c"), ("#f08a24", "#9a4a06"), ("#9b59d0", "#552a80"),
    ("#e8444c", "#8c151c"), ("#2f9ee8", "#0f5a96"), ("#f2c418", "#9a7400"),
]


def centre(p):
    row, col = divmod(p, 10)
    if row % 2:
        col = 9 - col
    return SQUARE * col + SQUARE / 2, BOARD - (SQUARE * row + SQUARE / 2)


def _tile(title, light, base, edge):
    svg = Svg(SQUARE, SQUARE, title)
    svg.add_def(linear("face", [(0, light), (1, base)], x2=1, y2=1))
    svg.add(el("rect", x=0, y=0, width=SQUARE, height=SQUARE, fill="url(#face)"))
    svg.add(el("rect", x=1.5, y=1.5, width=SQUARE - 3, height=SQUARE - 3, fill="none", stroke=edge,
               stroke_width=3, stroke_opacity=0.55))
    return svg


def tiles(cat):
    cat.write("SnakeLadder/square_even", _tile("even square", "#fff7dc", "#ffe8a8", "#d9a441"),
              "snake-and-ladder square with an even number")
    cat.write("SnakeLadder/square_odd", _tile("odd square", "#d8f5d0", "#a9e39b", "#4f9a45"),
              "snake-and-ladder square with an odd number")
    svg = _tile("square 100", "#fff1a6", "#ffc21a", "#b36b00")
    svg.add(_crown(SQUARE / 2, SQUARE / 2 + 6, 1.0))
    cat.write("SnakeLadder/square_100", svg, "snake-and-ladder square 100: gold with a crown")


def _crown(x, y, scale):
    d = "M-18,8 L-20,-10 L-9,-1 L0,-16 L9,-1 L20,-10 L18,8 Z"
    return group([
        el("path", d=d, fill="#ffd54f", stroke="#8a4b00", stroke_width=2.5, stroke_linejoin="round"),
        *[el("circle", cx=cx, cy=cy, r=2.6, fill="#e8333a") for cx, cy in ((-20, -10), (0, -16), (20, -10))],
    ], transform=f"translate({x:.1f} {y:.1f}) scale({scale})")


def _ladder(a, b):
    (x1, y1), (x2, y2) = centre(a), centre(b)
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    nx, ny = -uy * 12, ux * 12
    parts = []
    rung = 24
    steps = int(length // rung)
    for i in range(1, steps + 1):
        t = (i - 0.5) * length / steps
        cx, cy = x1 + ux * t, y1 + uy * t
        parts.append(el("line", x1=cx - nx, y1=cy - ny, x2=cx + nx, y2=cy + ny, stroke="#6b3d1c",
                        stroke_width=7, stroke_linecap="round"))
        parts.append(el("line", x1=cx - nx, y1=cy - ny, x2=cx + nx, y2=cy + ny, stroke="#d9a066",
                        stroke_width=4, stroke_linecap="round"))
    for side in (-1, 1):
        sx, sy = nx * side, ny * side
        parts.append(el("line", x1=x1 + sx, y1=y1 + sy, x2=x2 + sx, y2=y2 + sy, stroke="#4a2810",
                        stroke_width=9, stroke_linecap="round"))
        parts.append(el("line", x1=x1 + sx, y1=y1 + sy, x2=x2 + sx, y2=y2 + sy, stroke="#c07a3a",
                        stroke_width=5, stroke_linecap="round"))
    return group(parts, filter="url(#shadow)")


def _snake_path(a, b):
    """A smooth wave from the head square to the tail square, as a cubic Bezier path."""
    (x1, y1), (x2, y2) = centre(a), centre(b)
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    waves = max(1, round(length / 150))
    amp = min(20.0, length / 8)
    pts = []
    n = 12 * waves
    for i in range(n + 1):
        t = i / n
        off = amp * math.sin(t * waves * 2 * math.pi) * math.sin(t * math.pi) ** 0.5
        pts.append((x1 + ux * length * t - uy * off, y1 + uy * length * t + ux * off))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d, (ux, uy)


def _snake(a, b, colours):
    base, dark = colours
    d, (ux, uy) = _snake_path(a, b)
    hx, hy = centre(a)
    angle = math.degrees(math.atan2(-uy, -ux))  # the head looks away from the tail
    body = [
        el("path", d=d, fill="none", stroke=dark, stroke_width=17, stroke_linecap="round"),
        el("path", d=d, fill="none", stroke=base, stroke_width=12, stroke_linecap="round"),
        el("path", d=d, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.55,
           stroke_linecap="round", stroke_dasharray="2 9"),
    ]
    head = group([
        el("path", d="M13,0 L22,-3 M13,0 L22,3", stroke="#e8333a", stroke_width=2, stroke_linecap="round"),
        el("ellipse", cx=0, cy=0, rx=15, ry=11, fill=base, stroke=dark, stroke_width=3),
        el("circle", cx=5, cy=-5, r=3.4, fill="#ffffff"),
        el("circle", cx=5, cy=5, r=3.4, fill="#ffffff"),
        el("circle", cx=6, cy=-5, r=1.7, fill="#1a1a1a"),
        el("circle", cx=6, cy=5, r=1.7, fill="#1a1a1a"),
    ], transform=f"translate({hx:.1f} {hy:.1f}) rotate({angle:.1f})")
    return group(body + [head], filter="url(#shadow)")


def paths(cat):
    svg = Svg(BOARD, BOARD, "ladders and snakes")
    svg.add_def(shadow_filter("shadow", dy=3, blur=2, opacity=0.4))
    for a, b in LADDERS:
        svg.add(_ladder(a, b))
    for (a, b), colours in zip(SNAKES, SNAKE_COLOURS):
        svg.add(_snake(a, b, colours))
    x, y = centre(99)
    svg.add(_crown(x, y + 12, 0.8))
    cat.write("SnakeLadder/paths", svg, "ladders and snakes over the 10 x 10 squares, crown on square 100")


def write_all(cat):
    tiles(cat)
    paths(cat)
