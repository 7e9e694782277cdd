"""Gift pictures sent between players in a match; the game loads "Gift/" + the gift's name."""

from .svg import Svg, el, group, linear, radial, shadow_filter

SIZE = 128


def _svg(title):
    svg = Svg(SIZE, SIZE, title)
    svg.add_def(shadow_filter("shadow", dy=4, blur=3, opacity=0.35))
    return svg


def rose():
    svg = _svg("a red rose")
    svg.add_def(radial("petal", [(0, "#ff6b7d"), (1, "#b3001b")], r=0.6))
    svg.add(group([
        el("path", d="M64,70 C62,90 66,104 64,120", fill="none", stroke="#2e7d32", stroke_width=6, stroke_linecap="round"),
        el("path", d="M64,96 C46,90 40,78 44,74 C54,76 62,84 64,96 Z", fill="#43a047"),
        el("path", d="M65,104 C80,98 88,88 84,84 C74,86 67,94 65,104 Z", fill="#43a047"),
        el("path", d="M64,76 C36,76 30,50 38,30 C46,40 54,36 64,24 C74,36 82,40 90,30 C98,50 92,76 64,76 Z", fill="url(#petal)",
           stroke="#7a0012", stroke_width=2.5),
        el("path", d="M50,48 C56,36 72,36 78,48 C72,58 56,58 50,48 Z", fill="#ff8a99", opacity=0.7),
        el("path", d="M56,50 C60,44 68,44 72,50", fill="none", stroke="#7a0012", stroke_width=2.5),
    ], filter="url(#shadow)"))
    return svg


def cake():
    svg = _svg("a birthday cake")
    svg.add(group([
        el("rect", x=16, y=98, width=96, height=12, rx=6, fill="#b0bec5"),
        el("rect", x=24, y=60, width=80, height=40, rx=8, fill="#8d5524"),
        el("path", d="M24,66 C24,58 104,58 104,66 V74 C96,82 92,70 84,78 C76,86 72,70 64,78 C56,86 52,70 44,78 C36,86 32,70 24,76 Z",
           fill="#ff8fb1"),
        el("rect", x=24, y=86, width=80, height=5, fill="#ffc21a"),
        *[el("rect", x=x, y=38, width=7, height=22, rx=2, fill=c) for x, c in ((40, "#1e7be0"), (61, "#23a844"), (82, "#e8333a"))],
        *[el("path", d=f"M{x + 3.5},24 C{x + 10},32 {x + 8},38 {x + 3.5},38 C{x - 1},38 {x - 3},32 {x + 3.5},24 Z", fill="#ffc21a")
          for x in (40, 61, 82)],
    ], filter="url(#shadow)"))
    return svg


def chocolate():
    svg = _svg("a chocolate bar")
    svg.add(group([
        el("rect", x=30, y=20, width=68, height=92, rx=8, fill="#5d3a1a", transform="rotate(-12 64 66)"),
        group([el("rect", x=x, y=y, width=26, height=22, rx=4, fill="#7b4a24", stroke="#3e2410", stroke_width=2)
               for x in (36, 66) for y in (26, 52)], transform="rotate(-12 64 66)"),
        el("path", d="M30,70 H98 V112 C98,116 96,118 92,118 H36 C32,118 30,116 30,112 Z", fill="#e8333a", transform="rotate(-12 64 66)"),
        el("rect", x=30, y=84, width=68, height=12, fill="#ffc21a", transform="rotate(-12 64 66)"),
    ], filter="url(#shadow)"))
    return svg


def diya():
    svg = _svg("a lit diya")
    svg.add_def(radial("flame", [(0, "#fff8c4"), (0.5, "#ffc21a"), (1, "#ff6f00")], cy=0.65),
                radial("halo", [(0, "#ffe680", 0.7), (1, "#ffe680", 0)]))
    svg.add(el("circle", cx=64, cy=50, r=40, fill="url(#halo)"))
    svg.add(group([
        el("path", d="M64,22 C78,40 76,60 64,66 C52,60 50,40 64,22 Z", fill="url(#flame)"),
        el("path", d="M14,72 C20,104 108,104 114,72 C96,80 32,80 14,72 Z", fill="#d84315", stroke="#8d2100", stroke_width=3),
        el("path", d="M14,72 C32,64 96,64 114,72 C96,80 32,80 14,72 Z", fill="#ff8a50", stroke="#8d2100", stroke_width=3),
        *[el("circle", cx=x, cy=88, r=3.5, fill="#ffc21a") for x in (40, 56, 72, 88)],
    ], filter="url(#shadow)"))
    return svg


