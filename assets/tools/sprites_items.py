"""Gift boxes, the gift scooter, the item shop's items (salon pets and brush designs) and the
game's app icon. UI sprites: 1 SVG unit = 1 reference pixel."""
import math
from common import *
from body import star_points, heart, flower, nail_outline, SHAPE_TOPS
from sprites_ui import sparkle

ITEM = 200   # item pictures are 200 x 200 px


# ---------------------------------------------------------------- gift box (base + lid share a canvas)
GB_W, GB_H = 300, 320


def gift_base():
    return (f'<ellipse cx="150" cy="304" rx="120" ry="12" fill="{SHADOW}" fill-opacity="0.18"/>\n'
            f'<rect x="44" y="150" width="212" height="150" rx="16" {pair(BLUSH, 7)}/>\n'
            f'<rect x="134" y="150" width="32" height="150" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="5"/>\n'
            f'<rect x="58" y="166" width="14" height="116" rx="7" fill="#FFFFFF" fill-opacity="0.45"/>\n'
            f'<circle cx="96" cy="230" r="9" fill="#FFFFFF" fill-opacity="0.7"/><circle cx="214" cy="262" r="7" fill="#FFFFFF" fill-opacity="0.7"/>'
            f'<circle cx="212" cy="196" r="6" fill="#FFFFFF" fill-opacity="0.7"/>')


def gift_lid():
    bow = ("M 150,112 C 120,60 70,70 88,100 C 98,116 126,114 150,112 Z "
           "M 150,112 C 180,60 230,70 212,100 C 202,116 174,114 150,112 Z")
    return (f'<path d="{bow}" {pair(GOLD, 6)}/>\n'
            f'<rect x="30" y="108" width="240" height="52" rx="14" {pair(ROSE, 7)}/>\n'
            f'<rect x="134" y="108" width="32" height="52" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="5"/>\n'
            f'<circle cx="150" cy="110" r="14" {pair(GOLD, 5)}/>\n'
            f'<rect x="46" y="118" width="80" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.5"/>')


def make_gift():
    note = f"{GB_W} x {GB_H} px, pivot centre; base and lid share the canvas, so stacked at one rect they make the closed box."
    write("gift_box", GB_W, GB_H, gift_base() + "\n" + gift_lid(), "Closed gift box (base + lid). " + note)
    write("gift_box_base", GB_W, GB_H, gift_base(), "Gift box without its lid (the open box). " + note)
    write("gift_box_lid", GB_W, GB_H, gift_lid(),
          "Gift box lid with bow; for 'triggerToOpen' lift it ~120 px, tilt it and fade it. " + note)
    # a little delivery scooter for the character gift (UICar); the box rides on its rack
    car = (f'<ellipse cx="280" cy="326" rx="230" ry="12" fill="{SHADOW}" fill-opacity="0.18"/>\n'
           f'<path d="M 60,250 L 330,250 Q 360,250 372,226 L 410,150 Q 420,130 444,132 L 470,134 L 462,160 L 448,160 '
           f'L 420,250 Q 470,250 500,280 L 500,292 L 60,292 Q 40,292 40,272 Q 40,250 60,250 Z" {pair(MINT, 7)}/>\n'
           f'<path d="M 446,132 L 440,96 Q 438,84 450,84 L 490,84" fill="none" stroke="{STEEL_DARK[1]}" stroke-width="12" stroke-linecap="round"/>\n'
           f'<path d="M 446,132 L 440,96 Q 438,84 450,84 L 490,84" fill="none" stroke="{STEEL[0]}" stroke-width="5" stroke-linecap="round"/>\n'
           f'<rect x="470" y="76" width="34" height="16" rx="8" {pair(ROSE, 4)}/>\n'
           f'<rect x="50" y="236" width="300" height="16" rx="8" {pair(CREAM_DARK, 5)}/>\n'
           f'<rect x="80" y="262" width="250" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.5"/>\n'
           f'<circle cx="488" cy="240" r="12" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="4"/>\n')
    for x in (130, 430):
        car += (f'<circle cx="{x}" cy="296" r="34" fill="#5A4A66" stroke="#3E3148" stroke-width="6"/>'
                f'<circle cx="{x}" cy="296" r="15" fill="{BLUSH[0]}" stroke="{BLUSH[1]}" stroke-width="5"/>')
    car += flower(300, 272, 14, "#FFFFFF", GOLD[0])
    write("gift_scooter", 540, 340, car,
          "Delivery scooter 540 x 340 px (the character gift's UICar), pivot centre; the gift box (gift_box at scale 0.8, "
          "240 x 256) rides on the rack with its bottom at y 240, centred at x 200.")


