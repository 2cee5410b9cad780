#!/usr/bin/env python3
"""Main-menu client preview sprites -> assets/sprites/client/.

Every layer shares one 600 x 1100 canvas (UI units: 1 SVG unit = 1 reference pixel), so the
layers stack at the same rect: body, dress, hair, closed-eyes overlay.

usage: python3 assets/tools/make_client.py            writes the SVGs
       python3 assets/tools/make_client.py --check    also composes check sheets in /tmp/client_check
                                                      (needs /tmp/svg2png, see assets/README.md)
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (BLUSH, BLUSH_LIGHT, ROSE, LILAC, LILAC_LIGHT, MINT, MINT_LIGHT, CREAM,  # noqa: E402
                    CREAM_DARK, PEACH, GOLD, PLUM, WHITE, SHADOW, SKIN, SKIN_LINE, SKIN_HI, SPRITES, fmt)

OUT = os.path.join(SPRITES, "client")
W, H = 600, 1100
CX = W / 2
SW = 6  # outline width (px)

TONES = {
    "light": (SKIN, SKIN_LINE, SKIN_HI),
    "brown": ("#C98D66", "#95603F", "#DDAA87"),
    "dark": ("#7E4F36", "#553221", "#9C6A4D"),
}

# face details (neutral colours that read on all three skin tones)
EYE = "#3E2834"
BROW = "#5A3A3E"
MOUTH = ("#E0738D", "#A94A64")
CHEEK = "#F27E9C"
CORAL = ("#F7A593", "#D6705F")

# hair: white / light-grey shades only (tinted by multiplying with the hair colour)
HAIR = "#F4F4F4"
HAIR_BACK = "#D2D2D2"
HAIR_SHADE = "#DEDEDE"
HAIR_LINE = "#A6A6A6"
HAIR_STRAND = "#C2C2C2"
HAIR_SHINE = "#FFFFFF"

# Eye centres; the closed-eyes overlay is built on the same numbers.
EYES = ((246, 322), (354, 322))
EYE_RX, EYE_RY = 17, 23

# Suggested hair colours for dress indices 0..3 (multiply a white hairstyle).
HAIR_COLOURS = ["#7A4B35", "#E9C27E", "#B4553C", "#574449"]


# ------------------------------------------------------------------ path helpers
def smooth(pts, closed=True, t=1 / 6):
    """Catmull-Rom through pts -> cubic Bezier path. A point (x, y, 0) is a sharp corner."""
    n = len(pts)
    P = [(p[0], p[1]) for p in pts]
    sharp = [len(p) > 2 for p in pts]

    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    d = f"M {fmt(P[0][0])},{fmt(P[0][1])} "
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        a = 0 if sharp[i % n] else t
        b = 0 if sharp[(i + 1) % n] else t
        c1 = (p1[0] + (p2[0] - p0[0]) * a, p1[1] + (p2[1] - p0[1]) * a)
        c2 = (p2[0] - (p3[0] - p1[0]) * b, p2[1] - (p3[1] - p1[1]) * b)
        d += f"C {fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])} "
    return d + ("Z" if closed else "")


def mx(p):
    return (W - p[0],) + tuple(p[1:])


def sym(right):
    """right half listed top -> bottom (from the centre line); returns the closed outline."""
    return right + [mx(p) for p in reversed(right)]


def shape(pts, fill, line, sw=SW, extra="", closed=True):
    return (f'<path d="{smooth(pts, closed)}" fill="{fill}" stroke="{line}" stroke-width="{fmt(sw)}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>\n')


def fillonly(pts, fill, extra="", closed=True):
    return f'<path d="{smooth(pts, closed)}" fill="{fill}"{extra}/>\n'


def line(pts, col, sw, extra=""):
    return (f'<path d="{smooth(pts, False)}" fill="none" stroke="{col}" stroke-width="{fmt(sw)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>\n')


def limb(pts, w, fill, outline, sw=SW):
    """A rounded limb: a thick outline stroke under a slightly thinner fill stroke."""
    return line(pts, outline, w + 2 * sw) + line(pts, fill, w)


def both(fn):
    """Run fn(side) for side = +1 (viewer's right) and -1 (mirrored)."""
    return fn(1) + fn(-1)


def sx(side, x):
    return x if side > 0 else W - x


def write(name, body, comment):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f"<!-- {comment} -->\n{body.rstrip().replace('__ID__', name)}\n</svg>\n")
    return path


