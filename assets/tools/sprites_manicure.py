"""Manicure tool states and the small world sprites the tools throw around (world scale:
100 SVG units = 1 world unit). Pairs of states share one canvas and pivot so code can swap them."""
import math
from common import *
from body import star_points, heart, NAIL_W, NAIL_H
from sprites_tools import tool

# ---------------------------------------------------------------- clipper (open / closed)
CLIP_W, CLIP_H = 120, 300
CLIP_REAR = (60, 286)      # the rivet the two bars spring from
CLIP_PIN = (60, 64)        # the lever's pin through both jaws
CLIP_TIP = (60, 14)        # between the jaws: the point that cuts


def _rotate_about(cx, cy, deg):
    """SVG transform that turns a part by deg (counter-clockwise on screen) about (cx, cy)."""
    return f'transform="rotate({fmt(-deg)} {fmt(cx)} {fmt(cy)})"'


def clipper(open_):
    spread = 1.6 if open_ else 0.0
    # each bar: a long steel strip, the jaw end widened and curved inward at the top
    left = ("M 59,10 Q 46,10 42,24 Q 38,40 40,70 L 41,262 Q 42,286 59,288 Z")
    right = ("M 61,10 Q 74,10 78,24 Q 82,40 80,70 L 79,262 Q 78,286 61,288 Z")
    b = [f'<g {_rotate_about(*CLIP_REAR, spread)}>'
         f'<path d="{left}" {pair(STEEL)}/>'
         f'<path d="M 46,36 Q 45,120 46,250" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.7" stroke-linecap="round"/>'
         f'<path d="M 59,10 Q 46,10 42,24 Q 40,32 40,40 L 59,40 Z" {pair(STEEL_DARK, 3)}/></g>',
         f'<g {_rotate_about(*CLIP_REAR, -spread)}>'
         f'<path d="{right}" {pair(STEEL)}/>'
         f'<path d="M 61,10 Q 74,10 78,24 Q 80,32 80,40 L 61,40 Z" {pair(STEEL_DARK, 3)}/></g>']
    if not open_:
        # closed: the two cutting edges meet in one dark line
        b.append(f'<path d="M 60,11 L 60,40" stroke="{STEEL_DARK[1]}" stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<circle cx="{CLIP_REAR[0]}" cy="{CLIP_REAR[1]-14}" r="6" {pair(STEEL_DARK, 3)}/>')
    # the lever hangs from the pin; ready (open) it stands away from the body, pressed it lies on it
    lever_ang = 10.0 if open_ else 2.5
    lever = ('M -9,-6 Q -9,-14 0,-14 Q 9,-14 9,-6 L 10,40 Q 22,120 22,196 Q 22,214 9,214 '
             'Q -3,214 -4,198 Q -6,120 -9,40 Z')
    b.append(f'<g transform="translate({CLIP_PIN[0]},{CLIP_PIN[1]}) rotate({fmt(-lever_ang)})">'
             f'<path d="{lever}" {pair(BLUSH)}/>'
             f'<path d="M 8,70 Q 14,130 14,190" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.6" stroke-linecap="round"/>'
             + "".join(f'<path d="M {fmt(1+i*0.6)},{fmt(150+i*14)} L {fmt(17+i*0.3)},{fmt(148+i*14)}" stroke="{BLUSH[1]}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.7"/>' for i in range(3))
             + '</g>')
    b.append(f'<circle cx="{CLIP_PIN[0]}" cy="{CLIP_PIN[1]}" r="9" {pair(STEEL_DARK, 3)}/>'
             f'<circle cx="{CLIP_PIN[0]-2}" cy="{CLIP_PIN[1]-2}" r="2.5" fill="#FFFFFF" fill-opacity="0.8"/>')
    return "\n".join(b)


# ---------------------------------------------------------------- scissors (open / closed)
SC_W, SC_H = 130, 290
SC_PIVOT = (65, 150)
SC_TIP = (65, 40)          # between the blades, a little below their points


