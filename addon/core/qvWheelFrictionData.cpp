/*
 * Registers the loader for friction assets under the name "WheelFrictionData".
 */
#include "addon/core/qvWheelFrictionData.h"

#include "addon/core/AddonDataAsset.h"

void qvWheelFrictionData::RegisterAssetLoader() {
    addon_data_asset::RegisterLoader<qvWheelFrictionData>("WheelFrictionData");
}
