#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

class qvGroundData;
class qvSkidmark;

// Routes a wheel's skid marks to the drawer of the ground it is on: one qvSkidmark per ground entry, made
// under this object by Initialize. A wheel makes its manager at start.
class qvSkidmarkManager : public qvBehaviour {
public:
    std::vector<engine::Ref<qvSkidmark>> skidmarks;  // one per ground entry
    std::vector<int> skidmarksIndexes;               // last section index per ground
    int lastGroundIndex = 0;                         // ground of the previous call

    // Makes one drawer per ground entry from the entry's template, named "<this object>_<material>".
    virtual void Initialize(const qvGroundData* groundData);
    // Adds a mark on the drawer of `groundIndex` and returns the index to pass as `lastIndex` next time. A change
    // of ground breaks the trail: that call adds nothing and returns -1, as does a ground without a drawer.
    virtual int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex,
                            int groundIndex);
    // The same, with the drawer's mark width set to `width` first.
    virtual int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex,
                            int groundIndex, float width);

    static void Describe(engine::TypeTable<qvSkidmarkManager>& table);

private:
    [[nodiscard]] qvSkidmark* FindDrawer(int groundIndex) const;
};
