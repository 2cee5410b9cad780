"""Pedicure pieces (blister marks, callus wear stages, the foot spa, the callus remover) and the
final result's stage. World sprites: 100 SVG units = 1 world unit; UI sprites: 1 unit = 1 px."""
import math
from common import *
from body import star_points, heart, flower
from sprites_tools import tool
from sprites_ui import ipair, ICON, ICON_LINE, sparkle, card

CALLUS_PATH = ("M 14,40 C 8,22 26,8 48,10 C 72,8 90,22 84,42 C 88,60 66,72 46,68 "
               "C 24,72 8,58 14,40 Z")


def make_marks():
    write("blister_mark", 56, 56,
          '<defs><radialGradient id="blister_mark_g" cx="50%" cy="50%" r="50%">'
          '<stop offset="0" stop-color="#F27E98" stop-opacity="0.7"/><stop offset="0.55" stop-color="#F59AAE" stop-opacity="0.45"/>'
          '<stop offset="1" stop-color="#F59AAE" stop-opacity="0"/></radialGradient></defs>\n'
          '<circle cx="28" cy="28" r="27" fill="url(#blister_mark_g)"/>\n'
          '<circle cx="28" cy="28" r="9" fill="none" stroke="#E0637F" stroke-width="2" stroke-opacity="0.45"/>',
          "Pink mark a popped blister leaves (pinkSpot), 0.56 x 0.56 world units, pivot centre; lies under the blister at the same place.")
    rays = "".join(
        f'<path d="M {fmt(30+12*math.cos(a))},{fmt(30+12*math.sin(a))} L {fmt(30+26*math.cos(a))},{fmt(30+26*math.sin(a))}" '
        f'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
        for a in (math.radians(i * 45 + 22.5) for i in range(8)))
    write("particle_pop", 60, 60,
          f'<circle cx="30" cy="30" r="12" fill="none" stroke="{ROSE[0]}" stroke-width="3" stroke-opacity="0.8"/>\n' + rays,
          "Pop burst (a blister popping), 0.6 x 0.6 world units, pivot centre; scale 0.6 -> 1.4 while fading.")
    # calluses: full (existing callus.svg) -> worn -> faint, same canvas, for wearing away under the machine
    worn = (f'<path d="{CALLUS_PATH}" transform="translate(48,40) scale(0.78) translate(-48,-40)" fill="#F0DDAE" fill-opacity="0.75" '
            'stroke="#D3B77C" stroke-width="3" stroke-dasharray="9 5" stroke-linejoin="round"/>\n'
            + "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#CDAE70" fill-opacity="0.8"/>' for x, y in ((38, 32), (56, 30), (46, 46), (62, 44)))
            + '\n<path d="M 30,50 Q 44,56 60,52" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-opacity="0.5"/>')
    write("callus_worn", 96, 80, worn, "Callus half worn away, 0.96 x 0.8 world units, pivot centre; same canvas as callus.svg.")
    faint = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#F3E3BC" fill-opacity="0.6" stroke="#DCC38E" stroke-width="1.6" stroke-opacity="0.6"/>'
        for x, y, rx, ry in ((36, 34, 9, 6), (58, 32, 7, 5), (48, 48, 10, 6), (66, 48, 5, 4)))
    write("callus_faint", 96, 80, faint, "Last flakes of a callus, 0.96 x 0.8 world units, pivot centre; same canvas as callus.svg.")


# ---------------------------------------------------------------- foot spa (the basin tool)
SPA_W, SPA_H = 560, 900


