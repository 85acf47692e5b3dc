/*
 * Registers the loader that reads wave interaction assets from their folder.
 */
#include "addon/abilities/qvWaveInteractionData.h"

#include "addon/core/AddonDataAsset.h"

void qvWaveInteractionData::RegisterAssetLoader() {
    addon_data_asset::RegisterLoader<qvWaveInteractionData>("WaveInteractionData");
}
