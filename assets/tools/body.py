"""Hand, finger and nail sprites. Run through make_sprites.py."""
import math
from common import *

# ---------------------------------------------------------------- hand
HAND_W, HAND_H = 440, 800
# Nail sprites are 60 x 120 SVG units with the pivot at the centre (30, 60).
# The fingertip (end of the skin) sits at nail y = 52, i.e. 8 units above the pivot.
NAIL_W, NAIL_H = 60, 120
NAIL_TIP_ABOVE_PIVOT = 8

# name, base (x, y), angle (deg, CCW +), length base->tip, base width, tip width
FINGERS = [
    ("thumb",  (166, 562), 35, 188, 90, 70),
    ("index",  (176, 386), 9, 245, 66, 58),
    ("middle", (238, 372), 1, 270, 68, 60),
    ("ring",   (298, 383), -8, 250, 64, 56),
    ("little", (348, 408), -16, 192, 56, 48),
]


def finger_path(L, wb, wt, below=70):
    r = wt / 2
    return (f"M {fmt(-wb/2)},{fmt(below)} L {fmt(-wb/2)},0 "
            f"C {fmt(-wb/2-1.5)},{fmt(-L*0.35)} {fmt(-r-2.5)},{fmt(-L*0.62)} {fmt(-r)},{fmt(-(L-r))} "
            f"A {fmt(r)} {fmt(r)} 0 0 1 {fmt(r)},{fmt(-(L-r))} "
            f"C {fmt(r+2.5)},{fmt(-L*0.62)} {fmt(wb/2+1.5)},{fmt(-L*0.35)} {fmt(wb/2)},0 "
            f"L {fmt(wb/2)},{fmt(below)} Z")


def finger_tip(base, ang, L):
    dx, dy = rot(0, -L, ang)
    return base[0] + dx, base[1] + dy


def nail_anchor(f):
    """(x, y) in hand SVG coords of the nail sprite pivot, and nail scale."""
    name, base, ang, L, wb, wt = f
    s = wt / 60.0
    tip = finger_tip(base, ang, L)
    dx, dy = rot(0, NAIL_TIP_ABOVE_PIVOT * s, ang)
    return (tip[0] + dx, tip[1] + dy), s


PALM = ("M 150,388 C 205,358 322,362 376,396 C 392,452 386,530 362,598 "
        "C 347,640 333,672 328,705 L 324,830 L 142,830 L 144,705 "
        "C 140,640 132,560 134,500 C 136,450 142,415 150,388 Z")


def finger_details(f):
    """Creases and highlight drawn in the finger's local frame."""
    name, base, ang, L, wb, wt = f
    r = wt / 2
    out = []
    t = f'transform="translate({fmt(base[0])},{fmt(base[1])}) rotate({fmt(-ang)})"'
    # highlight along the left side of the finger
    hx = -r * 0.45
    out.append(f'<path {t} d="M {fmt(hx)},{fmt(-L*0.18)} L {fmt(hx+1)},{fmt(-(L-r)+8)}" fill="none" '
               f'stroke="{SKIN_HI}" stroke-width="{fmt(wt*0.16)}" stroke-linecap="round"/>')
    # middle-joint crease (two short arcs) and a base knuckle crease
    if name != "thumb":
        for yy, w in ((-L * 0.52, 0.42), (-L * 0.56, 0.30)):
            out.append(f'<path {t} d="M {fmt(-wt*w)},{fmt(yy)} Q 0,{fmt(yy-5)} {fmt(wt*w)},{fmt(yy)}" '
                       f'fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-linecap="round"/>')
        out.append(f'<path {t} d="M {fmt(-wt*0.28)},{fmt(-L*0.17)} Q 0,{fmt(-L*0.17-6)} {fmt(wt*0.28)},{fmt(-L*0.17)}" '
                   f'fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-opacity="0.7" stroke-linecap="round"/>')
    else:
        yy = -L * 0.36
        out.append(f'<path {t} d="M {fmt(-wt*0.38)},{fmt(yy)} Q 0,{fmt(yy-6)} {fmt(wt*0.38)},{fmt(yy)}" '
                   f'fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-linecap="round"/>')
    # subtle pink nail bed under where the nail sits, so a missing nail still reads
    return "\n".join(out)


