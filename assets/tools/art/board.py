"""The Ludo board: one picture per theme and per seat-0 colour (the local player's colour sits bottom-left)."""

import random

from . import geometry as g
from .palette import COLOUR_NAMES, THEMES
from .svg import Svg, el, group, linear, use, glow_filter, shadow_filter

STAR_PATH = "M0,-1 L0.235,-0.324 L0.951,-0.309 L0.38,0.124 L0.588,0.809 L0,0.4 L-0.588,0.809 L-0.38,0.124 L-0.951,-0.309 L-0.235,-0.324 Z"
ARROW_PATH = "M0,-0.8 L0.62,-0.05 L0.24,-0.05 L0.24,0.72 L-0.24,0.72 L-0.24,-0.05 L-0.62,-0.05 Z"
SNOWFLAKE = ("M0,-1 L0,1 M-0.87,-0.5 L0.87,0.5 M-0.87,0.5 L0.87,-0.5 "
             "M-0.25,-0.8 L0,-0.55 L0.25,-0.8 M-0.25,0.8 L0,0.55 L0.25,0.8")
LEAF = "M0,-1 C0.6,-0.6 0.6,0.4 0,1 C-0.6,0.4 -0.6,-0.6 0,-1 Z M0,-0.9 L0,0.95"


def _defs(theme, svg):
    svg.add_def(
        el("path", id="star", d=STAR_PATH),
        el("path", id="arrow", d=ARROW_PATH),
        linear("frame", [(0, theme.frame[0]), (1, theme.frame[1])]),
        shadow_filter("soft", dy=2, blur=2.5, opacity=0.35),
        el("rect", id="cell", x=1.5, y=1.5, width=g.CELL - 3, height=g.CELL - 3, rx=5),
    )
    if theme.glow:
        svg.add_def(glow_filter("glow", blur=4))
    for name in COLOUR_NAMES:
        t = theme.tones[name]
        svg.add_def(linear(f"g{name}", [(0, t.light), (0.45, t.base), (1, t.dark)], x2=1, y2=1))
        svg.add_def(linear(f"f{name}", [(0, t.base), (1, t.dark)]))
        if theme.glow:
            svg.add_def(linear(f"n{name}", [(0, t.dark), (1, "#07040f")], x2=1, y2=1))
    if theme.decor == "grain":
        lines = "".join(el("path", d=f"M0,{y} C24,{y - 5} 72,{y + 5} 96,{y}", fill="none", stroke="#3d1f0a",
                           stroke_width=1.2, opacity=0.22) for y in (10, 30, 47, 66, 85))
        svg.add_def(el("pattern", lines, id="grain", width=96, height=96, patternUnits="userSpaceOnUse"))


def _decor(theme, rnd):
    """Ornaments on the frame, kept outside the grid so the squares stay clean."""
    items = []
    ring = []
    for i in range(60):
        t = i / 60 * 4
        side, f = int(t), t - int(t)
        edge = 12
        pos = [(edge + f * (g.SIZE - 2 * edge), edge), (g.SIZE - edge, edge + f * (g.SIZE - 2 * edge)),
               (g.SIZE - edge - f * (g.SIZE - 2 * edge), g.SIZE - edge), (edge, g.SIZE - edge - f * (g.SIZE - 2 * edge))][side]
        ring.append(pos)
    if theme.decor == "dots":
        items += [el("circle", cx=x, cy=y, r=2.6, fill="#ffffff", opacity=0.45) for x, y in ring[::2]]
    elif theme.decor == "neon":
        items.append(el("rect", x=8, y=8, width=g.SIZE - 16, height=g.SIZE - 16, rx=22, fill="none",
                        stroke="#b14dff", stroke_width=3, filter="url(#glow)"))
    elif theme.decor == "grain":
        for i in range(14):
            y = 6 + i * 55 + rnd.uniform(-8, 8)
            d = f"M0,{y:.1f} C200,{y + rnd.uniform(-14, 14):.1f} 560,{y + rnd.uniform(-14, 14):.1f} {g.SIZE},{y:.1f}"
            items.append(el("path", d=d, fill="none", stroke="#3d1f0a", stroke_width=1.6, opacity=0.35))
    elif theme.decor == "snowflakes":
        for x, y in ring[1::3]:
            items.append(el("path", d=SNOWFLAKE, fill="none", stroke="#ffffff", stroke_width=0.22,
                            stroke_linecap="round", transform=f"translate({x:.1f},{y:.1f}) scale(8)"))
    elif theme.decor == "leaves":
        for i, (x, y) in enumerate(ring[::2]):
            ang = rnd.uniform(0, 360)
            col = ["#7cc45a", "#a5d86c", "#4e9a36"][i % 3]
            items.append(el("path", d=LEAF, fill=col, stroke="#1d4d1f", stroke_width=0.08,
                            transform=f"translate({x:.1f},{y:.1f}) rotate({ang:.0f}) scale(9)"))
    return items


