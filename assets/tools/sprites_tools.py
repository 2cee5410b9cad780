"""Tool sprites (world scale: 100 SVG units = 1 world unit). Pivot = viewBox centre, tip at the top."""
from common import *
from body import heart, star_points, flower
from sprites_ui import polish_bottle

TIPS = {}  # name -> (tip x, tip y) in SVG units, for the README


def tool(name, w, h, body, tip, desc):
    TIPS[name] = (w, h, tip)
    tx, ty = (tip[0] - w / 2) / 100, -(tip[1] - h / 2) / 100
    write(name, w, h, body, f"{desc} {w/100:g} x {h/100:g} world units, pivot centre, tip at ({tip[0]}, {tip[1]}) = offset ({tx:+.2f}, {ty:+.2f}).")


def make_all():
    # shadow
    write("tool_shadow", 160, 50,
          '<defs><radialGradient id="tool_shadow_g" cx="50%" cy="50%" r="50%">'
          f'<stop offset="0" stop-color="{SHADOW}" stop-opacity="0.35"/><stop offset="0.7" stop-color="{SHADOW}" stop-opacity="0.2"/>'
          f'<stop offset="1" stop-color="{SHADOW}" stop-opacity="0"/></radialGradient></defs>\n'
          '<ellipse cx="80" cy="25" rx="80" ry="25" fill="url(#tool_shadow_g)"/>',
          "Soft ellipse shadow under tools, 1.6 x 0.5 world units, pivot centre; scale it to the tool's footprint.")

    # cream tube (cap at the top)
    b = (f'<rect x="34" y="6" width="32" height="46" rx="8" {pair(LILAC)}/>\n'
         f'<path d="M 28,50 L 72,50 L 76,62 L 24,62 Z" {pair(LILAC)}/>\n'
         f'<path d="M 24,62 L 76,62 Q 86,150 90,238 L 10,238 Q 14,150 24,62 Z" {pair(CREAM)}/>\n'
         f'<rect x="6" y="236" width="88" height="18" rx="4" {pair(CREAM_DARK)}/>\n'
         f'<path d="M 14,244 L 86,244" stroke="{CREAM_DARK[1]}" stroke-width="2" stroke-dasharray="4 4"/>\n'
         + flower(50, 150, 22, BLUSH[0], GOLD[0]) +
         f'\n<path d="M 22,100 L 78,100" stroke="{BLUSH[1]}" stroke-width="4" stroke-linecap="round"/>'
         '\n<rect x="26" y="76" width="8" height="150" rx="4" fill="#FFFFFF" fill-opacity="0.6"/>')
    tool("tool_cream", 100, 260, b, (50, 6), "Hand cream tube, cap up.")

    # cuticle machine (e-file pen); bits as same-canvas overlays
    body_ = (f'<rect x="27" y="84" width="26" height="20" rx="4" {pair(STEEL)}/>\n'
             f'<path d="M 22,104 L 58,104 L 62,300 Q 62,314 48,314 L 32,314 Q 18,314 18,300 Z" {pair(LILAC)}/>\n'
             f'<rect x="18" y="160" width="44" height="40" rx="6" {pair(LILAC_LIGHT, 3)}/>\n'
             f'<circle cx="40" cy="180" r="8" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="3"/>\n'
             '<rect x="26" y="112" width="7" height="40" rx="3.5" fill="#FFFFFF" fill-opacity="0.6"/>'
             '<rect x="26" y="210" width="7" height="86" rx="3.5" fill="#FFFFFF" fill-opacity="0.6"/>\n'
             f'<path d="M 40,314 Q 42,330 60,338" fill="none" stroke="{STEEL_DARK[1]}" stroke-width="6" stroke-linecap="round"/>')
    slim = (f'<rect x="37" y="30" width="6" height="58" {pair(STEEL, 2.5)}/>\n'
            f'<path d="M 35,34 L 40,8 L 45,34 Z" {pair(GOLD, 2.5)}/>')
    roundb = (f'<rect x="37" y="44" width="6" height="44" {pair(STEEL, 2.5)}/>\n'
              f'<circle cx="40" cy="30" r="15" {pair(GOLD, 2.5)}/>\n'
              f'<circle cx="35" cy="26" r="2" fill="#FFFFFF"/><circle cx="44" cy="32" r="2" fill="{GOLD[1]}"/><circle cx="40" cy="22" r="1.6" fill="{GOLD[1]}"/>')
    tool("tool_cuticle_machine", 80, 340, body_ + "\n" + slim, (40, 8), "Cuticle e-file pen with the slim bit.")
    tool("tool_cuticle_machine_body", 80, 340, body_, (40, 8), "E-file pen without a bit (bits overlay it at the same pivot).")
    tool("tool_cuticle_bit_slim", 80, 340, slim, (40, 8), "Slim cone bit overlay for the e-file pen (same canvas).")
    tool("tool_cuticle_bit_round", 80, 340, roundb, (40, 16), "Round ball bit overlay for the e-file pen (same canvas).")

    # nail file
    b = (f'<path d="M 16,28 Q 16,6 36,6 L 44,6 Q 64,6 64,28 L 64,330 Q 64,344 50,344 L 30,344 Q 16,344 16,330 Z" {pair(BLUSH)}/>\n'
         f'<path d="M 40,8 L 44,8 Q 62,8 62,28 L 62,330 Q 62,342 50,342 L 40,342 Z" fill="{LILAC[0]}"/>\n'
         f'<path d="M 40,10 L 40,340" stroke="{BLUSH[1]}" stroke-width="2" stroke-opacity="0.6"/>\n'
         + "".join(f'<circle cx="{24 + (i*7) % 14}" cy="{30 + i*14}" r="1.6" fill="{BLUSH[1]}" fill-opacity="0.7"/>'
                   f'<circle cx="{48 + (i*5) % 10}" cy="{36 + i*14}" r="1.6" fill="{LILAC[1]}" fill-opacity="0.7"/>' for i in range(21)) +
         f'\n<path d="M {fmt(16+SW/2)},28 Q {fmt(16+SW/2)},{fmt(6+SW/2)} 36,{fmt(6+SW/2)} L 44,{fmt(6+SW/2)} Q {fmt(64-SW/2)},{fmt(6+SW/2)} {fmt(64-SW/2)},28" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.5"/>'
         f'\n<path d="M 16,28 Q 16,6 36,6 L 44,6 Q 64,6 64,28 L 64,330 Q 64,344 50,344 L 30,344 Q 16,344 16,330 Z" fill="none" stroke="{BLUSH[1]}" stroke-width="{SW}"/>')
    tool("tool_file", 80, 350, b, (40, 8), "Two-tone emery nail file.")

    # polish brush + paint overlay
    brush_body = (f'<rect x="24" y="150" width="32" height="150" rx="12" {pair(("#7A5577", "#5A3A57"))}/>\n'
                  f'<rect x="30" y="160" width="6" height="120" rx="3" fill="#FFFFFF" fill-opacity="0.35"/>\n'
                  f'<rect x="20" y="140" width="40" height="16" rx="5" {pair(GOLD)}/>\n'
                  f'<rect x="36" y="62" width="8" height="80" rx="3" {pair(STEEL, 2.5)}/>\n')
    bristles = 'M 32,66 L 48,66 L 50,30 Q 50,10 40,8 Q 30,10 30,30 Z'
    brush = brush_body + f'<path d="{bristles}" {pair(("#EBDCE6", "#A58AA0"), 3)}/>'
    tool("tool_brush", 80, 310, brush, (40, 8), "Polish brush (bottle cap handle).")
    paint = f'<path d="M 30.5,30 Q 30.5,11 40,9.5 Q 49.5,11 49.5,30 L 48.8,46 Q 40,50 31.2,46 Z" fill="#FFFFFF"/>'
    tool("tool_brush_paint", 80, 310, paint, (40, 8), "White paint on the brush tip, tinted with the current colour; overlays tool_brush at the same pivot.")
    tool("tool_polish_bottle", 120, 180, polish_bottle(60, 176, 1.35, ROSE).replace('fill="#F7', 'fill="#F7'),
         (60, 8), "Nail polish bottle (rose).")

    # UV lamp, seen from the front, rising over the hand
    b = (f'<path d="M 20,290 L 20,150 Q 20,40 220,40 Q 420,40 420,150 L 420,290 Z" {pair(CREAM, 5)}/>\n'
         f'<path d="M 70,290 L 70,175 Q 70,110 220,110 Q 370,110 370,175 L 370,290 Z" fill="{LILAC[0]}" stroke="{LILAC[1]}" stroke-width="4"/>\n'
         f'<path d="M 92,290 L 92,182 Q 92,132 220,132 Q 348,132 348,182 L 348,290 Z" fill="#B99BE8" fill-opacity="0.55"/>\n'
         f'<rect x="150" y="56" width="140" height="44" rx="12" fill="#4E3A5C" stroke="#2F2240" stroke-width="4"/>\n'
         f'<rect x="8" y="282" width="424" height="16" rx="8" {pair(CREAM_DARK, 4)}/>\n'
         '<path d="M 44,150 Q 46,90 110,70" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.7"/>\n')
    for x in (330, 352, 374):
        b += f'<circle cx="{x}" cy="86" r="7" fill="#CFC3D8" stroke="{LILAC[1]}" stroke-width="3"/>\n'
    tool("tool_uv_lamp", 440, 300, b,
         (220, 290), "UV lamp tunnel, front view; display (counter text) centred at (220, 78), 140 x 44; lights at (330|352|374, 86). 'Tip' = bottom centre of the opening.")
    write("uv_lamp_light", 20, 20, f'<circle cx="10" cy="10" r="8" fill="#C6A4FF" stroke="#8E62E0" stroke-width="3"/>'
          '<circle cx="8" cy="8" r="2.5" fill="#FFFFFF"/>', "Lit UV lamp light 0.2 x 0.2 world units, pivot centre; place over the lamp's light positions.")
    write("uv_lamp_glow", 300, 180,
          '<defs><radialGradient id="uv_lamp_glow_g" cx="50%" cy="60%" r="50%">'
          '<stop offset="0" stop-color="#B58CFF" stop-opacity="0.75"/><stop offset="0.6" stop-color="#B58CFF" stop-opacity="0.35"/>'
          '<stop offset="1" stop-color="#B58CFF" stop-opacity="0"/></radialGradient></defs>\n'
          '<ellipse cx="150" cy="100" rx="150" ry="80" fill="url(#uv_lamp_glow_g)"/>',
          "Violet curing glow inside the lamp, 3 x 1.8 world units, pivot centre (lamp opening centre = lamp (220, 215)).")

    # pumice stone
    b = (f'<path d="M 20,60 C 14,30 50,14 84,16 C 124,14 148,34 144,62 C 146,92 112,104 80,102 C 44,104 22,90 20,60 Z" {pair(("#D9D4E6", "#9C94B0"))}/>\n')
    for x, y, r in ((50, 44, 5), (76, 36, 3.5), (104, 44, 6), (124, 62, 3.5), (64, 70, 4), (92, 76, 5), (40, 72, 3), (112, 86, 3)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#B5AECA"/>\n'
    b += '<path d="M 40,36 Q 60,24 84,24" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"/>'
    tool("tool_pumice", 160, 120, b, (80, 18), "Pumice stone, oval.")

    # needle
    b = (f'<path d="M 20,6 L 23,120 L 17,120 Z" {pair(STEEL, 2.5)}/>\n'
         f'<rect x="14" y="118" width="12" height="20" rx="3" {pair(STEEL_DARK, 2.5)}/>\n'
         f'<rect x="8" y="136" width="24" height="116" rx="10" {pair(MINT)}/>\n'
         f'<rect x="13" y="144" width="5" height="96" rx="2.5" fill="#FFFFFF" fill-opacity="0.6"/>')
    tool("tool_needle", 40, 260, b, (20, 6), "Blister needle with mint handle.")

    # foot basin, top view
    b = (f'<ellipse cx="250" cy="190" rx="240" ry="160" {pair(LILAC, 6)}/>\n'
         f'<ellipse cx="250" cy="182" rx="206" ry="130" fill="{LILAC_LIGHT[0]}" stroke="{LILAC[1]}" stroke-width="4"/>\n'
         f'<ellipse cx="250" cy="196" rx="190" ry="112" fill="{SKY[0]}" stroke="{SKY[1]}" stroke-width="3"/>\n'
         '<path d="M 120,170 Q 150,150 180,170 M 300,230 Q 330,210 360,230 M 220,260 Q 245,246 270,260" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>\n')
    for x, y, r in ((150, 230, 12), (170, 250, 7), (340, 150, 10), (360, 168, 6), (260, 130, 8)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.75" stroke="{SKY[1]}" stroke-width="2"/>\n'
    b += ''.join(flower(x, y, 16, BLUSH[0], GOLD[0]) for x, y in ((330, 260), (170, 150)))
    write("foot_basin", 500, 360, b, "Foot basin with water, top view, 5 x 3.6 world units, pivot centre; water centre (250, 196), rx 190, ry 112.")

    # cotton pad
    b = (f'<circle cx="50" cy="50" r="44" {pair(("#FFFFFF", "#D8CCE0"), 3)}/>\n'
         f'<circle cx="50" cy="50" r="34" fill="none" stroke="#E8DFEE" stroke-width="2" stroke-dasharray="5 5"/>\n')
    for x, y in ((38, 38), (62, 38), (38, 62), (62, 62), (50, 50)):
        b += f'<circle cx="{x}" cy="{y}" r="2.5" fill="#E8DFEE"/>'
    write("cotton_pad", 100, 100, b, "Cotton pad 1 x 1 world units, pivot centre.")