def retone(src, tone):
    for a, b in zip(TONES["light"], TONES[tone]):
        src = src.replace(a, b)
    return src


# ------------------------------------------------------------------ body
FACE_R = [(300, 150), (362, 160), (408, 200), (428, 262), (428, 330), (414, 386),
          (384, 426), (344, 452), (300, 462)]
FACE = FACE_R + [mx(p) for p in reversed(FACE_R[1:-1])]

TORSO_R = [(300, 430), (332, 428, 0), (334, 488), (350, 512), (392, 526), (430, 546), (446, 576),
           (436, 604), (404, 620), (390, 680), (382, 736), (394, 792), (404, 846), (396, 884), (300, 896)]

ARM_R = [(424, 580), (440, 660), (452, 740), (462, 806)]
# right leg (viewer's right), faded out towards the knees at the bottom edge of the canvas
LEG = [(304, 840), (386, 840), (384, 960), (374, 1040), (372, 1110, 0), (306, 1110, 0), (306, 1040), (306, 960)]


def hand(side):
    # relaxed hand hanging by the hip, thumb towards the body
    def P(x, y, *r):
        return (sx(side, x), y) + r
    palm = [P(448, 808), P(478, 810), P(488, 840), P(486, 876), P(474, 902), P(458, 906),
            P(446, 892), P(442, 860), P(440, 832)]
    thumb = [P(446, 842), P(437, 858), P(436, 878), P(445, 884), P(452, 866)]
    b = shape(palm, SKIN, SKIN_LINE)
    b += shape(thumb, SKIN, SKIN_LINE, 5)
    b += line([P(462, 880), P(464, 900)], SKIN_LINE, 3.5)
    b += line([P(474, 872), P(476, 892)], SKIN_LINE, 3.5)
    b += line([P(470, 826), P(476, 852)], SKIN_HI, 7, ' stroke-opacity="0.9"')
    return b


