"""Buttons, panels, tabs, switches, seat pieces and screen backgrounds. The game writes all text itself."""

import math

from .palette import COLOUR_NAMES, THEMES, TONES
from .svg import Svg, el, group, linear, radial, shadow_filter

BUTTON_COLOURS = {
    "green": ("#5ee07a", "#1fa33c", "#0f6b24"),
    "orange": ("#ffc04d", "#ff8a00", "#b35600"),
    "blue": ("#64b5ff", "#1e7be0", "#0b4aa2"),
    "red": ("#ff7b7b", "#e8333a", "#99111a"),
    "purple": ("#b388ff", "#7c3aed", "#4a1ca3"),
    "grey": ("#d5d9e0", "#9aa3b0", "#5f6875"),
}
HEART = "M0,0.9 C-0.7,0.45 -1,0 -0.85,-0.45 C-0.7,-0.9 -0.2,-0.95 0,-0.5 C0.2,-0.95 0.7,-0.9 0.85,-0.45 C1,0 0.7,0.45 0,0.9 Z"


def _pill(w, h, light, base, dark, r=None, title=""):
    """A raised rounded button: a dark lip below, a gradient face, a gloss band on top."""
    r = h / 2 if r is None else r
    svg = Svg(w, h, title)
    svg.add_def(linear("face", [(0, light), (1, base)]))
    svg.add(el("rect", x=2, y=6, width=w - 4, height=h - 8, rx=r - 2, fill=dark))
    svg.add(el("rect", x=2, y=2, width=w - 4, height=h - 12, rx=r - 2, fill="url(#face)", stroke="#ffffff",
               stroke_width=2.5, stroke_opacity=0.6))
    svg.add(el("rect", x=r * 0.6, y=8, width=w - r * 1.2, height=(h - 12) * 0.32, rx=(h - 12) * 0.16,
               fill="#ffffff", opacity=0.3))
    return svg


def buttons(cat):
    for name, (light, base, dark) in BUTTON_COLOURS.items():
        cat.write(f"Buttons/{name}", _pill(320, 104, light, base, dark, title=f"{name} button"),
                  f"wide {name} button (text drawn by the game)")
        cat.write(f"Buttons/square_{name}", _pill(104, 104, light, base, dark, r=28, title=f"{name} square button"),
                  f"square {name} button for an icon")
    svg = _pill(72, 72, "#ff7b7b", "#e8333a", "#99111a", title="close button")
    svg.add(el("path", d="M25,21 L47,43 M47,21 L25,43", stroke="#ffffff", stroke_width=8, stroke_linecap="round"))
    cat.write("Buttons/close", svg, "round red close button with a cross")


def _panel(w, h, title, header=None, fill="#ffffff", edge="#d7dbe8", r=32):
    svg = Svg(w, h, title)
    svg.add_def(shadow_filter("shadow", dy=6, blur=6, opacity=0.3))
    parts = [el("rect", x=8, y=6, width=w - 16, height=h - 18, rx=r, fill=fill, stroke=edge, stroke_width=3)]
    if header:
        svg.add_def(linear("head", [(0, header[0]), (1, header[1])]),
                    el("clipPath", el("rect", x=8, y=6, width=w - 16, height=h - 18, rx=r), id="clip"))
        parts.append(el("rect", x=8, y=6, width=w - 16, height=96, fill="url(#head)", clip_path="url(#clip)"))
        parts.append(el("rect", x=8, y=6, width=w - 16, height=h - 18, rx=r, fill="none", stroke="#ffffff",
                        stroke_width=4, stroke_opacity=0.9))
    svg.add(group(parts, filter="url(#shadow)"))
    return svg


