// Exact sphere overlap and sphere sweep tests against one body, in closed form (Bullet's GJK
// casts cost several times more for these simple shapes). Bullet still supplies the
// broadphase and the triangles of meshes.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/physics/CollisionWorld_local.h"

namespace lumar::physics
{
namespace
{

// Result of a miss: it is greater than every finite distance, so std::min over several tests needs
// no special case.
constexpr float kNone = std::numeric_limits<float>::infinity();

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p)
{
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // d1 to d6 are the projections of p, seen from each corner, on the edges ab and ac; corners
    // are ruled out first, then edges, and what is left lies over the face. For a (0,0,0), b
    // (4,0,0), c (0,4,0) and p (1,-2,0): d1 = 4, d3 = -12 and vc = -128, so the edge ab answers
    // with a + ab * 4/16 = (1,0,0).
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
        return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
        return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are in proportion to the areas opposite a, b and c, so dividing by their sum
    // gives barycentric weights.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// First t >= 0 where o + t d (d unit) meets the sphere; kNone when it does not or starts inside.
float RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r)
{
    const glm::vec3 oc = o - c;
    const float b = glm::dot(oc, d);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0.0f)
        return kNone;
    // With o 5 units before the centre and r = 1: b = -5, cc = 24, h = 1 and the near root is 5 -
    // 1 = 4. A positive b means the centre lies behind, so the line's crossings are both negative.
    const float h = b * b - cc;
    if (h < 0.0f || b > 0.0f)
        return kNone;
    return -b - std::sqrt(h);
}

// Takes the nearest of the two end spheres and the cylinder between them. The cylinder is solved
// as a quadratic scaled by baba, which spares normalising the axis.
float RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& pa, const glm::vec3& pb, float r)
{
    float best = std::min(RaySphere(o, d, pa, r), RaySphere(o, d, pb, r));
    const glm::vec3 ba = pb - pa, oa = o - pa;
    const float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
    // a is baba times the squared sine between ray and axis. Near zero, for a parallel ray or a
    // segment of no length, the division by a would blow up and the end spheres alone decide.
    const float a = baba - bard * bard;
    if (a > 1e-9f * std::max(baba, 1.0f))
    {
        const float b = baba * rdoa - baoa * bard;
        const float c = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = b * b - a * c;
        if (h >= 0.0f && c > 0.0f)
        {
            const float t = (-b - std::sqrt(h)) / a;
            // y is the hit's place along the axis, from 0 at pa to baba at pb; hits beyond belong
            // to the spheres. For pa (0,0,0), pb (0,2,0), r = 0.5 and a ray from (-3,1,0) along x:
            // a = 4, b = -12, c = 35 and h = 4, so t = 2.5, and y = 2 lies between 0 and 4.
            const float y = baoa + t * bard;
            if (t >= 0.0f && y > 0.0f && y < baba)
                best = std::min(best, t);
        }
    }
    return best;
}

// Ray against an axis-aligned box centred at the origin; kNone when missed or starting inside.
float RayBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& half)
{
    // Starting at 0 discards boxes behind the origin: their exit distance tmax is negative and
    // falls below tmin.
    float tmin = 0.0f, tmax = kNone;
    bool inside = true;
    for (int i = 0; i < 3; ++i)
    {
        if (std::abs(o[i]) > half[i])
            inside = false;
        if (std::abs(d[i]) < 1e-12f)
        {
            if (std::abs(o[i]) > half[i])
                return kNone;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1)
            std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax)
            return kNone;
    }
    return inside ? kNone : tmin;
}

// Sweep of a sphere (radius R) against a box with half extents h: box grown along each axis,
// plus its 12 edges as capsules, is the exact Minkowski sum.
float SweepBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, float R)
{
    float best = kNone;
    // Each box grows along one axis only. Growing all three at once would leave square corners:
    // with h = (1,1,1) and R = 1 the corner (2,2,2) is 1.73 from the box, farther than the sphere
    // reaches.
    for (int i = 0; i < 3; ++i)
    {
        glm::vec3 grown = h;
        grown[i] += R;
        best = std::min(best, RayBox(o, d, grown));
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int su = -1; su <= 1; su += 2)
        {
            for (int sv = -1; sv <= 1; sv += 2)
            {
                glm::vec3 a(0.0f), b(0.0f);
                a[u] = b[u] = h[u] * static_cast<float>(su);
                a[v] = b[v] = h[v] * static_cast<float>(sv);
                a[axis] = -h[axis];
                b[axis] = h[axis];
                best = std::min(best, RayCapsule(o, d, a, b, R));
            }
        }
    }
    return best;
}

float SweepTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                    const glm::vec3& c, float R)
{
    float best = std::min({RayCapsule(o, d, a, b, R), RayCapsule(o, d, b, c, R), RayCapsule(o, d, c, a, R)});
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len < 1e-12f)
        return best;
    n /= len;
    float side = glm::dot(o - a, n);
    if (side < 0.0f)
    {
        n = -n;
        side = -side;
    }
    const float approach = glm::dot(d, n);
    if (side > R && approach < 0.0f)
    {
        const float t = (side - R) / -approach;
        const glm::vec3 q = o + d * t - n * R; // where the sphere touches the plane
        const glm::vec3 e0 = glm::cross(b - a, q - a), e1 = glm::cross(c - b, q - b),
                        e2 = glm::cross(a - c, q - c);
        if (glm::dot(e0, n) >= 0.0f && glm::dot(e1, n) >= 0.0f && glm::dot(e2, n) >= 0.0f)
            best = std::min(best, t);
    }
    return best;
}

// Pose of a body as glm types. The basis is a pure rotation, since BuildShape puts the scale into
// the shape; its transpose is therefore its inverse and lengths are the same in both spaces.
struct Local
{
    btTransform toWorld;
    glm::mat3 rot;    // local to world rotation
    glm::vec3 origin; // world position of the local origin
    glm::vec3 ToLocalPoint(const glm::vec3& p) const { return glm::transpose(rot) * (p - origin); }
    glm::vec3 ToLocalDir(const glm::vec3& v) const { return glm::transpose(rot) * v; }
    glm::vec3 ToWorldPoint(const glm::vec3& p) const { return rot * p + origin; }
    glm::vec3 ToWorldDir(const glm::vec3& v) const { return rot * v; }
};

Local LocalOf(const Body& body)
{
    Local l;
    l.toWorld = body.object->getWorldTransform();
    const btMatrix3x3& m = l.toWorld.getBasis();
    // Bullet indexes its matrix by row then column, glm by column then row, hence the swapped
    // indices.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            l.rot[c][r] = static_cast<float>(m[r][c]);
    l.origin = ToGlm(l.toWorld.getOrigin());
    return l;
}

void CapsuleSegment(const btCapsuleShape& cap, glm::vec3& a, glm::vec3& b)
{
    // Bullet's half height leaves out the caps, so these are the centres of the end spheres.
    a = b = glm::vec3(0.0f);
    a[cap.getUpAxis()] = -cap.getHalfHeight();
    b[cap.getUpAxis()] = cap.getHalfHeight();
}

// Visits the mesh triangles (local space) overlapping a local box.
template <class F>
void ForTriangles(const btConcaveShape& shape, const glm::vec3& lo, const glm::vec3& hi, F&& visit)
{
    using Fn = std::remove_reference_t<F>;
    struct Callback : btTriangleCallback
    {
        Fn* f;
        void processTriangle(btVector3* t, int, int) override { (*f)(ToGlm(t[0]), ToGlm(t[1]), ToGlm(t[2])); }
    } cb;
    cb.f = &visit;
    shape.processAllTriangles(&cb, ToBt(lo), ToBt(hi));
}

// Closest point of the body's surface (or inside) to a local point; for the hit normal.
glm::vec3 ClosestLocal(const btCollisionShape& shape, const glm::vec3& p, float R)
{
    switch (shape.getShapeType())
    {
    case SPHERE_SHAPE_PROXYTYPE:
    {
        const float r = static_cast<const btSphereShape&>(shape).getRadius();
        const float len = glm::length(p);
        return len > 0.0f ? p * (r / len) : glm::vec3(0, r, 0);
    }
    case BOX_SHAPE_PROXYTYPE:
    {
        const glm::vec3 h = ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        return glm::clamp(p, -h, h);
    }
    case CAPSULE_SHAPE_PROXYTYPE:
    {
        const auto& cap = static_cast<const btCapsuleShape&>(shape);
        glm::vec3 a, b;
        CapsuleSegment(cap, a, b);
        const glm::vec3 s = ClosestOnSegment(a, b, p);
        const glm::vec3 off = p - s;
        const float len = glm::length(off);
        return len > 0.0f ? s + off * (cap.getRadius() / len) : s;
    }
    default:
    {
        glm::vec3 best(0.0f);
        float bestD = kNone;
        // At contact the surface is R away, right on the edge of an exact box, so the box is a
        // little larger to keep rounding from losing the triangle: R = 0.5 gives 0.526.
        const glm::vec3 ext(R * 1.05f + 1e-3f);
        ForTriangles(static_cast<const btConcaveShape&>(shape), p - ext, p + ext,
                     [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
                     {
                         const glm::vec3 q = ClosestOnTriangle(p, a, b, c);
                         const float dd = glm::dot(q - p, q - p);
                         if (dd < bestD)
                         {
                             bestD = dd;
                             best = q;
                         }
                     });
        return best;
    }
    }
}

} // namespace