def hand_body(fingers=FINGERS, palm=PALM):
    parts = []
    for f in fingers:
        name, base, ang, L, wb, wt = f
        parts.append((finger_path(L, wb, wt), f'transform="translate({fmt(base[0])},{fmt(base[1])}) rotate({fmt(-ang)})"'))
    parts.append((palm, ""))
    # thenar pad where the thumb joins the palm
    thenar = "M 104,548 C 128,584 144,640 144,705 L 230,705 L 230,520 L 150,480 Z"
    parts.append((thenar, ""))
    b = []
    # pass 1: outline (stroke doubled, its inner half is covered by pass 2)
    for d, t in parts:
        b.append(f'<path {t} d="{d}" fill="{SKIN_LINE}" stroke="{SKIN_LINE}" stroke-width="{fmt(SW*2)}" stroke-linejoin="round"/>')
    # pass 2: fills
    for d, t in parts:
        b.append(f'<path {t} d="{d}" fill="{SKIN}"/>')
    # finger separations continuing the valleys into the palm
    for x0, y0, x1, y1 in ((205, 318, 207, 362), (268, 318, 268, 360), (322, 350, 322, 385)):
        b.append(f'<path d="M {x0},{y0} Q {fmt((x0+x1)/2+2)},{fmt((y0+y1)/2)} {x1},{y1}" fill="none" '
                 f'stroke="{SKIN_LINE}" stroke-width="3" stroke-linecap="round"/>')
    for f in fingers:
        b.append(finger_details(f))
    # back-of-hand knuckles, palm highlight, wrist crease
    for (x, y) in ((176, 420), (238, 410), (296, 418), (344, 440)):
        b.append(f'<path d="M {x-14},{y} Q {x},{y-8} {x+14},{y}" fill="none" stroke="{SKIN_LINE}" '
                 f'stroke-width="2.5" stroke-opacity="0.65" stroke-linecap="round"/>')
    b.append(f'<path d="M 300,470 C 330,500 335,560 318,610" fill="none" stroke="{SKIN_HI}" stroke-width="12" stroke-linecap="round"/>')
    b.append(f'<path d="M 165,735 Q 235,748 305,735" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-opacity="0.55" stroke-linecap="round"/>')
    return "\n".join(b)


def make_hand():
    write("hand", HAND_W, HAND_H, hand_body(),
          "Right hand seen from above, palm down, thumb at the left. 4.4 x 8 world units, pivot = centre. "
          "Skin placeholders #F6CFB5 / #D9A282 / #FBE3D3.")


def make_forearm():
    # The arm below the wrist, for screens taller than 9:16, where the camera shows more below
    # the hand: placed right under hand.svg, its top edge meets the wrist (x 143-325 at the
    # hand's bottom edge) and it runs on, widening a little, to its own bottom edge.
    w, h = HAND_W, 600
    d = "M 143,-20 L 325,-20 L 334,620 L 134,620 Z"
    b = [f'<path d="{d}" fill="{SKIN_LINE}" stroke="{SKIN_LINE}" stroke-width="{fmt(SW*2)}" stroke-linejoin="round"/>',
         f'<path d="{d}" fill="{SKIN}"/>',
         f'<path d="M 292,40 C 300,160 304,300 306,420" fill="none" stroke="{SKIN_HI}" stroke-width="10" '
         f'stroke-opacity="0.6" stroke-linecap="round"/>']
    write("forearm", w, h, "\n".join(b),
          "Forearm below the wrist, 4.4 x 6 world units, pivot = centre; place right under hand.svg. "
          "Skin placeholders #F6CFB5 / #D9A282 / #FBE3D3.")


