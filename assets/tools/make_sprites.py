#!/usr/bin/env python3
"""Regenerates every SVG in assets/sprites/. Usage: python3 assets/tools/make_sprites.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import body  # noqa: E402

body.make_hand()
body.make_forearm()
body.make_finger()
body.make_nails()
body.make_patterns()
body.make_details()
for mod in ("tools", "manicure", "ui", "panels", "foot", "pedicure", "shell", "items"):
    try:
        m = __import__("sprites_" + mod)
    except ImportError:
        continue
    m.make_all()
print("sprites written")
