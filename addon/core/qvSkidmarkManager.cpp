/*
 * Gives each ground entry its own drawer and sends marks to the one a wheel is currently on.
 * Initialize must run first: it sizes both vectors to the ground table, so one ground index
 * addresses the template, the drawer and the last section index. Both AddSkidMark overloads
 * compare against lastGroundIndex, and the one with a width ends in the plain one, where the trail
 * is broken or continued.
 */
#include "addon/core/qvSkidmarkManager.h"

#include "addon/core/qvGroundData.h"
#include "addon/core/qvSkidmark.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"

using namespace engine;

void qvSkidmarkManager::Initialize(const qvGroundData* groundData) {
    skidmarks.clear();
    skidmarksIndexes.clear();
    if (groundData == nullptr) {
        Debug::LogWarning("qvSkidmarkManager.Initialize: '{}' has no ground table; it lays no marks",
                          GetGameObject().GetName());
        return;
    }
    skidmarks.resize(groundData->groundFrictions.size());
    // -1 is the "no section yet" value that a drawer takes as the start of a trail.
    skidmarksIndexes.assign(groundData->groundFrictions.size(), -1);
    for (std::size_t i = 0; i < groundData->groundFrictions.size(); ++i) {
        const qvGroundData::GroundFrictions& entry = groundData->groundFrictions[i];
        const qvSkidmark* skidmark = entry.skidmark.Resolve();
        if (skidmark == nullptr) {
            // The slot stays empty instead of being dropped, so later drawers keep the index of
            // their ground entry.
            continue;
        }
        qvSkidmark& copy = Instantiate(*skidmark, Vector3::zero, Quaternion::identity);
        const PhysicMaterial* material = entry.physicsMaterial.Resolve();
        copy.GetGameObject().SetName(GetGameObject().GetName() + "_" +
                                     (material != nullptr ? material->GetName() : ""));
        copy.GetTransform().SetParent(&GetTransform(), true);
        skidmarks[i] = Ref<qvSkidmark>(&copy);
    }
}

qvSkidmark* qvSkidmarkManager::FindDrawer(int groundIndex) const {
    if (groundIndex < 0 || static_cast<std::size_t>(groundIndex) >= skidmarks.size()) {
        return nullptr;
    }
    return skidmarks[static_cast<std::size_t>(groundIndex)].Resolve();
}

int qvSkidmarkManager::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex, int groundIndex) {
    // With lastGroundIndex 0, a first call for ground 2 only stores 2 and returns -1; the caller
    // passes that -1 back and the second call starts a new trail on drawer 2.
    if (groundIndex != lastGroundIndex) {
        lastGroundIndex = groundIndex;
        return -1;
    }
    qvSkidmark* drawer = FindDrawer(groundIndex);
    if (drawer == nullptr) {
        return -1;
    }
    int index = drawer->AddSkidMark(pos, normal, intensity, lastIndex);
    // A drawer was found, so groundIndex is within skidmarks, and skidmarksIndexes has the same
    // size.
    skidmarksIndexes[static_cast<std::size_t>(groundIndex)] = index;
    return index;
}

int qvSkidmarkManager::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex, int groundIndex,
                                   float width) {
    // A call that changes ground adds no mark, so the new drawer's width waits for the next call.
    if (groundIndex == lastGroundIndex) {
        if (qvSkidmark* drawer = FindDrawer(groundIndex)) {
            drawer->markWidth = width;
        }
    }
    return AddSkidMark(pos, normal, intensity, lastIndex, groundIndex);
}

void qvSkidmarkManager::Describe(TypeTable<qvSkidmarkManager>& table) {
    table.Base<qvBehaviour>();
    table.Field("skidmarks", &qvSkidmarkManager::skidmarks);
    table.Field("skidmarksIndexes", &qvSkidmarkManager::skidmarksIndexes);
    table.Field("lastGroundIndex", &qvSkidmarkManager::lastGroundIndex);
}