def make_spa():
    top, bot = 76, 880
    body = (f"M 24,{top} L 536,{top} L 512,{bot-40} Q 508,{bot} 468,{bot} L 92,{bot} Q 52,{bot} 48,{bot-40} Z")
    wl = 300   # water line: the heel and arch soak, the toes stay above it
    water = (f"M 33,{wl} Q 150,{wl-16} 280,{wl} Q 410,{wl+16} 527,{wl} L 512,{bot-40} Q 508,{bot} 468,{bot} L 92,{bot} "
             f"Q 52,{bot} 48,{bot-40} Z")
    surface = f"M 33,{wl} Q 150,{wl-16} 280,{wl} Q 410,{wl+16} 527,{wl}"
    b = [f'<path d="{body}" fill="{LILAC_LIGHT[0]}" fill-opacity="0.12"/>',
         f'<path d="{water}" fill="{SKY[0]}" fill-opacity="0.3"/>',
         f'<path d="{surface}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.85"/>',
         f'<path d="{surface}" fill="none" stroke="{SKY[1]}" stroke-width="3" stroke-opacity="0.6"/>']
    for x, y, r in ((90, 420, 14), (120, 470, 8), (470, 380, 12), (440, 520, 9), (96, 620, 10), (480, 660, 14),
                    (150, 720, 7), (420, 730, 8), (300, 340, 9), (220, 360, 6)):
        b.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.9"/>')
        b.append(f'<circle cx="{fmt(x-r*0.35)}" cy="{fmt(y-r*0.35)}" r="{fmt(r*0.25)}" fill="#FFFFFF"/>')
    # glass shine and the outline of the tub
    b.append('<path d="M 60,170 L 76,760" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" stroke-opacity="0.35"/>')
    b.append('<path d="M 500,170 L 488,520" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.3"/>')
    b.append(f'<path d="{body}" fill="none" stroke="{LILAC[1]}" stroke-width="7" stroke-linejoin="round"/>')
    # base band and feet
    b.append(f'<path d="M 42,{bot-120} L 518,{bot-120} L 512,{bot-40} Q 508,{bot} 468,{bot} L 92,{bot} Q 52,{bot} 48,{bot-40} Z" {pair(MINT, 6)}/>')
    b.append(f'<path d="M 70,{bot-92} L 490,{bot-92}" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="16 12" stroke-opacity="0.8"/>')
    for x in (150, 280, 410):
        b.append(f'<circle cx="{x}" cy="{bot-48}" r="13" {pair(CREAM, 4)}/>')
    b.append(f'<circle cx="410" cy="{bot-48}" r="6" fill="{ROSE[0]}"/>')
    # rim: the opening seen a little from above
    b.append(f'<ellipse cx="280" cy="{top}" rx="272" ry="40" {pair(LILAC, 7)}/>')
    b.append(f'<ellipse cx="280" cy="{top+4}" rx="236" ry="24" fill="{SKY[0]}" stroke="{LILAC[1]}" stroke-width="4"/>')
    b.append(f'<path d="M 120,{top+2} Q 200,{top-8} 260,{top+2} M 320,{top+8} Q 380,{top} 430,{top+6}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.85"/>')
    b.append(f'<path d="M 40,{top-8} Q 120,{top-34} 240,{top-38}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-opacity="0.6"/>')
    b.append(flower(496, top + 30, 20, BLUSH[0], GOLD[0]))
    write("foot_spa", SPA_W, SPA_H, "\n".join(b),
          "Foot spa tub (the basin tool), front view, 5.6 x 9 world units, pivot centre. Drawn OVER the sole: its water "
          "is see-through, so the foot shows soaking in it. Rim top at y 36 (offset +4.1), water line y 300 (offset +1.5).")
    write("particle_bubble", 30, 30,
          '<circle cx="15" cy="15" r="12" fill="#FFFFFF" fill-opacity="0.3" stroke="#FFFFFF" stroke-width="2.5"/>'
          '<circle cx="11" cy="11" r="3.5" fill="#FFFFFF"/>',
          "Water bubble, 0.3 x 0.3 world units, pivot centre; rise and fade.")
    write("basin_ripple", 120, 40,
          '<ellipse cx="60" cy="20" rx="56" ry="16" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.9"/>'
          f'<ellipse cx="60" cy="20" rx="56" ry="16" fill="none" stroke="{SKY[1]}" stroke-width="1.5" stroke-opacity="0.6"/>',
          "Ripple ring on the water surface, 1.2 x 0.4 world units, pivot centre; grow and fade.")


