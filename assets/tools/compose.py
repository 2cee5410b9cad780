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
import sprites_foot  # noqa: E402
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


def row(names, cell_w, cell_h, y0=0, scale=None, bg=True, tone="light"):
    """One row of sprites, each fitted into a cell (or at a fixed scale), centred."""
    out = ""
    for i, n in enumerate(names):
        _, w, h = load(n)
        s = scale or min((cell_w - 16) / w, (cell_h - 16) / h)
        cx, cy = i * cell_w + cell_w / 2, y0 + cell_h / 2
        if bg:
            out += f'<rect x="{fmt(cx-cell_w/2+4)}" y="{fmt(y0+4)}" width="{cell_w-8}" height="{cell_h-8}" rx="10" fill="#FFFFFF" fill-opacity="0.6"/>\n'
        out += place(n, cx, cy, s=s, tone=tone)
    return out


def finger_closeup(cx, cy, s, layers, tone="light"):
    """The close-up finger with nail-box layers at its nail pivot, at scale s (SVG units per world unit / 100)."""
    out = place("finger", cx, cy, s=s, tone=tone)
    nx, ny = cx, cy + (58 - 200) * s
    for n in layers:
        out += place(n, nx, ny, s=s, tone=tone)
    return out, nx, ny


def manicure_sheet(path):
    c = row(["tool_clipper_open", "tool_clipper_closed", "tool_scissors_open", "tool_scissors_closed",
             "tool_sanitizer", "tool_sanitizer_pressed", "tool_spray", "tool_spray_pressed"], 160, 300)
    c += row(["nail_clipping", "nail_clipping_small", "particle_dust", "particle_mist", "particle_droplet",
              "sparkle", "target_ring", "uv_lamp_display"], 160, 120, 300)
    # close-ups: cuticle stages and hangnail parts on the finger, in the three tones
    y = 430
    for i, (layers, tone) in enumerate(((["nail_long", "cuticle_full"], "light"), (["nail_clipped", "cuticle_thin"], "brown"),
                                        (["nail_clipped"], "dark"))):
        f, nx, ny = finger_closeup(110 + i * 220, y + 330, 1.6, layers, tone)
        for side in (-1, 1):
            parts = ["hangnail"] if i == 0 else (["hangnail_stack"] if i == 1 else ["hangnail_fall"])
            for p in parts:
                f += place(p, nx + side * 25 * 1.6, ny + 30 * 1.6, ang=-side * 20, s=1.6, tone=tone)
        c += f
    # lamp with display and lights
    lamp = place("tool_uv_lamp", 900, y + 150, s=0.9)
    lamp += place("uv_lamp_glow", 900, y + 150 + 65 * 0.9, s=0.9)
    lamp += place("uv_lamp_display", 900, y + 150 - 72 * 0.9, s=0.9)
    for k, x in enumerate((330, 352, 374)):
        if k != 1:
            lamp += place("uv_lamp_light", 900 + (x - 220) * 0.9, y + 150 + (86 - 150) * 0.9, s=0.9)
    c += lamp
    sheet(path, 1280, 1200, c, "#F4F0F4")