def make_finger():
    # A single middle finger for close-ups: 1.2 x 4 world units, fingertip near the top.
    w, h = 120, 400
    L, wb, wt = 330, 70, 60
    base = (60, 380)
    d = finger_path(L, wb, wt, below=60)
    t = f'transform="translate({base[0]},{base[1]})"'
    b = [f'<path {t} d="{d}" fill="{SKIN_LINE}" stroke="{SKIN_LINE}" stroke-width="{fmt(SW*2)}" stroke-linejoin="round"/>',
         f'<path {t} d="{d}" fill="{SKIN}"/>',
         finger_details(("middle", base, 0, L, wb, wt))]
    write("finger", w, h, "\n".join(b),
          "Single finger for close-ups, 1.2 x 4 world units, pivot = centre; fingertip at (60, 50).")


# ---------------------------------------------------------------- nails
def nail_outline(top):
    """Closed nail path: rounded base at y ~116, straight sides, then `top` (path from the right
    side going over the tip back to the left side)."""
    return f"M 7,100 C 7,112 18,116 30,116 C 42,116 53,112 53,100 {top} Z"


SHAPE_TOPS = {
    "round":    "L 53,52 C 53,28 7,28 7,52",
    "square":   "L 53,40 Q 53,31 45,31 L 15,31 Q 7,31 7,40",
    "oval":     "L 53,58 C 53,34 43,22 30,22 C 17,22 7,34 7,58",
    "almond":   "L 53,64 C 52,44 40,24 30,16 C 20,24 8,44 7,64",
    "stiletto": "L 53,70 C 51,46 37,22 30,6 C 23,22 9,46 7,70",
}
LONG_TOP = "L 53,40 C 53,14 44,5 30,5 C 16,5 7,14 7,40"
CLIPPED_TOP = "L 53,37 Q 53,30 46,29.5 L 14,29.5 Q 7,30 7,37"


def natural_nail(top, free_top):
    b = [f'<path d="{nail_outline(top)}" fill="{NAIL[0]}" stroke="{NAIL[1]}" stroke-width="3" stroke-linejoin="round"/>',
         # pink nail bed
         f'<path d="M 12,98 C 12,108 20,111 30,111 C 40,111 48,108 48,98 L 48,62 Q 30,52 12,62 Z" fill="{NAIL_BED}"/>',
         # lunula
         f'<path d="M 19,109 Q 30,99 41,109 Q 30,113 19,109 Z" fill="{NAIL_EDGE}" fill-opacity="0.7"/>',
         # white free edge beyond the smile line
         f'<path d="M 8.5,58 Q 30,47 51.5,58 {free_top} Z" fill="{NAIL_EDGE}"/>',
         f'<path d="M 8.5,58 Q 30,47 51.5,58" fill="none" stroke="{NAIL[1]}" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>',
         f'<path d="M {nail_outline(top)[2:]}" fill="none" stroke="{NAIL[1]}" stroke-width="3" stroke-linejoin="round"/>',
         # gloss
         '<path d="M 15,96 L 15,70" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.7" stroke-linecap="round"/>',
         ]
    return "\n".join(b)


def make_nails():
    note = "Nail sprite 0.6 x 1.2 world units at scale 1, pivot = centre (30, 60); nail base at y 116, fingertip at y 52."
    long_free = "L 51.5,40 C 51.5,15 43,6.5 30,6.5 C 17,6.5 8.5,15 8.5,40"
    clip_free = "L 51.5,37 Q 51.5,31 46,31 L 14,31 Q 8.5,31 8.5,37"
    write("nail_long", NAIL_W, NAIL_H, natural_nail(LONG_TOP, long_free), "Long uncut natural nail. " + note)
    write("nail_clipped", NAIL_W, NAIL_H, natural_nail(CLIPPED_TOP, clip_free), "Clipped natural nail. " + note)
    for k, top in SHAPE_TOPS.items():
        write(f"nail_shape_{k}", NAIL_W, NAIL_H, f'<path d="{nail_outline(top)}" fill="#FFFFFF"/>',
              f"Nail shape '{k}': opaque white mask / tint fill. " + note)
    gloss = ('<path d="M 13.5,100 C 12,84 12,62 14.5,46 C 15.5,41 20.5,41 20.5,47 C 19,62 19,84 20,100 '
             'C 20.5,105 14,105 13.5,100 Z" fill="#FFFFFF" fill-opacity="0.85"/>\n'
             '<ellipse cx="41" cy="48" rx="3.5" ry="6" fill="#FFFFFF" fill-opacity="0.75"/>\n'
             '<path d="M 44,98 Q 47,86 46,74" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.45" stroke-linecap="round"/>')
    write("nail_gloss", NAIL_W, NAIL_H, gloss,
          "Gloss highlight over a painted nail, fits inside every nail shape. " + note)