def body_svg():
    b = ""
    # legs (under the torso and the dress)
    b += ('<defs>'
          f'<linearGradient id="__ID___leg" gradientUnits="userSpaceOnUse" x1="0" y1="985" x2="0" y2="1096">'
          f'<stop offset="0" stop-color="{SKIN}"/><stop offset="1" stop-color="{SKIN}" stop-opacity="0"/></linearGradient>'
          f'<linearGradient id="__ID___legline" gradientUnits="userSpaceOnUse" x1="0" y1="985" x2="0" y2="1096">'
          f'<stop offset="0" stop-color="{SKIN_LINE}"/><stop offset="1" stop-color="{SKIN_LINE}" stop-opacity="0"/></linearGradient>'
          '</defs>\n')
    b += both(lambda s: shape([(sx(s, p[0]),) + p[1:] for p in LEG], "url(#__ID___leg)", "url(#__ID___legline)"))
    b += both(lambda s: line([(sx(s, 330), 950), (sx(s, 330), 1030)], SKIN_HI, 9, ' stroke-opacity="0.8"'))
    # knee hints
    # arms, behind the torso so the shoulder line stays clean
    # (arm outline, then the hand, then the arm fill, so the wrist has no seam)
    b += both(lambda s: line([(sx(s, x), y) for x, y in ARM_R], SKIN_LINE, 50 + 2 * SW))
    b += both(hand)
    b += both(lambda s: line([(sx(s, x), y) for x, y in ARM_R], SKIN, 50))
    b += both(lambda s: line([(sx(s, 448), 640), (sx(s, 456), 700)], SKIN_HI, 8, ' stroke-opacity="0.9"'))
    b += both(lambda s: line([(sx(s, 432), 742), (sx(s, 446), 748)], SKIN_LINE, 4))
    # torso with neck and shoulders
    b += shape(sym(TORSO_R[1:-1]) , SKIN, SKIN_LINE)
    # collarbones
    b += both(lambda s: line([(sx(s, 322), 540), (sx(s, 352), 534), (sx(s, 380), 538)], SKIN_LINE, 4, ' stroke-opacity="0.8"'))
    # shadow under the chin
    b += fillonly([(268, 452), (300, 478), (332, 452), (332, 476), (300, 500), (268, 476)], SKIN_LINE, ' fill-opacity="0.45"')
    # ears
    b += both(lambda s: shape([(sx(s, 420), 300), (sx(s, 440), 290), (sx(s, 452), 310), (sx(s, 444), 346),
                               (sx(s, 422), 358)], SKIN, SKIN_LINE))
    b += both(lambda s: line([(sx(s, 432), 306), (sx(s, 440), 322), (sx(s, 432), 338)], SKIN_LINE, 4))
    # head
    b += shape(FACE, SKIN, SKIN_LINE)
    # face: cheeks, brows, eyes, nose, mouth
    for (ex, ey), s in zip(EYES, (-1, 1)):
        b += f'<ellipse cx="{ex + s * 6}" cy="{ey + 48}" rx="27" ry="15" fill="{CHEEK}" fill-opacity="0.42"/>\n'
        b += line([(ex - s * 26, ey - 44), (ex - s * 4, ey - 52), (ex + s * 22, ey - 46)], BROW, 7)
        b += f'<ellipse cx="{ex}" cy="{ey}" rx="{EYE_RX}" ry="{EYE_RY}" fill="{EYE}"/>\n'
        b += f'<circle cx="{ex + 6}" cy="{ey - 9}" r="6.5" fill="{WHITE}"/>\n'
        b += f'<circle cx="{ex - 6}" cy="{ey + 9}" r="3" fill="{WHITE}" fill-opacity="0.85"/>\n'
        # upper lash line with a flick at the outer corner
        b += line([(ex - s * 20, ey - 8), (ex - s * 6, ey - 24), (ex + s * 12, ey - 22), (ex + s * 24, ey - 10),
                   (ex + s * 30, ey - 16)], EYE, 6)
    b += line([(292, 366), (300, 372), (308, 366)], SKIN_LINE, 5)
    b += f'<circle cx="303" cy="356" r="4" fill="{SKIN_HI}"/>\n'
    b += shape([(272, 394, 0), (300, 400), (328, 394, 0), (316, 416), (300, 422), (284, 416)], MOUTH[0], MOUTH[1], 4.5)
    b += f'<path d="M 288,414 Q 300,406 312,414 Q 300,421 288,414 Z" fill="#F7A9BA"/>\n'
    return b


def eyes_closed_svg():
    b = ""
    for (ex, ey), s in zip(EYES, (-1, 1)):
        # skin lid over the open eye and its lash line
        b += fillonly([(ex - s * 26, ey - 8), (ex - s * 8, ey - 30), (ex + s * 14, ey - 29), (ex + s * 34, ey - 18),
                       (ex + s * 30, ey + 6), (ex + s * 10, ey + 26), (ex - s * 12, ey + 26), (ex - s * 24, ey + 10)],
                      SKIN)
        b += line([(ex - s * 20, ey + 2), (ex, ey + 12), (ex + s * 22, ey + 2)], EYE, 6)
        b += line([(ex + s * 18, ey + 5), (ex + s * 28, ey + 12)], EYE, 4.5)
        b += line([(ex + s * 8, ey + 10), (ex + s * 13, ey + 19)], EYE, 4.5)
    return b