def panels_sheet(path):
    c = ""
    y = 0
    for names, h in ((["ui_swatch_fill", "ui_swatch_frame", "ui_swatch_selected", "ui_bottle_fill", "ui_bottle_frame",
                       "ui_hint_arrow", "hint_swipe", "ui_countdown_back"], 200),
                     (["icon_brush_size_1", "icon_brush_size_2", "icon_brush_size_3", "icon_palette", "icon_pattern",
                       "icon_nail_shape", "icon_nozzle_slim", "icon_nozzle_round"], 140),
                     (["thumb_shape_round", "thumb_shape_square", "thumb_shape_oval", "thumb_shape_almond", "thumb_shape_stiletto",
                       "thumb_none", "ui_tile_selected", "ui_button_round_mint"], 190),
                     (["thumb_pattern_dots", "thumb_pattern_stripes", "thumb_pattern_hearts", "thumb_pattern_stars",
                       "thumb_pattern_flowers", "ui_button_round_lilac", "ui_button_round_cream", "ui_button_round"], 190)):
        c += row(names, 160, h, y)
        y += h
    # a finger panel as it could be laid out: tray, swatches, sizes, pattern tile, arrows
    py = y + 20
    c += place("ui_tray", 640, py + 150, s=1.2)
    for i, col in enumerate(("#EE8FA8", "#A98BE0", "#73C7A8", "#F0A07E")):
        x = 120 + i * 120
        c += place("ui_swatch_fill", x, py + 100, extra=f' fill="{col}"').replace('fill="#FFFFFF"', f'fill="{col}"', 1)
        c += place("ui_swatch_frame", x, py + 100)
    c += place("ui_swatch_selected", 120, py + 100)
    for i in range(3):
        c += place("ui_button_round", 640 + i * 130, py + 100, s=0.75) + place(f"icon_brush_size_{i+1}", 640 + i * 130, py + 100 - 2 * 0.75, s=0.75)
    c += place("ui_bottle_fill", 1080, py + 160).replace('fill="#FFFFFF"', 'fill="#A98BE0"', 1) + place("ui_bottle_frame", 1080, py + 160)
    for i, ic in enumerate(("icon_back", "icon_pattern", "icon_zoom_out")):
        c += place("ui_button_round", 180 + i * 170, py + 230, s=0.8) + place(ic, 180 + i * 170, py + 228, s=0.8)
    c += place("ui_button_round_mint", 700, py + 230, s=0.8) + place("icon_check", 700, py + 228, s=0.8)
    c += place("ui_button_round", 870, py + 230, s=0.8) + place("icon_next", 870, py + 228, s=0.8)
    c += place("ui_hint_arrow", 520, py + 120, s=0.7)
    sheet(path, 1280, py + 340, c, "#E9E0F2")


def tools_scene(path):
    """Tools at play scale over the hand: held clipper at the middle nail, spray with mist, washed spot sparkle."""
    W, H, c = world_scene()
    cx, cy = W / 2 + HAND_POS[0] * 100, H / 2 - HAND_POS[1] * 100
    f = body.FINGERS[2]
    (ax, ay), ns = body.nail_anchor(f)
    nx, ny = cx + (ax - body.HAND_W / 2), cy + (ay - body.HAND_H / 2)
    # clipper held: turned -90 (tip to the right), its tip on the nail's free edge
    tipx, tipy = nx - 2, ny - 40
    px, py = tipx - 136, tipy          # tip offset (0, +1.36) turned by -90 -> (-1.36, 0) from the tip to the pivot
    c += place("tool_shadow", px + 10, py + 60, s=1.6)
    c += place("tool_clipper_closed", px, py, ang=-90)
    for i, (dx, dy, a) in enumerate(((20, 30, 10), (-30, 70, -30), (50, 110, 60))):
        c += place("nail_clipping" if i == 0 else "nail_clipping_small", nx + dx, ny - 40 + dy, ang=a)
    # spray over the back of the hand, mist from its nozzle
    sx, sy = cx + 150, cy + 60
    c += place("tool_shadow", sx + 10, sy + 120, s=1.0)
    c += place("tool_spray_pressed", sx, sy)
    nzx, nzy = sx - 45, sy - 106
    for i, (dx, dy, s) in enumerate(((-20, 10, 0.8), (-45, 22, 1.1), (-70, 40, 1.4), (-35, 45, 0.9))):
        c += place("particle_mist", nzx + dx, nzy + dy, s=s)
    for dx, dy in ((-30, 0), (-55, 15), (-60, 50)):
        c += place("particle_droplet", nzx + dx, nzy + dy, ang=60)
    c += place("dirt_spot", cx - 60, cy + 120) + place("target_ring", cx - 60, cy + 120, s=0.8)
    c += place("sparkle", cx + 40, cy + 220)
    for dx, dy in ((0, 0), (10, 8), (-8, 12), (14, -6)):
        c += place("particle_dust", cx - 120 + dx, cy + 260 + dy)
    sheet(path, W, H, c)


FOOT_POS = (0.0, -1.5)   # suggested world position of the foot (front) sprite centre
SOLE_POS = (0.0, -0.7)   # suggested world position of the sole sprite centre


