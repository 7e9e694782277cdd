"""Where every square of the 15 x 15 board lies.

Quadrant q owns 13 ring squares starting at ring index q * 13 (global position q * 13 + 1).
Quadrant 0 is the bottom-left yard (seat 0, the local player), 1 top-left, 2 top-right,
3 bottom-right; tokens go clockwise, from quadrant 0 to 1, 2, 3.
Cells are (column, row) with row 0 at the top.
"""

CELL = 48          # pixels per square
MARGIN = 24        # frame around the 15 x 15 grid
SIZE = 15 * CELL + 2 * MARGIN   # 768


def px(u):
    """A grid coordinate (in squares, from the grid's top-left corner) in pixels."""
    return MARGIN + CELL * u


def centre(cell):
    c, r = cell
    return px(c + 0.5), px(r + 0.5)


def _quadrant0_ring():
    up = [(6, r) for r in (13, 12, 11, 10, 9)]          # global 1..5
    left = [(c, 8) for c in (5, 4, 3, 2, 1, 0)]         # 6..11
    return up + left + [(0, 7), (0, 6)]                 # 12, 13


def rotate(cell, quarter_turns):
    """Rotate a cell clockwise about the board centre by 90 degrees per quarter turn."""
    c, r = cell
    for _ in range(quarter_turns % 4):
        c, r = 14 - r, c
    return c, r


RING = [rotate(cell, q) for q in range(4) for cell in _quadrant0_ring()]   # ring index 0..51

# Home column of each quadrant, path order, then the home spot (a point, not a cell).
HOME_COLUMNS = [[rotate((7, r), q) for r in (13, 12, 11, 10, 9)] for q in range(4)]
YARD_ORIGIN = [(0, 9), (0, 0), (9, 0), (9, 9)]   # top-left cell of each quadrant's 6 x 6 yard
EDGE_MIDDLE = [rotate((7, 14), q) for q in range(4)]  # where each home column is entered
DIRECTION = [0, 90, 180, 270]   # travel direction at each start square, degrees clockwise from up

SAFE_GLOBALS = [1, 9, 14, 22, 27, 35, 40, 48]
START_GLOBALS = [1, 14, 27, 40]


def home_point(q):
    """Centroid of quadrant q's home triangle, in grid units."""
    pts = [(6, 9), (9, 9), (7.5, 7.5)]
    x = sum(p[0] for p in pts) / 3
    y = sum(p[1] for p in pts) / 3
    for _ in range(q):
        x, y = 15 - y, x
    return x, y


def yard_spots(q):
    """The four token spots of quadrant q's yard, in grid units (centres)."""
    c0, r0 = YARD_ORIGIN[q]
    return [(c0 + 2, r0 + 2), (c0 + 4, r0 + 2), (c0 + 2, r0 + 4), (c0 + 4, r0 + 4)]


def quadrant_colour(board_colour, q):
    """Board picture for seat-0 colour c: seat i has colour (c + i) mod 4; quadrants 1 and 3 hold seats 3 and 1."""
    seat = {0: 0, 1: 3, 2: 2, 3: 1}[q]
    return (board_colour + seat) % 4