def _yard_ornaments(theme, x, y, s):
    """Small theme marks in the four corners of a yard, around its inner plate."""
    spots = [(x + 24, y + 24), (x + s - 24, y + 24), (x + 24, y + s - 24), (x + s - 24, y + s - 24)]
    if theme.decor == "snowflakes":
        return [el("path", d=SNOWFLAKE, fill="none", stroke="#ffffff", stroke_width=0.2, stroke_linecap="round",
                   opacity=0.8, transform=f"translate({cx},{cy}) scale(11)") for cx, cy in spots]
    if theme.decor == "leaves":
        return [el("path", d=LEAF, fill="#ffffff", opacity=0.35, transform=f"translate({cx},{cy}) rotate({45 + 90 * i}) scale(13)")
                for i, (cx, cy) in enumerate(spots)]
    if theme.decor == "grain":
        return [el("rect", x=x + 2, y=y + 2, width=s - 4, height=s - 4, rx=14, fill="url(#grain)")]
    if theme.decor == "dots":
        return [el("circle", cx=cx, cy=cy, r=6, fill="#ffffff", opacity=0.35) for cx, cy in spots]
    return []


def _yard(theme, q, colour):
    c0, r0 = g.YARD_ORIGIN[q]
    x, y = g.px(c0), g.px(r0)
    s = 6 * g.CELL
    t = theme.tones[colour]
    inner = 4 * g.CELL
    if theme.glow:
        base = el("rect", x=x + 5, y=y + 5, width=s - 10, height=s - 10, rx=14, fill=f"url(#n{colour})",
                  stroke=t.base, stroke_width=5, filter="url(#glow)")
    else:
        base = el("rect", x=x + 2, y=y + 2, width=s - 4, height=s - 4, rx=14, fill=f"url(#g{colour})")
    parts = [base, *_yard_ornaments(theme, x, y, s),
             el("rect", x=x + g.CELL, y=y + g.CELL, width=inner, height=inner, rx=22, fill=theme.yard_inner,
                filter="url(#soft)", stroke=t.base if theme.glow else None, stroke_width=3 if theme.glow else None)]
    for sc, sr in g.yard_spots(q):
        cx, cy = g.px(sc), g.px(sr)
        parts += [
            el("circle", cx=cx, cy=cy, r=0.68 * g.CELL, fill="#0e0a1f" if theme.glow else "#ffffff",
               stroke=t.base, stroke_width=5, filter="url(#glow)" if theme.glow else None),
            el("circle", cx=cx, cy=cy, r=0.42 * g.CELL, fill=f"url(#f{colour})", opacity=0.22),
        ]
    return group(parts, id=f"yard{q}")


def _cell(cell, fill, stroke=None, opacity=None):
    c, r = cell
    return use("cell", x=g.px(c), y=g.px(r), fill=fill, fill_opacity=opacity, stroke=stroke,
               stroke_width=2 if stroke else None)


def _mark(ref, cell, angle, scale, fill, opacity=None):
    cx, cy = g.centre(cell)
    return use(ref, transform=f"translate({cx:.0f},{cy:.0f}) rotate({angle}) scale({scale})", fill=fill, opacity=opacity)


