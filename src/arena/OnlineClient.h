#pragma once

#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Task.h"

/// One multi-path write: an object from database path to value. A null value deletes the node.
using UpdateSet = Json;

/// Everything that the facade asks of the online database. The game ships without one, so this base class is the
/// shipped client: it sends nothing, and its tasks never complete.
class OnlineClient {
public:
    static OnlineClient& Current();
    /// A client must answer on a later frame, never inside the call.
    static void Install(std::unique_ptr<OnlineClient> client);

    virtual ~OnlineClient() = default;

    virtual Task<bool> Write(const UpdateSet& /*update*/) { return {}; }
};

/// Copies every entry of `more` into `update`.
void MergeUpdate(const UpdateSet& update, const UpdateSet& more);
