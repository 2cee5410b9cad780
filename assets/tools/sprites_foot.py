"""Foot (front, toes up) and sole sprites, plus blister and callus marks."""
from common import *
from body import finger_path, finger_tip, nail_anchor, NAIL_TIP_ABOVE_PIVOT

FOOT_W, FOOT_H = 440, 700
# name, base, angle, length, base width, tip width  (big toe = 1 at the left; right foot from above)
TOES = [
    ("big",    (132, 300), 5, 122, 104, 90),
    ("second", (218, 270), -1, 96, 64, 56),
    ("third",  (278, 284), -7, 86, 60, 52),
    ("fourth", (330, 308), -13, 74, 56, 47),
    ("little", (372, 342), -21, 62, 50, 41),
]
TOE_NAIL_FACTOR = 0.82  # toe nails are smaller relative to the toe than finger nails

FOOT = ("M 84,300 C 120,250 330,250 402,330 C 418,380 404,450 384,520 C 372,580 360,650 356,720 "
        "L 150,720 C 146,650 124,590 104,530 C 84,470 70,380 84,300 Z")

SOLE_W, SOLE_H = 440, 760


def toe_anchor(t):
    (x, y), s = nail_anchor(t)
    return (x, y), s * TOE_NAIL_FACTOR


def skin_parts(parts):
    b = []
    for d, t in parts:
        b.append(f'<path {t} d="{d}" fill="{SKIN_LINE}" stroke="{SKIN_LINE}" stroke-width="{fmt(SW*2)}" stroke-linejoin="round"/>')
    for d, t in parts:
        b.append(f'<path {t} d="{d}" fill="{SKIN}"/>')
    return b


def make_all():
    parts = []
    for name, base, ang, L, wb, wt in TOES:
        parts.append((finger_path(L, wb, wt, below=60), f'transform="translate({base[0]},{base[1]}) rotate({fmt(-ang)})"'))
    parts.append((FOOT, ""))
    b = skin_parts(parts)
    for name, base, ang, L, wb, wt in TOES:
        t = f'transform="translate({base[0]},{base[1]}) rotate({fmt(-ang)})"'
        r = wt / 2
        b.append(f'<path {t} d="M {fmt(-r*0.5)},{fmt(-L*0.2)} L {fmt(-r*0.5)},{fmt(-(L-r)+6)}" stroke="{SKIN_HI}" stroke-width="{fmt(wt*0.14)}" stroke-linecap="round"/>')
        b.append(f'<path {t} d="M {fmt(-wt*0.3)},{fmt(-L*0.3)} Q 0,{fmt(-L*0.3-5)} {fmt(wt*0.3)},{fmt(-L*0.3)}" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"/>')
    for x0, y0, x1, y1 in ((188, 248, 190, 274), (250, 250, 250, 272), (306, 272, 306, 296), (352, 306, 350, 328)):
        b.append(f'<path d="M {x0},{y0} L {x1},{y1}" stroke="{SKIN_LINE}" stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<path d="M 300,360 C 330,430 330,520 314,600" fill="none" stroke="{SKIN_HI}" stroke-width="14" stroke-linecap="round"/>')
    b.append(f'<path d="M 150,340 C 160,420 170,520 190,640" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-opacity="0.45" stroke-linecap="round"/>')
    write("foot", FOOT_W, FOOT_H, "\n".join(b),
          "Right foot seen from above, toes up, big toe at the left. 4.4 x 7 world units, pivot centre. Skin placeholders.")

    # The leg above the ankle, for screens taller than 9:16, where the camera shows more below the
    # foot: placed right under foot.svg, its top edge meets the ankle (x 148-357 at the foot's
    # bottom edge) and it runs on, narrowing a little, to its own bottom edge.
    shin = "M 148,-20 L 357,-20 L 350,620 L 155,620 Z"
    b = skin_parts([(shin, "")])
    b.append(f'<path d="M 312,40 C 318,200 318,360 314,520" fill="none" stroke="{SKIN_HI}" stroke-width="12" '
             f'stroke-opacity="0.6" stroke-linecap="round"/>')
    write("shin", FOOT_W, 600, "\n".join(b),
          "The leg above the ankle, 4.4 x 6 world units, pivot centre; place right under foot.svg. Skin placeholders.")

    # sole: seen from below, toes up (big toe at the right for a right foot seen from below)
    sole = ("M 220,150 C 300,140 370,180 380,260 C 388,330 360,380 350,440 C 342,500 350,560 344,620 "
            "C 336,700 290,740 232,740 C 170,740 128,700 124,630 C 120,560 140,500 132,440 "
            "C 122,360 80,300 92,230 C 104,170 160,152 220,150 Z")
    toes = [(316, 150, 44, 52), (238, 124, 30, 36), (180, 132, 26, 32), (132, 154, 23, 28), (96, 186, 19, 24)]
    parts = [(sole, "")]
    for x, y, rx, ry in toes:
        parts.append((f"M {x-rx},{y} A {rx} {ry} 0 1 1 {x+rx},{y} A {rx} {ry} 0 1 1 {x-rx},{y} Z", ""))
    b = skin_parts(parts)
    b.append(f'<path d="M 140,300 C 200,270 300,270 360,300" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-opacity="0.55" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="300" cy="250" rx="52" ry="46" fill="{SKIN_HI}"/>')
    b.append(f'<ellipse cx="236" cy="650" rx="66" ry="56" fill="{SKIN_HI}"/>')
    b.append(f'<path d="M 168,400 C 190,460 190,520 176,580" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-opacity="0.5" stroke-linecap="round"/>')
    for x, y, rx, ry in toes:
        b.append(f'<ellipse cx="{x-rx*0.25}" cy="{y-ry*0.2}" rx="{fmt(rx*0.4)}" ry="{fmt(ry*0.35)}" fill="{SKIN_HI}"/>')
    write("foot_sole", SOLE_W, SOLE_H, "\n".join(b),
          "Sole of the right foot seen from below, toes up (big toe at the right). 4.4 x 7.6 world units, pivot centre. Skin placeholders.")

    write("blister", 56, 56,
          '<circle cx="28" cy="28" r="22" fill="#FBE7DF" fill-opacity="0.9" stroke="#E3A99A" stroke-width="3"/>\n'
          '<circle cx="28" cy="28" r="14" fill="#FFF6F1" fill-opacity="0.8"/>\n'
          '<ellipse cx="21" cy="20" rx="6" ry="4" fill="#FFFFFF"/>',
          "Blister bubble on the sole, 0.56 world units, pivot centre.")
    cal = ('<path d="M 14,40 C 8,22 26,8 48,10 C 72,8 90,22 84,42 C 88,60 66,72 46,68 C 24,72 8,58 14,40 Z" '
           'fill="#EBD49A" fill-opacity="0.85" stroke="#C9A862" stroke-width="3" stroke-linejoin="round"/>\n')
    for x, y in ((30, 30), (46, 24), (62, 32), (38, 48), (56, 52), (70, 44), (26, 46)):
        cal += f'<circle cx="{x}" cy="{y}" r="2.4" fill="#C9A862"/>'
    write("callus", 96, 80, cal, "Rough callus patch on the sole, 0.96 x 0.8 world units, pivot centre.")
