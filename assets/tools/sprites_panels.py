"""Step-panel pieces (UI: 1 SVG unit = 1 reference pixel): colour swatches, brush sizes, tool
icons, shape and pattern shop tiles, hints and the countdown screen."""
from common import *
from body import star_points, heart, nail_outline, SHAPE_TOPS, pattern_bodies
from sprites_ui import ipair, ICON, ICON_LINE, ICON_SW

# Label colours for text drawn on the UI pieces (each at least 3:1 against its face; see README).
TEXT_ON = {
    "blush": "#8C2F52",
    "mint": "#1F6B52",
    "lilac": "#4B3478",
    "cream": "#6B2440",
    "gold": "#6B4A1E",
    "screen": "#E9DDFF",
}


def _lum(h):
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))
    f = lambda c: c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b)


def contrast(a, b):
    la, lb = sorted((_lum(a), _lum(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


SCREEN = ("#3F2E52", "#2F2240")   # dark display face, used for counters


def round_button(col):
    return (f'<circle cx="80" cy="88" r="74" fill="{col[1]}"/>\n'
            f'<circle cx="80" cy="78" r="72" fill="{col[0]}" stroke="{col[1]}" stroke-width="8"/>\n'
            '<ellipse cx="80" cy="40" rx="40" ry="14" fill="#FFFFFF" fill-opacity="0.45"/>')


# ---------------------------------------------------------------- colour swatch and bottle
SW_C = (70, 64)
SW_R = 46


def make_swatches():
    cx, cy = SW_C
    write("ui_swatch_fill", 140, 140, f'<circle cx="{cx}" cy="{cy}" r="{SW_R}" fill="#FFFFFF"/>',
          "Colour swatch disc 140 x 140 px, white: tint it with the palette colour; draw ui_swatch_frame over it. Pivot centre.")
    R = SW_R + 10
    # lip: the lower crescent between the rim and the same circle 6 px lower
    lip = (f'<path d="M {fmt(cx-R)},{cy} A {R} {R} 0 0 0 {fmt(cx+R)},{cy} L {fmt(cx+R)},{cy+6} '
           f'A {R} {R} 0 0 1 {fmt(cx-R)},{cy+6} Z" fill="{LILAC[1]}" fill-opacity="0.55"/>')
    frame = (lip + "\n" +
             f'<circle cx="{cx}" cy="{cy}" r="{SW_R+5}" fill="none" stroke="#FFFFFF" stroke-width="10"/>\n'
             f'<circle cx="{cx}" cy="{cy}" r="{R}" fill="none" stroke="{LILAC[1]}" stroke-width="4"/>\n'
             f'<circle cx="{cx}" cy="{cy}" r="{SW_R}" fill="none" stroke="{PLUM}" stroke-width="2" stroke-opacity="0.35"/>\n'
             f'<path d="M {cx-30},{cy-16} Q {cx-24},{cy-32} {cx-8},{cy-36}" fill="none" stroke="#FFFFFF" stroke-width="8" '
             'stroke-linecap="round" stroke-opacity="0.75"/>\n'
             f'<circle cx="{cx+22}" cy="{cy-30}" r="4" fill="#FFFFFF" fill-opacity="0.75"/>')
    write("ui_swatch_frame", 140, 140, frame,
          "Rim, lip and gloss over ui_swatch_fill (same 140 x 140 canvas). Pivot centre; the disc centre is (70, 64).")
    sel = (f'<circle cx="{cx}" cy="{cy+2}" r="61" fill="none" stroke="{ROSE[1]}" stroke-width="7"/>\n'
           f'<circle cx="{cx}" cy="{cy+2}" r="61" fill="none" stroke="{ROSE[0]}" stroke-width="3"/>\n'
           f'<circle cx="116" cy="22" r="16" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="4"/>\n'
           '<path d="M 108,22 L 114,28 L 124,16" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    write("ui_swatch_selected", 140, 140, sel,
          "Selection ring with a mint tick over the chosen swatch (same 140 x 140 canvas). Pivot centre.")
    # bottle: body tinted with the current colour (NailColorSelectorView), cap and glass over it
    body = "M -30,-50 Q -30,-64 -16,-64 L 16,-64 Q 30,-64 30,-50 L 32,-10 Q 32,0 22,0 L -22,0 Q -32,0 -32,-10 Z"
    g = 'transform="translate(70,174) scale(1.3)"'
    write("ui_bottle_fill", 140, 180, f'<path {g} d="{body}" fill="#FFFFFF"/>',
          "Polish bottle body 140 x 180 px, white: tint it with the current brush colour; draw ui_bottle_frame over it. Pivot centre.")
    frame = (f'<g {g}>'
             f'<path d="{body}" fill="none" stroke="{PLUM}" stroke-width="3.5" stroke-opacity="0.6" stroke-linejoin="round"/>'
             f'<rect x="-22" y="-52" width="8" height="38" rx="4" fill="#FFFFFF" fill-opacity="0.6"/>'
             f'<circle cx="14" cy="-48" r="3" fill="#FFFFFF" fill-opacity="0.6"/>'
             f'<rect x="-16" y="-76" width="32" height="12" rx="4" {pair(STEEL, 3)}/>'
             f'<rect x="-10" y="-124" width="20" height="50" rx="7" fill="{PLUM}" stroke="#5A3A57" stroke-width="3"/>'
             f'<rect x="-6" y="-118" width="4" height="36" rx="2" fill="#FFFFFF" fill-opacity="0.35"/>'
             '</g>')
    write("ui_bottle_frame", 140, 180, frame,
          "Cap, collar, outline and gloss over ui_bottle_fill (same 140 x 180 canvas). Pivot centre.")


# ---------------------------------------------------------------- icons
def icon_pair(d, extra=""):
    return f'<path d="{d}" {ipair(extra)}/>'


def make_icons():
    I = {}
    for k, r in ((1, 13), (2, 20), (3, 29)):
        I[f"brush_size_{k}"] = (f'<circle cx="48" cy="{fmt(50+1)}" r="{r}" {ipair()}/>'
                                f'<circle cx="{fmt(48-r*0.35)}" cy="{fmt(51-r*0.35)}" r="{fmt(max(2.5, r*0.22))}" fill="{ICON_LINE}" fill-opacity="0.25"/>')
    # artist's palette: white board, thumb hole, four paint dabs
    pal = ("M 48,12 C 72,12 88,28 88,46 C 88,58 80,62 70,60 C 62,59 58,64 60,72 C 62,82 54,86 46,86 "
           "C 24,86 8,70 8,48 C 8,28 26,12 48,12 Z")
    I["palette"] = (icon_pair(pal) +
                    f'<circle cx="66" cy="44" r="7" fill="#FFFFFF" stroke="{ICON_LINE}" stroke-width="5"/>' +
                    "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{c[0]}" stroke="{c[1]}" stroke-width="3"/>'
                            for x, y, c in ((28, 38, ROSE), (46, 28, GOLD), (24, 58, MINT), (40, 70, LILAC))))
    nail = nail_outline(SHAPE_TOPS["oval"])
    I["pattern"] = (f'<g transform="translate(23.4,-8) scale(0.82)"><path d="{nail}" {ipair()}/></g>'
                    + heart(48, 46, 9, ROSE[0])
                    + f'<polygon points="{star_points(40, 72, 8, 3.4)}" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="2" stroke-linejoin="round"/>'
                    + f'<circle cx="58" cy="66" r="4" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="2"/>')
    almond = nail_outline(SHAPE_TOPS["almond"])
    I["nail_shape"] = (f'<g transform="translate(12,-6) scale(0.84)"><path d="{almond}" {ipair()}/></g>'
                       f'<g transform="rotate(-40 58 56)"><rect x="50" y="12" width="16" height="80" rx="8" {ipair()}/>'
                       f'<path d="M 58,18 L 58,86" stroke="{ICON_LINE}" stroke-width="3" stroke-dasharray="3 5"/></g>')
    shank = f'<rect x="42" y="46" width="12" height="44" rx="3" {ipair()}/>'
    I["nozzle_slim"] = shank + icon_pair("M 36,50 L 48,6 L 60,50 Z")
    I["nozzle_round"] = shank + f'<circle cx="48" cy="32" r="22" {ipair()}/>' + \
        "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{ICON_LINE}"/>' for x, y in ((40, 26), (54, 24), (48, 38), (58, 36), (38, 38)))
    for k, v in I.items():
        write(f"icon_{k}", ICON, ICON, v, f"Icon '{k}', 96 x 96 px, pivot centre. White glyph with rose outline.")
    for name, col in (("mint", MINT), ("lilac", LILAC), ("cream", CREAM)):
        write(f"ui_button_round_{name}", 160, 160, round_button(col),
              f"Round {name} button 160 x 160 px; face centre (80, 78). Pivot centre.")


# ---------------------------------------------------------------- shop tiles
TILE = 140
TILE_BG = CREAM
TILE_R = 30
# painted-nail colours of the thumbnails (the pattern decorations are white, gold and rose)
THUMB_NAIL = {"dots": "#E77A9A", "stripes": "#A98BE0", "hearts": "#73C7A8", "stars": "#79A9DE", "flowers": "#F0A07E"}
SHAPE_NAIL = ROSE
NAIL_T = "translate(40,8)"   # places the 60 x 120 nail box in the middle of the tile


def tile_rect_path(x0, y0, w, h, r):
    return (f"M {x0+r},{y0} L {x0+w-r},{y0} A {r} {r} 0 0 1 {x0+w},{y0+r} L {x0+w},{y0+h-r} "
            f"A {r} {r} 0 0 1 {x0+w-r},{y0+h} L {x0+r},{y0+h} A {r} {r} 0 0 1 {x0},{y0+h-r} "
            f"L {x0},{y0+r} A {r} {r} 0 0 1 {x0+r},{y0} Z")


def tile_back():
    return (f'<path d="{tile_rect_path(4, 4, 132, 132, TILE_R)}" fill="{TILE_BG[0]}" stroke="{TILE_BG[1]}" stroke-width="4"/>\n'
            f'<rect x="26" y="12" width="88" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.8"/>\n')


def nail_gloss_small():
    return ('<path d="M 15,98 L 15,66" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.75" stroke-linecap="round"/>'
            '<ellipse cx="40" cy="50" rx="3" ry="5" fill="#FFFFFF" fill-opacity="0.6"/>')


def painted_nail(top, col, deco=""):
    """A painted nail in the tile; `deco` is drawn on it and anything outside the nail is covered."""
    out = f'<g transform="{NAIL_T}"><path d="{nail_outline(top)}" fill="{col[0]}"/>'
    if deco:
        out += deco + '</g>\n'
        # cover the decoration's overflow: the tile's face with a nail-shaped hole (even-odd)
        hole = nail_outline(top)
        out += (f'<path fill-rule="evenodd" d="{tile_rect_path(6, 6, 128, 128, TILE_R-2)} '
                f'{_translate_path(hole, 40, 8)}" fill="{TILE_BG[0]}"/>\n<g transform="{NAIL_T}">')
    out += (f'<path d="{nail_outline(top)}" fill="none" stroke="{col[1]}" stroke-width="3.5" stroke-linejoin="round"/>'
            + nail_gloss_small() + '</g>\n')
    return out


def _translate_path(d, dx, dy):
    """Moves the absolute coordinates of a path made of M/L/C/Q/Z commands with x,y pairs."""
    out = []
    for tok in d.split():
        if "," in tok:
            x, y = tok.split(",")
            out.append(f"{fmt(float(x)+dx)},{fmt(float(y)+dy)}")
        else:
            out.append(tok)
    return " ".join(out)


def make_tiles():
    for k, top in SHAPE_TOPS.items():
        write(f"thumb_shape_{k}", TILE, TILE, tile_back() + painted_nail(top, SHAPE_NAIL),
              f"Shape shop tile '{k}' 140 x 140 px, pivot centre: a painted nail of that shape on a cream tile.")
    pats = pattern_bodies()
    oval = SHAPE_TOPS["oval"]
    for k, deco in pats.items():
        c = THUMB_NAIL[k]
        line = "#" + "".join(f"{max(0, int(int(c[i:i+2], 16) * 0.72)):02X}" for i in (1, 3, 5))
        write(f"thumb_pattern_{k}", TILE, TILE, tile_back() + painted_nail(oval, (c, line), deco),
              f"Pattern shop tile '{k}' 140 x 140 px, pivot centre: a painted oval nail with the pattern.")
    no = (tile_back() + painted_nail(oval, ROSE) +
          f'<circle cx="104" cy="104" r="20" fill="#FFFFFF" stroke="{ICON_LINE}" stroke-width="6"/>'
          f'<path d="M 90,118 L 118,90" stroke="{ICON_LINE}" stroke-width="6" stroke-linecap="round"/>')
    write("thumb_none", TILE, TILE, no, "Shop tile 'none' (no pattern / plain nail) 140 x 140 px, pivot centre.")
    sel = (f'<rect x="6" y="6" width="168" height="160" rx="36" fill="none" stroke="{ROSE[1]}" stroke-width="12"/>\n'
           f'<rect x="6" y="6" width="168" height="160" rx="36" fill="none" stroke="{ROSE[0]}" stroke-width="6"/>\n'
           f'<circle cx="150" cy="30" r="22" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="5"/>\n'
           f'<path d="M 140,30 L 148,38 L 161,23" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    write("ui_tile_selected", 180, 180, sel,
          "Selected-tile frame 180 x 180 px (same geometry as ui_panel_slot), transparent inside; draw it over the chosen slot. Pivot centre.")


# ---------------------------------------------------------------- hints, countdown, tray
def hand_glyph(tx, ty, s, fill="#FFFFFF", line=LILAC[1]):
    """Pointing hand, index finger up; fingertip at (tx, ty), size s (1 = 100 px tall)."""
    d = ("M -8,0 C -8,-10 8,-10 8,0 L 8,44 C 10,38 24,38 25,48 C 28,42 40,44 40,54 C 44,50 54,54 53,64 "
         "L 52,82 C 51,100 38,112 20,112 L 6,112 C -8,112 -18,104 -24,92 L -36,68 C -40,60 -30,52 -22,58 L -8,74 Z")
    return (f'<g transform="translate({fmt(tx)},{fmt(ty+6*s)}) scale({fmt(s)})">'
            f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{fmt(4/s)}" stroke-linejoin="round"/>'
            f'<path d="M 8,44 L 8,66 M 25,48 L 25,68 M 40,54 L 40,70" fill="none" stroke="{line}" stroke-width="{fmt(3/s)}" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="-1" rx="5" ry="3" fill="{LILAC_LIGHT[0]}"/></g>')


def make_hints():
    arrow = (f'<path d="M 36,6 L 64,6 Q 70,6 70,12 L 70,56 L 88,56 Q 95,56 91,62 L 54,118 Q 50,124 46,118 L 9,62 '
             f'Q 5,56 12,56 L 30,56 L 30,12 Q 30,6 36,6 Z" {pair(MINT, 6)}/>\n'
             '<path d="M 40,16 L 40,56" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>')
    write("ui_hint_arrow", 100, 130, arrow,
          "Bouncing UI hint arrow pointing down, 100 x 130 px; its tip is at (50, 122), 57 px below the centre pivot.")
    sw = (f'<path d="M 30,40 L 210,40" stroke="{LILAC[1]}" stroke-width="16" stroke-linecap="round"/>'
          f'<path d="M 30,40 L 210,40" stroke="{LILAC_LIGHT[0]}" stroke-width="7" stroke-linecap="round"/>'
          f'<path d="M 44,20 L 16,40 L 44,60 Z" {pair(LILAC, 5)}/>'
          f'<path d="M 196,20 L 224,40 L 196,60 Z" {pair(LILAC, 5)}/>\n'
          + hand_glyph(120, 74, 1.12) +
          f'\n<path d="M 84,86 Q 74,78 78,66 M 156,86 Q 166,78 162,66" fill="none" stroke="{LILAC[1]}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/>')
    write("hint_swipe", 240, 210, sw,
          "Rub / swipe hint: pointing hand under a left-right arrow, 240 x 210 (UI px, or 2.4 x 2.1 world units). "
          "Fingertip at (120, 80). Move it sideways for the nail-file tutorial and the UV lamp's swipe hint.")
    # counter screen for a countdown: cream bezel, dark face, three tiny lights
    cd = (f'<rect x="4" y="12" width="292" height="124" rx="34" fill="{CREAM[1]}" fill-opacity="0.6"/>\n'
          f'<rect x="4" y="4" width="292" height="124" rx="34" {pair(CREAM, 8)}/>\n'
          f'<rect x="26" y="22" width="248" height="88" rx="22" fill="{SCREEN[0]}" stroke="{SCREEN[1]}" stroke-width="5"/>\n'
          '<rect x="40" y="30" width="220" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.15"/>\n')
    write("ui_countdown_back", 300, 140, cd,
          f"Countdown display 300 x 140 px: dark screen x 26-274, y 22-110 (text centred at (150, 66), colour {TEXT_ON['screen']}). Pivot centre.")
    tray = (f'<rect x="4" y="14" width="992" height="262" rx="60" fill="{LILAC[1]}" fill-opacity="0.35"/>\n'
            f'<rect x="4" y="4" width="992" height="262" rx="60" fill="{CREAM[0]}" fill-opacity="0.92" stroke="{LILAC[1]}" stroke-width="8"/>\n'
            f'<rect x="60" y="18" width="880" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.8"/>')
    write("ui_tray", 1000, 280, tray,
          "Step-panel tray 1000 x 280 px behind a row of panel buttons; 9-slice border 72, 10 px lip. Pivot centre.")


def make_all():
    make_swatches()
    make_icons()
    make_tiles()
    make_hints()
    for k, c in TEXT_ON.items():
        face = {"blush": BLUSH[0], "mint": MINT[0], "lilac": LILAC[0], "cream": CREAM[0], "gold": GOLD[0], "screen": SCREEN[0]}[k]
        assert contrast(c, face) >= 3.0, (k, contrast(c, face))
