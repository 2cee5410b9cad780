"""UI sprites: 1 SVG unit = 1 reference pixel of the 1080 x 1920 canvas."""
import math
from common import *
from body import star_points, heart, flower

ICON = 96
ICON_LINE = "#B5587A"
ICON_SW = 6


def ipair(extra=""):
    return f'fill="#FFFFFF" stroke="{ICON_LINE}" stroke-width="{ICON_SW}" stroke-linejoin="round" stroke-linecap="round"{extra}'


def pill(w, h, col, sw=8, lip=10):
    """Rounded pill button with a darker lip at the bottom and a soft top highlight."""
    r = (h - sw) / 2 - lip / 2
    x0, y0, bw, bh = sw / 2, sw / 2, w - sw, h - sw - lip
    b = [f'<rect x="{fmt(x0)}" y="{fmt(y0+lip)}" width="{fmt(bw)}" height="{fmt(bh)}" rx="{fmt(bh/2)}" fill="{col[1]}" stroke="{col[1]}" stroke-width="{sw}"/>',
         f'<rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(bw)}" height="{fmt(bh)}" rx="{fmt(bh/2)}" fill="{col[0]}" stroke="{col[1]}" stroke-width="{sw}"/>',
         f'<rect x="{fmt(x0+bh*0.35)}" y="{fmt(y0+bh*0.16)}" width="{fmt(bw-bh*0.7)}" height="{fmt(bh*0.2)}" rx="{fmt(bh*0.1)}" fill="#FFFFFF" fill-opacity="0.45"/>']
    return "\n".join(b)


def make_buttons():
    write("ui_button", 420, 150, pill(420, 150, BLUSH),
          "Pink pill button 420 x 150 px (face 412 x 132, 10 px lip). Pivot centre. Stretch horizontally only (end caps 66 px).")
    write("ui_button_yes", 380, 140, pill(380, 140, MINT), "Mint 'yes' pill 380 x 140 px. Pivot centre.")
    write("ui_button_no", 380, 140, pill(380, 140, BLUSH), "Blush 'no' pill 380 x 140 px. Pivot centre.")
    d = 160
    b = (f'<circle cx="80" cy="88" r="74" fill="{BLUSH[1]}"/>\n'
         f'<circle cx="80" cy="78" r="72" fill="{BLUSH[0]}" stroke="{BLUSH[1]}" stroke-width="8"/>\n'
         '<ellipse cx="80" cy="40" rx="40" ry="14" fill="#FFFFFF" fill-opacity="0.45"/>')
    write("ui_button_round", d, d, b, "Round pink button 160 x 160 px; face centre (80, 78). Pivot centre.")


