#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/kit/analytics_event_service.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// Queues analytics events for a worker thread, so that sending never holds up a frame. An event name keeps
/// its parameters for the next time, and each event goes out with them as they were when it was queued. All
/// that is queued has been sent by the time the component is gone.
class AnalyticManager final : public LazySingleton<AnalyticManager> {
public:
    static void Describe(Type<AnalyticManager>& type);

    ~AnalyticManager() override { StopWorker(); }

    /// Stamps the event with "event_timestamp", in Unix milliseconds.
    void CustomEvent(std::string_view eventName) { CustomEvent(eventName, {}); }
    void CustomEvent(std::string_view eventName, const AnalyticsParameters& parameters);
    void AddEventParameter(std::string_view eventName, std::string_view parameterName,
                           AnalyticsValue parameterValue);
    /// At once, on the calling thread.
    void SendEvent(std::string_view eventName, const AnalyticsParameters& parameters) const;

    void InitializeAnalyticsApplications() { WaitForFacebook().Start(); }
    Task WaitForFacebook();
    void OnInitComplete() { isFBInitialized = true; }

private:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void OnCreate() override;
    void OnDestroy() override { StopWorker(); }

    void Work();
    /// Waits for events. Empty when there are none and the worker is to end.
    std::vector<Event> TakeBatch();
    void StopWorker();

    // The main thread's alone.
    std::map<std::string, AnalyticsParameters> _parametersDictionary;
    bool isFBInitialized = false;
    std::thread _workingThread;

    std::optional<AnalyticsEventService> _service;  ///< Set before the worker starts.

    std::mutex _lock;  ///< Guards what follows.
    std::condition_variable _changed;
    std::vector<Event> pendingEvents;
    bool _working = false;
};

}  // namespace game
