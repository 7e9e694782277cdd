"""The daily spin wheel: twelve alternating segments in the token colours on a gold rim, its hub, and
the pointer that stands above it. Segment i is centred i x 30 degrees counter-clockwise from the top,
so a clockwise turn of i x 30 degrees brings it under the pointer."""

import math

from .palette import TONES
from .svg import Svg, el, group, linear, radial, shadow_filter

SIZE = 560
SEGMENTS = 12


def _point(r, degrees_ccw_from_top, c=SIZE / 2):
    a = math.radians(degrees_ccw_from_top)
    return c - r * math.sin(a), c - r * math.cos(a)


def wheel():
    svg = Svg(SIZE, SIZE, "spin wheel")
    svg.add_def(radial("rim", [(0.86, "#ffe680"), (0.93, "#ffc21a"), (1, "#a35f00")]),
                radial("hub", [(0, "#fff6c8"), (0.6, "#ffc21a"), (1, "#a35f00")]),
                shadow_filter("shadow", dy=6, blur=5, opacity=0.4))
    c = SIZE / 2
    outer, inner = 262, 236
    parts = [el("circle", cx=c, cy=c, r=outer, fill="url(#rim)", stroke="#5c3300", stroke_width=4)]
    tones = [TONES[n] for n in ("RED", "BLUE", "GREEN", "YELLOW")]
    for i in range(SEGMENTS):
        x0, y0 = _point(inner, i * 30 - 15)
        x1, y1 = _point(inner, i * 30 + 15)
        tone = tones[i % 4]
        d = f"M{c},{c} L{x1:.1f},{y1:.1f} A{inner},{inner} 0 0 1 {x0:.1f},{y0:.1f} Z"
        parts.append(el("path", d=d, fill=tone.base, stroke="#ffffff", stroke_width=3, stroke_linejoin="round"))
    for i in range(SEGMENTS):
        x, y = _point((outer + inner) / 2, i * 30 + 15)
        parts.append(el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=6, fill="#fff6c8", stroke="#a35f00", stroke_width=2))
    parts.append(el("circle", cx=c, cy=c, r=46, fill="url(#hub)", stroke="#5c3300", stroke_width=4))
    svg.add(group(parts, filter="url(#shadow)"))
    return svg


def pointer():
    svg = Svg(72, 96, "spin wheel pointer")
    svg.add_def(linear("body", [(0, "#ff8a8e"), (1, "#a3121c")]), shadow_filter("shadow", dy=3, blur=2, opacity=0.4))
    svg.add(group([
        el("path", d="M36,92 L8,30 C2,14 14,4 36,4 C58,4 70,14 64,30 Z", fill="url(#body)", stroke="#5c0a10",
           stroke_width=4, stroke_linejoin="round"),
        el("circle", cx=36, cy=28, r=10, fill="#fff6c8", stroke="#5c0a10", stroke_width=3),
    ], filter="url(#shadow)"))
    return svg


def write_all(cat):
    cat.write("Spin/wheel", wheel(), "spin wheel: twelve segments, segment i centred i x 30 degrees counter-clockwise from the top")
    cat.write("Spin/pointer", pointer(), "spin wheel: the pointer above the wheel")
