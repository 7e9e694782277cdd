"""Menu and match icons: bold, saturated shapes with a dark edge, readable at 48 px."""

import math

from .svg import Svg, el, group, linear, radial, shadow_filter

SIZE = 96
RUPEE = "M32,22 H66 M32,36 H66 M38,22 C62,22 62,52 38,52 H34 L64,80"


def _svg(title, grads):
    svg = Svg(SIZE, SIZE, title)
    svg.add_def(shadow_filter("shadow", dy=3, blur=2, opacity=0.35))
    for gid, a, b in grads:
        svg.add_def(linear(gid, [(0, a), (1, b)], x2=0.3, y2=1))
    return svg


def wallet():
    svg = _svg("wallet", [("body", "#8d5cf6", "#4b1fb8"), ("flap", "#b794ff", "#7c4dff")])
    svg.add(group([
        el("rect", x=16, y=20, width=56, height=22, rx=6, fill="#2fd07a", transform="rotate(-12 44 31)"),
        el("rect", x=10, y=30, width=76, height=54, rx=12, fill="url(#body)", stroke="#2a0f73", stroke_width=3),
        el("path", d="M58,46 H86 V70 H58 C50,70 50,46 58,46 Z", fill="url(#flap)", stroke="#2a0f73", stroke_width=3),
        el("circle", cx=62, cy=58, r=5, fill="#ffc21a", stroke="#2a0f73", stroke_width=2),
    ], filter="url(#shadow)"))
    return svg


def settings():
    svg = _svg("settings", [("body", "#b0bec5", "#546e7a")])
    pts = []
    for i in range(16):
        r = 40 if i % 2 == 0 else 31
        a0 = math.radians(i * 22.5 - 7 if i % 2 == 0 else i * 22.5 - 4)
        a1 = math.radians(i * 22.5 + 7 if i % 2 == 0 else i * 22.5 + 4)
        pts += [(48 + r * math.sin(a0), 48 - r * math.cos(a0)), (48 + r * math.sin(a1), 48 - r * math.cos(a1))]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    svg.add(group([el("path", d=d, fill="url(#body)", stroke="#263238", stroke_width=3, stroke_linejoin="round"),
                   el("circle", cx=48, cy=48, r=13, fill="#eceff1", stroke="#263238", stroke_width=3)], filter="url(#shadow)"))
    return svg


def trophy():
    svg = _svg("trophy", [("gold", "#ffe066", "#f59f00")])
    svg.add(group([
        el("path", d="M28,22 C10,22 12,48 34,50 M68,22 C86,22 84,48 62,50", fill="none", stroke="#f59f00", stroke_width=6,
           stroke_linecap="round"),
        el("path", d="M26,14 H70 V34 C70,50 60,58 48,58 C36,58 26,50 26,34 Z", fill="url(#gold)", stroke="#a35f00", stroke_width=3),
        el("rect", x=42, y=58, width=12, height=14, fill="#f59f00", stroke="#a35f00", stroke_width=3),
        el("rect", x=28, y=72, width=40, height=12, rx=3, fill="#8d4f00", stroke="#5c3300", stroke_width=3),
        el("path", d="M48,22 L51,30 L59,30 L53,35 L55,43 L48,38 L41,43 L43,35 L37,30 L45,30 Z", fill="#ffffff", opacity=0.9),
    ], filter="url(#shadow)"))
    return svg


def chat():
    svg = _svg("chat", [("body", "#5ee7a0", "#12a454")])
    svg.add(group([
        el("path", d="M14,20 H82 C86,20 88,22 88,26 V62 C88,66 86,68 82,68 H40 L24,82 V68 H14 C10,68 8,66 8,62 V26 C8,22 10,20 14,20 Z",
           fill="url(#body)", stroke="#0a6b36", stroke_width=3, stroke_linejoin="round"),
        *[el("circle", cx=x, cy=44, r=6, fill="#ffffff") for x in (30, 48, 66)],
    ], filter="url(#shadow)"))
    return svg


def gift():
    svg = _svg("gift", [("box", "#ff6b8b", "#d6204e"), ("lid", "#ff8fa8", "#e8335e")])
    svg.add(group([
        el("path", d="M48,28 C36,8 18,16 28,28 Z M48,28 C60,8 78,16 68,28 Z", fill="#ffc21a", stroke="#a35f00", stroke_width=3),
        el("rect", x=16, y=42, width=64, height=42, rx=4, fill="url(#box)", stroke="#8a0f2e", stroke_width=3),
        el("rect", x=10, y=28, width=76, height=16, rx=4, fill="url(#lid)", stroke="#8a0f2e", stroke_width=3),
        el("rect", x=42, y=28, width=12, height=56, fill="#ffc21a", stroke="#a35f00", stroke_width=2),
    ], filter="url(#shadow)"))
    return svg


