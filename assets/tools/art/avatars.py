"""Built-in avatars under "user_icon/": a player's profilePicture names one of them ("user" by default)."""

from .svg import Svg, el, group, linear

SIZE = 128
SKINS = {"light": ("#f6d2b0", "#e0ad86"), "wheat": ("#e7b287", "#c98e62"), "brown": ("#b9794f", "#955a36"),
         "dark": ("#8d5634", "#6b3d22")}

HAIR = {
    "short": "M34,58 C32,34 46,22 64,22 C84,22 96,34 94,58 C90,46 84,40 74,38 C62,44 46,44 38,42 C36,46 35,52 34,58 Z",
    "long_back": "M30,60 C28,32 44,20 64,20 C84,20 100,32 98,60 L100,104 L28,104 Z",
    "fringe": "M34,56 C34,34 48,24 64,24 C82,24 94,34 94,56 C86,44 76,38 64,38 C56,44 44,48 34,56 Z",
    "sides": "M34,62 C30,50 34,42 40,40 L42,60 Z M94,62 C98,50 94,42 88,40 L86,60 Z",
}


def _face(skin, parts):
    tone, shade = SKINS[skin]
    body = [
        el("rect", x=56, y=78, width=16, height=16, fill=shade),
        el("circle", cx=34, cy=62, r=6, fill=shade), el("circle", cx=94, cy=62, r=6, fill=shade),
        el("circle", cx=64, cy=58, r=30, fill=tone),
        el("ellipse", cx=53, cy=58, rx=3.2, ry=4, fill="#2b1a12"), el("ellipse", cx=75, cy=58, rx=3.2, ry=4, fill="#2b1a12"),
        el("circle", cx=47, cy=68, r=4.5, fill="#ff7a7a", opacity=0.35), el("circle", cx=81, cy=68, r=4.5, fill="#ff7a7a", opacity=0.35),
        el("path", d="M55,71 Q64,79 73,71", fill="none", stroke="#8a3b2a", stroke_width=3, stroke_linecap="round"),
    ]
    return body + parts


def _shirt(colour):
    return el("path", d="M18,128 C18,100 38,88 64,88 C90,88 110,100 110,128 Z", fill=colour)


def _svg(title, bg, content):
    svg = Svg(SIZE, SIZE, title)
    svg.add_def(linear("bg", [(0, bg[0]), (1, bg[1])], x2=1, y2=1),
                el("clipPath", el("circle", cx=64, cy=64, r=62), id="round"))
    svg.add(el("circle", cx=64, cy=64, r=63, fill="#ffffff"))
    svg.add(group([el("rect", width=SIZE, height=SIZE, fill="url(#bg)"), *content], clip_path="url(#round)"))
    svg.add(el("circle", cx=64, cy=64, r=61, fill="none", stroke="#ffffff", stroke_width=4))
    return svg


def _silhouette(bg, title):
    person = [el("circle", cx=64, cy=52, r=24, fill="#ffffff", opacity=0.92),
              el("path", d="M20,128 C20,96 40,82 64,82 C88,82 108,96 108,128 Z", fill="#ffffff", opacity=0.92)]
    return _svg(title, bg, person)


def _crown(y, colour="#ffc21a"):
    d = f"M40,{y} L44,{y - 20} L54,{y - 8} L64,{y - 24} L74,{y - 8} L84,{y - 20} L88,{y} Z"
    return group([el("path", d=d, fill=colour, stroke="#b36b00", stroke_width=2, stroke_linejoin="round"),
                  el("circle", cx=64, cy=y - 6, r=3.5, fill="#e8333a"), el("circle", cx=48, cy=y - 5, r=2.5, fill="#1e7be0"),
                  el("circle", cx=80, cy=y - 5, r=2.5, fill="#23a844")])