# ---------------------------------------------------------------- patterns (same 60 x 120 box)
def star_points(cx, cy, r1, r2, n=5, rot0=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot0 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return P(*pts)


def heart(cx, cy, s, fill, extra=""):
    d = (f"M {fmt(cx)},{fmt(cy+s*0.9)} C {fmt(cx-s*1.3)},{fmt(cy+s*0.1)} {fmt(cx-s*0.9)},{fmt(cy-s*0.9)} {fmt(cx)},{fmt(cy-s*0.35)} "
         f"C {fmt(cx+s*0.9)},{fmt(cy-s*0.9)} {fmt(cx+s*1.3)},{fmt(cy+s*0.1)} {fmt(cx)},{fmt(cy+s*0.9)} Z")
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def flower(cx, cy, r, petal="#FFFFFF", centre="#FFD873"):
    b = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        b.append(f'<circle cx="{fmt(cx + r*0.62*math.cos(a))}" cy="{fmt(cy + r*0.62*math.sin(a))}" r="{fmt(r*0.48)}" fill="{petal}"/>')
    b.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r*0.36)}" fill="{centre}"/>')
    return "\n".join(b)


def pattern_bodies():
    """SVG bodies of the nail patterns by name, in the 60 x 120 nail box (also drawn into shop thumbnails)."""
    dots = []
    for row, y in enumerate(range(44, 112, 12)):
        xs = (16, 30, 44) if row % 2 == 0 else (23, 37)
        for x in xs:
            dots.append(f'<circle cx="{x}" cy="{y}" r="3.6" fill="#FFFFFF"/>')
    stripes = []
    for y in (50, 70, 90):
        stripes.append(f'<path d="M 6,{y+10} L 54,{y-6} L 54,{y} L 6,{y+16} Z" fill="#FFFFFF"/>')
        stripes.append(f'<path d="M 6,{y+19} L 54,{y+3} L 54,{y+5} L 6,{y+21} Z" fill="#FFD873"/>')
    hearts = [heart(30, 62, 9, "#FFFFFF"), heart(19, 88, 5.5, "#FFFFFF"), heart(41, 92, 5.5, "#EE6F91"),
              heart(38, 44, 4.5, "#EE6F91"), heart(22, 46, 3.5, "#FFFFFF")]
    stars = [f'<polygon points="{star_points(30, 66, 11, 4.6)}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="1.5" stroke-linejoin="round"/>',
             f'<polygon points="{star_points(18, 92, 6, 2.6)}" fill="#FFD873"/>',
             f'<polygon points="{star_points(42, 96, 5, 2.2)}" fill="#FFFFFF"/>',
             f'<polygon points="{star_points(40, 44, 4.5, 2)}" fill="#FFD873"/>',
             '<circle cx="20" cy="48" r="1.8" fill="#FFFFFF"/><circle cx="44" cy="76" r="1.8" fill="#FFFFFF"/>'
             '<circle cx="28" cy="104" r="1.6" fill="#FFD873"/>']
    flowers = [flower(30, 64, 13), flower(17, 94, 8, "#FFFFFF", "#EE6F91"), flower(42, 96, 7),
               flower(40, 42, 5.5, "#FFFFFF", "#EE6F91"),
               '<circle cx="20" cy="44" r="2" fill="#FFFFFF"/><circle cx="45" cy="74" r="2" fill="#FFFFFF"/>']
    return {k: "\n".join(v) for k, v in (("dots", dots), ("stripes", stripes), ("hearts", hearts),
                                         ("stars", stars), ("flowers", flowers))}


