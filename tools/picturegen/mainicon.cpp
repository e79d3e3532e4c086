// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// The icon: a stellated octahedron (two interlocking tetrahedra) seen along one of its
// threefold axes, so that six points stand round its outline. Rendered with a depth buffer at
// four times the size and scaled down, which gives the edge its alpha.
namespace picturegen {
namespace {

// Draws the icon in two passes over a depth and a colour buffer that are kOver times its size each
// way. The first turns each face into view space, drops it if it looks away, and fills its pixels
// where it lies nearer than what is already there. The second averages each block of 4 x 4 samples
// into one icon pixel. A depth still at minus infinity marks a sample that no face has reached,
// and the alpha comes from counting the others.
constexpr int kSize = 64;
constexpr int kOver = 4;
constexpr int kBig = kSize * kOver;

struct Vec {
    double x, y, z;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(Vec o) const { return x * o.x + y * o.y + z * o.z; }
    Vec cross(Vec o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    Vec unit() const { return *this * (1 / std::sqrt(dot(*this))); }
};

struct Triangle {
    Vec a, b, c;
};

// A three-sided pyramid on each face of the octahedron, its apex on a corner of the cube.
std::vector<Triangle> stellaOctangula() {
    std::vector<Triangle> faces;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1}) {
                const Vec apex{double(sx), double(sy), double(sz)};
                // The base corners share the signs of the apex, so mirrored octants wind the other
                // way round, which drawMainIcon makes good when it turns the normals. The base
                // itself lies inside the solid and is left out: 8 octants with 3 sides each make
                // 24 faces.
                const std::array<Vec, 3> base{Vec{double(sx), 0, 0}, Vec{0, double(sy), 0},
                                              Vec{0, 0, double(sz)}};
                for (int i = 0; i < 3; ++i)
                    faces.push_back({apex, base[static_cast<std::size_t>(i)],
                                     base[static_cast<std::size_t>((i + 1) % 3)]});
            }
    return faces;
}

// Turns the (1, 1, 1) axis toward the viewer, then tips it a little so the front point shows.
Vec view(Vec p) {
    // The three axes are perpendicular and of unit length, so this is a pure rotation: the origin
    // stays put, which the outward test in drawMainIcon relies on. Larger z is nearer the viewer;
    // before the tilt, (1, 1, 1) becomes (0, 0, 1.73).
    const Vec forward = Vec{1, 1, 1}.unit();
    const Vec right = Vec{1, -1, 0}.unit();
    const Vec up = forward.cross(right);
    Vec v{p.dot(right), p.dot(up), p.dot(forward)};
    const double tilt = 0.16;
    return {v.x, v.y * std::cos(tilt) - v.z * std::sin(tilt),
            v.y * std::sin(tilt) + v.z * std::cos(tilt)};
}

// From shadowed brown through orange to the lit, pale orange.
QRgb shadeColour(double light) {
    struct Stop {
        double at;
        int r, g, b;
    };
    constexpr std::array<Stop, 5> stops{{{0.0, 70, 30, 8},
                                         {0.3, 140, 62, 12},
                                         {0.6, 226, 112, 18},
                                         {0.85, 250, 160, 48},
                                         {1.0, 255, 214, 130}}};
    light = std::clamp(light, 0.0, 1.0);
    std::size_t i = 1;
    // Ends on the last segment at the latest, so stops[i] stays in range. A light of 0.45 falls
    // between 0.3 and 0.6, so t is 0.5 and red becomes 140 + 86 * 0.5 = 183.
    while (i + 1 < stops.size() && light > stops[i].at)
        ++i;
    const Stop& lo = stops[i - 1];
    const Stop& hi = stops[i];
    const double t = (light - lo.at) / (hi.at - lo.at);
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(mix(lo.r, hi.r), mix(lo.g, hi.g), mix(lo.b, hi.b));
}

} // namespace