def foot_with_nails(cx, cy, nail="nail_long", tone="light", scale=1.0):
    out = place("foot", cx, cy, s=scale, tone=tone)
    for t in sprites_foot.TOES:
        (ax, ay), ns = sprites_foot.toe_anchor(t)
        for n in ([nail] if isinstance(nail, str) else nail):
            out += place(n, cx + (ax - sprites_foot.FOOT_W / 2) * scale, cy + (ay - sprites_foot.FOOT_H / 2) * scale,
                         t[2], ns * scale, tone=tone)
    return out


def tinted(name, colour, *a, **k):
    return place(name, *a, **k).replace('fill="#FFFFFF"', f'fill="{colour}"', 1)


def painted(base, colour):
    """Nail layers for a painted nail: the shape tinted, then the gloss."""
    return [("tint", base, colour), "nail_gloss"]


def place_layers(layers, x, y, ang, s, tone):
    out = ""
    for n in layers:
        if isinstance(n, tuple):
            out += tinted(n[1], n[2], x, y, ang, s, tone=tone)
        else:
            out += place(n, x, y, ang, s, tone=tone)
    return out


def feet_sheet(path):
    c = ""
    for i, t in enumerate(TONES):
        c += foot_with_nails(230 + i * 460, 370, "nail_long", t)
        c += foot_with_nails(230 + i * 460, 1090, "nail_clipped", t)
    sheet(path, 1380, 1460, c, "#E9E0F2")


def pedicure_scene(path):
    """Four world frames (5.625 x 10 units each): sole with blisters and calluses, popped and worn,
    the spa waiting at Y -7, the spa over the sole at Y 0."""
    W, H = 562.5, 1000
    c = ""
    for k in range(4):
        ox = k * (W + 20)
        c += f'<rect x="{ox}" y="0" width="{W}" height="{H}" fill="{"#EAE0F7"}"/>'
        sx, sy = ox + W / 2 + SOLE_POS[0] * 100, H / 2 - SOLE_POS[1] * 100
        tone = ("light", "brown", "dark", "light")[k]
        c += place("foot_sole", sx, sy, tone=tone)
        blisters = ((+0.80, +1.10), (-0.45, +0.10), (+0.55, -0.60))
        calluses = ((+0.80, +1.50, "callus"), (+0.16, -2.70, "callus"))
        for j, (bx, by) in enumerate(blisters):
            if k == 1 and j < 2:
                c += place("blister_mark", sx + bx * 100, sy - by * 100)
                if j == 0:
                    c += place("particle_pop", sx + bx * 100, sy - by * 100)
            else:
                c += place("blister", sx + bx * 100, sy - by * 100)
        for j, (x, y, n) in enumerate(calluses):
            if k == 1:
                n = ("callus_worn", "callus_faint")[j]
            c += place(n, sx + x * 100, sy - y * 100)
        if k == 0:
            c += place("tool_shadow", sx + 110, sy + 40, s=0.4)
            c += place("tool_needle", sx + 100, sy - 20, ang=77, s=0.8)
        if k == 1:
            tx, ty = sx + 16, sy + 270 - 130
            c += place("tool_shadow", tx + 10, ty + 150, s=0.9) + place("tool_callus_remover", tx, ty)
            for dx, dy in ((-20, -40), (20, -30), (0, -60), (30, -50)):
                c += place("particle_dust", tx + dx, ty - 150 + dy + 120)
        if k == 2:
            c += place("foot_spa", ox + W / 2, H / 2 + 700)
            c += place("indicator", ox + W / 2, H / 2 + 280)
        if k == 3:
            c += place("foot_spa", ox + W / 2, H / 2)
            for dx, dy in ((-120, -300), (60, -340), (140, -260)):
                c += place("particle_bubble", ox + W / 2 + dx, H / 2 + dy)
            c += place("basin_ripple", ox + W / 2 - 60, H / 2 - 320)
    sheet(path, 4 * W + 60, H, c, "#FFFFFF")


RESULT_HAND = (-1.3, -0.3, 0.64)  # world x, y and scale of the result hand
RESULT_FOOT = (1.4, -0.8, 0.64)  # world x, y and scale of the result foot
RESULT_CUSHION = (0.0, -2.85)