# ------------------------------------------------------------------ hair
def shine(pts, sw=10, op=0.95):
    return line(pts, HAIR_SHINE, sw, f' stroke-opacity="{op}"')


def back_piece(s, bottom, outer_x):
    """Darker hair seen behind the jaw and beside the neck: follows the jaw (just outside the face
    outline) and the neck edge, down to `bottom` (a list of right-side points, neck -> outside)."""
    X = lambda x: sx(s, x)  # noqa: E731
    pts = [(X(418), 386), (X(389), 430), (X(349), 457), (X(337), 468, 0)]
    pts += [(X(p[0]),) + tuple(p[1:]) for p in bottom]
    pts += [(X(outer_x), bottom[-1][1]), (X(outer_x), 360)]
    return shape(pts, HAIR_BACK, HAIR_LINE)


def hair_long():
    """Long wavy hair draped forward over both shoulders, side-swept fringe."""
    b = ""
    # back mass: visible beside the jaw and neck
    b += both(lambda s: back_piece(s, [(337, 488), (352, 512), (394, 526, 0)], 440))

    def lock(s):
        X = lambda x: sx(s, x)  # noqa: E731
        pts = [(X(404), 222), (X(452), 262), (X(466), 340), (X(458), 420), (X(476), 480), (X(462), 548),
               (X(482), 610), (X(466), 668), (X(480), 712), (X(450), 742), (X(418), 732, 0),
               (X(436), 700), (X(412), 656), (X(398), 600), (X(390), 548), (X(394), 496), (X(410), 444),
               (X(422), 380), (X(420), 300)]
        out = shape(pts, HAIR, HAIR_LINE)
        out += line([(X(446), 420), (X(452), 500), (X(440), 580), (X(452), 650), (X(446), 708)], HAIR_STRAND, 4)
        out += line([(X(422), 470), (X(422), 540), (X(420), 610), (X(438), 672)], HAIR_STRAND, 4)
        out += shine([(X(440), 300), (X(448), 360)], 9)
        out += shine([(X(430), 520), (X(438), 572)], 8, 0.8)
        return out
    b += both(lock)
    # crown and fringe: swept from the viewer's left parting to the right
    crown = [(300, 96), (380, 112), (440, 170), (462, 250), (448, 312, 0), (420, 262), (390, 230),
             (344, 250), (290, 262), (232, 254), (186, 236), (160, 262), (150, 320, 0), (140, 240),
             (170, 160), (224, 112)]
    b += shape(crown, HAIR, HAIR_LINE)
    b += line([(250, 132), (240, 180), (212, 230)], HAIR_STRAND, 4)
    b += line([(276, 128), (300, 190), (340, 246)], HAIR_STRAND, 4)
    b += line([(316, 120), (372, 176), (408, 228)], HAIR_STRAND, 4)
    b += line([(200, 150), (176, 196), (164, 250)], HAIR_STRAND, 4)
    b += shine([(330, 130), (374, 152), (404, 186)], 12)
    b += shine([(204, 170), (220, 146)], 9, 0.8)
    return b