def make_callus_remover():
    # electric foot file: a gritty roller on a head, a rounded handle with a switch
    b = (f'<path d="M 46,126 L 94,126 Q 104,200 104,300 Q 104,330 70,330 Q 36,330 36,300 Q 36,200 46,126 Z" {pair(MINT)}/>\n'
         f'<path d="M 48,150 Q 42,220 44,296" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>\n'
         f'<rect x="56" y="190" width="28" height="54" rx="14" {pair(CREAM, 3)}/>\n'
         f'<circle cx="70" cy="206" r="7" fill="{ROSE[0]}" stroke="{ROSE[1]}" stroke-width="2.5"/>\n'
         f'<path d="M 60,300 L 80,300 M 62,310 L 78,310" stroke="{MINT[1]}" stroke-width="3" stroke-linecap="round"/>\n'
         f'<path d="M 22,66 Q 22,50 38,50 L 102,50 Q 118,50 118,66 L 118,96 Q 118,132 84,132 L 56,132 Q 22,132 22,96 Z" {pair(LILAC)}/>\n'
         f'<rect x="30" y="102" width="80" height="10" rx="5" fill="{LILAC_LIGHT[0]}"/>\n'
         f'<rect x="14" y="14" width="112" height="52" rx="24" {pair(STEEL)}/>\n')
    for i in range(14):
        x = 26 + (i % 7) * 15 + (4 if i >= 7 else 0)
        y = 28 if i < 7 else 46
        b += f'<circle cx="{x}" cy="{y}" r="2.6" fill="{STEEL_DARK[1]}" fill-opacity="0.75"/>'
    b += f'\n<rect x="26" y="20" width="70" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.8"/>'
    tool("tool_callus_remover", 140, 340, b, (70, 40),
         "Electric callus remover: gritty roller head up, mint handle with a switch.")


# ---------------------------------------------------------------- pedicure panel
def make_panel():
    R = 130
    back = (f'<circle cx="{R}" cy="{R+8}" r="{R-6}" fill="{LILAC[1]}" fill-opacity="0.45"/>\n'
            f'<circle cx="{R}" cy="{R}" r="{R-6}" {pair(CREAM, 8)}/>\n'
            f'<circle cx="{R}" cy="{R}" r="96" fill="none" stroke="{LILAC_LIGHT[0]}" stroke-width="34"/>\n'
            f'<circle cx="{R}" cy="{R}" r="79" fill="none" stroke="{LILAC[1]}" stroke-width="2" stroke-opacity="0.5"/>\n'
            f'<circle cx="{R}" cy="{R}" r="113" fill="none" stroke="{LILAC[1]}" stroke-width="2" stroke-opacity="0.5"/>\n')
    write("ui_ring_back", 2 * R, 2 * R, back,
          "Radial timer ring back 260 x 260 px, pivot centre: cream disc, lilac track (r 96, 34 wide); text inside r 76.")
    fill = (f'<circle cx="{R}" cy="{R}" r="96" fill="none" stroke="{MINT[0]}" stroke-width="30"/>\n'
            f'<circle cx="{R}" cy="{R}" r="96" fill="none" stroke="{MINT[1]}" stroke-width="30" stroke-opacity="0.35" stroke-dasharray="3 22"/>')
    write("ui_ring_fill", 2 * R, 2 * R, fill,
          "Radial timer ring fill 260 x 260 px (mint), same geometry as ui_ring_back; use with a radial 360 fill amount.")
    I = {}
    sole = ("M 50,36 C 64,36 72,46 70,60 C 68,72 62,76 62,84 C 61,90 56,92 50,92 C 40,92 35,86 35,78 "
            "C 35,70 28,64 28,54 C 28,42 36,36 50,36 Z")
    I["foot"] = (f'<path d="{sole}" {ipair()}/>' +
                 "".join(f'<circle cx="{x}" cy="{y}" r="{r}" {ipair()}/>' for x, y, r in ((62, 20, 9.5), (46, 15, 6.5), (34, 18, 5.5), (25, 25, 4.5), (20, 35, 4))))
    hand = ("M 30,88 L 28,56 C 22,50 14,44 10,38 C 6,32 12,26 18,30 L 28,40 L 28,18 C 28,12 36,12 36,18 L 36,40 "
            "L 38,12 C 38,6 46,6 46,12 L 46,40 L 50,14 C 50,8 58,8 58,14 L 56,42 L 62,22 C 62,16 70,17 70,23 "
            "L 66,52 C 66,66 64,76 62,88 Z")
    I["hand"] = (f'<path d="{hand}" {ipair()}/>'
                 f'<path d="M 36,40 L 36,52 M 46,40 L 46,52 M 56,42 L 55,54" stroke="{ICON_LINE}" stroke-width="4" stroke-linecap="round"/>')
    for k, v in I.items():
        write(f"icon_{k}", ICON, ICON, v, f"Icon '{k}', 96 x 96 px, pivot centre. White glyph with rose outline.")


