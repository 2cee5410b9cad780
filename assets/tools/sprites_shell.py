"""Shell and economy UI (1 SVG unit = 1 reference pixel): icons, coin display, cards, ribbons,
gift and offer pieces, game-over, leaderboard, achievements and album pieces, page background."""
import math
from common import *
from body import star_points, heart, flower
from sprites_ui import ipair, ICON, ICON_LINE, ICON_SW, card, sparkle, pill

W_ = "#FFFFFF"


def stroke2(d, w=14):
    """A white line with the icon outline around it (for open glyph strokes)."""
    return (f'<path d="{d}" fill="none" stroke="{ICON_LINE}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{W_}" stroke-width="{w-8}" stroke-linecap="round" stroke-linejoin="round"/>')


def make_icons():
    I = {}
    I["leaderboard"] = (f'<rect x="36" y="36" width="24" height="50" rx="3" {ipair()}/>'
                        f'<rect x="10" y="52" width="26" height="34" rx="3" {ipair()}/>'
                        f'<rect x="60" y="60" width="26" height="26" rx="3" {ipair()}/>'
                        f'<polygon points="{star_points(48, 20, 12, 5)}" {ipair()}/>')
    cup = ("M 26,14 L 70,14 L 70,34 C 70,50 60,58 48,58 C 36,58 26,50 26,34 Z")
    I["achievements"] = (stroke2("M 26,22 Q 10,22 12,34 Q 14,46 30,46 M 70,22 Q 86,22 84,34 Q 82,46 66,46", 12)
                         + f'<path d="{cup}" {ipair()}/>'
                         + f'<rect x="42" y="56" width="12" height="16" {ipair()}/>'
                         + f'<rect x="26" y="70" width="44" height="14" rx="4" {ipair()}/>'
                         + f'<polygon points="{star_points(48, 33, 9, 4)}" fill="{ICON_LINE}"/>')
    I["share"] = (stroke2("M 26,50 L 68,26 M 26,50 L 68,74", 14)
                  + "".join(f'<circle cx="{x}" cy="{y}" r="13" {ipair()}/>' for x, y in ((24, 50), (70, 24), (70, 74))))
    I["album"] = (f'<rect x="22" y="10" width="58" height="50" rx="6" transform="rotate(10 51 35)" {ipair()}/>'
                  f'<rect x="12" y="28" width="62" height="56" rx="6" {ipair()}/>'
                  f'<path d="M 20,74 L 36,54 L 48,66 L 56,58 L 66,74 Z" fill="{ICON_LINE}"/>'
                  f'<circle cx="58" cy="42" r="6" fill="{ICON_LINE}"/>')
    I["like"] = heart(48, 50, 36, W_, f' stroke="{ICON_LINE}" stroke-width="{ICON_SW}" stroke-linejoin="round"')
    I["rate"] = f'<polygon points="{star_points(48, 52, 40, 18)}" {ipair()}/>'
    I["reset"] = (stroke2("M 74,40 A 28 28 0 1 0 70,68", 16)
                  + f'<path d="M 62,26 L 84,24 L 80,46 Z" {ipair()}/>')
    box = f'<rect x="16" y="40" width="64" height="46" rx="6" {ipair()}/><rect x="10" y="28" width="76" height="18" rx="5" {ipair()}/>'
    I["gift"] = (stroke2("M 48,28 C 36,8 18,14 28,26 C 32,30 40,28 48,28 C 56,28 64,30 68,26 C 78,14 60,8 48,28", 12)
                 + box + f'<rect x="42" y="28" width="12" height="58" fill="{ICON_LINE}"/>')
    I["video"] = (f'<rect x="8" y="18" width="80" height="60" rx="12" {ipair()}/>'
                  f'<path d="M 40,34 L 62,48 L 40,62 Z" fill="{ICON_LINE}" stroke="{ICON_LINE}" stroke-width="4" stroke-linejoin="round"/>')
    I["plus"] = stroke2("M 48,18 L 48,78 M 18,48 L 78,48", 26)
    I["lock"] = (stroke2("M 30,44 L 30,32 Q 30,14 48,14 Q 66,14 66,32 L 66,44", 16)
                 + f'<rect x="18" y="42" width="60" height="44" rx="10" {ipair()}/>'
                 + f'<circle cx="48" cy="60" r="6" fill="{ICON_LINE}"/><rect x="45" y="62" width="6" height="12" rx="3" fill="{ICON_LINE}"/>')
    for k, v in I.items():
        write(f"icon_{k}", ICON, ICON, v, f"Icon '{k}', 96 x 96 px, pivot centre. White glyph with rose outline.")