PATTERN_NOTES = {"dots": "Polka dots.", "stripes": "Diagonal stripes (white, thin gold).",
                 "hearts": "Hearts (white and rose).", "stars": "Stars (white and gold).", "flowers": "Little flowers."}


def make_patterns():
    note = "Nail pattern drawn over a painted nail; same 60 x 120 box and pivot as the nail sprites."
    for k, b in pattern_bodies().items():
        write(f"pattern_{k}", NAIL_W, NAIL_H, b, PATTERN_NOTES[k] + " " + note)
    stamp = ('<defs><radialGradient id="paint_stamp_g" cx="50%" cy="50%" r="50%">'
             '<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
             '<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="1"/>'
             '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>\n'
             '<circle cx="12" cy="12" r="12" fill="url(#paint_stamp_g)"/>')
    write("paint_stamp", 24, 24, stamp, "Soft round paint stamp, white (tinted by code). 0.24 world units, pivot = centre.")


# ---------------------------------------------------------------- finger details
def make_details():
    note = "Same 60 x 120 box and pivot as the nail sprites; place at the finger's nail anchor."
    # full cuticle: frayed band over the nail base
    full = ('<path d="M 3,98 C 4,90 9,88 12,91 C 14,85 20,84 23,88 C 26,82 34,82 37,88 C 40,84 46,85 48,91 '
            'C 51,88 56,90 57,98 C 57,112 45,119 30,119 C 15,119 3,112 3,98 Z" '
            'fill="#F6DCD2" stroke="#D9ADA0" stroke-width="2.5" stroke-linejoin="round" fill-opacity="0.95"/>\n'
            '<path d="M 11,100 Q 30,93 49,100" fill="none" stroke="#D9ADA0" stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>\n'
            '<path d="M 16,107 Q 30,102 44,107" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"/>\n'
            '<circle cx="18" cy="94" r="1.6" fill="#D9ADA0"/><circle cx="41" cy="93" r="1.6" fill="#D9ADA0"/>')
    write("cuticle_full", NAIL_W, NAIL_H, full, "Full overgrown cuticle (stage 0). Neutral colours, not skin-swapped. " + note)
    thin = ('<path d="M 6,104 C 8,98 14,99 16,101 C 22,97 38,97 44,101 C 46,99 52,98 54,104 '
            'C 54,113 44,118 30,118 C 16,118 6,113 6,104 Z" fill="#F6DCD2" stroke="#D9ADA0" stroke-width="2.5" '
            'stroke-linejoin="round" fill-opacity="0.95"/>\n'
            '<path d="M 15,110 Q 30,105 45,110" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>')
    write("cuticle_thin", NAIL_W, NAIL_H, thin, "Thin cuticle remainder (stage 1). " + note)
    stack, fall = hangnail_parts()
    write("hangnail", 28, 48, stack + "\n" + fall,
          "Hangnail skin flap, 0.28 x 0.48 world units, pivot = centre; root at the bottom (11, 42). Skin placeholders.")
    note = "0.28 x 0.48 world units, pivot centre, same canvas as hangnail.svg; skin placeholders."
    write("hangnail_stack", 28, 48, stack, "Hangnail root that stays on the finger (stackPart). " + note)
    write("hangnail_fall", 28, 48, fall, "Loose hangnail flap that drops when cut (fallPart). " + note)
    # dirt / germ spot
    dirt = ('<path d="M 24,6 C 31,3 35,10 40,9 C 47,9 48,17 46,22 C 50,28 46,36 40,37 C 37,44 28,44 24,40 '
            'C 17,44 8,40 9,33 C 3,29 4,20 10,18 C 9,10 17,5 24,6 Z" fill="#B7C97A" stroke="#7E9447" stroke-width="3" '
            'stroke-linejoin="round" fill-opacity="0.92"/>\n'
            '<circle cx="18" cy="22" r="3.2" fill="#7E9447"/><circle cx="31" cy="27" r="4" fill="#7E9447"/>'
            '<circle cx="25" cy="15" r="2" fill="#7E9447"/><circle cx="37" cy="17" r="2.2" fill="#7E9447"/>'
            '<circle cx="17" cy="32" r="1.8" fill="#7E9447"/>\n'
            '<circle cx="41" cy="44" r="3" fill="#B7C97A" stroke="#7E9447" stroke-width="2"/>'
            '<circle cx="6" cy="11" r="2.5" fill="#B7C97A" stroke="#7E9447" stroke-width="2"/>')
    write("dirt_spot", 48, 48, dirt, "Germ / dirt spot to sanitise, 0.48 world units, pivot = centre.")
    # indicator: mint ring + down arrow
    ind = (f'<ellipse cx="40" cy="92" rx="26" ry="10" fill="none" stroke="{MINT[1]}" stroke-width="5" stroke-opacity="0.9"/>\n'
           f'<ellipse cx="40" cy="92" rx="26" ry="10" fill="none" stroke="{MINT[0]}" stroke-width="2.5"/>\n'
           f'<path d="M 30,8 L 50,8 Q 54,8 54,12 L 54,40 L 66,40 Q 71,40 68,44 L 43,72 Q 40,75 37,72 L 12,44 Q 9,40 14,40 '
           f'L 26,40 L 26,12 Q 26,8 30,8 Z" {pair(MINT, 4)}/>\n'
           '<path d="M 33,16 L 33,40" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>')
    write("indicator", 80, 108, ind, "Bouncing hint: mint arrow pointing down into a ring. 0.8 x 1.08 world units; "
          "pivot = arrow tip (40, 74); the ring marks the target.")
    write("sanitize_indicator", 160, 140, swipe_hand(), "Swipe hint: pointing hand with motion arcs. 1.6 x 1.4 world units, pivot = fingertip (70, 22).")