def hair_bun():
    """High top bun with a band, smooth pulled-back crown, two face-framing wisps."""
    b = ""
    # bun and band
    b += shape([(300, 18), (352, 32), (372, 80), (350, 126), (300, 138), (250, 126), (228, 80), (248, 32)],
               HAIR, HAIR_LINE)
    b += line([(256, 56), (300, 42), (344, 58)], HAIR_STRAND, 4)
    b += line([(246, 88), (300, 74), (356, 92)], HAIR_STRAND, 4)
    b += shine([(318, 38), (346, 58)], 10)
    b += shape([(246, 122), (300, 114), (354, 122, 0), (350, 146), (300, 152), (250, 146, 0)], HAIR_SHADE, HAIR_LINE)
    # crown hugging the skull, hairline high on the forehead
    crown = [(300, 132), (372, 146), (420, 190), (440, 252), (438, 318, 0), (424, 300), (416, 262),
             (394, 232), (352, 218), (300, 226), (248, 218), (206, 232), (184, 262), (176, 300),
             (162, 318, 0), (160, 252), (180, 190), (228, 146)]
    b += shape(crown, HAIR, HAIR_LINE)
    b += line([(300, 140), (300, 176), (296, 222)], HAIR_STRAND, 4)
    b += line([(250, 150), (222, 190), (196, 240)], HAIR_STRAND, 4)
    b += line([(350, 150), (378, 190), (404, 240)], HAIR_STRAND, 4)
    b += shine([(322, 160), (366, 176), (396, 206)], 12)
    # wisps in front of the ears
    b += both(lambda s: shape([(sx(s, 424), 262), (sx(s, 436), 318), (sx(s, 426), 376), (sx(s, 440), 408, 0),
                               (sx(s, 412), 384), (sx(s, 414), 320)], HAIR, HAIR_LINE, 5))
    return b


def hair_bob():
    """Chin-length rounded bob with blunt, slightly curved bangs."""
    b = ""
    # back of the bob, visible beside the neck
    b += both(lambda s: back_piece(s, [(337, 482, 0), (430, 484, 0)], 430))
    outer = [(300, 104), (386, 120), (446, 180), (472, 270), (474, 372), (468, 446), (484, 478, 0),
             (430, 480), (408, 462), (414, 380), (420, 300), (404, 252, 0),
             (354, 262), (300, 266), (246, 262), (196, 252, 0),
             (180, 300), (186, 380), (192, 462), (170, 480), (116, 478, 0), (132, 446), (126, 372),
             (128, 270), (154, 180), (214, 120)]
    b += shape(outer, HAIR, HAIR_LINE)
    # bang tips and strands
    for x in (232, 268, 300, 332, 368):
        b += line([(x, 196), (x + (x - 300) * 0.08, 256)], HAIR_STRAND, 4)
    b += both(lambda s: line([(sx(s, 452), 250), (sx(s, 450), 350), (sx(s, 444), 452)], HAIR_STRAND, 4))
    b += both(lambda s: line([(sx(s, 430), 300), (sx(s, 434), 400), (sx(s, 428), 460)], HAIR_STRAND, 4))
    b += shine([(244, 140), (300, 128), (356, 140)], 13)
    b += shine([(448, 300), (452, 356)], 9, 0.8)
    return b


# ------------------------------------------------------------------ dresses
def skirt_outline(waist_y=736, hem_y=930, hem_x=440):
    r = [(382, waist_y), (398, 800), (420, 872), (hem_x, hem_y - 6), (hem_x - 10, hem_y + 6), (370, hem_y + 12),
         (300, hem_y + 14)]
    return r