def panels(cat):
    cat.write("Panels/popup", _panel(640, 560, "pop-up panel with a title band", header=("#8b5cf6", "#5b2bd6")),
              "pop-up: white body, purple title band 96 px high at the top")
    cat.write("Panels/popup_plain", _panel(640, 560, "plain pop-up panel"), "pop-up without a title band")
    cat.write("Panels/card", _panel(320, 200, "card", fill="#f5f3ff", edge="#c4b5fd", r=24), "small lilac card (lobby tiles)")
    cat.write("Panels/row", _panel(680, 120, "list row", fill="#ffffff", edge="#e0e3ee", r=22), "list row (history, leaderboard)")
    cat.write("Panels/amount_green", _panel(560, 130, "green amount band", fill="#18a34a", edge="#b9f5cf", r=30),
              "saturated green band behind a credited amount (white text)")
    cat.write("Panels/amount_red", _panel(560, 130, "red amount band", fill="#d9303a", edge="#ffc9cc", r=30),
              "saturated red band behind a debited amount (white text)")
    cat.write("Panels/input_field", _panel(560, 96, "input field", fill="#ffffff", edge="#9aa3b0", r=20),
              "text input background")
    svg = Svg(720, 128, "top bar")
    svg.add_def(linear("bar", [(0, "#6d3df0"), (1, "#3b1d9e")]))
    svg.add(el("path", d="M0,0 H720 V96 C720,114 706,124 688,124 H32 C14,124 0,114 0,96 Z", fill="url(#bar)"))
    cat.write("Panels/top_bar", svg, "purple bar across the top of a screen")
    svg = Svg(720, 140, "bottom bar")
    svg.add_def(linear("bar", [(0, "#4a24c2"), (1, "#24106e")]))
    svg.add(el("path", d="M0,40 C0,18 18,4 40,4 H680 C702,4 720,18 720,40 V140 H0 Z", fill="url(#bar)"))
    cat.write("Panels/bottom_bar", svg, "dark purple bar across the bottom of a screen (tab bar)")
    svg = Svg(260, 110, "chat bubble")
    svg.add(el("path", d="M22,4 H238 C250,4 256,10 256,22 V70 C256,82 250,88 238,88 H60 L36,106 L40,88 H22 C10,88 4,82 4,70 V22 C4,10 10,4 22,4 Z",
               fill="#ffffff", stroke="#7c3aed", stroke_width=3))
    cat.write("Panels/chat_bubble", svg, "white chat bubble shown over a seat")


def _tab(fill, edge, title):
    svg = Svg(220, 84, title)
    svg.add_def(linear("face", [(0, fill[0]), (1, fill[1])]))
    svg.add(el("path", d="M4,82 V26 C4,12 12,4 26,4 H194 C208,4 216,12 216,26 V82 Z", fill="url(#face)", stroke=edge, stroke_width=3))
    return svg


def tabs(cat):
    cat.write("y_btn", _tab(("#ffe066", "#ffb300"), "#b36b00", "selected tab"), "tab background, selected (yellow)")
    cat.write("w_btn", _tab(("#ffffff", "#e6e8f0"), "#a0a6b8", "tab background, not selected (white)")
              , "tab background, not selected (white)")


def toggles(cat):
    for on in (True, False):
        svg = Svg(120, 64, "switch on" if on else "switch off")
        svg.add_def(linear("track", [(0, "#5ee07a"), (1, "#1fa33c")] if on else [(0, "#c7ccd6"), (1, "#8d95a3")]),
                    shadow_filter("shadow", dy=2, blur=2, opacity=0.35))
        svg.add(el("rect", x=4, y=6, width=112, height=52, rx=26, fill="url(#track)", stroke="#ffffff", stroke_width=3))
        svg.add(el("circle", cx=90 if on else 30, cy=32, r=21, fill="#ffffff", filter="url(#shadow)"))
        cat.write(f"Toggles/{'on' if on else 'off'}", svg, f"settings switch, {'on (green)' if on else 'off (grey)'}")


