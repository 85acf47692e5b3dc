/*
 * Draws a two-sided trail behind the object from points that are dropped at its sides, drift
 * outwards and expire. OnEnable starts one routine per wake, which builds the left and right lines
 * over successive frames. Update leaves a wake alone until both exist, then DoWake moves its
 * points and refills its renderer. OnDisable undoes all of it, so each enable starts from nothing.
 */
#include "world/WakeGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <string>

using namespace engine;

namespace {

constexpr std::size_t kLinesPerWake = 2;

}  // namespace

void WakeGenerator::OnEnable() {
    for (std::size_t i = 0; i < wakes.size(); ++i) {
        // The routine gets an index, not a reference, because wakes may change while it is
        // suspended; it checks the range again after each wait.
        StartRoutine(GenerateWake(i));
    }
}

// The lines go with their renderers: an enable makes a fresh pair per wake, so a boat parked and taken out again
// keeps two lines a wake instead of gaining two more (and two more renderers) each time.
void WakeGenerator::OnDisable() {
    StopAllRoutines();  // a line still being made would land after the clear-out
    for (auto it = _lrs.rbegin(); it != _lrs.rend(); ++it) {
        if (GameObject* object = it->Resolve()) {
            Object::Destroy(Ref<Object>(object));
        }
    }
    _lrs.clear();
    // Two old lines plus two new ones would make four, and Update would skip the wake.
    for (Wake& wake : wakes) {
        wake.lines.clear();
    }
}

Routine WakeGenerator::GenerateWake(std::size_t wake) {
    for (std::size_t i = 0; i < kLinesPerWake; ++i) {
        // MakeLine records the object in _lrs before the wait, so OnDisable can destroy it even if
        // the routine stops before the line is stored.
        WakeLine line = MakeLine();
        co_await WaitNextFrame();
        if (wake >= wakes.size()) {
            co_return;
        }
        wakes[wake].lines.push_back(std::move(line));
    }
}

WakeGenerator::WakeLine WakeGenerator::MakeLine() {
    GameObject& object = GameObject::Create(GetGameObject().GetName() + " wake");
    object.GetTransform().SetParent(&GetTransform(), false);
    LineRenderer& renderer = object.AddComponent<LineRenderer>();
    renderer.SetPositionCount(0);
    _lrs.emplace_back(object);
    WakeLine line;
    line.lineRenderer = Ref<LineRenderer>(renderer);
    return line;
}

void WakeGenerator::Update() {
    for (Wake& wake : wakes) {
        if (wake.lines.size() != kLinesPerWake) {
            continue;  // still being made
        }
        DoWake(-1.0f, wake, wake.lines[0]);
        DoWake(1.0f, wake, wake.lines[1]);
    }
}

void WakeGenerator::DoWake(float side, Wake& wake, WakeLine& line) {
    // The side mirrors the origin: x of 1.5 gives -1.5 for the first line and 1.5 for the second.
    const Vector3 p = GetTransform().TransformPoint(Vector3(wake.origin.x * side, wake.origin.y, wake.origin.z));
    // Flattened to height zero, so the boat's bobbing does not count as distance.
    const Vector3 head(p.x, 0.0f, p.z);
    if (line.points.empty() || (line.points.front().pos - head).magnitude() > genDistance) {
        line.points.insert(line.points.begin(), MakePoint(head, side));
    }

    const float seconds = Time::deltaTime();
    // Going backwards keeps an erase from shifting points still to be visited. Age is tested
    // before it grows: with maxAge 2 and half-second frames, a point at 2.0 is still drawn at 2.5
    // and goes in the next update.
    for (std::size_t i = line.points.size(); i-- > 0;) {
        WakePoint& point = line.points[i];
        if (point.age > maxAge) {
            line.points.erase(line.points.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        point.age += seconds;
        point.pos = point.pos + point.dir * (kSpreadSpeed * seconds);
    }

    LineRenderer* renderer = line.lineRenderer.Resolve();
    if (renderer == nullptr) {
        return;
    }
    std::vector<Vector3> positions;
    positions.reserve(line.points.size() + 1);
    // The head leads the list, joining the trail to the boat between dropped points.
    positions.push_back(head);
    for (const WakePoint& point : line.points) {
        positions.push_back(point.pos);
    }
    renderer->SetPositionCount(static_cast<int>(positions.size()));
    renderer->SetPositions(positions);
}

WakeGenerator::WakePoint WakeGenerator::MakePoint(Vector3 position, float side) const {
    WakePoint point(position);
    // Fixed when the point is made, so later turns do not bend the older trail.
    Vector3 outwards = GetTransform().GetRight() * side;
    outwards.y = 0.0f;
    point.dir = outwards;
    return point;
}

void WakeGenerator::Describe(TypeTable<WakeGenerator>& table) {
    table.Field("wakes", &WakeGenerator::wakes);
    table.Field("genDistance", &WakeGenerator::genDistance);
    table.Field("maxAge", &WakeGenerator::maxAge);
}