def result_scene(path):
    W, H = 562.5, 1000
    c = place("result_background", W / 2, H / 2)
    colours = ("#EE6F91", "#A98BE0", "#5FC3A0", "#F0A07E", "#79A9DE")
    hx, hy, hs = RESULT_HAND
    cx, cy = W / 2 + hx * 100, H / 2 - hy * 100
    c += place("hand", cx, cy, s=hs)
    for i, f in enumerate(body.FINGERS):
        (ax, ay), ns = body.nail_anchor(f)
        x, y = cx + (ax - body.HAND_W / 2) * hs, cy + (ay - body.HAND_H / 2) * hs
        c += place_layers(painted("nail_shape_almond", colours[i % 5]), x, y, f[2], ns * hs, "light")
    fx, fy, fs = RESULT_FOOT
    cx, cy = W / 2 + fx * 100, H / 2 - fy * 100
    c += place("foot", cx, cy, s=fs, tone="brown")
    for i, t in enumerate(sprites_foot.TOES):
        (ax, ay), ns = sprites_foot.toe_anchor(t)
        x, y = cx + (ax - sprites_foot.FOOT_W / 2) * fs, cy + (ay - sprites_foot.FOOT_H / 2) * fs
        c += place_layers(painted("nail_shape_round", colours[(i + 2) % 5]), x, y, t[2], ns * fs, "brown")
    c += place("result_cushion", W / 2 + RESULT_CUSHION[0] * 100, H / 2 - RESULT_CUSHION[1] * 100)
    u = W / 1080   # UI px -> sheet units
    c += place("ui_ribbon", W / 2, 250 * u, s=u)
    for i, (ic, bt) in enumerate((("icon_home", "ui_button_round"), ("icon_next", "ui_button_round_mint"))):
        c += place(bt, W / 2 + (i * 2 - 1) * 200 * u, H - 230 * u, s=u) + place(ic, W / 2 + (i * 2 - 1) * 200 * u, H - 232 * u, s=u)
    sheet(path, W, H, c)


def pedicure_sheet(path):
    c = row(["blister", "blister_mark", "particle_pop", "callus", "callus_worn", "callus_faint", "particle_bubble", "basin_ripple"], 160, 140)
    c += row(["tool_needle", "tool_callus_remover", "foot_spa", "ui_ring_back", "ui_ring_fill", "icon_foot", "icon_hand", "ui_ribbon"], 160, 300, 140)
    # the ring at 60 % as the basin panel shows it (back, fill as a pie-masked copy is code's job; here whole)
    c += place("ui_ring_back", 130, 600) + place("ui_ring_fill", 130, 600)
    c += place("ui_ring_back", 420, 600)
    sheet(path, 1280, 740, c, "#F4F0F4")


def shell_sheet(path):
    icons = ["icon_leaderboard", "icon_achievements", "icon_share", "icon_album", "icon_like", "icon_rate", "icon_reset",
             "icon_gift", "icon_video", "icon_plus", "icon_lock", "icon_settings"]
    c = row(icons[:8], 160, 130) + row(icons[8:] + ["ui_star", "ui_star_empty", "ui_trophy", "ui_trophy_locked"], 160, 130, 130)
    c += row(["item_pet_0", "item_pet_1", "item_pet_2", "item_pet_3", "item_pet_4", "gift_box", "gift_box_base", "gift_box_lid"], 160, 170, 260)
    c += row(["item_brush_0", "item_brush_1", "item_brush_2", "item_brush_3", "item_brush_4", "coin_pile", "gift_scooter", "ui_sunburst"], 160, 170, 430)
    c += row(["ui_coin_display", "ui_score_panel", "ui_offer_card", "ui_item_card", "ui_tab", "ui_tab_selected", "ui_list_row", "ui_album_frame"], 160, 170, 600)
    c += row(["ui_ribbon", "ui_ribbon_mint", "ui_ribbon_lilac", "ui_achievement_banner", "confetti_0", "confetti_1", "confetti_2", "confetti_3"], 160, 120, 770)
    # the app icon at launcher sizes
    y = 900
    for i, px in enumerate((48, 72, 96, 192)):
        c += place("app_icon", 60 + sum((48, 72, 96, 192)[:i]) + i * 30 + px / 2, y + 100, s=px / 512)
    c += place("ui_page_background", 1100, y + 100, s=0.1)
    sheet(path, 1280, y + 210, c, "#F4F0F4")