def laddoo():
    svg = _svg("laddoos on a plate")
    svg.add_def(radial("ball", [(0, "#ffd180"), (0.7, "#ff9800"), (1, "#e65100")], cx=0.38, cy=0.35))
    balls = [(44, 76), (84, 76), (64, 50)]
    svg.add(group([
        el("ellipse", cx=64, cy=100, rx=54, ry=14, fill="#cfd8dc", stroke="#90a4ae", stroke_width=3),
        *[el("circle", cx=x, cy=y, r=22, fill="url(#ball)", stroke="#bf5600", stroke_width=2) for x, y in balls],
        *[el("circle", cx=x + dx, cy=y + dy, r=2, fill="#fff3e0") for x, y in balls for dx, dy in ((-8, -6), (6, 2), (-2, 10), (9, -10))],
    ], filter="url(#shadow)"))
    return svg


def heart():
    svg = _svg("a red heart")
    svg.add_def(linear("h", [(0, "#ff6b8b"), (1, "#c2002f")], x2=0.4, y2=1))
    svg.add(group([
        el("path", d="M64,112 C20,84 10,56 20,38 C30,20 54,20 64,40 C74,20 98,20 108,38 C118,56 108,84 64,112 Z",
           fill="url(#h)", stroke="#7a001d", stroke_width=3),
        el("ellipse", cx=40, cy=44, rx=10, ry=6, fill="#ffffff", opacity=0.6, transform="rotate(-35 40 44)"),
    ], filter="url(#shadow)"))
    return svg


def balloons():
    svg = _svg("three balloons")
    specs = [(40, 46, "#1e7be0", -8), (88, 46, "#23a844", 8), (64, 36, "#e8333a", 0)]
    parts = []
    for x, y, c, tilt in specs:
        parts += [
            el("path", d=f"M{x},{y + 28} C{x - 4},{y + 50} {64 + tilt},{y + 60} 64,118", fill="none", stroke="#607d8b", stroke_width=2),
            el("ellipse", cx=x, cy=y, rx=22, ry=28, fill=c, stroke="#263238", stroke_width=2, stroke_opacity=0.4),
            el("ellipse", cx=x - 8, cy=y - 10, rx=5, ry=8, fill="#ffffff", opacity=0.5),
        ]
    svg.add(group(parts, filter="url(#shadow)"))
    return svg


def chai():
    svg = _svg("a cup of chai")
    svg.add(group([
        *[el("path", d=f"M{x},40 C{x - 8},30 {x + 8},22 {x},12", fill="none", stroke="#b0bec5", stroke_width=4, stroke_linecap="round")
          for x in (52, 68)],
        el("ellipse", cx=64, cy=108, rx=48, ry=10, fill="#eceff1", stroke="#90a4ae", stroke_width=3),
        el("path", d="M92,62 C112,62 112,90 90,90", fill="none", stroke="#ffffff", stroke_width=8),
        el("path", d="M28,50 H100 L92,98 C90,104 38,104 36,98 Z", fill="#ffffff", stroke="#90a4ae", stroke_width=3),
        el("ellipse", cx=64, cy=52, rx=35, ry=6, fill="#c77c3a"),
        el("rect", x=34, y=70, width=60, height=8, fill="#e8333a"),
    ], filter="url(#shadow)"))
    return svg


GIFTS = [("rose", rose), ("cake", cake), ("chocolate", chocolate), ("diya", diya), ("laddoo", laddoo),
         ("heart", heart), ("balloons", balloons), ("chai", chai)]


def write_all(cat):
    for name, draw in GIFTS:
        svg = draw()
        cat.write(f"Gift/{name}", svg, f"gift: {svg.title}")