def dress_0():
    """Blush sundress: sweetheart bodice with thin straps, rose bow at the waist, flared skirt."""
    c, lt = BLUSH, BLUSH_LIGHT
    b = both(lambda s: line([(sx(s, 360), 566), (sx(s, 382), 528)], c[1], 10) +
             line([(sx(s, 360), 566), (sx(s, 382), 528)], c[0], 5))
    right = [(300, 588, 0), (322, 566), (356, 556), (398, 572), (406, 620), (392, 680), (384, 736)]
    right += skirt_outline()[1:]
    pts = right[:-1] + [(300, 944)] + [mx(p) for p in reversed(right[1:-1])]
    b += shape(pts, c[0], c[1])
    # hem band and pleat lines
    b += fillonly([(430, 900), (432, 930), (370, 942), (300, 944), (230, 942), (168, 930), (170, 900),
                   (230, 912), (300, 916), (370, 912)], lt[0])
    b += line([(168, 902), (230, 914), (300, 918), (370, 914), (432, 902)], c[1], 4)
    for x in (250, 350):
        b += line([(x + (x - 300) * 0.05, 760), (x + (x - 300) * 0.35, 900)], c[1], 4)
    b += line([(300, 762), (300, 904)], c[1], 4)
    # waist band + bow
    b += shape([(216, 724), (300, 730), (384, 724, 0), (386, 752), (300, 758), (214, 752, 0)], ROSE[0], ROSE[1], 5)
    b += shape([(300, 742, 0), (268, 718), (252, 738), (266, 762)], ROSE[0], ROSE[1], 5)
    b += shape([(300, 742, 0), (332, 718), (348, 738), (334, 762)], ROSE[0], ROSE[1], 5)
    b += shape([(296, 756, 0), (284, 790), (294, 794, 0), (300, 764)], ROSE[0], ROSE[1], 4)
    b += shape([(304, 756, 0), (316, 790), (306, 794, 0), (300, 764)], ROSE[0], ROSE[1], 4)
    b += f'<circle cx="300" cy="742" r="11" fill="{ROSE[0]}" stroke="{ROSE[1]}" stroke-width="5"/>\n'
    # bodice shine
    b += line([(352, 580), (372, 620)], "#FFFFFF", 8, ' stroke-opacity="0.55"')
    return b


def sleeve(s, col, y0=548):
    X = lambda x: sx(s, x)  # noqa: E731
    return shape([(X(392), y0 - 10), (X(440), y0), (X(470), 596), (X(474), 640, 0), (X(438), 652), (X(404), 646, 0),
                  (X(398), 610)], col[0], col[1])


def dress_1():
    """Lilac dress with puff sleeves, white round collar, buttons, belt and a pleated skirt."""
    c = LILAC
    b = both(lambda s: sleeve(s, c))
    b += both(lambda s: line([(sx(s, 410), 640), (sx(s, 438), 646), (sx(s, 466), 636)], c[1], 4))
    right = [(300, 540), (340, 526), (390, 536), (404, 600), (392, 680), (384, 736)]
    right += skirt_outline(hem_y=936, hem_x=444)[1:]
    pts = right[:-1] + [(300, 950)] + [mx(p) for p in reversed(right[1:-1])]
    b += shape(pts, c[0], c[1])
    # pleats
    for x in (226, 262, 300, 338, 374):
        b += line([(x + (x - 300) * 0.02, 766), (x + (x - 300) * 0.32, 940)], c[1], 4)
    # collar
    b += both(lambda s: shape([(sx(s, 300), 546, 0), (sx(s, 330), 528), (sx(s, 360), 536), (sx(s, 364), 562),
                               (sx(s, 336), 584), (sx(s, 304), 580)], WHITE, LILAC_LIGHT[1], 5))
    # buttons
    for y in (612, 652, 692):
        b += f'<circle cx="300" cy="{y}" r="7" fill="{WHITE}" stroke="{c[1]}" stroke-width="4"/>\n'
    # belt
    b += shape([(216, 728), (300, 734), (384, 728, 0), (386, 756), (300, 762), (214, 756, 0)],
               LILAC_LIGHT[0], c[1], 5)
    b += f'<rect x="284" y="730" width="32" height="30" rx="6" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="4"/>\n'
    b += line([(244, 590), (232, 640)], "#FFFFFF", 8, ' stroke-opacity="0.5"')
    return b