def ui_page(items, bg="ui_page_background"):
    """A 1080 x 1920 UI page drawn at half size: items are (name, x, y, scale) in canvas px."""
    u = 0.5
    c = place(bg, 540 * u, 960 * u, s=u)
    for it in items:
        if it[0] == "DIM":
            c += f'<rect x="0" y="0" width="{1080*u}" height="{1920*u}" fill="#5A3A4A" fill-opacity="0.55"/>'
            continue
        n, x, y, s = it[:4]
        tint = it[4] if len(it) > 4 else None
        frag = place(n, x * u, y * u, s=s * u)
        if tint:
            frag = frag.replace('fill="#FFFFFF"', f'fill="{tint}"', 1)
        c += frag
    return c


def pages_sheet(path):
    u = 0.5
    W = 1080 * u
    shop = [("ui_ribbon_lilac", 540, 170, 1), ("ui_coin_display", 860, 330, 1), ("ui_button_round", 130, 330, 0.8), ("icon_back", 130, 328, 0.8),
            ("ui_tab_selected", 370, 470, 1), ("ui_tab", 710, 470, 1)]
    for i in range(3):
        x = 200 + i * 340
        shop += [("ui_item_card", x, 760, 1), (f"item_pet_{i}", x, 760 - 36, 1)]
        shop += [("ui_item_card", x, 1160, 1), (f"item_brush_{i}", x, 1160 - 36, 1)]
    shop += [("ui_item_selected", 200, 760, 1), ("ui_item_lock", 540, 1160, 1), ("ui_item_lock", 880, 1160, 1), ("ui_item_lock", 880, 760, 1)]
    over = [("ui_ribbon_mint", 540, 200, 1), ("ui_score_panel", 540, 560, 1),
            ("ui_offer_card", 300, 980, 1), ("coin_pile", 300, 1000, 0.5), ("ui_button_yes", 300, 1110, 0.5),
            ("ui_offer_card", 780, 980, 1), ("gift_box", 780, 990, 0.45), ("ui_button_no", 780, 1110, 0.5),
            ("ui_button_round", 340, 1500, 1), ("icon_home", 340, 1498, 1), ("ui_button_round_mint", 540, 1500, 1), ("icon_next", 540, 1498, 1),
            ("ui_button_round_lilac", 740, 1500, 1), ("icon_share", 740, 1498, 1)]
    for i, x in enumerate((320, 430, 540, 650, 760)):
        over.append(("ui_star" if i < 3 else "ui_star_empty", x, 1300, 0.8))
    gift = [("DIM", 0, 0, 0), ("ui_sunburst", 540, 900, 1.4), ("gift_box_base", 540, 950, 1.6),
            ("gift_box_lid", 540, 780, 1.6), ("coin_pile", 540, 1040, 0.9), ("ui_ribbon", 540, 480, 1),
            ("ui_button_yes", 540, 1450, 1)]
    social = [("ui_ribbon_lilac", 540, 170, 1), ("ui_achievement_banner", 540, 420, 1)]
    for i in range(4):
        social += [("ui_list_row", 540, 640 + i * 170, 1), ("ui_trophy" if i < 2 else "ui_trophy_locked", 120, 636 + i * 170, 0.6)]
    for i in range(3):
        social += [("ui_album_frame", 200 + i * 340, 1560, 0.6)]
    c = ""
    for k, items in enumerate((shop, over, gift, social)):
        g = ui_page(items)
        c += f'<g transform="translate({k * (W + 20)},0)">{g}</g>'
    sheet(path, 4 * W + 60, 1920 * u, c, "#FFFFFF")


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
    grid(names, 10, 128, f"{OUT}/all.svg")
    manicure_sheet(f"{OUT}/manicure.svg")
    panels_sheet(f"{OUT}/panels.svg")
    tools_scene(f"{OUT}/scene_tools.svg")
    feet_sheet(f"{OUT}/feet.svg")
    pedicure_scene(f"{OUT}/scene_pedicure.svg")
    result_scene(f"{OUT}/scene_result.svg")
    pedicure_sheet(f"{OUT}/pedicure.svg")
    shell_sheet(f"{OUT}/shell.svg")
    pages_sheet(f"{OUT}/pages.svg")
    print("\n".join(sorted(os.listdir(OUT))))
