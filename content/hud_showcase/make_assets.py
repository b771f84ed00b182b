#!/usr/bin/env python3
"""Makes the HUD showcase's sound clips and switch icons from scratch (standard library
only), so nothing here comes from elsewhere. Run it from anywhere; it writes next to
itself:  python3 content/hud_showcase/make_assets.py"""
import math
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 16000


def tone(freqs, seconds, volume=0.45):
    """Sine partials with a 5 ms attack and an exponential fade, as 16-bit samples."""
    n = int(RATE * seconds)
    out = bytearray()
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.005) * math.exp(-5.0 * t / seconds)
        v = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out += struct.pack("<h", int(32767 * volume * env * v))
    return bytes(out)


def write_wav(name, frames):
    with wave.open(os.path.join(HERE, "sounds", name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def write_png(name, size, pixel):
    """An RGBA image whose pixel (x, y) from the top-left is pixel(x, y)."""
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, "icons", name), "wb") as f:
        f.write(png)


def speaker_icon(background, waves, cross):
    size = 64

    def pixel(x, y):
        cx, cy = x - 31.5, y - 31.5
        if cx * cx + cy * cy > 31 * 31:
            return (0, 0, 0, 0)
        white = (255, 255, 255, 255)
        # The speaker: a box and a cone opening to the right.
        if -18 <= cx <= -10 and -7 <= cy <= 7:
            return white
        if -10 <= cx <= 2 and abs(cy) <= 7 + (cx + 10) * 0.9:
            return white
        r = math.hypot(cx - 2, cy)
        if waves and cx > 6 and abs(cy) < (cx - 2) * 1.1 and (10 <= r <= 13 or 17 <= r <= 20):
            return white
        if cross and abs(cx - 15) <= 7 and abs(abs(cy) - abs(cx - 15)) <= 1.6:
            return white
        return background

    return size, pixel


def main():
    write_wav("beep.wav", tone([880.0], 0.30))
    for name, freq in (("note_c.wav", 523.25), ("note_e.wav", 659.25), ("note_g.wav", 783.99)):
        write_wav(name, tone([freq, freq * 2], 0.40))
    write_wav("chime.wav", tone([659.25, 987.77], 0.60))
    write_png("sound_on.png", *speaker_icon((46, 160, 67, 255), True, False))
    write_png("sound_off.png", *speaker_icon((120, 120, 120, 255), False, True))


if __name__ == "__main__":
    main()