def hangnail_parts():
    """The torn root that stays and the flap that falls; together they make the whole hangnail."""
    stack = (f'<path d="M 6,38 C 6,34 8,31 10,31 L 12,34 L 14,30 L 17,33 L 18,30 C 18,36 17,40 16,41 C 13,45 7,45 6,38 Z" '
             f'fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="2.5" stroke-linejoin="round"/>')
    fall = (f'<path d="M 10,31 C 13,22 16,13 22,6 C 22,15 20,24 18,30 L 17,33 L 14,30 L 12,34 Z" fill="{SKIN}" '
            f'stroke="{SKIN_LINE}" stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'<path d="M 14,28 C 16,22 17,17 19.5,12" fill="none" stroke="{SKIN_HI}" stroke-width="2.5" stroke-linecap="round"/>')
    return stack, fall


def swipe_hand():
    fill, line = "#FFFFFF", "#9D83C4"
    b = [f'<path d="M 22,44 Q 12,30 24,18" fill="none" stroke="{LILAC[1]}" stroke-width="5" stroke-linecap="round"/>',
         f'<path d="M 10,54 Q -4,30 12,8" fill="none" stroke="{LILAC[1]}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>',
         f'<path d="M 118,44 Q 128,30 116,18" fill="none" stroke="{LILAC[1]}" stroke-width="5" stroke-linecap="round"/>',
         f'<path d="M 130,54 Q 144,30 128,8" fill="none" stroke="{LILAC[1]}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>',
         # hand: index finger up, fist below
         f'<path d="M 62,22 C 62,12 78,12 78,22 L 78,66 C 80,60 94,60 95,70 C 98,64 110,66 110,76 C 114,72 124,76 123,86 '
         f'L 122,104 C 121,122 108,134 90,134 L 76,134 C 62,134 52,126 46,114 L 34,90 C 30,82 40,74 48,80 L 62,96 Z" '
         f'fill="{fill}" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M 78,66 L 78,88 M 95,70 L 95,90 M 110,76 L 110,92" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>',
         f'<ellipse cx="70" cy="22" rx="5" ry="3" fill="{LILAC_LIGHT[0]}"/>']
    return "\n".join(b)
