/*
 * Keeps a first-in, first-out line of objects in Queue: both adding operations append at the back
 * and RemoveingObjects drops the front. FreezerHandler works apart from that line and hides the
 * freezer's customers.
 */
#include "world/QueuandDequeue.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void QueuandDequeue::Start() {
    // Anything queued before this runs is dropped.
    Queue.clear();
}

void QueuandDequeue::AddingObjects(Ref<GameObject> object) {
    Queue.push_back(object);
}

void QueuandDequeue::RemoveingObjects(Ref<GameObject> /*object*/) {
    if (Queue.empty()) {
        Debug::LogWarning("QueuandDequeue.RemoveingObjects: the queue of '{}' is empty", GetName());
        return;
    }
    Queue.pop_front();
}

void QueuandDequeue::AddingObjectsToQueue() {
    // With three entries, counters 0 to 2 pass while -1 and 3 only log. The sign is tested before
    // the cast below, which would turn a negative counter into a huge index.
    if (QueueObjectsCounter < 0 || QueueObjectsCounter >= static_cast<int>(QueueObjects.size())) {
        Debug::LogWarning("QueuandDequeue.AddingObjectsToQueue: counter {} is outside the {} queue objects of '{}'",
                          QueueObjectsCounter, QueueObjects.size(), GetName());
        return;
    }
    Queue.push_back(QueueObjects[static_cast<std::size_t>(QueueObjectsCounter)]);
}

void QueuandDequeue::FreezerHandler() {
    // Only visibility changes: FreezerCustomers and its count keep their values, and entries that
    // no longer resolve are skipped.
    for (const Ref<GameObject>& customer : _Freezer.FreezerCustomers) {
        if (GameObject* resolved = customer.Resolve()) {
            resolved->SetActive(false);
        }
    }
}

// Queue is not listed, being run state that Start empties.
void QueuandDequeue::Describe(TypeTable<QueuandDequeue>& table) {
    table.Field("Shop", &QueuandDequeue::Shop);
    table.Field("_Freezer", &QueuandDequeue::_Freezer);
    table.Field("QueueObjects", &QueuandDequeue::QueueObjects);
    table.Field("QueueObjectsCounter", &QueuandDequeue::QueueObjectsCounter);
    table.Operation("AddingObjects", &QueuandDequeue::AddingObjects);
    table.Operation("RemoveingObjects", &QueuandDequeue::RemoveingObjects);
    table.Operation("AddingObjectsToQueue", &QueuandDequeue::AddingObjectsToQueue);
    table.Operation("FreezerHandler", &QueuandDequeue::FreezerHandler);
}
