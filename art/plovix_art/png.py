"""Re-storing a picture so that it decodes quickly."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(png: bytes):
    at = len(SIGNATURE)
    while at < len(png):
        (length,) = struct.unpack(">I", png[at : at + 4])
        yield png[at + 4 : at + 8], png[at + 8 : at + 8 + length]
        at += 12 + length


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def paeth(left: int, up: int, corner: int) -> int:
    guess = left + up - corner
    near_left, near_up, near_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if near_left <= near_up and near_left <= near_corner:
        return left
    return up if near_up <= near_corner else corner


def quick_to_decode(png: bytes) -> bytes:
    """The same pixels, stored as the game holds them: every row as it is, with no filter to undo,
    and four channels, so that none is added after decoding. Both are most of what a decoder
    spends on a large picture, and one that is shown before anything else is kept plain."""
    parts = list(chunks(png))
    header = parts[0][1]
    width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", header)
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    if depth != 8 or interlaced:
        raise ValueError("only 8-bit pictures that are not interlaced are re-stored")
    step = channels
    stride = width * channels
    raw = zlib.decompress(b"".join(data for kind, data in parts if kind == b"IDAT"))
    rows = bytearray()
    above = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = row[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + above[x]) & 255
            elif kind == 3:
                row[x] = (row[x] + ((left + above[x]) >> 1)) & 255
            elif kind == 4:
                row[x] = (row[x] + paeth(left, above[x], corner)) & 255
        if colour == 2:
            opaque = bytearray(b"\xff" * (4 * width))
            for channel in range(3):
                opaque[channel::4] = row[channel::3]
            rows += b"\x00" + opaque
        else:
            rows += b"\x00" + row
        above = row
    if colour == 2:
        header = struct.pack(">IIBBBBB", width, height, depth, 6, 0, 0, 0)
    kept = [chunk(kind, data) for kind, data in parts[1:] if kind not in (b"IDAT", b"IEND")]
    return (
        SIGNATURE
        + chunk(b"IHDR", header)
        + b"".join(kept)
        + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        + chunk(b"IEND", b"")
    )