def scissors(open_):
    a = 8.0 if open_ else 0.0
    px, py = SC_PIVOT

    def half(side):
        # side -1: blade curving left, shank to the right ring; +1 the mirror
        s = side
        blade = (f"M {px},{py+4} Q {fmt(px-s*20)},{py-60} {fmt(px-s*4)},{py-128} Q {px},{py-142} {fmt(px+s*3)},{py-138} "
                 f"Q {fmt(px+s*2)},{py-70} {fmt(px+s*6)},{py+4} Z")
        ring_c = (px + s * 22, 248)
        out = (f'<path d="{blade}" {pair(STEEL, 3)}/>'
               f'<path d="M {fmt(px-s*9)},{py-40} Q {fmt(px-s*8)},{py-90} {fmt(px-s*3)},{py-122}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>'
               f'<path d="M {px},{py+2} L {fmt(ring_c[0]-s*4)},{ring_c[1]-28}" stroke="{STEEL[1]}" stroke-width="12" stroke-linecap="round"/>'
               f'<path d="M {px},{py+2} L {fmt(ring_c[0]-s*4)},{ring_c[1]-28}" stroke="{STEEL[0]}" stroke-width="6" stroke-linecap="round"/>'
               f'<ellipse cx="{fmt(ring_c[0])}" cy="{ring_c[1]}" rx="19" ry="26" fill="none" stroke="{ROSE[1]}" stroke-width="15"/>'
               f'<ellipse cx="{fmt(ring_c[0])}" cy="{ring_c[1]}" rx="19" ry="26" fill="none" stroke="{ROSE[0]}" stroke-width="8"/>')
        # opening turns a blade and its ring together about the screw
        return f'<g {_rotate_about(px, py, s * a)}>{out}</g>'
    return "\n".join([half(1), half(-1),
                      f'<circle cx="{px}" cy="{py}" r="7" {pair(STEEL_DARK, 3)}/><circle cx="{px-2}" cy="{py-2}" r="2" fill="#FFFFFF"/>'])


# ---------------------------------------------------------------- sanitizer bottles, pressed
def pump_sanitizer(pressed):
    d = 10 if pressed else 0
    head = (f'<g transform="translate(0,{d})">'
            f'<path d="M 70,8 L 40,8 Q 32,8 32,16 L 32,22 L 62,22 L 62,44 L 78,44 L 78,22 L 84,22 Q 90,22 90,16 L 90,14 Q 90,8 84,8 Z" {pair(STEEL)}/>'
            '</g>\n')
    return (head +
            f'<rect x="56" y="{44 + d}" width="28" height="{26 - d}" rx="4" {pair(STEEL_DARK)}/>\n'
            f'<rect x="46" y="66" width="48" height="24" rx="8" {pair(LILAC)}/>\n'
            f'<path d="M 30,104 Q 30,88 46,88 L 94,88 Q 110,88 110,104 L 114,218 Q 114,234 98,234 L 42,234 Q 26,234 26,218 Z" {pair(MINT_LIGHT)}/>\n'
            f'<path d="M 32,150 L 108,150 L 110,218 Q 110,228 98,228 L 42,228 Q 30,228 30,218 Z" fill="{MINT[0]}"/>\n'
            f'<rect x="42" y="118" width="56" height="70" rx="12" {pair(CREAM, 3)}/>\n'
            + heart(70, 150, 13, ROSE[0]) +
            '\n<rect x="36" y="100" width="9" height="110" rx="4.5" fill="#FFFFFF" fill-opacity="0.6"/>')


