"""A tiny SVG writer: a document is a size, a <defs> block and a body, kept as readable text."""

import os


def fmt(v):
    """Numbers without trailing zeros, so the SVG text stays short and diff-friendly."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    """Keyword arguments as SVG attributes; a trailing underscore is dropped, other underscores become dashes."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v)}"')
    return " ".join(out)


def el(tag, content=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if content is None:
        return head + "/>"
    return f"{head}>{content}</{tag}>"


def group(children, **kw):
    return el("g", "\n" + "\n".join(children) + "\n", **kw)


def use(ref, **kw):
    return el("use", href=f"#{ref}", **kw)


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    parts = []
    for s in stops:
        op = s[2] if len(s) > 2 else None
        parts.append(el("stop", offset=s[0], stop_color=s[1], stop_opacity=op))
    return el("linearGradient", "".join(parts), id=id_, x1=x1, y1=y1, x2=x2, y2=y2)


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    parts = []
    for s in stops:
        op = s[2] if len(s) > 2 else None
        parts.append(el("stop", offset=s[0], stop_color=s[1], stop_opacity=op))
    return el("radialGradient", "".join(parts), id=id_, cx=cx, cy=cy, r=r, fx=fx, fy=fy)


def shadow_filter(id_, dy=2, blur=2, opacity=0.35):
    """A soft drop shadow below a shape (built from primitives every renderer knows)."""
    prims = (
        el("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur)
        + el("feOffset", dx=0, dy=dy, result="off")
        + el("feFlood", flood_color="#000", flood_opacity=opacity)
        + el("feComposite", in2="off", operator="in", result="shadow")
        + el("feMerge", el("feMergeNode", in_="shadow") + el("feMergeNode", in_="SourceGraphic"))
    )
    return el("filter", prims, id=id_, x="-20%", y="-20%", width="140%", height="140%")


def glow_filter(id_, blur=3):
    """A neon glow: the shape blurred under itself."""
    merge = el("feMerge", el("feMergeNode", in_="blur") + el("feMergeNode", in_="SourceGraphic"))
    return el(
        "filter",
        el("feGaussianBlur", stdDeviation=blur, result="blur") + merge,
        id=id_, x="-30%", y="-30%", width="160%", height="160%",
    )


class Svg:
    """One picture: its pixel size, its <defs> and its body, written as one indented file."""

    def __init__(self, width, height, title, view=None):
        self.width = width
        self.height = height
        self.view = view or (width, height)  # drawing units, when they differ from pixels
        self.title = title
        self.defs = []
        self.body = []

    def add_def(self, *items):
        self.defs.extend(items)

    def add(self, *items):
        self.body.extend(items)

    def text(self):
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.view[0]} {self.view[1]}">',
            f"<title>{self.title}</title>",
        ]
        if self.defs:
            lines.append("<defs>")
            lines.extend(self.defs)
            lines.append("</defs>")
        lines.extend(self.body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


class Catalogue:
    """Collects the pictures written, for the README's catalogue and for the output folder."""

    def __init__(self, root):
        self.root = root
        self.entries = []  # (name, what, width, height)

    def write(self, name, svg, what):
        path = os.path.join(self.root, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg.text())
        self.entries.append((name, what, svg.width, svg.height))