def make_icons():
    I = {}
    I["play"] = f'<path d="M 32,18 Q 26,15 26,22 L 26,74 Q 26,81 32,78 L 76,53 Q 82,48 76,43 Z" {ipair()}/>'
    arrow = f'<path d="M 14,48 L 44,20 L 44,36 L 80,36 Q 84,36 84,40 L 84,56 Q 84,60 80,60 L 44,60 L 44,76 Z" {ipair()}/>'
    I["back"] = arrow
    I["next"] = f'<g transform="translate(96,0) scale(-1,1)">{arrow}</g>'
    I["home"] = (f'<path d="M 48,12 L 86,44 L 76,44 L 76,82 Q 76,86 72,86 L 58,86 L 58,62 L 38,62 L 38,86 L 24,86 '
                 f'Q 20,86 20,82 L 20,44 L 10,44 Z" {ipair()}/>')
    spk = f'<path d="M 12,38 L 28,38 L 50,18 L 50,78 L 28,58 L 12,58 Z" {ipair()}/>'
    I["sound_on"] = spk + (f'<path d="M 62,34 Q 72,48 62,62" fill="none" stroke="{ICON_LINE}" stroke-width="14" stroke-linecap="round"/>'
                           f'<path d="M 62,34 Q 72,48 62,62" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
                           f'<path d="M 72,22 Q 92,48 72,74" fill="none" stroke="{ICON_LINE}" stroke-width="14" stroke-linecap="round"/>'
                           f'<path d="M 72,22 Q 92,48 72,74" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    xs = ""
    for a, b2 in (((62, 36), (84, 60)), ((84, 36), (62, 60))):
        xs += f'<path d="M {a[0]},{a[1]} L {b2[0]},{b2[1]}" stroke="{ICON_LINE}" stroke-width="16" stroke-linecap="round"/>'
    for a, b2 in (((62, 36), (84, 60)), ((84, 36), (62, 60))):
        xs += f'<path d="M {a[0]},{a[1]} L {b2[0]},{b2[1]}" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
    I["sound_off"] = spk + xs
    I["zoom_out"] = (f'<path d="M 58,60 L 82,84" stroke="{ICON_LINE}" stroke-width="22" stroke-linecap="round"/>'
                     f'<path d="M 58,60 L 82,84" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>'
                     f'<circle cx="40" cy="40" r="28" {ipair()}/>'
                     f'<path d="M 26,40 L 54,40" stroke="{ICON_LINE}" stroke-width="8" stroke-linecap="round"/>')
    I["coin"] = (f'<circle cx="48" cy="52" r="38" fill="{GOLD[1]}"/>'
                 f'<circle cx="48" cy="47" r="38" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="6"/>'
                 f'<circle cx="48" cy="47" r="27" fill="none" stroke="#F2BC4B" stroke-width="4"/>'
                 f'<polygon points="{star_points(48, 48, 15, 6.5)}" fill="#FFF3C4" stroke="{GOLD[1]}" stroke-width="3" stroke-linejoin="round"/>')
    I["shop"] = (f'<path d="M 34,36 L 34,28 Q 34,14 48,14 Q 62,14 62,28 L 62,36" fill="none" stroke="{ICON_LINE}" stroke-width="14" stroke-linecap="round"/>'
                 f'<path d="M 34,36 L 34,28 Q 34,14 48,14 Q 62,14 62,28 L 62,36" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M 18,34 L 78,34 L 84,80 Q 85,86 79,86 L 17,86 Q 11,86 12,80 Z" {ipair()}/>'
                 + heart(48, 60, 10, ICON_LINE))
    gear = []
    for i in range(8):
        a = math.radians(i * 45)
        cx, cy = 48 + 32 * math.cos(a), 48 + 32 * math.sin(a)
        gear.append(f'<rect x="{fmt(cx-9)}" y="{fmt(cy-9)}" width="18" height="18" rx="4" transform="rotate({i*45} {fmt(cx)} {fmt(cy)})" {ipair()}/>')
    I["settings"] = ("".join(gear) + f'<circle cx="48" cy="48" r="30" fill="#FFFFFF"/>'
                     f'<circle cx="48" cy="48" r="30" fill="none" stroke="{ICON_LINE}" stroke-width="{ICON_SW}" stroke-opacity="0"/>'
                     f'<circle cx="48" cy="48" r="12" fill="none" stroke="{ICON_LINE}" stroke-width="{ICON_SW}"/>')
    # repaint gear body so teeth outlines inside the disc are hidden, then outline the disc between teeth
    I["check"] = (f'<path d="M 14,50 L 38,74 L 84,24" fill="none" stroke="{ICON_LINE}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>'
                  f'<path d="M 14,50 L 38,74 L 84,24" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
    cl = ""
    for w, c in ((26, ICON_LINE), (13, "#FFFFFF")):
        cl += f'<path d="M 22,22 L 74,74 M 74,22 L 22,74" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>'
    I["close"] = cl
    for k, v in I.items():
        write(f"icon_{k}", ICON, ICON, v, f"Icon '{k}', 96 x 96 px, pivot centre. White glyph with rose outline (coin: gold).")


def card(w, h, r, col, sw=8, lip=12):
    return (f'<rect x="{fmt(sw/2)}" y="{fmt(sw/2+lip)}" width="{fmt(w-sw)}" height="{fmt(h-sw-lip)}" rx="{r}" fill="{col[1]}" fill-opacity="0.55"/>\n'
            f'<rect x="{fmt(sw/2)}" y="{fmt(sw/2)}" width="{fmt(w-sw)}" height="{fmt(h-sw-lip)}" rx="{r}" fill="{col[0]}" stroke="{col[1]}" stroke-width="{sw}"/>\n')


def make_panels():
    write("ui_panel", 600, 600, card(600, 600, 60, CREAM),
          "Cream card 600 x 600 px, corner radius 60 (9-slice border 72), 12 px shadow lip at the bottom. Pivot centre.")
    w, h = 920, 760
    b = card(w, h, 70, CREAM)
    # title ribbon
    b += (f'<path d="M 4,74 Q 4,4 74,4 L {w-74},4 Q {w-4},4 {w-4},74 L {w-4},200 L 4,200 Z" fill="{BLUSH[0]}" stroke="{BLUSH[1]}" stroke-width="8" stroke-linejoin="round"/>\n'
          f'<rect x="60" y="26" width="{w-120}" height="22" rx="11" fill="#FFFFFF" fill-opacity="0.4"/>\n')
    for x, y, s in ((90, 120, 16), (w - 90, 120, 16), (140, 70, 9), (w - 140, 70, 9)):
        b += f'<polygon points="{star_points(x, y, s, s*0.45)}" fill="#FFFFFF" fill-opacity="0.85"/>\n'
    write("ui_message_box", w, h, b,
          "Pop-up card 920 x 760 px, pivot centre. Title band y 0-200 (title centred at y 100), "
          "message area y 220-460, two buttons centred at (250, 590) and (670, 590), 380 x 140 each.")
    # slots
    s = 180
    slot = (f'<rect x="6" y="14" width="168" height="160" rx="36" fill="{LILAC[1]}" fill-opacity="0.45"/>\n'
            f'<rect x="6" y="6" width="168" height="160" rx="36" fill="#FFFFFF" stroke="{LILAC[1]}" stroke-width="6"/>\n'
            f'<rect x="22" y="20" width="136" height="14" rx="7" fill="{LILAC_LIGHT[0]}"/>')
    write("ui_panel_slot", s, s, slot, "Step-panel slot 180 x 180 px (face 168 x 160), pivot centre; content centred at (90, 90).")
    sel = (f'<rect x="6" y="14" width="168" height="160" rx="36" fill="{ROSE[1]}" fill-opacity="0.5"/>\n'
           f'<rect x="6" y="6" width="168" height="160" rx="36" fill="{BLUSH_LIGHT[0]}" stroke="{ROSE[0]}" stroke-width="10"/>\n'
           f'<rect x="22" y="20" width="136" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.8"/>\n'
           f'<circle cx="150" cy="30" r="22" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="5"/>\n'
           f'<path d="M 140,30 L 148,38 L 161,23" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    write("ui_panel_slot_selected", s, s, sel, "Selected slot 180 x 180 px, same layout as ui_panel_slot, rose border and a mint tick badge.")
    back = (f'<rect x="4" y="4" width="712" height="56" rx="28" fill="{CREAM[0]}" stroke="{CREAM[1]}" stroke-width="8"/>\n'
            f'<rect x="14" y="12" width="692" height="12" rx="6" fill="{CREAM_DARK[0]}" fill-opacity="0.8"/>')
    write("ui_progress_bar_back", 720, 64, back, "Progress bar back 720 x 64 px, pivot centre; the fill sits inside at inset 10 px.")
    write("ui_progress_bar_fill", 700, 44, f'<rect x="0" y="0" width="700" height="44" rx="22" fill="{MINT[0]}"/>',
          "Progress bar fill 700 x 44 px plain mint rounded rect (used with a fill amount). Pivot centre.")
    write("ui_star", 128, 128,
          f'<polygon points="{star_points(64, 70, 58, 26)}" fill="{GOLD[1]}"/>\n'
          f'<polygon points="{star_points(64, 64, 58, 26)}" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="7" stroke-linejoin="round"/>\n'
          f'<polygon points="{star_points(56, 52, 12, 5)}" fill="#FFFFFF" fill-opacity="0.7"/>',
          "Gold star 128 x 128 px, pivot centre.")
    write("ui_white", 64, 64, '<rect x="0" y="0" width="64" height="64" fill="#FFFFFF"/>', "Plain white square 64 x 64 px for tinted rects.")


def polish_bottle(x, y, s, col, cap="#7A5577", op=1.0):
    """A small nail-polish bottle, base centre at (x, y), height ~ 120*s."""
    o = f' fill-opacity="{op}"' if op < 1 else ""
    lc = col[1]
    return (f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(s)})">'
            f'<rect x="-10" y="-124" width="20" height="52" rx="7" fill="{cap}" stroke="{cap}" stroke-width="4"{o}/>'
            f'<rect x="-16" y="-76" width="32" height="12" rx="4" fill="{STEEL[0]}" stroke="{STEEL[1]}" stroke-width="4"{o}/>'
            f'<path d="M -30,-50 Q -30,-64 -16,-64 L 16,-64 Q 30,-64 30,-50 L 32,-10 Q 32,0 22,0 L -22,0 Q -32,0 -32,-10 Z" '
            f'fill="{col[0]}" stroke="{lc}" stroke-width="4" stroke-linejoin="round"{o}/>'
            f'<rect x="-22" y="-52" width="8" height="38" rx="4" fill="#FFFFFF" fill-opacity="{fmt(0.55*op)}"/>'
            f'</g>')


def plant(x, y, s, pot=PEACH):
    leaves = ""
    for ang, L in ((-40, 70), (-15, 92), (12, 88), (38, 66), (-62, 48), (60, 46)):
        leaves += (f'<path d="M 0,-40 C {fmt(-14)},{fmt(-40-L*0.5)} 0,{fmt(-40-L*0.9)} 0,{fmt(-40-L)} '
                   f'C 0,{fmt(-40-L*0.9)} 14,{fmt(-40-L*0.5)} 0,-40 Z" transform="rotate({ang} 0 -40)" {pair(MINT, 4)}/>')
    return (f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(s)})">{leaves}'
            f'<path d="M -38,-46 L 38,-46 L 30,0 Q 29,4 25,4 L -25,4 Q -29,4 -30,0 Z" {pair(pot, 5)}/>'
            f'<rect x="-44" y="-56" width="88" height="16" rx="8" {pair(pot, 5)}/></g>')


