#pragma once

#include "world/vObjectPoolingFamily.h"

class vSpawnerSettings;

// The pooled-object part of an object a vSpawnerSettings made (see vObjectPoolingFamily); a boss also knows the
// wave it came with, whose kill-all rule its death applies.
class vObjectPooling final : public vObjectPoolingFamily<vSpawnerSettings> {
public:
    int ControlWave = 0;

    static void Describe(engine::TypeTable<vObjectPooling>& table);

protected:
    [[nodiscard]] int GetBossWave() const override { return ControlWave; }
};