def dress_2():
    """Mint sleeveless V-neck dress with a cream belt and cream polka dots."""
    c = MINT_LIGHT
    right = [(300, 612, 0), (332, 560), (360, 530), (386, 540), (402, 600), (392, 680), (384, 736)]
    right += skirt_outline(hem_y=924, hem_x=446)[1:]
    pts = right[:-1] + [(300, 938)] + [mx(p) for p in reversed(right[1:-1])]
    b = shape(pts, c[0], MINT[1])
    # wrap line and dots
    b += line([(300, 612), (336, 680), (368, 736)], MINT[1], 4)
    dots = [(250, 660), (346, 646), (216, 790), (290, 808), (364, 790), (250, 870), (330, 880),
            (400, 880), (200, 890), (262, 700)]
    for x, y in dots:
        b += f'<circle cx="{x}" cy="{y}" r="9" fill="{MINT[0]}"/>\n'
    # belt with a knot
    b += shape([(216, 726), (300, 732), (384, 726, 0), (386, 754), (300, 760), (214, 754, 0)], CREAM[0], CREAM[1], 5)
    b += shape([(340, 736), (360, 728), (364, 750, 0), (356, 800), (344, 800, 0), (348, 756)], CREAM[0], CREAM[1], 4)
    b += f'<circle cx="352" cy="742" r="10" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="4"/>\n'
    # scalloped hem trim
    b += line([(166, 904), (200, 916), (236, 924), (300, 930), (364, 924), (400, 916), (434, 904)], WHITE, 6,
              ' stroke-dasharray="2 14" stroke-opacity="0.9"')
    b += line([(244, 580), (232, 640)], "#FFFFFF", 8, ' stroke-opacity="0.55"')
    return b


def dress_3():
    """Cream blouse with short sleeves and a coral high-waisted skirt with buttons and a scalloped hem."""
    b = both(lambda s: shape([(sx(s, 392), 538), (sx(s, 440), 546), (sx(s, 468), 590), (sx(s, 470), 626, 0),
                              (sx(s, 404), 634, 0), (sx(s, 398), 604)], CREAM[0], CREAM[1]))
    top = sym([(300, 584), (322, 574), (340, 548, 0), (392, 534), (406, 600), (396, 690), (300, 700)])
    b += shape(top, CREAM[0], CREAM[1])
    # coral neck bow
    b += shape([(300, 576, 0), (274, 560), (266, 580), (276, 596)], CORAL[0], CORAL[1], 4.5)
    b += shape([(300, 576, 0), (326, 560), (334, 580), (324, 596)], CORAL[0], CORAL[1], 4.5)
    b += f'<circle cx="300" cy="578" r="8" fill="{CORAL[0]}" stroke="{CORAL[1]}" stroke-width="4.5"/>\n'
    # high-waisted skirt with a scalloped hem
    right = [(300, 676), (390, 674), (388, 736), (398, 800), (420, 872), (440, 914)]
    right += [(434, 928), (410, 946), (392, 934, 0), (372, 952), (348, 940, 0), (326, 956), (300, 944, 0)]
    pts = right + [mx(p) for p in reversed(right[1:-1])]
    b += shape(pts, CORAL[0], CORAL[1])
    b += line([(210, 700), (300, 706), (390, 700)], CORAL[1], 4)
    for y in (718, 760):
        for x in (274, 326):
            b += f'<circle cx="{x}" cy="{y}" r="6" fill="{CREAM[0]}" stroke="{CORAL[1]}" stroke-width="3.5"/>\n'
    b += line([(230, 790), (206, 900)], "#FFFFFF", 9, ' stroke-opacity="0.4"')
    b += line([(244, 600), (236, 650)], "#FFFFFF", 8, ' stroke-opacity="0.5"')
    return b


# ------------------------------------------------------------------ main
def make_all():
    body = body_svg()
    closed = eyes_closed_svg()
    canvas = f"{W} x {H} px client-preview layer; every layer shares this canvas. Pivot centre."
    for tone in TONES:
        write(f"client_body_{tone}", retone(body, tone), f"Client body, {tone} skin. " + canvas)
        write(f"client_eyes_closed_{tone}", retone(closed, tone),
              f"Closed-eyes overlay ({tone} skin), drawn over body, dress and hair during a blink. " + canvas)
    for i, fn in enumerate((hair_long, hair_bun, hair_bob)):
        write(f"client_hair_{i}", fn(), f"Hairstyle {i} in white/grey, multiply-tinted with the hair colour. " + canvas)
    for i, fn in enumerate((dress_0, dress_1, dress_2, dress_3)):
        write(f"client_dress_{i}", fn(), f"Dress {i}. " + canvas)