def trigger_spray(pressed):
    trig = 'M 62,60 Q 50,78 54,98 L 64,98 Q 62,80 74,62 Z'
    t = f' transform="rotate(-18 70 60)"' if pressed else ""
    return (f'<path d="M 38,20 L 92,20 Q 100,20 100,28 L 100,52 Q 100,60 92,60 L 56,60 Z" {pair(BLUSH)}/>\n'
            f'<rect x="30" y="16" width="16" height="16" rx="4" {pair(STEEL_DARK)}/>\n'
            f'<rect x="70" y="58" width="30" height="40" rx="6" {pair(BLUSH)}/>\n'
            f'<path d="{trig}"{t} {pair(BLUSH_LIGHT)}/>\n'
            f'<rect x="64" y="96" width="42" height="16" rx="5" {pair(STEEL)}/>\n'
            f'<path d="M 48,130 Q 48,112 66,112 L 104,112 Q 122,112 122,130 L 126,236 Q 126,252 110,252 L 60,252 Q 44,252 44,236 Z" {pair(SKY)}/>\n'
            f'<rect x="58" y="150" width="54" height="60" rx="12" {pair(CREAM, 3)}/>\n'
            f'<polygon points="{star_points(85, 180, 16, 7)}" fill="{MINT[0]}" stroke="{MINT[1]}" stroke-width="2.5" stroke-linejoin="round"/>\n'
            '<rect x="52" y="124" width="8" height="110" rx="4" fill="#FFFFFF" fill-opacity="0.6"/>')


# ---------------------------------------------------------------- small world sprites
def sparkle_star(cx, cy, r, fill="#FFFFFF", line=MINT[1], sw=2.5):
    return (f'<polygon points="{star_points(cx, cy, r, r*0.3, 4)}" fill="{fill}" stroke="{line}" '
            f'stroke-width="{fmt(sw)}" stroke-linejoin="round"/>')


def make_particles():
    write("particle_mist", 40, 40,
          '<defs><radialGradient id="particle_mist_g" cx="50%" cy="50%" r="50%">'
          '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/><stop offset="0.45" stop-color="#D2EBF8" stop-opacity="0.75"/>'
          f'<stop offset="1" stop-color="{SKY[0]}" stop-opacity="0"/></radialGradient></defs>\n'
          '<circle cx="20" cy="20" r="20" fill="url(#particle_mist_g)"/>',
          "Spray mist puff, 0.4 x 0.4 world units, pivot centre; scale 0.5-1.5 and fade out.")
    write("particle_droplet", 16, 22,
          f'<path d="M 8,2 Q 14,11 14,15 Q 14,20 8,20 Q 2,20 2,15 Q 2,11 8,2 Z" fill="{SKY[0]}" fill-opacity="0.9" '
          f'stroke="{SKY[1]}" stroke-width="1.5" stroke-linejoin="round"/>'
          '<ellipse cx="6" cy="14" rx="1.6" ry="2.4" fill="#FFFFFF" fill-opacity="0.9"/>',
          "Spray droplet, 0.16 x 0.22 world units, pivot centre; point it along its motion.")
    write("particle_dust", 12, 12,
          '<circle cx="6" cy="6" r="4.6" fill="#FFF4EE" fill-opacity="0.95" stroke="#DDB6A9" stroke-width="1.6"/>'
          '<circle cx="4.8" cy="4.8" r="1.4" fill="#FFFFFF"/>',
          "Filing / cuticle dust speck, 0.12 x 0.12 world units, pivot centre.")
    # the crescent a clip leaves: the free edge's white, the nail's outline
    write("nail_clipping", 48, 26,
          f'<path d="M 3,20 C 3,8 13,3 24,3 C 35,3 45,8 45,20 Q 45,23 42,22 C 36,15 30,13 24,13 C 18,13 12,15 6,22 Q 3,23 3,20 Z" '
          f'fill="{NAIL_EDGE}" stroke="{NAIL[1]}" stroke-width="2.5" stroke-linejoin="round"/>'
          '<path d="M 12,10 Q 18,6 24,6" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>',
          "Nail clipping (falling crescent), 0.48 x 0.26 world units at nail scale 1, pivot centre; "
          "spawn at nail-box offset (0, +0.43) x nail scale, rotate with the finger.")
    write("nail_clipping_small", 26, 16,
          f'<path d="M 2,12 C 3,5 8,2 13,2 C 18,2 23,5 24,12 Q 24,14 22,13 C 19,9 16,8 13,8 C 10,8 7,9 4,13 Q 2,14 2,12 Z" '
          f'fill="{NAIL_EDGE}" stroke="{NAIL[1]}" stroke-width="2" stroke-linejoin="round"/>',
          "Small nail clipping sliver, 0.26 x 0.16 world units, pivot centre.")
    write("sparkle", 60, 60,
          '<defs><radialGradient id="sparkle_g" cx="50%" cy="50%" r="50%">'
          f'<stop offset="0" stop-color="{MINT_LIGHT[0]}" stop-opacity="0.9"/><stop offset="1" stop-color="{MINT_LIGHT[0]}" stop-opacity="0"/>'
          '</radialGradient></defs>\n'
          '<circle cx="30" cy="30" r="28" fill="url(#sparkle_g)"/>\n'
          + sparkle_star(30, 30, 22) + "\n" + sparkle_star(50, 12, 7, sw=2) + "\n"
          + f'<circle cx="11" cy="47" r="3.5" fill="#FFFFFF" stroke="{MINT[1]}" stroke-width="2"/>',
          "Clean sparkle where a germ spot was washed away, 0.6 x 0.6 world units, pivot centre; pop it in, then fade.")
    ring = (f'<circle cx="40" cy="40" r="34" fill="{MINT_LIGHT[0]}" fill-opacity="0.35"/>\n'
            f'<circle cx="40" cy="40" r="34" fill="none" stroke="{MINT[1]}" stroke-width="7" stroke-opacity="0.85"/>\n'
            f'<circle cx="40" cy="40" r="34" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="10 8"/>')
    write("target_ring", 80, 80, ring,
          "Pulsing target ring (a spot, cuticle or hangnail to work on), 0.8 x 0.8 world units, pivot centre; scale it to the target.")