def back():
    svg = _svg("back", [("body", "#ffb74d", "#f57c00")])
    svg.add(group([
        el("circle", cx=48, cy=48, r=38, fill="url(#body)", stroke="#a34a00", stroke_width=3),
        el("path", d="M56,26 L32,48 L56,70", fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round"),
    ], filter="url(#shadow)"))
    return svg


def arrow(name, path):
    """A carousel step button: a purple disc with a white chevron."""
    svg = _svg(name, [("body", "#b388ff", "#6a1b9a")])
    svg.add(group([
        el("circle", cx=48, cy=48, r=38, fill="url(#body)", stroke="#38006b", stroke_width=3),
        el("path", d=path, fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round"),
    ], filter="url(#shadow)"))
    return svg


def home():
    svg = _svg("home", [("body", "#ffb74d", "#f57c00")])
    svg.add(group([
        el("circle", cx=48, cy=48, r=38, fill="url(#body)", stroke="#a34a00", stroke_width=3),
        el("path", d="M26,48 L48,28 L70,48", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d="M33,46 V68 H63 V46", fill="none", stroke="#ffffff", stroke_width=7, stroke_linejoin="round"),
        el("rect", x=44, y=54, width=8, height=14, fill="#ffffff"),
    ], filter="url(#shadow)"))
    return svg


def share():
    svg = _svg("share", [("body", "#4fc3f7", "#0277bd")])
    nodes = [(66, 24), (30, 48), (66, 72)]
    svg.add(group([
        el("path", d="M66,24 L30,48 L66,72", fill="none", stroke="#01579b", stroke_width=7),
        *[el("circle", cx=x, cy=y, r=13, fill="url(#body)", stroke="#01579b", stroke_width=3) for x, y in nodes],
    ], filter="url(#shadow)"))
    return svg


def coin():
    svg = _svg("coin", [])
    svg.add_def(radial("gold", [(0, "#fff3b0"), (0.6, "#ffc21a"), (1, "#e08a00")], cx=0.38, cy=0.32, r=0.75))
    svg.add(group([
        el("circle", cx=48, cy=50, r=38, fill="#b86e00"),
        el("circle", cx=48, cy=46, r=38, fill="url(#gold)", stroke="#a35f00", stroke_width=3),
        el("circle", cx=48, cy=46, r=28, fill="none", stroke="#e08a00", stroke_width=3),
        el("path", d=RUPEE, fill="none", stroke="#a35f00", stroke_width=6, stroke_linecap="round", stroke_linejoin="round",
           transform="translate(48,46) scale(0.52) translate(-49,-51)"),
    ], filter="url(#shadow)"))
    return svg


def rupee():
    svg = _svg("rupee", [("body", "#3ddc84", "#0b8f45")])
    svg.add(group([
        el("path", d=RUPEE, fill="none", stroke="#06592a", stroke_width=16, stroke_linecap="round", stroke_linejoin="round"),
        el("path", d=RUPEE, fill="none", stroke="url(#body)", stroke_width=10, stroke_linecap="round", stroke_linejoin="round"),
    ], filter="url(#shadow)", transform="translate(-1,-3)"))
    return svg


def result_mark(won):
    svg = Svg(64, 64, "won" if won else "lost", view=(96, 96))
    svg.add_def(linear("body", [(0, "#5ee7a0", ), (1, "#12a454")] if won else [(0, "#ff7b7b"), (1, "#d62828")], x2=0.3, y2=1),
                shadow_filter("shadow", dy=3, blur=2, opacity=0.35))
    mark = "M28,50 L42,64 L70,34" if won else "M32,32 L64,64 M64,32 L32,64"
    svg.add(group([el("circle", cx=48, cy=48, r=38, fill="url(#body)", stroke="#ffffff", stroke_width=4),
                   el("path", d=mark, fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round",
                      stroke_linejoin="round")], filter="url(#shadow)"))
    return svg


ICONS = [("wallet", wallet), ("settings", settings), ("trophy", trophy), ("chat", chat), ("gift", gift),
         ("back", back), ("share", share), ("coin", coin), ("rupee", rupee),
         ("previous", lambda: arrow("previous", "M54,28 L34,48 L54,68")),
         ("next", lambda: arrow("next", "M42,28 L62,48 L42,68"))]


def write_all(cat):
    for name, draw in ICONS:
        cat.write(f"Icons/{name}", draw(), f"icon: {name}")
    cat.write("Icons/home", home(), "icon: home")
    cat.write("win", result_mark(True), "transaction row icon: a win (green tick)")
    cat.write("lost", result_mark(False), "transaction row icon: a loss (red cross)")