def inner(name, tint=None):
    src = open(os.path.join(OUT, name + ".svg")).read()
    src = re.sub(r"^.*?<svg[^>]*>", "", src, count=1, flags=re.S).rsplit("</svg>", 1)[0]
    if tint:  # approximate the engine's multiply tint for the check sheets
        tr, tg, tb = (int(tint[i:i + 2], 16) for i in (1, 3, 5))

        def mul(m):
            v = m.group(1)
            r, g, b_ = (int(v[i:i + 2], 16) for i in (0, 2, 4))
            return "#%02X%02X%02X" % (r * tr // 255, g * tg // 255, b_ * tb // 255)
        src = re.sub(r"#([0-9A-Fa-f]{6})", mul, src)
    return src


def check(out="/tmp/client_check", render="/tmp/svg2png"):
    os.makedirs(out, exist_ok=True)

    def client(tone, hair, dress, blink=False):
        s = inner(f"client_body_{tone}") + inner(f"client_dress_{dress}") + inner(f"client_hair_{hair}", HAIR_COLOURS[dress])
        if blink:
            s += inner(f"client_eyes_closed_{tone}")
        return s

    def save(name, w, h, content, bg=None):
        path = os.path.join(out, name + ".svg")
        with open(path, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
            if bg:
                f.write(f'<rect width="{w}" height="{h}" fill="{bg}"/>\n')
            f.write(content + "</svg>\n")
        if os.path.exists(render):
            subprocess.run([render, path, path[:-4] + ".png"], check=True)

    # contact sheet: rows = tones, columns = (hair, dress) combos + blink
    combos = [(0, 0), (1, 1), (2, 2), (0, 3), (1, 0, True)]
    c = ""
    for r, tone in enumerate(TONES):
        for k, cb in enumerate(combos):
            c += f'<g transform="translate({k * 600},{r * 1100})">' + client(tone, cb[0], cb[1], len(cb) > 2) + "</g>\n"
    save("sheet", 3000, 3300, c, "#FCD9E2")
    # every hairstyle x dress on the light tone
    c = ""
    for hh in range(3):
        for d in range(4):
            c += f'<g transform="translate({d * 600},{hh * 1100})">' + client("brown", hh, d) + "</g>\n"
    save("hair_dress", 2400, 3300, c, "#EAE0F7")
    # on the menu background (suggested placement)
    bg = open(os.path.join(SPRITES, "ui_menu_background.svg")).read()
    bg = re.sub(r"^.*?<svg[^>]*>", "", bg, count=1, flags=re.S).rsplit("</svg>", 1)[0]
    # The 1080 x 1920 picture inside the backdrop's bleed.
    bg = '<g transform="translate(-180,-300)">' + bg + "</g>\n"
    save("menu", 1080, 1920, bg + f'<g transform="translate({MENU_X},{MENU_Y})">' + client("light", 0, 0) + "</g>\n")
    save("menu_dark", 1080, 1920, bg + f'<g transform="translate({MENU_X},{MENU_Y})">' + client("dark", 2, 3, True) + "</g>\n")
    # close-up of the face, open and blinking
    c = ""
    for k, bl in enumerate((False, True)):
        c += f'<g transform="translate({k * 420 - 90},-90)">' + client("light", 1, 1, bl) + "</g>\n"
    save("face", 840, 460, c, "#FFFFFF")


# suggested top-left of the 600 x 1100 rect on the 1080 x 1920 menu (centre (540, 830))
MENU_X, MENU_Y = 240, 280

if __name__ == "__main__":
    make_all()
    print("client sprites written to", OUT)
    if "--check" in sys.argv:
        check()
        print("check sheets in /tmp/client_check")
