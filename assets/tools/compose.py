#!/usr/bin/env python3
"""Contact sheets: composes sprites (inlined, so nanosvg can render the result) into check SVGs
under /tmp/sprite_check and renders them with svg2png (SDL2_image / nanosvg) if built.

usage: python3 assets/tools/compose.py [outdir]
Build the renderer once:  gcc -O2 assets/tools/svg2png.c -o /tmp/svg2png $(pkg-config --cflags --libs SDL2_image)
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import body  # noqa: E402
from common import SPRITES, SKIN, SKIN_LINE, SKIN_HI, fmt  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/sprite_check"
RENDER = "/tmp/svg2png"

TONES = {
    "light": (SKIN, SKIN_LINE, SKIN_HI),
    "brown": ("#C98D66", "#95603F", "#DDAA87"),
    "dark": ("#7E4F36", "#553221", "#9C6A4D"),
}
HAND_POS = (0.0, -1.0)  # suggested world position of the hand sprite centre


def load(name):
    src = open(os.path.join(SPRITES, name + ".svg")).read()
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', src)
    w, h = float(m.group(1)), float(m.group(2))
    inner = re.sub(r"^.*?<svg[^>]*>", "", src, count=1, flags=re.S)
    inner = inner.rsplit("</svg>", 1)[0]
    return inner, w, h


_uid = [0]


def place(name, x, y, ang=0.0, s=1.0, tone="light", pivot=None, extra=""):
    """x, y in the target SVG's units; pivot in sprite units (default centre)."""
    inner, w, h = load(name)
    _uid[0] += 1
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{m.group(1)}_{_uid[0]}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{m.group(1)}_{_uid[0]})', inner)
    if tone != "light":
        for a, b in zip(TONES["light"], TONES[tone]):
            inner = inner.replace(a, b)
    px, py = pivot if pivot else (w / 2, h / 2)
    return (f'<g transform="translate({fmt(x)},{fmt(y)}) rotate({fmt(-ang)}) scale({fmt(s)}) '
            f'translate({fmt(-px)},{fmt(-py)})"{extra}>\n{inner}\n</g>\n')


def sheet(path, w, h, content, bg="#FFFFFF"):
    os.makedirs(OUT, exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" viewBox="0 0 {fmt(w)} {fmt(h)}">\n')
        f.write(f'<rect x="0" y="0" width="{fmt(w)}" height="{fmt(h)}" fill="{bg}"/>\n{content}</svg>\n')
    if os.path.exists(RENDER):
        subprocess.run([RENDER, path, path[:-4] + ".png"], check=True)


def hand_with_nails(cx, cy, nail="nail_long", tone="light", scale=1.0, overlay=None):
    """Hand sprite centre at (cx, cy) (SVG units of the sheet), nails at the documented anchors."""
    out = place("hand", cx, cy, s=scale, tone=tone)
    for f in body.FINGERS:
        (ax, ay), ns = body.nail_anchor(f)
        ang = f[2]
        x = cx + (ax - body.HAND_W / 2) * scale
        y = cy + (ay - body.HAND_H / 2) * scale
        for n in ([nail] if isinstance(nail, str) else nail):
            out += place(n, x, y, ang, ns * scale, tone=tone)
    return out


def world_scene(nail="nail_long", tone="light", extra=""):
    # 5.625 x 10 world units -> 562.5 x 1000
    W, H = 562.5, 1000
    cx, cy = W / 2 + HAND_POS[0] * 100, H / 2 - HAND_POS[1] * 100
    bg = place("ui_salon_background", W / 2, H / 2) if os.path.exists(os.path.join(SPRITES, "ui_salon_background.svg")) else ""
    return W, H, bg + hand_with_nails(cx, cy, nail, tone) + extra


def grid(names, cols, cell, path, bg="#F4F0F4", scale=None):
    rows = (len(names) + cols - 1) // cols
    content = ""
    for i, n in enumerate(names):
        _, w, h = load(n)
        s = scale or min((cell - 20) / w, (cell - 20) / h)
        cx = (i % cols) * cell + cell / 2
        cy = (i // cols) * cell + cell / 2
        content += f'<rect x="{fmt(cx-cell/2+4)}" y="{fmt(cy-cell/2+4)}" width="{cell-8}" height="{cell-8}" rx="10" fill="#FFFFFF" fill-opacity="0.6"/>\n'
        content += place(n, cx, cy, s=s)
    sheet(path, cols * cell, rows * cell, content, bg)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    W, H, c = world_scene()
    sheet(f"{OUT}/scene_long.svg", W, H, c)
    W, H, c = world_scene(["nail_clipped"])
    sheet(f"{OUT}/scene_clipped.svg", W, H, c)
    content = ""
    for i, t in enumerate(TONES):
        content += hand_with_nails(230 + i * 460, 420, "nail_long", t)
    sheet(f"{OUT}/tones.svg", 1380, 840, content, "#FFF5E4")
    names = sorted(n[:-4] for n in os.listdir(SPRITES) if n.endswith(".svg"))
    grid(names, 8, 160, f"{OUT}/all.svg")
    print("\n".join(sorted(os.listdir(OUT))))