def make_lamp_display():
    write("uv_lamp_display", 140, 44,
          '<defs><linearGradient id="uv_lamp_display_g" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#5B4275"/><stop offset="1" stop-color="#3A2A4C"/></linearGradient></defs>\n'
          '<rect x="2" y="2" width="136" height="40" rx="10" fill="url(#uv_lamp_display_g)" stroke="#B58CFF" stroke-width="4"/>\n'
          '<rect x="10" y="7" width="120" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.18"/>',
          "Lit UV lamp display, 1.4 x 0.44 world units, pivot centre; lies over the lamp's dark screen at lamp offset (0, +0.72). Counter text #E9DDFF.")


def make_all():
    note = "Same canvas and pivot for open and closed."
    tool("tool_clipper_open", CLIP_W, CLIP_H, clipper(True), CLIP_TIP, "Nail clipper, jaws open, lever raised. " + note)
    tool("tool_clipper_closed", CLIP_W, CLIP_H, clipper(False), CLIP_TIP, "Nail clipper, jaws shut, lever pressed. " + note)
    tool("tool_clipper", CLIP_W, CLIP_H, clipper(True), CLIP_TIP, "Nail clipper (same picture as tool_clipper_open). " + note)
    note = "Same canvas and pivot for open and closed."
    tool("tool_scissors_open", SC_W, SC_H, scissors(True), SC_TIP, "Hangnail scissors, blades open. " + note)
    tool("tool_scissors_closed", SC_W, SC_H, scissors(False), SC_TIP, "Hangnail scissors, blades shut. " + note)
    tool("tool_scissors", SC_W, SC_H, scissors(False), SC_TIP, "Hangnail scissors (same picture as tool_scissors_closed). " + note)
    tool("tool_sanitizer", 140, 240, pump_sanitizer(False), (34, 15), "Hand sanitizer pump bottle; the nozzle points up-left.")
    tool("tool_sanitizer_pressed", 140, 240, pump_sanitizer(True), (34, 25), "Pump bottle with the head pressed (spraying); the nozzle is 0.1 lower.")
    tool("tool_spray", 150, 260, trigger_spray(False), (30, 24), "Spray sanitizer with trigger; the nozzle points up-left.")
    tool("tool_spray_pressed", 150, 260, trigger_spray(True), (30, 24), "Spray sanitizer with the trigger pulled (spraying).")
    make_particles()
    make_lamp_display()