def _centre(theme, colours):
    """The home: four triangles meeting in the middle, each in the colour of the column that ends there."""
    m = g.px(7.5)
    corners = [(g.px(6), g.px(9)), (g.px(6), g.px(6)), (g.px(9), g.px(6)), (g.px(9), g.px(9))]
    parts = [el("rect", x=g.px(6), y=g.px(6), width=3 * g.CELL, height=3 * g.CELL, fill=theme.grid)]
    for q in range(4):
        a, b = corners[q], corners[(q + 3) % 4]
        name = COLOUR_NAMES[colours[q]]
        pts = f"{a[0]},{a[1]} {b[0]},{b[1]} {m},{m}"
        parts.append(el("polygon", points=pts, fill=f"url(#g{name})", stroke=theme.centre_edge, stroke_width=2,
                        stroke_linejoin="round", filter="url(#glow)" if theme.glow else None))
    parts.append(el("circle", cx=m, cy=m, r=22, fill=theme.centre_edge, opacity=0.95, filter="url(#soft)"))
    parts.append(use("star", transform=f"translate({m},{m}) scale(15)", fill="#ffc21a" if not theme.glow else "#ffe600",
                     stroke="#b36b00" if not theme.glow else None, stroke_width=0.08))
    return group(parts, id="home")


def board_svg(theme, board_colour):
    colours = [g.quadrant_colour(board_colour, q) for q in range(4)]
    svg = Svg(g.SIZE, g.SIZE, f"Ludo board, {theme.name} theme, {COLOUR_NAMES[board_colour]} at the bottom left")
    _defs(theme, svg)
    rnd = random.Random(theme.name)
    svg.add(el("rect", width=g.SIZE, height=g.SIZE, rx=30, fill="url(#frame)"))
    svg.add(*_decor(theme, rnd))
    svg.add(el("rect", x=g.MARGIN - 3, y=g.MARGIN - 3, width=15 * g.CELL + 6, height=15 * g.CELL + 6, rx=10,
               fill=theme.grid, filter="url(#soft)"))
    svg.add(*[_yard(theme, q, COLOUR_NAMES[colours[q]]) for q in range(4)])

    plain = [cell for i, cell in enumerate(g.RING) if i + 1 not in g.START_GLOBALS]
    neon_stroke = "#4b3b99" if theme.glow else None
    svg.add(group([_cell(c, theme.cell, neon_stroke) for c in plain], id="ring"))
    coloured = []
    for q in range(4):
        name = COLOUR_NAMES[colours[q]]
        tone = theme.tones[name]
        fill, edge, opacity = (tone.base, tone.base, 0.45) if theme.glow else (f"url(#f{name})", None, None)
        for c in [*g.HOME_COLUMNS[q], g.RING[q * 13]]:
            coloured.append(_cell(c, fill, edge, opacity))
    svg.add(group(coloured, id="columns"))

    marks = []
    for q in range(4):
        name = COLOUR_NAMES[colours[q]]
        tone = theme.tones[name]
        marks.append(_mark("arrow", g.RING[q * 13], g.DIRECTION[q], 17, "#ffffff"))
        marks.append(_mark("arrow", g.EDGE_MIDDLE[q], g.DIRECTION[q], 19, tone.base))
    for glob in g.SAFE_GLOBALS:
        if glob not in g.START_GLOBALS:
            marks.append(_mark("star", g.RING[glob - 1], 0, 17, "none" if theme.glow else theme.star)
                         .replace("/>", f' stroke="{theme.star}" stroke-width="0.09" stroke-linejoin="round"/>'))
    svg.add(group(marks, id="marks"))
    svg.add(_centre(theme, colours))
    return svg


def write_all(cat):
    for theme in THEMES:
        for c, name in enumerate(COLOUR_NAMES):
            cat.write(f"Boards/{theme.name}/{name}", board_svg(theme, c),
                      f"board, {theme.name} theme, {name} yard bottom left (seat 0)")
