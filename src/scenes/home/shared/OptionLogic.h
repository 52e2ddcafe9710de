#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scenes/home/shared/OptionModel.h"
#include "scenes/shop/purchase/IPurchaseGameLibAlertEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibAlertSequence.h"

namespace Brevant::UI {

// What each control of the options popup does to the model, the sound player, the device's store, the
// push service's tags and the hearts-full notice. While the model is being filled only the sound player
// and the notice follow.
class OptionLogic {
public:
    enum class Volume { Bgm, Se, Voice };
    using Action = std::function<void()>;

    // Hears one read or write of the spending alert: the busy sign while it runs, onSuccess after it,
    // and on a failure onFailed at once, then the payment-error handler with onError as its follow-up.
    // It keeps itself and its sequence until the outcome arrives.
    class AlertHandler : public Solvane::Purchase::IPurchaseGameLibAlertEventHandler {
    public:
        static std::shared_ptr<AlertHandler> Start(Action onSuccess, Action onError, Action onFailed);
        Solvane::Purchase::PurchaseGameLibAlertSequence& Sequence() { return *sequence; }

        void OnQueryPurchaseAlertSetting(const QuentaGameLib::PurchaseAlertSetting& setting) override;
        void OnQueryPurchaseAlertSettingFailure(const Solvane::GameLib::GameLibErrorModel& error) override;
        void OnUpdatePurchaseAlertSetting() override;
        void OnUpdatePurchaseAlertSettingFailure(const Solvane::GameLib::GameLibErrorModel& error) override;
        void OnProcessStart() override;
        void OnProcessFinished(std::function<void()> action) override;

    private:
        void succeed();
        void fail(const Solvane::GameLib::GameLibErrorModel& error);

        Action onSuccess;
        Action onError;
        Action onFailed;
        std::shared_ptr<Solvane::Purchase::PurchaseGameLibAlertSequence> sequence;
        std::shared_ptr<AlertHandler> self;
    };

    // The stored options, defaults where there are none.
    static OptionModel Read();
    // The catalog format at key with the catalog's on or off word.
    static std::string ToggleText(const char* key, bool on);
    // onGet once the spending alert is known: at once when this run read it already, otherwise after
    // reading it from the payment service. A failed read forgets it, runs onFailed and hands the error
    // to the payment-error handler with onError as follow-up.
    static void GetAlertSetting(Action onGet, Action onError, Action onFailed);

    explicit OptionLogic(OptionModel& model) : model(model) {}

    // The slider's value cut to its whole step, which the category plays at a tenth of; the step.
    std::int32_t SetVolume(Volume which, float value);
    void SetSkillVibration(bool on);
    // On shows the support skills' cut-ins.
    void SetSkillDirection(bool on);
    void SetEventPush(bool on);
    void SetRecoveryPush(bool on);
    void SetGetHeartPush(bool on);
    void SetBoostPush(bool on);
    // Once filled, sends the choice to the payment service; kept as the setting when it was taken.
    void SetAlertPush(bool on, Action onError);

private:
    void storeGame();
    void storePush();
    // A push choice the server's side reads, told to the push service when it changed.
    void tellTag(const char* tag, bool& choice, bool on);

    OptionModel& model;
};

}  // namespace Brevant::UI