# ---------------------------------------------------------------- salon pets ("player" strip, char0..char4)
def eyes(cx, cy, dx, r=7):
    return (f'<circle cx="{cx-dx}" cy="{cy}" r="{r}" fill="{PLUM}"/><circle cx="{cx+dx}" cy="{cy}" r="{r}" fill="{PLUM}"/>'
            f'<circle cx="{cx-dx+2.5}" cy="{cy-2.5}" r="{r*0.35}" fill="#FFFFFF"/><circle cx="{cx+dx+2.5}" cy="{cy-2.5}" r="{r*0.35}" fill="#FFFFFF"/>')


def cheeks(cx, cy, dx):
    return (f'<ellipse cx="{cx-dx}" cy="{cy}" rx="9" ry="6" fill="{ROSE[0]}" fill-opacity="0.55"/>'
            f'<ellipse cx="{cx+dx}" cy="{cy}" rx="9" ry="6" fill="{ROSE[0]}" fill-opacity="0.55"/>')


def smile(cx, cy, w=10):
    return f'<path d="M {cx-w},{cy} Q {cx-w/2},{cy+7} {cx},{cy} Q {cx+w/2},{cy+7} {cx+w},{cy}" fill="none" stroke="{PLUM}" stroke-width="3.5" stroke-linecap="round"/>'


def pet_body(col, cy=150):
    return (f'<ellipse cx="100" cy="190" rx="64" ry="8" fill="{SHADOW}" fill-opacity="0.18"/>'
            f'<path d="M 52,186 Q 40,130 100,126 Q 160,130 148,186 Z" {pair(col, 5)}/>'
            f'<ellipse cx="100" cy="168" rx="26" ry="16" fill="#FFFFFF" fill-opacity="0.55"/>')