AVATARS = [
    ("boy", "boy with short black hair", ("#4fc3f7", "#1565c0"), "wheat",
     lambda: ([], [el("path", d=HAIR["short"], fill="#1f1a17")]), "#ff8f00"),
    ("girl", "girl with long hair", ("#f48fb1", "#ad1457"), "light",
     lambda: ([el("path", d=HAIR["long_back"], fill="#2a1b14")], [el("path", d=HAIR["fringe"], fill="#2a1b14")]), "#7e57c2"),
    ("sardar", "man with a saffron turban and beard", ("#ffcc80", "#ef6c00"), "wheat",
     lambda: ([], [el("path", d="M34,56 C30,26 50,16 64,16 C80,16 98,26 94,56 C86,42 42,42 34,56 Z", fill="#ff9800"),
                   el("path", d="M40,44 C52,30 76,30 88,44", fill="none", stroke="#e65100", stroke_width=3),
                   el("path", d="M46,34 C56,26 72,26 82,34", fill="none", stroke="#e65100", stroke_width=3),
                   el("path", d="M36,62 C38,92 90,92 92,62 C86,76 76,78 64,78 C52,78 42,76 36,62 Z", fill="#2b211c"),
                   el("path", d="M55,71 Q64,76 73,71", fill="none", stroke="#f4e1d0", stroke_width=2.5, stroke_linecap="round")]), "#1e88e5"),
    ("lady", "woman with a bindi and a bun", ("#ce93d8", "#6a1b9a"), "brown",
     lambda: ([el("circle", cx=64, cy=24, r=12, fill="#1f1410"), el("path", d=HAIR["long_back"], fill="#1f1410", transform="translate(0,-4) scale(1,0.72)")],
              [el("path", d=HAIR["fringe"], fill="#1f1410"), el("circle", cx=64, cy=47, r=3, fill="#e8333a"),
               el("circle", cx=33, cy=70, r=3, fill="#ffc21a"), el("circle", cx=95, cy=70, r=3, fill="#ffc21a")]), "#e91e63"),
    ("dada", "grandfather with glasses and a white moustache", ("#a5d6a7", "#2e7d32"), "light",
     lambda: ([], [el("path", d=HAIR["sides"], fill="#f2f2f2"),
                   el("circle", cx=53, cy=58, r=8, fill="none", stroke="#3e2723", stroke_width=2.5),
                   el("circle", cx=75, cy=58, r=8, fill="none", stroke="#3e2723", stroke_width=2.5),
                   el("path", d="M61,58 L67,58", stroke="#3e2723", stroke_width=2.5),
                   el("path", d="M50,70 Q64,62 78,70 Q64,68 50,70 Z", fill="#f2f2f2", stroke="#dcdcdc", stroke_width=1.5)]), "#8d6e63"),
    ("cricketer", "cricketer in a blue cap", ("#80deea", "#00838f"), "brown",
     lambda: ([], [el("path", d="M34,52 C34,30 48,22 64,22 C80,22 94,30 94,52 Z", fill="#1565c0"),
                   el("path", d="M60,50 C80,46 100,48 108,54 C100,56 80,55 60,54 Z", fill="#0d47a1"),
                   el("circle", cx=64, cy=30, r=3, fill="#ffc21a")]), "#1565c0"),
    ("raja", "king with a gold crown and moustache", ("#fff59d", "#f9a825"), "wheat",
     lambda: ([], [el("path", d=HAIR["short"], fill="#3b2314"), _crown(34),
                   el("path", d="M50,70 C56,64 62,66 64,68 C66,66 72,64 78,70 C72,68 66,70 64,70 C62,70 56,68 50,70 Z", fill="#3b2314")]), "#c62828"),
    ("rani", "queen with a tiara and earrings", ("#ffab91", "#d84315"), "light",
     lambda: ([el("path", d=HAIR["long_back"], fill="#4a2a16")],
              [el("path", d=HAIR["fringe"], fill="#4a2a16"), _crown(36, "#ffd54f"),
               el("circle", cx=33, cy=72, r=4, fill="#ffc21a"), el("circle", cx=95, cy=72, r=4, fill="#ffc21a")]), "#00897b"),
    ("student", "student with glasses", ("#b39ddb", "#4527a0"), "dark",
     lambda: ([], [el("path", d=HAIR["short"], fill="#120c09"),
                   el("rect", x=44, y=51, width=18, height=14, rx=4, fill="#ffffff", fill_opacity=0.25, stroke="#111", stroke_width=2.5),
                   el("rect", x=66, y=51, width=18, height=14, rx=4, fill="#ffffff", fill_opacity=0.25, stroke="#111", stroke_width=2.5),
                   el("path", d="M62,57 L66,57", stroke="#111", stroke_width=2.5)]), "#43a047"),
]


def write_all(cat):
    cat.write("user_icon/user", _silhouette(("#9fa8da", "#3949ab"), "default player picture"),
              "default avatar: a plain player silhouette")
    cat.write("user_icon/facebook", _silhouette(("#64b5f6", "#1565c0"), "social login player picture"),
              "stand-in for a social-login picture: silhouette on blue")
    for name, what, bg, skin, draw, shirt in AVATARS:
        behind, front = draw()
        cat.write(f"user_icon/{name}", _svg(what, bg, [*behind, _shirt(shirt), *_face(skin, front)]), f"avatar: {what}")