def sparkle(x, y, r, col="#FFFFFF", op=0.9):
    return f'<polygon points="{star_points(x, y, r, r*0.28, 4)}" fill="{col}" fill-opacity="{op}"/>\n'


def make_backgrounds():
    W, H = 1080, 1920
    # loading panel
    b = ('<defs><linearGradient id="ui_loading_g" x1="0" y1="0" x2="0" y2="1">'
         f'<stop offset="0" stop-color="{LILAC_LIGHT[0]}"/><stop offset="1" stop-color="{BLUSH_LIGHT[0]}"/></linearGradient></defs>\n'
         f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#ui_loading_g)"/>\n')
    for cx, cy, r, c in ((160, 260, 200, LILAC[0]), (960, 520, 240, BLUSH[0]), (120, 1500, 260, BLUSH[0]),
                         (920, 1650, 220, LILAC[0]), (540, 960, 330, "#FFFFFF")):
        b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" fill-opacity="0.35"/>\n'
    b += polish_bottle(540, 1080, 2.2, ROSE, op=0.9)
    b += polish_bottle(360, 1100, 1.5, LILAC, op=0.8)
    b += polish_bottle(720, 1100, 1.5, MINT, op=0.8)
    for x, y, s in ((230, 560, 1.5), (860, 300, 1.2), (820, 1320, 1.6), (250, 1250, 1.1), (560, 400, 0.9), (540, 1500, 1.0)):
        b += f'<g transform="translate({x},{y}) scale({s}) translate(-30,-60)"><path d="M 7,100 C 7,112 18,116 30,116 C 42,116 53,112 53,100 L 53,64 C 52,44 40,24 30,16 C 20,24 8,44 7,64 Z" fill="#FFFFFF" fill-opacity="0.55"/></g>\n'
    for x, y, r in ((160, 820, 26), (920, 900, 34), (400, 300, 18), (700, 1720, 28), (980, 1150, 18), (90, 1060, 16)):
        b += sparkle(x, y, r)
    write("ui_loading_panel", W, H, b, "Full-screen loading panel 1080 x 1920 px (tweened alpha). Pivot centre.")

    # menu background: wall, wainscot, shelf with bottles, plants, mirror. The 1080 x 1920 picture
    # every screen shows sits in the middle of a bleed (BX at each side, BY above and below), so
    # the backdrop covers screens from 9:21 to 3:4 without scaling: wall and wainscot run on.
    BX, BY = 180, 300
    MW, MH = W + 2 * BX, H + 2 * BY
    rail = BY + 1240
    b = f'<rect x="0" y="0" width="{MW}" height="{MH}" fill="{BLUSH_LIGHT[0]}"/>\n'
    for x in range(0, MW, 120):
        b += f'<rect x="{x}" y="0" width="60" height="{rail}" fill="#FFFFFF" fill-opacity="0.35"/>\n'
    b += f'<rect x="0" y="{rail}" width="{MW}" height="{MH - rail}" fill="{LILAC_LIGHT[0]}"/>\n'
    b += f'<rect x="0" y="{rail - 8}" width="{MW}" height="22" fill="{CREAM[0]}" stroke="{LILAC[1]}" stroke-width="4"/>\n'
    panel_top = rail + 60
    for x in [6] + list(range(BX + 50, BX + W - 100, 208)) + [BX + W + 6]:
        b += f'<rect x="{x}" y="{panel_top}" width="168" height="{MH - 60 - panel_top}" rx="24" fill="none" stroke="{LILAC[1]}" stroke-width="5" stroke-opacity="0.45"/>\n'
    b += f'<g transform="translate({BX},{BY})">\n'
    # arched mirror / window
    b += (f'<path d="M 330,760 L 330,420 Q 330,200 540,200 Q 750,200 750,420 L 750,760 Z" {pair(CREAM, 10)}/>\n'
          f'<path d="M 362,735 L 362,425 Q 362,232 540,232 Q 718,232 718,425 L 718,735 Z" fill="{SKY[0]}" fill-opacity="0.55"/>\n'
          f'<path d="M 420,420 L 520,300 M 430,500 L 600,300" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round" stroke-opacity="0.6"/>\n')
    # shelves with bottles
    for sy, xs, cols in ((560, (80, 150, 220), (ROSE, LILAC, MINT)), (560, (860, 930, 1000), (MINT, BLUSH, PEACH)),
                         (900, (90, 165, 240), (PEACH, SKY, ROSE)), (900, (850, 925, 1000), (LILAC, ROSE, MINT))):
        for x, c in zip(xs, cols):
            b += polish_bottle(x, sy, 0.75, c)
        x0 = xs[0] - 60
        b += f'<rect x="{x0}" y="{sy}" width="{xs[-1]-xs[0]+120}" height="22" rx="8" {pair(CREAM_DARK, 5)}/>\n'
    b += plant(150, 1232, 1.5) + plant(940, 1232, 1.3, BLUSH)
    for x, y, r in ((540, 120, 20), (260, 330, 14), (820, 360, 16), (900, 760, 12), (180, 740, 12)):
        b += sparkle(x, y, r)
    b += '</g>\n'
    write("ui_menu_background", MW, MH, b,
          f"Main menu salon backdrop {MW} x {MH} px: the 1080 x 1920 picture at ({BX}, {BY}) inside a bleed. "
          "Pivot centre. Calm band for text: picture y 1000-1900.")

    # salon background (world): 6 x 11 units
    SW_, SH_ = 600, 1100
    b = f'<rect x="0" y="0" width="{SW_}" height="{SH_}" fill="{LILAC_LIGHT[0]}"/>\n'
    for i in range(0, SH_, 80):
        b += f'<rect x="0" y="{i}" width="{SW_}" height="40" fill="#FFFFFF" fill-opacity="0.25"/>\n'
    # towel under the hand
    b += (f'<rect x="40" y="420" width="520" height="720" rx="40" {pair(MINT_LIGHT, 6)}/>\n'
          f'<rect x="40" y="420" width="520" height="720" rx="40" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="14 12" transform="translate(0,0)"/>\n')
    for y in (480, 1060):
        b += f'<rect x="40" y="{y}" width="520" height="26" fill="{MINT[0]}" fill-opacity="0.7"/>\n'
    b += f'<rect x="0" y="0" width="{SW_}" height="26" fill="{LILAC[0]}"/>\n'
    write("ui_salon_background", SW_, SH_, b,
          "Salon table with a mint towel, behind the hand: 6 x 11 world units, pivot centre (place at world 0, 0).")


def make_all():
    make_buttons()
    make_icons()
    make_panels()
    make_backgrounds()