# ---------------------------------------------------------------- final result
def make_result():
    W, H = 600, 1100
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{BLUSH_LIGHT[0]}"/>']
    for i in range(0, W, 100):
        b.append(f'<rect x="{i+50}" y="0" width="50" height="{H}" fill="#FFFFFF" fill-opacity="0.3"/>')
    b.append(f'<circle cx="300" cy="520" r="300" fill="#FFFFFF" fill-opacity="0.45"/>')
    b.append(f'<circle cx="300" cy="520" r="250" fill="{LILAC_LIGHT[0]}" fill-opacity="0.7"/>')
    # scalloped doily behind the hand and foot
    n = 28
    pts = []
    for i in range(n):
        a = math.radians(i * 360 / n)
        pts.append(f'<circle cx="{fmt(300+236*math.cos(a))}" cy="{fmt(520+236*math.sin(a))}" r="26" fill="#FFFFFF" fill-opacity="0.8"/>')
    b.extend(pts)
    b.append(f'<circle cx="300" cy="520" r="236" fill="#FFFFFF" fill-opacity="0.8"/>')
    b.append(f'<circle cx="300" cy="520" r="214" fill="none" stroke="{BLUSH[0]}" stroke-width="4" stroke-dasharray="10 10"/>')
    for x, y, r in ((70, 190, 16), (530, 240, 20), (90, 820, 14), (520, 860, 18), (300, 120, 12), (560, 560, 10), (40, 520, 12)):
        b.append(sparkle(x, y, r, "#FFFFFF", 0.95).strip())
    for x, y, s, c in ((150, 140, 14, ROSE[0]), (460, 150, 11, LILAC[1]), (50, 680, 12, MINT[1]), (556, 720, 13, ROSE[0])):
        b.append(heart(x, y, s, c, ' fill-opacity="0.6"'))
    b.append(f'<rect x="0" y="{H-200}" width="{W}" height="200" fill="{LILAC[0]}" fill-opacity="0.6"/>')
    write("result_background", W, H, "\n".join(b),
          "Final result backdrop, 6 x 11 world units, pivot centre (place at world (0, 0)): stripes, a lace doily centred at offset (0, +0.3).")
    cw, ch = 600, 170
    c = (f'<rect x="4" y="22" width="592" height="140" rx="70" fill="{MINT[1]}"/>\n'
         f'<rect x="4" y="10" width="592" height="140" rx="70" {pair(MINT, 6)}/>\n')
    for x in range(70, 560, 66):
        c += f'<path d="M {x},16 Q {x-10},80 {x},144" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-opacity="0.55" stroke-linecap="round"/>\n'
    c += (f'<rect x="30" y="32" width="540" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.45"/>\n'
          f'<ellipse cx="300" cy="80" rx="70" ry="40" {pair(CREAM, 5)}/>\n'
          + flower(300, 80, 28, BLUSH[0], GOLD[0]))
    write("result_cushion", cw, ch, c,
          "Rolled mint towel in front of the result hand and foot, 6 x 1.7 world units, pivot centre; it hides the wrist and ankle.")


def make_all():
    make_marks()
    make_spa()
    make_callus_remover()
    make_panel()
    make_result()
