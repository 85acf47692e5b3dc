#include "packages/thirdperson/vFreeClimb.h"

using namespace engine;

void vFreeClimb::EnterClimb(Vector3 position, Vector3 normal) {
    dragInfo.inDrag = true;
    dragInfo.position = position;
    dragInfo.normal = normal;
}

void vFreeClimb::ExitClimb() {
    dragInfo = DragInfo{};
}

void vFreeClimb::Describe(TypeTable<vFreeClimb>& table) {
    table.Operation("ExitClimb", &vFreeClimb::ExitClimb);
}