// Works in the body's local space by squared distances, and exact touching counts as overlap. A
// mesh is only its surface, so a sphere wholly inside a closed mesh without reaching a triangle
// does not overlap it.
bool SphereOverlaps(const Body& body, const glm::vec3& center, float R)
{
    const btCollisionShape* shape = Shape(body);
    if (!shape)
        return false;
    const Local l = LocalOf(body);
    const glm::vec3 p = l.ToLocalPoint(center);
    switch (shape->getShapeType())
    {
    case SPHERE_SHAPE_PROXYTYPE:
    {
        const float r = static_cast<const btSphereShape*>(shape)->getRadius() + R;
        return glm::dot(p, p) <= r * r;
    }
    case BOX_SHAPE_PROXYTYPE:
    {
        const glm::vec3 h = ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
        // A point inside stays where it is and gives distance 0. With h = (1,1,1), p = (2,2,0) and
        // R = 1 the nearest point is (1,1,0) at squared distance 2, so the sphere misses past the
        // edge.
        const glm::vec3 q = glm::clamp(p, -h, h);
        return glm::dot(q - p, q - p) <= R * R;
    }
    case CAPSULE_SHAPE_PROXYTYPE:
    {
        const auto* cap = static_cast<const btCapsuleShape*>(shape);
        glm::vec3 a, b;
        CapsuleSegment(*cap, a, b);
        const glm::vec3 q = ClosestOnSegment(a, b, p);
        const float r = cap->getRadius() + R;
        return glm::dot(q - p, q - p) <= r * r;
    }
    default:
    {
        bool hit = false;
        ForTriangles(*static_cast<const btConcaveShape*>(shape), p - glm::vec3(R), p + glm::vec3(R),
                     [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
                     {
                         if (!hit)
                         {
                             const glm::vec3 q = ClosestOnTriangle(p, a, b, c);
                             hit = glm::dot(q - p, q - p) <= R * R;
                         }
                     });
        return hit;
    }
    }
}

// Adds the sphere's radius to the body's shape and follows only its centre as a ray. dir must be
// unit length, as the tests take t for a distance, and t holds in world space too.
std::optional<BodyHit> SweepSphere(const Body& body, const glm::vec3& origin, const glm::vec3& dir,
                                   float length, float R)
{
    const btCollisionShape* shape = Shape(body);
    if (!shape)
        return std::nullopt;
    const Local l = LocalOf(body);
    const glm::vec3 o = l.ToLocalPoint(origin);
    const glm::vec3 d = l.ToLocalDir(dir);
    float t = kNone;
    switch (shape->getShapeType())
    {
    case SPHERE_SHAPE_PROXYTYPE:
        t = RaySphere(o, d, glm::vec3(0.0f), static_cast<const btSphereShape*>(shape)->getRadius() + R);
        break;
    case BOX_SHAPE_PROXYTYPE:
        t = SweepBox(o, d, ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()), R);
        break;
    case CAPSULE_SHAPE_PROXYTYPE:
    {
        const auto* cap = static_cast<const btCapsuleShape*>(shape);
        glm::vec3 a, b;
        CapsuleSegment(*cap, a, b);
        t = RayCapsule(o, d, a, b, cap->getRadius() + R);
        break;
    }
    default:
    {
        // length must be finite here: an infinite one times a zero component of d is NaN.
        const glm::vec3 end = o + d * length;
        auto visit = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
        { t = std::min(t, SweepTriangle(o, d, a, b, c, R)); };
        if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        {
            // Walk only the tree nodes along the swept box.
            struct Callback : btTriangleCallback
            {
                decltype(visit)* f;
                void processTriangle(btVector3* tri, int, int) override
                {
                    (*f)(ToGlm(tri[0]), ToGlm(tri[1]), ToGlm(tri[2]));
                }
            } cb;
            cb.f = &visit;
            const btVector3 r(R, R, R);
            const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(shape))
                ->performConvexcast(&cb, ToBt(o), ToBt(end), -r, r);
        }
        else
        {
            // A scaled mesh takes this way: it tests the whole box round the sweep, which for a
            // long diagonal can hold many more triangles than the path touches.
            const glm::vec3 lo = glm::min(o, end) - glm::vec3(R), hi = glm::max(o, end) + glm::vec3(R);
            ForTriangles(*static_cast<const btConcaveShape*>(shape), lo, hi, visit);
        }
        break;
    }
    }
    if (!(t <= length))
        return std::nullopt;
    const glm::vec3 centre = o + d * t;
    const glm::vec3 onSurface = ClosestLocal(*shape, centre, R);
    glm::vec3 normal = centre - onSurface;
    const float nl = glm::length(normal);
    // With R = 0 the centre lies on the surface and gives no direction, so the normal faces back
    // along the sweep.
    normal = nl > 1e-6f ? normal / nl : -d;
    BodyHit hit;
    hit.body = body.id;
    hit.point = l.ToWorldPoint(onSurface);
    hit.normal = l.ToWorldDir(normal);
    // This is the centre's travel, not the distance to point: a sphere of radius 1 moving at one
    // of radius 1 centred 10 away stops at 8, with the point at 9.
    hit.distance = t;
    hit.userData = body.desc.userData;
    return hit;
}

} // namespace lumar::physics
