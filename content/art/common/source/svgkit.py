"""Small SVG writer for the game's art: only what SDL2_image's SVG reader draws.

The reader (nanosvg) draws paths, basic shapes, strokes, fills, linear and radial gradients
defined before use, opacity and transforms. It ignores <text>, <use>, filters, masks and clip
paths, and it misreads gradient coordinates given as bare fractions, so gradients here use
percentages (object bounding box) or user-space numbers.
"""

import math


def fmt(v):
    """Numbers without trailing zeros keep the files small and diffs readable."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


class Svg:
    """One picture: gradients collected into <defs>, shapes in drawing order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._next = 0

    def _id(self):
        self._next += 1
        return "g%d" % self._next

    # Gradients -------------------------------------------------------------------------
    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """stops: [(offset 0..1, colour, opacity)]; returns the fill value."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (fmt(o), c, "" if a is None or a == 1 else ' stop-opacity="%s"' % fmt(a))
            for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx="50%", cy="50%", r="50%", user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (fmt(o), c, "" if a is None or a == 1 else ' stop-opacity="%s"' % fmt(a))
            for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), units, s))
        return "url(#%s)" % gid

    def glow(self, cx, cy, r, colour, opacity=0.6):
        """A soft pool of light: a user-space radial gradient fading to nothing."""
        f = self.radial([(0, colour, opacity), (0.55, colour, opacity * 0.35), (1, colour, 0)],
                        cx=cx, cy=cy, r=r, user=True)
        self.add('<circle %s/>' % attrs(cx=cx, cy=cy, r=r, fill=f))

    # Shapes ----------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)
        return self

    def rect(self, x, y, w, h, fill="none", rx=None, **kw):
        return self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw))

    def circle(self, cx, cy, r, fill="none", **kw):
        return self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, **kw))

    def ellipse(self, cx, cy, rx, ry, fill="none", **kw):
        return self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw))

    def path(self, d, fill="none", **kw):
        return self.add("<path %s/>" % attrs(d=d, fill=fill, **kw))

    def poly(self, pts, fill="none", closed=True, **kw):
        p = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
        tag = "polygon" if closed else "polyline"
        return self.add("<%s %s/>" % (tag, attrs(points=p, fill=fill, **kw)))

    def line(self, x1, y1, x2, y2, stroke, width=2, **kw):
        return self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                                              stroke_width=width, **kw))

    def open(self, transform=None, opacity=None):
        return self.add("<g %s>" % attrs(transform=transform, opacity=opacity))

    def close(self):
        return self.add("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))
                + ("<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


def shade(colour, k):
    """Lighter (k > 0) or darker (k < 0) version of a #rrggbb colour."""
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    if k >= 0:
        r, g, b = (int(v + (255 - v) * k) for v in (r, g, b))
    else:
        r, g, b = (int(v * (1 + k)) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    va = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    vb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(va, vb))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rot(x, y, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


# Digits drawn as strokes in a 60 x 100 box: numbers that belong to a picture are paths.
DIGIT_PATHS = {
    "0": "M30,6 C54,6 54,94 30,94 C6,94 6,6 30,6 Z",
    "1": "M16,24 L34,7 L34,94",
    "2": "M9,28 C9,4 53,4 51,30 C49,50 12,68 8,94 L53,94",
    "3": "M10,16 C22,0 54,4 50,28 C48,42 38,47 28,47 C44,47 56,58 54,74 C51,98 16,100 8,84",
    "4": "M42,94 L42,7 L6,68 L56,68",
    "5": "M50,8 L15,8 L11,45 C24,36 54,36 54,64 C54,96 18,100 8,84",
    "6": "M49,12 C31,0 8,14 8,56 C8,86 20,94 32,94 C47,94 55,82 55,67 C55,52 45,42 32,42 "
         "C20,42 10,50 8,62",
    "7": "M7,8 L54,8 L25,94",
    "8": "M31,47 C9,47 10,7 31,7 C52,7 53,47 31,47 Z M31,47 C6,47 6,94 31,94 C56,94 56,47 31,47 Z",
    "9": "M53,40 C50,53 41,58 30,58 C16,58 7,48 7,33 C7,16 18,6 31,6 C47,6 55,19 55,40 "
         "C55,75 40,96 12,90",
}


def digits(svg, text, x, y, height, colour, weight=None, spacing=0.78, opacity=None):
    """Writes a row of digits with its top-left corner at (x, y)."""
    k = height / 100.0
    sw = weight if weight is not None else 11
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        tx = x + i * 60 * k * spacing / 0.78
        svg.open("translate(%s,%s) scale(%s)" % (fmt(tx), fmt(y), fmt(k)), opacity=opacity)
        svg.path(DIGIT_PATHS[ch], stroke=colour, stroke_width=sw, stroke_linecap="round",
                 stroke_linejoin="round")
        svg.close()
    return svg