RIBBON_ENDS = {BLUSH: ROSE, MINT: ("#8DD9BE", MINT[1]), LILAC: ("#C3ABE6", LILAC[1])}


def ribbon(col, rw=880):
    end = RIBBON_ENDS[col]
    dark = end[1]
    mid = fmt(rw / 2)
    r = (f'<path d="M 110,70 L 4,70 L 50,130 L 4,190 L 150,190 Z" fill="{end[0]}" stroke="{dark}" stroke-width="6" stroke-linejoin="round"/>\n'
         f'<path d="M {rw-110},70 L {rw-4},70 L {rw-50},130 L {rw-4},190 L {rw-150},190 Z" fill="{end[0]}" stroke="{dark}" stroke-width="6" stroke-linejoin="round"/>\n'
         f'<path d="M 110,190 L 150,190 L 150,160 Z M {rw-110},190 L {rw-150},190 L {rw-150},160 Z" fill="{dark}"/>\n'
         f'<path d="M 100,40 Q {mid},4 {rw-100},40 L {rw-100},170 Q {mid},134 100,170 Z" {pair(col, 7)}/>\n'
         f'<path d="M 130,52 Q {mid},20 {rw-130},52" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.5"/>\n')
    for x, y, s in ((150, 104, 14), (rw - 150, 104, 14)):
        r += f'<polygon points="{star_points(x, y, s, s*0.45)}" fill="#FFFFFF" fill-opacity="0.9"/>\n'
    return r


def make_ribbons():
    for name, col, text, use in (("ui_ribbon", BLUSH, "#8C2F52", "the result page's title, banners"),
                                 ("ui_ribbon_mint", MINT, "#1F6B52", "a 'finished' banner"),
                                 ("ui_ribbon_lilac", LILAC, "#4B3478", "a 'failed' or neutral banner")):
        write(name, 880, 230, ribbon(col),
              f"Title ribbon 880 x 230 px, pivot centre ({use}): band x 100-780; title centred at (440, 100), up to ~90 px high, colour {text}.")


