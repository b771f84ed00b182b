/*
 * Builds the navigation tests' scene pieces: a scaled box carrying NavGeometry, its mode and area
 * set once the component is added, and a named agent.
 */
#include "nav_world.h"

namespace rim::testing {

SceneObject& navBox(TestWorld& w, const char* name, Vec3 center, Vec3 size, NavGeometryMode mode,
                    int area) {
    SceneObject& o = w.create(name, center);
    o.transform().setLocalScale(size);
    auto* g = o.addComponent<NavGeometry>();
    g->mode = mode;
    g->area = area;
    return o;
}

NavMeshAgent& NavWorld::agent(const char* name, Vec3 at) {
    return w.add<NavMeshAgent>(w.create(name, at));
}

}  // namespace rim::testing