QImage drawMainIcon() {
    const Vec light = Vec{-0.65, 0.6, 0.45}.unit();
    // Before the tilt the outer points lie 1.633 from the axis, and 1.633 * 78.08 is 127.5, just
    // under half of kBig.
    const double scale = kBig * 0.305; // the points reach just inside the edge
    std::vector<double> depth(kBig * kBig, -std::numeric_limits<double>::infinity());
    std::vector<QRgb> colour(kBig * kBig, 0);
    for (const Triangle& face : stellaOctangula()) {
        const Vec a = view(face.a), b = view(face.b), c = view(face.c);
        Vec normal = (b - a).cross(c - a).unit();
        if (normal.dot(a + b + c) < 0) // outward
            normal = normal * -1;
        // Faces seen exactly edge-on go too; they would make area 0, and the weights are divided
        // by it.
        if (normal.z <= 0)
            continue;
        const double diffuse = std::max(0.0, normal.dot(light));
        const double rim = std::pow(1 - normal.z, 2);
        const QRgb fill = shadeColour(0.2 + 0.85 * diffuse - 0.2 * rim);
        const QRgb edge = shadeColour(0.05 + 0.4 * diffuse);
        const auto screen = [&](Vec v) {
            return Vec{kBig / 2.0 + v.x * scale, kBig / 2.0 - v.y * scale, v.z};
        };
        const Vec p = screen(a), q = screen(b), r = screen(c);
        // Signed: the corners keep their order even when the normal was flipped. Dividing by the
        // same sign makes the weights positive inside the face for either winding.
        const double area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p.x, q.x, r.x}))));
        const int x1 = std::min(kBig - 1, static_cast<int>(std::ceil(std::max({p.x, q.x, r.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p.y, q.y, r.y}))));
        const int y1 = std::min(kBig - 1, static_cast<int>(std::ceil(std::max({p.y, q.y, r.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double w0 = ((q.x - px) * (r.y - py) - (q.y - py) * (r.x - px)) / area;
                const double w1 = ((r.x - px) * (p.y - py) - (r.y - py) * (p.x - px)) / area;
                const double w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                // Without perspective, depth runs linearly across a face, so the corner weights
                // give it exactly.
                const double z = w0 * p.z + w1 * q.z + w2 * r.z;
                const std::size_t i = static_cast<std::size_t>(y * kBig + x);
                if (z <= depth[i])
                    continue;
                depth[i] = z;
                // The ridges between the faces are drawn as thin dark lines.
                const double toEdge =
                    std::min({w0 * std::abs(area) / std::hypot(q.x - r.x, q.y - r.y),
                              w1 * std::abs(area) / std::hypot(r.x - p.x, r.y - p.y),
                              w2 * std::abs(area) / std::hypot(p.x - q.x, p.y - q.y)});
                // A weight times the area, divided by the opposite side's length, is the distance
                // to that side in big pixels: 0.1 * 2000 / 100 = 2, which is past 1.6 and gets the
                // fill.
                colour[i] = toEdge < 1.6 ? edge : fill;
            }
    }

    QImage icon(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kOver; ++sy)
                for (int sx = 0; sx < kOver; ++sx) {
                    const std::size_t i =
                        static_cast<std::size_t>((y * kOver + sy) * kBig + x * kOver + sx);
                    if (std::isinf(depth[i]))
                        continue;
                    r += qRed(colour[i]);
                    g += qGreen(colour[i]);
                    b += qBlue(colour[i]);
                    ++covered;
                }
            // Only covered samples enter the average, so empty ones do not darken the outline.
            // Their number becomes the alpha instead: 4 of 16 give 4 * 255 / 16 = 63.
            icon.setPixel(x, y,
                          covered == 0 ? qRgba(0, 0, 0, 0)
                                       : qRgba(r / covered, g / covered, b / covered,
                                               covered * 255 / (kOver * kOver)));
        }
    return icon;
}

} // namespace picturegen