def make_cards():
    # coin display: cream pill with the coin at the left; the balance text right of it
    cd = (f'<rect x="30" y="16" width="286" height="86" rx="43" fill="{GOLD[1]}" fill-opacity="0.5"/>\n'
          f'<rect x="30" y="8" width="286" height="86" rx="43" fill="{CREAM[0]}" stroke="{GOLD[1]}" stroke-width="6"/>\n'
          f'<rect x="110" y="18" width="170" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.8"/>\n'
          f'<circle cx="55" cy="60" r="48" fill="{GOLD[1]}"/>'
          f'<circle cx="55" cy="55" r="48" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="6"/>'
          f'<circle cx="55" cy="55" r="34" fill="none" stroke="#F2BC4B" stroke-width="5"/>'
          f'<polygon points="{star_points(55, 56, 19, 8)}" fill="#FFF3C4" stroke="{GOLD[1]}" stroke-width="3.5" stroke-linejoin="round"/>'
          f'<ellipse cx="40" cy="30" rx="12" ry="6" fill="#FFFFFF" fill-opacity="0.6"/>')
    write("ui_coin_display", 320, 110, cd,
          "Coin display 320 x 110 px, pivot centre: coin at (55, 55), balance text in x 112-300 centred at (206, 52), colour #6B2440.")
    score = card(760, 460, 60, CREAM)
    for y in (50, 240):
        score += (f'<rect x="40" y="{y}" width="680" height="150" rx="40" fill="{LILAC_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="5"/>\n'
                  f'<circle cx="120" cy="{y+75}" r="48" fill="#FFFFFF" stroke="{LILAC[1]}" stroke-width="5"/>\n')
    score += f'<polygon points="{star_points(120, 128, 32, 14)}" {pair(GOLD, 5)}/>\n'
    score += (f'<path d="M 88,334 L 92,296 L 106,312 L 120,290 L 134,312 L 148,296 L 152,334 Z" {pair(GOLD, 5)}/>\n')
    write("ui_score_panel", 760, 460, score,
          "Score card 760 x 460 px, pivot centre: two rows (score with a star at (120, 125), best with a crown at (120, 315)); "
          "texts from x 190, centred at y 125 / 315, colour #4B3478.")
    off = card(440, 320, 44, CREAM)
    off += (f'<path d="M 4,48 Q 4,4 48,4 L 392,4 Q 436,4 436,48 L 436,70 L 4,70 Z" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="8" stroke-linejoin="round"/>\n'
            f'<rect x="40" y="16" width="360" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.5"/>\n')
    write("ui_offer_card", 440, 320, off,
          "Offer box card 440 x 320 px (game-over offers: video, free gift, unlock, like), pivot centre: mint header y 4-70 "
          "(caption #1F6B52 at y 40), picture / icon around (220, 160), a small button at (220, 250).")
    ib = card(820, 880, 70, CREAM)
    ib += (f'<path d="M 4,74 Q 4,4 74,4 L 746,4 Q 816,4 816,74 L 816,150 Q 410,210 4,150 Z" fill="{BLUSH[0]}" stroke="{BLUSH[1]}" stroke-width="8" stroke-linejoin="round"/>\n'
           f'<rect x="70" y="24" width="680" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.4"/>\n'
           f'<circle cx="410" cy="400" r="200" fill="#FFFFFF" stroke="{LILAC_LIGHT[0]}" stroke-width="12"/>\n')
    for x, y, r in ((120, 300, 16), (700, 320, 20), (160, 520, 12), (660, 540, 14)):
        ib += sparkle(x, y, r, GOLD[0], 1.0)
    write("ui_incentive_box", 820, 880, ib,
          "Incentive pop-up card 820 x 880 px (coin messages, the coin offer, a gift's reward), pivot centre: blush cap y 0-150 "
          "(a caption centred at (410, 84), #8C2F52); picture disc centred at (410, 400), r 200 (coin_pile, a pet, ui_sunburst "
          "behind); message centred at (410, 660), #6B2440; one button (380 x 140) centred at (410, 790).")
    # item shop card (picture area, price band) and its states
    item = (f'<rect x="6" y="16" width="268" height="318" rx="40" fill="{LILAC[1]}" fill-opacity="0.45"/>\n'
            f'<rect x="6" y="6" width="268" height="318" rx="40" fill="#FFFFFF" stroke="{LILAC[1]}" stroke-width="6"/>\n'
            f'<rect x="30" y="24" width="220" height="220" rx="34" fill="{LILAC_LIGHT[0]}"/>\n'
            f'<path d="M 6,258 L 274,258 L 274,284 Q 274,324 234,324 L 46,324 Q 6,324 6,284 Z" fill="{MINT_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="6"/>\n'
            f'<circle cx="76" cy="291" r="20" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="4"/>'
            f'<polygon points="{star_points(76, 292, 9, 4)}" fill="#FFF3C4"/>')
    write("ui_item_card", 280, 340, item,
          "Item shop card 280 x 340 px, pivot centre: item picture (200 x 200) centred at (140, 134); price band y 258-324 "
          "with a coin at (76, 291), price text centred at (160, 291), colour #1F6B52.")
    sel = (f'<rect x="6" y="6" width="268" height="318" rx="40" fill="none" stroke="{ROSE[1]}" stroke-width="12"/>\n'
           f'<rect x="6" y="6" width="268" height="318" rx="40" fill="none" stroke="{ROSE[0]}" stroke-width="6"/>\n'
           f'<circle cx="246" cy="36" r="24" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="5"/>\n'
           '<path d="M 235,36 L 243,44 L 257,28" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    write("ui_item_selected", 280, 340, sel, "Selected item frame over ui_item_card (same 280 x 340 canvas), pivot centre.")
    lock = (f'<rect x="30" y="24" width="220" height="220" rx="34" fill="{PLUM}" fill-opacity="0.45"/>\n'
            f'<g transform="translate(92,86)">'
            + f'<path d="M 30,44 L 30,32 Q 30,14 48,14 Q 66,14 66,32 L 66,44" fill="none" stroke="{ICON_LINE}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M 30,44 L 30,32 Q 30,14 48,14 Q 66,14 66,32 L 66,44" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
            f'<rect x="18" y="42" width="60" height="44" rx="10" fill="#FFFFFF" stroke="{ICON_LINE}" stroke-width="6"/>'
            f'<circle cx="48" cy="60" r="6" fill="{ICON_LINE}"/><rect x="45" y="62" width="6" height="12" rx="3" fill="{ICON_LINE}"/></g>')
    write("ui_item_lock", 280, 340, lock,
          "Lock overlay (ItemInfo.locker) over ui_item_card's picture (same 280 x 340 canvas), pivot centre: a plum veil and a padlock.")
    for name, col, line, sw in (("ui_tab", LILAC_LIGHT, LILAC[1], 6), ("ui_tab_selected", BLUSH, ROSE[1], 8)):
        tab = (f'<rect x="4" y="14" width="292" height="100" rx="50" fill="{line}" fill-opacity="0.5"/>\n'
               f'<rect x="4" y="4" width="292" height="100" rx="50" fill="{col[0]}" stroke="{line}" stroke-width="{sw}"/>\n'
               f'<rect x="40" y="16" width="220" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.5"/>')
        write(name, 300, 120, tab, "Category tab 300 x 120 px, pivot centre; label centred at (150, 54)"
              + (", colour #8C2F52." if name.endswith("selected") else ", colour #4B3478."))
    row = (f'<rect x="4" y="12" width="932" height="134" rx="44" fill="{LILAC[1]}" fill-opacity="0.35"/>\n'
           f'<rect x="4" y="4" width="932" height="134" rx="44" fill="#FFFFFF" stroke="{LILAC[1]}" stroke-width="6"/>\n'
           f'<circle cx="80" cy="71" r="48" fill="{LILAC_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="4"/>')
    write("ui_list_row", 940, 150, row,
          "List row 940 x 150 px (leaderboard and achievement entries), pivot centre: medallion slot centred at (80, 71) for a "
          "96 px icon or trophy; text from x 150, centred at y 71, colour #4B3478; stretch horizontally only (caps 60 px).")


def trophy(col, star_col, op=1.0):
    o = f' fill-opacity="{op}"' if op < 1 else ""
    return (f'<path d="M 46,40 Q 16,40 20,64 Q 24,86 52,88 M 114,40 Q 144,40 140,64 Q 136,86 108,88" fill="none" stroke="{col[1]}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M 46,40 Q 16,40 20,64 Q 24,86 52,88 M 114,40 Q 144,40 140,64 Q 136,86 108,88" fill="none" stroke="{col[0]}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M 40,24 L 120,24 L 120,60 C 120,92 102,108 80,108 C 58,108 40,92 40,60 Z" fill="{col[0]}" stroke="{col[1]}" stroke-width="6" stroke-linejoin="round"{o}/>'
            f'<rect x="70" y="104" width="20" height="22" fill="{col[0]}" stroke="{col[1]}" stroke-width="5"/>'
            f'<rect x="44" y="122" width="72" height="24" rx="8" fill="{col[0]}" stroke="{col[1]}" stroke-width="6"/>'
            f'<polygon points="{star_points(80, 62, 18, 8)}" fill="{star_col}"/>'
            f'<rect x="52" y="32" width="8" height="44" rx="4" fill="#FFFFFF" fill-opacity="0.55"/>')


def make_social():
    write("ui_trophy", 160, 160, trophy(GOLD, "#FFF3C4"), "Gold trophy 160 x 160 px (an achievement reached), pivot centre.")
    write("ui_trophy_locked", 160, 160, trophy(("#E4DEEC", "#B3A8C2"), "#FFFFFF"),
          "Greyed trophy 160 x 160 px (an achievement not reached yet), pivot centre.")
    b = (f'<rect x="4" y="14" width="892" height="162" rx="81" fill="{LILAC[1]}" fill-opacity="0.45"/>\n'
         f'<rect x="4" y="4" width="892" height="162" rx="81" fill="{LILAC_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="8"/>\n'
         f'<rect x="190" y="18" width="640" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.7"/>\n'
         f'<circle cx="90" cy="85" r="70" fill="{CREAM[0]}" stroke="{GOLD[1]}" stroke-width="6"/>\n'
         f'<g transform="translate(34,30) scale(0.7)">{trophy(GOLD, "#FFF3C4")}</g>\n')
    for x, y, r in ((180, 40, 12), (860, 130, 14), (830, 40, 9)):
        b += sparkle(x, y, r, GOLD[0], 1.0)
    write("ui_achievement_banner", 900, 180, b,
          "Achievement banner 900 x 180 px, pivot centre: trophy medallion at (90, 85); text in x 180-860 (title at y 62, "
          "name at y 112), colour #4B3478. Slide it in from the top and out after ~2 s.")
    # album: a polaroid with a 9:16 window (even-odd hole) for the thumbnail under it
    fw, fh = 280, 500
    wx, wy, ww, wh = 20, 20, 240, 427
    frame = (f'<rect x="6" y="12" width="{fw-8}" height="{fh-10}" rx="14" fill="{SHADOW}" fill-opacity="0.18"/>\n'
             f'<path fill-rule="evenodd" d="M 4,4 L {fw-4},4 L {fw-4},{fh-6} L 4,{fh-6} Z M {wx},{wy} L {wx+ww},{wy} L {wx+ww},{wy+wh} L {wx},{wy+wh} Z" '
             f'fill="#FFFFFF" stroke="{LILAC[1]}" stroke-width="4" stroke-linejoin="round"/>\n'
             f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="none" stroke="#E2D8EC" stroke-width="3"/>\n'
             f'<rect x="90" y="8" width="100" height="26" rx="4" fill="{BLUSH[0]}" fill-opacity="0.85" transform="rotate(-4 140 13)"/>\n'
             + heart(140, 472, 11, BLUSH[0]))
    write("ui_album_frame", fw, fh, frame,
          f"Album thumbnail frame {fw} x {fh} px, pivot centre: a photo frame whose window x {wx}-{wx+ww}, y {wy}-{wy+wh} (9:16) is "
          "see-through: draw the thumbnail in that rect, the frame over it.")
    write("ui_star_empty", 128, 128,
          f'<polygon points="{star_points(64, 70, 58, 26)}" fill="#CFC3DB"/>\n'
          f'<polygon points="{star_points(64, 64, 58, 26)}" fill="#F1ECF6" stroke="#B3A8C2" stroke-width="7" stroke-linejoin="round"/>',
          "Empty (not chosen) rating star 128 x 128 px, same geometry as ui_star. Pivot centre.")


def make_rewards():
    # sunburst behind rewards (rotate slowly)
    rays = ""
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        rays += (f'<path d="M 300,300 L {fmt(300+300*math.cos(a0))},{fmt(300+300*math.sin(a0))} '
                 f'L {fmt(300+300*math.cos(a1))},{fmt(300+300*math.sin(a1))} Z" fill="#FFFFFF" fill-opacity="0.55"/>')
    write("ui_sunburst", 600, 600,
          '<defs><radialGradient id="ui_sunburst_g" cx="50%" cy="50%" r="50%">'
          f'<stop offset="0" stop-color="{GOLD[0]}" stop-opacity="0.7"/><stop offset="1" stop-color="{GOLD[0]}" stop-opacity="0"/>'
          '</radialGradient></defs>\n<circle cx="300" cy="300" r="300" fill="url(#ui_sunburst_g)"/>\n' + rays,
          "Sunburst 600 x 600 px behind a reward (coins, a gift, a character), pivot centre; rotate it slowly.")
    pile = ""
    for sx, n in ((90, 3), (150, 5), (210, 2)):
        for k in range(n):
            y = 190 - k * 18
            pile += (f'<ellipse cx="{sx}" cy="{y+6}" rx="44" ry="16" fill="{GOLD[1]}"/>'
                     f'<ellipse cx="{sx}" cy="{y}" rx="44" ry="16" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="4"/>')
        pile += f'<ellipse cx="{sx}" cy="{190-(n-1)*18}" rx="26" ry="8" fill="none" stroke="#F2BC4B" stroke-width="3"/>'
    for x, y, r in ((250, 200, 22), (40, 196, 18)):
        pile += (f'<circle cx="{x}" cy="{y-2}" r="{r}" fill="{GOLD[1]}"/><circle cx="{x}" cy="{y-6}" r="{r}" fill="{GOLD[0]}" stroke="{GOLD[1]}" stroke-width="4"/>'
                 f'<polygon points="{star_points(x, y-5, r*0.45, r*0.2)}" fill="#FFF3C4"/>')
    pile += sparkle(60, 60, 16, "#FFFFFF") + sparkle(240, 80, 12, "#FFFFFF")
    write("coin_pile", 300, 230, pile, "Coin pile 300 x 230 px (the coin offer, '50 COINS!'), pivot centre.")
    for i, (c, shape) in enumerate(((ROSE, "rect"), (MINT, "circle"), (GOLD, "star"), (LILAC, "heart"))):
        if shape == "rect":
            s = f'<rect x="4" y="10" width="32" height="20" rx="5" {pair(c, 3)} transform="rotate(20 20 20)"/>'
        elif shape == "circle":
            s = f'<circle cx="20" cy="20" r="13" {pair(c, 3)}/>'
        elif shape == "star":
            s = f'<polygon points="{star_points(20, 21, 17, 7)}" {pair(c, 3)}/>'
        else:
            s = heart(20, 20, 15, c[0], f' stroke="{c[1]}" stroke-width="3"')
        write(f"confetti_{i}", 40, 40, s, "Confetti piece 40 x 40 px (0.4 world units), pivot centre; spin and fall for win celebrations.")


def clip_rect(poly, w, h):
    """Clips a convex polygon to the canvas (0..w, 0..h), so nothing is drawn outside the viewBox."""
    def clip(pts, inside, cut):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cut(q, p))
                out.append(p)
            elif inside(q):
                out.append(cut(q, p))
        return out

    def at_x(x0):
        return lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))
    pts = clip(poly, lambda p: p[0] >= 0, at_x(0))
    pts = clip(pts, lambda p: p[0] <= w, at_x(w)) if pts else pts
    return pts


def make_page_background():
    W, H = 1080, 1920
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="{LILAC_LIGHT[0]}"/>\n'
    for x in range(-200, W + 400, 240):
        pts = clip_rect([(x, 0), (x + 120, 0), (x - 280, H), (x - 400, H)], W, H)
        if pts:
            b += f'<polygon points="{P(*pts)}" fill="#FFFFFF" fill-opacity="0.28"/>\n'
    for cx, cy, r, c in ((120, 260, 170, BLUSH[0]), (980, 620, 210, MINT[0]), (140, 1480, 230, BLUSH[0]), (940, 1700, 190, LILAC[0])):
        b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" fill-opacity="0.3"/>\n'
    for x, y, r in ((200, 700, 22), (880, 320, 26), (820, 1260, 20), (260, 1100, 16), (540, 1820, 18)):
        b += sparkle(x, y, r)
    write("ui_page_background", W, H, b,
          "Page backdrop 1080 x 1920 px (item shop, game over, leaderboard, achievements, album, settings), pivot centre.")


def make_all():
    make_icons()
    make_ribbons()
    make_cards()
    make_social()
    make_rewards()
    make_page_background()
