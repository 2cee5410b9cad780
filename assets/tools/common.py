"""Shared palette and helpers for the sprite generators.

Every sprite is written as a plain SVG that nanosvg (SDL2_image) can read:
paths, circles, ellipses, rects, a few gradients; no text, masks, clips or filters.
1 world unit = 100 SVG user units; UI sprites use 1 unit = 1 reference pixel (1080x1920).
"""
import math
import os

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites")

# Soft salon palette: (fill, outline) pairs.
BLUSH = ("#F7B8C8", "#D98198")
BLUSH_LIGHT = ("#FCD9E2", "#E7A3B5")
ROSE = ("#EE8FA8", "#C4627D")
LILAC = ("#D5C2EE", "#9D83C4")
LILAC_LIGHT = ("#EAE0F7", "#BBA7DB")
MINT = ("#A9E5CF", "#5FB595")
MINT_LIGHT = ("#D6F3E8", "#8FCDB5")
CREAM = ("#FFF5E4", "#E2CBA4")
CREAM_DARK = ("#F5E3C4", "#CDAF83")
PEACH = ("#FFD2B0", "#E09E73")
SKY = ("#BFE3F5", "#78B3D1")
STEEL = ("#DCE3EA", "#8E9BAA")
STEEL_DARK = ("#B4BFCB", "#6D7A8A")
GOLD = ("#FFD873", "#D9A53A")
PLUM = "#7A5577"          # dark accent for small details
WHITE = "#FFFFFF"
SHADOW = "#5A3A4A"         # shadow ellipses, used with low fill-opacity

# Skin placeholders (LIGHT tone); the engine swaps these exact strings.
SKIN = "#F6CFB5"
SKIN_LINE = "#D9A282"
SKIN_HI = "#FBE3D3"

# Natural nail colours.
NAIL = ("#FADDD8", "#D8A39B")
NAIL_EDGE = "#FFF7F2"
NAIL_BED = "#F4C4BE"

SW = 3.5  # standard outline width in SVG units (world sprites)


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(w, h, body, comment=None):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" viewBox="0 0 {fmt(w)} {fmt(h)}">\n'
    if comment:
        head += f"<!-- {comment} -->\n"
    return head + body.rstrip() + "\n</svg>\n"


def write(name, w, h, body, comment=None):
    os.makedirs(SPRITES, exist_ok=True)
    path = os.path.join(SPRITES, name + ".svg")
    with open(path, "w") as f:
        f.write(svg(w, h, body, comment))
    return path


def pair(p, sw=SW, extra=""):
    """fill/stroke attributes for a (fill, outline) pair."""
    return f'fill="{p[0]}" stroke="{p[1]}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"{extra}'


def shadow(cx, cy, rx, ry, op=0.18):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{SHADOW}" fill-opacity="{op}"/>\n'


def rot(x, y, deg):
    """Rotate (x, y) in SVG space (y down) by deg counter-clockwise as seen on screen."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (x * c + y * s, -x * s + y * c)


def P(*pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