def seat(cat):
    for name in COLOUR_NAMES:
        t = TONES[name]
        svg = Svg(112, 112, f"{name} profile frame")
        svg.add_def(linear("ring", [(0, t.light), (1, t.dark)], x2=1, y2=1))
        svg.add(el("circle", cx=56, cy=56, r=50, fill="none", stroke="url(#ring)", stroke_width=10))
        svg.add(el("circle", cx=56, cy=56, r=55, fill="none", stroke="#ffffff", stroke_width=2))
        cat.write(f"Seat/ProfileFrame/{name}", svg, f"ring around a seat's picture, {name}")

        svg = Svg(96, 48, f"{name} score plate")
        svg.add_def(linear("face", [(0, t.light), (1, t.base)]))
        svg.add(el("rect", x=2, y=2, width=92, height=44, rx=22, fill="url(#face)", stroke=t.dark, stroke_width=3))
        cat.write(f"Seat/ScorePlate/{name}", svg, f"score plate on the board, {name}")

        svg = Svg(96, 96, f"{name} player left")
        svg.add(el("circle", cx=48, cy=48, r=42, fill="#30343f", opacity=0.85, stroke=t.base, stroke_width=6))
        svg.add(el("path", d="M40,30 H30 V66 H40 M46,48 H70 M60,38 L70,48 L60,58", fill="none", stroke="#ffffff",
                   stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))
        cat.write(f"Seat/LeftMark/{name}", svg, f"mark over a seat whose player left, {name} ring")

    for theme in THEMES:
        a, b = theme.frame
        svg = Svg(240, 64, f"name plate, {theme.name}")
        svg.add_def(linear("face", [(0, a), (1, b)]))
        svg.add(el("rect", x=2, y=2, width=236, height=60, rx=18, fill="url(#face)", stroke="#ffffff", stroke_width=3,
                   stroke_opacity=0.8))
        cat.write(f"Seat/NamePlate/{theme.name}", svg, f"seat name plate, {theme.name} theme")
        svg = Svg(120, 120, f"dice background, {theme.name}")
        svg.add_def(linear("face", [(0, a), (1, b)]))
        svg.add(el("rect", x=4, y=4, width=112, height=112, rx=28, fill="url(#face)", stroke="#ffffff", stroke_width=4))
        cat.write(f"Seat/DiceBg/{theme.name}", svg, f"tile behind a seat's dice, {theme.name} theme")

    for full in (True, False):
        svg = Svg(40, 40, "life" if full else "life lost")
        svg.add(el("path", d=HEART, transform="translate(20,20) scale(17)", fill="#ff3b5c" if full else "#5f6875",
                   stroke="#ffffff", stroke_width=0.12, opacity=1 if full else 0.6))
        cat.write(f"Seat/Life{'Full' if full else 'Empty'}", svg, f"life slot, {'full (red heart)' if full else 'empty (grey heart)'}")

    svg = Svg(160, 160, "turn glow")
    svg.add_def(radial("g", [(0.55, "#ffffff", 0), (0.72, "#fff59d", 0.95), (1, "#ffb300", 0)]))
    svg.add(el("circle", cx=80, cy=80, r=79, fill="url(#g)"))
    cat.write("Seat/TurnGlow", svg, "glow behind the picture of the seat whose turn it is (white-yellow)")

    medals = [("#ffe066", "#f59f00"), ("#eef1f6", "#9aa3b0"), ("#ffb98a", "#c0622b"), ("#c9b8ff", "#6d3df0")]
    for k, (a, b) in enumerate(medals, start=1):
        svg = Svg(96, 96, f"rank {k} badge")
        svg.add_def(linear("m", [(0, a), (1, b)], x2=0.4, y2=1))
        svg.add(el("path", d="M30,4 L42,40 L54,40 L66,4 Z", fill="#e8333a" if k == 1 else "#1e7be0"))
        pts = " ".join(f"{48 + r * math.sin(math.radians(i * 30)):.1f},{58 - r * math.cos(math.radians(i * 30)):.1f}"
                       for i, r in enumerate([34, 28] * 6))
        svg.add(el("polygon", points=pts, fill="url(#m)", stroke="#ffffff", stroke_width=3))
        svg.add(el("circle", cx=48, cy=58, r=18, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7))
        for i in range(k):
            x = 48 + (i - (k - 1) / 2) * 9
            svg.add(el("circle", cx=x, cy=58, r=3.5, fill="#ffffff"))
        cat.write(f"Ranks/{k}", svg, f"finishing place {k} badge (dots show the place; the game may draw the number)")


def backgrounds(cat):
    for theme in THEMES:
        a, b = theme.background
        svg = Svg(720, 1280, f"screen background, {theme.name}")
        svg.add_def(radial("bg", [(0, a), (1, b)], cx=0.5, cy=0.4, r=0.8))
        rays = []
        for i in range(16):
            a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 9)
            r = 1600
            rays.append(f"M360,520 L{360 + r * math.cos(a0):.0f},{520 + r * math.sin(a0):.0f} "
                        f"L{360 + r * math.cos(a1):.0f},{520 + r * math.sin(a1):.0f} Z")
        svg.add(el("rect", width=720, height=1280, fill="url(#bg)"))
        svg.add(el("path", d=" ".join(rays), fill="#ffffff", opacity=0.05))
        cat.write(f"Backgrounds/{theme.name}", svg, f"full-screen background, {theme.name} theme")


def write_all(cat):
    buttons(cat)
    panels(cat)
    tabs(cat)
    toggles(cat)
    seat(cat)
    backgrounds(cat)
