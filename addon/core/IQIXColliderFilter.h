#pragma once

namespace engine {
class Collider;
}

// Lets the owner of a cast object veto what the cast found (soft flying skips parts of the hero's own body).
class IQIXColliderFilter {
public:
    virtual ~IQIXColliderFilter() = default;

    // True drops the collider from the query's results.
    [[nodiscard]] virtual bool FilterCollider(engine::Collider& other) = 0;

protected:
    IQIXColliderFilter() = default;
    IQIXColliderFilter(const IQIXColliderFilter&) = default;
    IQIXColliderFilter& operator=(const IQIXColliderFilter&) = default;
};
