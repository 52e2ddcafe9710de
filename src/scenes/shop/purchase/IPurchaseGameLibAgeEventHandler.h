/*
 * Adds a success and a failure operation for each of two age requests to the shared busy-state
 * interface. The base is virtual, so a screen that implements several of these interfaces has a
 * single OnProcessStart and OnProcessFinished.
 */
#pragma once

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/AgeVerification.h"
#include "scenes/shop/purchase/IPurchaseGameLibEventHandler.h"

namespace Solvane::Purchase {

// The outcomes of registering and asking the player's age group.
class IPurchaseGameLibAgeEventHandler : public virtual IPurchaseGameLibEventHandler {
public:
    virtual void OnRegisterAgeFinished() = 0;
    // Also reached when the registration itself succeeded but the age query that follows it
    // failed.
    virtual void OnRegisterAgeFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
    virtual void OnVerifyAgeFinished(const QuentaGameLib::AgeVerification& response) = 0;
    virtual void OnVerifyAgeFailure(const GameLib::GameLibErrorModel& errorModel) = 0;
};

}  // namespace Solvane::Purchase