def make_pets():
    C = {}
    cat = CREAM_DARK
    C["cat"] = (pet_body(cat) +
                f'<path d="M 52,70 L 56,26 L 86,50 Z M 148,70 L 144,26 L 114,50 Z" {pair(cat, 5)}/>'
                f'<path d="M 60,60 L 62,38 L 78,52 Z M 140,60 L 138,38 L 122,52 Z" fill="{BLUSH[0]}"/>'
                f'<ellipse cx="100" cy="88" rx="56" ry="46" {pair(cat, 5)}/>'
                f'<path d="M 150,172 Q 186,160 178,124 Q 174,112 166,120" fill="none" stroke="{cat[1]}" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="M 150,172 Q 186,160 178,124 Q 174,112 166,120" fill="none" stroke="{cat[0]}" stroke-width="6" stroke-linecap="round"/>'
                + eyes(100, 86, 20) + cheeks(100, 102, 34) + f'<path d="M 96,98 L 104,98 L 100,103 Z" fill="{ROSE[1]}"/>' + smile(100, 106, 8)
                + f'<path d="M 40,92 L 62,96 M 40,104 L 62,102 M 160,92 L 138,96 M 160,104 L 138,102" stroke="{cat[1]}" stroke-width="2.5" stroke-linecap="round"/>'
                + heart(100, 150, 12, ROSE[0]))
    bun = ("#FFFFFF", "#C9B6D9")
    C["bunny"] = (pet_body(bun) +
                  f'<ellipse cx="76" cy="40" rx="15" ry="36" transform="rotate(-10 76 40)" {pair(bun, 5)}/>'
                  f'<ellipse cx="124" cy="40" rx="15" ry="36" transform="rotate(10 124 40)" {pair(bun, 5)}/>'
                  f'<ellipse cx="76" cy="44" rx="6" ry="24" transform="rotate(-10 76 44)" fill="{BLUSH[0]}"/>'
                  f'<ellipse cx="124" cy="44" rx="6" ry="24" transform="rotate(10 124 44)" fill="{BLUSH[0]}"/>'
                  f'<ellipse cx="100" cy="94" rx="52" ry="44" {pair(bun, 5)}/>'
                  + eyes(100, 90, 19) + cheeks(100, 106, 32) + f'<ellipse cx="100" cy="102" rx="5" ry="4" fill="{ROSE[1]}"/>' + smile(100, 110, 7)
                  + flower(128, 56, 12, ROSE[0], GOLD[0]))
    pup = PEACH
    C["puppy"] = (pet_body(pup) +
                  f'<ellipse cx="100" cy="90" rx="54" ry="46" {pair(pup, 5)}/>'
                  f'<path d="M 52,60 Q 30,70 36,110 Q 40,124 54,114 Q 60,90 62,66 Z M 148,60 Q 170,70 164,110 Q 160,124 146,114 Q 140,90 138,66 Z" '
                  f'fill="#C98A62" stroke="#9C6644" stroke-width="5" stroke-linejoin="round"/>'
                  f'<ellipse cx="100" cy="108" rx="24" ry="18" fill="{CREAM[0]}"/>'
                  + eyes(100, 86, 20) + f'<ellipse cx="100" cy="102" rx="9" ry="7" fill="{PLUM}"/>' + smile(100, 112, 8) + cheeks(100, 104, 36)
                  + f'<path d="M 70,136 Q 100,150 130,136" fill="none" stroke="{ROSE[1]}" stroke-width="8" stroke-linecap="round"/>'
                  + f'<circle cx="100" cy="146" r="8" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="3"/>')
    bear = ("#D9B08C", "#A97A56")
    C["bear"] = (pet_body(bear) +
                 f'<circle cx="58" cy="50" r="20" {pair(bear, 5)}/><circle cx="142" cy="50" r="20" {pair(bear, 5)}/>'
                 f'<circle cx="58" cy="50" r="9" fill="{BLUSH[0]}"/><circle cx="142" cy="50" r="9" fill="{BLUSH[0]}"/>'
                 f'<ellipse cx="100" cy="92" rx="54" ry="46" {pair(bear, 5)}/>'
                 f'<ellipse cx="100" cy="108" rx="22" ry="16" fill="{CREAM[0]}"/>'
                 + eyes(100, 86, 20) + f'<ellipse cx="100" cy="102" rx="7" ry="5" fill="{PLUM}"/>' + smile(100, 110, 7) + cheeks(100, 104, 36)
                 + f'<path d="M 84,138 L 100,148 L 84,158 Z M 116,138 L 100,148 L 116,158 Z" {pair(LILAC, 4)}/><circle cx="100" cy="148" r="6" {pair(LILAC, 3)}/>')
    chick = GOLD
    C["chick"] = (f'<ellipse cx="100" cy="190" rx="60" ry="8" fill="{SHADOW}" fill-opacity="0.18"/>'
                  f'<path d="M 92,38 Q 94,16 104,24 Q 110,12 114,30" fill="none" stroke="{chick[1]}" stroke-width="5" stroke-linecap="round"/>'
                  f'<path d="M 100,36 C 150,36 162,90 158,130 C 154,176 130,186 100,186 C 70,186 46,176 42,130 C 38,90 50,36 100,36 Z" {pair(chick, 5)}/>'
                  f'<path d="M 44,126 Q 24,120 30,100 Q 46,108 52,120 Z M 156,126 Q 176,120 170,100 Q 154,108 148,120 Z" {pair(chick, 4)}/>'
                  + eyes(100, 90, 20) + f'<path d="M 90,104 L 110,104 L 100,116 Z" {pair(PEACH, 3)}/>' + cheeks(100, 110, 36)
                  + f'<ellipse cx="100" cy="150" rx="30" ry="22" fill="#FFFFFF" fill-opacity="0.45"/>'
                  + flower(72, 50, 12, BLUSH[0], "#FFFFFF"))
    for i, (k, v) in enumerate(C.items()):
        write(f"item_pet_{i}", ITEM, ITEM, v,
              f"Salon pet '{k}' (item shop 'player' strip, id char{i}), {ITEM} x {ITEM} px, pivot centre.")


