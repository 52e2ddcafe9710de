/*
 * Cuts an outline into convex pieces, working on vertex indices. Split cleans the points, rejects
 * crossing edges, turns the outline counter-clockwise, clips ears into triangles and then merges
 * pairs until no merge fits. The order matters, since the ear and merge tests read a positive
 * cross product as a left turn and expect no straight corners. Pieces hold indices into the
 * cleaned points, so shared edges match exactly, and become coordinates only at the end.
 */
#include "engine/physics/ConvexPartition.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
namespace Partition {

using Indices = std::vector<std::size_t>;

// Positive when b lies left of the line from o to a, negative on the right, zero on it. With o
// (0,0), a (1,0) and b (0,1) it gives 1, twice the triangle's area.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float extentOf(std::span<const Vec2> points) {
    float extent = 0.0f;
    for (Vec2 p : points) {
        extent = std::max({extent, std::fabs(p.x - points[0].x), std::fabs(p.y - points[0].y)});
    }
    return extent;
}

// Drops repeated points and points on a straight run (a repeated point is one) until none is left;
// `tolerance` bounds the cross product that still counts as straight.
std::vector<Vec2> cleaned(std::span<const Vec2> outline, float tolerance) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        // An erase slides the next point into slot i, which the loop then steps past; the outer
        // loop runs again for it and for corners that became straight through the removal.
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const std::size_t n = points.size();
            Vec2 prev = points[(i + n - 1) % n];
            Vec2 next = points[(i + 1) % n];
            if (std::fabs(cross(prev, points[i], next)) <= tolerance) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
    return points;
}

bool segmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(c, d, a);
    float d2 = cross(c, d, b);
    float d3 = cross(a, b, c);
    float d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // A bounding box test, which means "on the segment" only once the cross product is zero.
    auto within = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

bool crossesItself(const std::vector<Vec2>& points) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Edges next to each other share a vertex and would count as touching; the last edge
            // is also a neighbour of the first. In a square only edges 0 and 2, and 1 and 3, are
            // compared.
            bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (!neighbours &&
                segmentsTouch(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

// Needs a, b, c counter-clockwise. The border counts as inside, so isEar refuses a cut that would
// run through another vertex.
bool insideOrOn(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

bool isEar(const std::vector<Vec2>& points, const Indices& ring, std::size_t k) {
    const std::size_t n = ring.size();
    std::size_t i0 = ring[(k + n - 1) % n];
    std::size_t i1 = ring[k];
    std::size_t i2 = ring[(k + 1) % n];
    if (cross(points[i0], points[i1], points[i2]) <= 0.0f) {
        return false;
    }
    for (std::size_t j : ring) {
        if (j != i0 && j != i1 && j != i2 && insideOrOn(points[j], points[i0], points[i1], points[i2])) {
            return false;
        }
    }
    return true;
}

// Triangles of a counter-clockwise simple outline, or none when no ear is found.
std::vector<Indices> triangles(const std::vector<Vec2>& points) {
    Indices ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = i;
    }
    std::vector<Indices> found;
    // An outline of n points takes n - 3 cuts and leaves a last triangle, n - 2 pieces in all.
    while (ring.size() > 3) {
        std::size_t k = 0;
        while (k < ring.size() && !isEar(points, ring, k)) {
            ++k;
        }
        // Triangles found so far are thrown away, so Split returns no partial result.
        if (k == ring.size()) {
            return {};
        }
        const std::size_t n = ring.size();
        found.push_back({ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
    }
    found.push_back(ring);
    return found;
}

bool convex(const std::vector<Vec2>& points, const Indices& piece, float tolerance) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(points[piece[i]], points[piece[(i + 1) % n]], points[piece[(i + 2) % n]]) < -tolerance) {
            return false;
        }
    }
    return true;
}

// The union of two counter-clockwise pieces that share an edge, walking a from the edge's far end
// round to its near end and then b's vertices between; empty when they share none.
Indices joined(const Indices& a, const Indices& b) {
    // Both run counter-clockwise, so the shared edge is u to v in a and v to u in b. From {0,1,2}
    // and {0,2,3} the edge is 2 to 0 and the union is {0,1,2,3}.
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::size_t u = a[i];
        std::size_t v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) {
                continue;
            }
            Indices both;
            for (std::size_t s = 1; s <= a.size(); ++s) {
                both.push_back(a[(i + s) % a.size()]);
            }
            for (std::size_t s = 2; s < b.size(); ++s) {
                both.push_back(b[(j + s) % b.size()]);
            }
            return both;
        }
    }
    return {};
}

bool mergeOnce(const std::vector<Vec2>& points, std::vector<Indices>& pieces, std::size_t maxVertices,
               float tolerance) {
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            // The two ends of the shared edge are in both pieces and count once: two triangles
            // make 3 + 3 - 2 = 4 vertices.
            if (pieces[a].size() + pieces[b].size() - 2 > maxVertices) {
                continue;
            }
            Indices both = joined(pieces[a], pieces[b]);
            if (!both.empty() && convex(points, both, tolerance)) {
                pieces[a] = std::move(both);
                // b is above a, so the erase leaves a in place. Starting over after each merge
                // lets the union be merged further.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                return true;
            }
        }
    }
    return false;
}

}  // namespace Partition
}  // namespace

float ConvexPartition::DoubleArea(std::span<const Vec2> outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i];
        Vec2 b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

std::vector<ConvexPartition::Piece> ConvexPartition::Split(std::span<const Vec2> outline,
                                                           std::size_t maxVertices) {
    if (outline.size() < 3 || maxVertices < 3) {
        return {};
    }
    const float extent = Partition::extentOf(outline);
    // A cross product is an area, so its tolerance grows with the square of the size: an extent of
    // 100 gives 0.01.
    const float tolerance = extent * extent * 1e-6f;
    std::vector<Vec2> points = Partition::cleaned(outline, tolerance);
    if (points.size() < 3 || Partition::crossesItself(points)) {
        return {};
    }
    if (DoubleArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    std::vector<Partition::Indices> pieces = Partition::triangles(points);
    while (Partition::mergeOnce(points, pieces, maxVertices, tolerance)) {
    }
    std::vector<Piece> result;
    for (const Partition::Indices& piece : pieces) {
        Piece& out = result.emplace_back();
        for (std::size_t index : piece) {
            out.push_back(points[index]);
        }
    }
    return result;
}

}  // namespace Engine