# ---------------------------------------------------------------- brush designs ("stick" strip, stick0..stick4)
def brush_item(handle, cap, deco="", bristle=("#EBDCE6", "#A58AA0"), tip_col=None):
    # a polish brush lying diagonally (tip up-right)
    b = (f'<ellipse cx="100" cy="186" rx="70" ry="8" fill="{SHADOW}" fill-opacity="0.16"/>'
         f'<g transform="rotate(40 100 100)">'
         f'<rect x="82" y="92" width="36" height="96" rx="14" {pair(handle, 5)}/>'
         f'<rect x="89" y="102" width="7" height="76" rx="3.5" fill="#FFFFFF" fill-opacity="0.45"/>'
         + deco +
         f'<rect x="78" y="82" width="44" height="16" rx="5" {pair(cap, 4)}/>'
         f'<rect x="95" y="30" width="10" height="54" rx="3" {pair(STEEL, 3)}/>'
         f'<path d="M 90,34 L 110,34 L 112,4 Q 112,-10 100,-12 Q 88,-10 88,4 Z" fill="{bristle[0]}" stroke="{bristle[1]}" stroke-width="4" stroke-linejoin="round"/>')
    if tip_col:
        b += f'<path d="M 89,4 Q 89,-9 100,-10.5 Q 111,-9 111,4 L 110.5,16 Q 100,20 89.5,16 Z" fill="{tip_col}"/>'
    return b + '</g>'


def make_brushes():
    B = [("classic plum", brush_item(("#7A5577", "#5A3A57"), GOLD, tip_col=ROSE[0])),
         ("pearl", brush_item(("#FFFFFF", "#C9B6D9"), GOLD,
                              "".join(f'<circle cx="100" cy="{y}" r="5" fill="{LILAC_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="2"/>' for y in (120, 144, 168)),
                              tip_col=LILAC[0])),
         ("mint candy", brush_item(MINT, STEEL,
                                   "".join(f'<path d="M 84,{y} L 116,{y-14}" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>' for y in (120, 142, 164, 186)),
                                   tip_col=MINT[0])),
         ("rose heart", brush_item(ROSE, GOLD, heart(100, 140, 11, "#FFFFFF"), tip_col="#EE6F91")),
         ("gold star", brush_item(GOLD, ("#FFFFFF", GOLD[1]),
                                  f'<polygon points="{star_points(100, 140, 13, 5.5)}" fill="#FFFFFF" stroke="{GOLD[1]}" stroke-width="2" stroke-linejoin="round"/>',
                                  tip_col="#B58CFF"))]
    for i, (k, v) in enumerate(B):
        write(f"item_brush_{i}", ITEM, ITEM, v,
              f"Brush design '{k}' (item shop 'stick' strip, id stick{i}), {ITEM} x {ITEM} px, pivot centre.")


# ---------------------------------------------------------------- the app icon
def make_app_icon():
    S = 512
    nail = nail_outline(SHAPE_TOPS["oval"])
    b = (f'<rect x="0" y="0" width="{S}" height="{S}" rx="112" fill="{BLUSH[0]}"/>\n'
         f'<circle cx="256" cy="300" r="196" fill="{BLUSH_LIGHT[0]}"/>\n'
         # fingertip rising from the bottom edge, a big glossy painted nail on it
         f'<path d="M 150,512 L 150,250 C 150,150 362,150 362,250 L 362,512 Z" fill="#F5CDB2" stroke="#D7A080" stroke-width="12"/>\n'
         f'<g transform="translate(256,250) scale(3.2) translate(-30,-64)">'
         f'<path d="{nail}" fill="{ROSE[0]}" stroke="{ROSE[1]}" stroke-width="3.2" stroke-linejoin="round"/>'
         '<path d="M 15,96 L 15,62" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>'
         '<ellipse cx="40" cy="46" rx="4" ry="7" fill="#FFFFFF" fill-opacity="0.7"/>'
         f'{heart(33, 78, 7, "#FFFFFF")}</g>\n'
         f'<path d="M 196,470 Q 256,490 316,470" fill="none" stroke="#D7A080" stroke-width="8" stroke-linecap="round"/>\n'
         f'<polygon points="{star_points(404, 118, 62, 16, 4)}" fill="#FFFFFF"/>\n'
         f'<polygon points="{star_points(112, 170, 34, 9, 4)}" fill="#FFFFFF" fill-opacity="0.9"/>\n'
         f'<rect x="0" y="0" width="{S}" height="{S}" rx="112" fill="none" stroke="{ROSE[1]}" stroke-width="10"/>')
    write("app_icon", S, S, b,
          "The game's app icon, square 512 x 512 (scalable; readable at 48 px): a painted nail on a fingertip on blush, with sparkles.")


def make_all():
    make_gift()
    make_pets()
    make_brushes()
    make_app_icon()
