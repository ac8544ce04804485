/*
 * Collects parameters by event name, stamps each custom event and passes a copy of its table to a
 * worker thread that sends it. CustomEvent fills the dictionary without the lock and takes the
 * lock only to queue; Work takes whole batches and sends them with the lock released. The service
 * and the working flag must be set before the thread starts, as OnCreate does. StopWorker clears
 * the flag and joins, after the worker has emptied the queue.
 */
#include "game/services/analytics/analytic_manager.h"

namespace game {

void AnalyticManager::Describe(Type<AnalyticManager>& type) {
    type.Method("CustomEvent",
                static_cast<void (AnalyticManager::*)(std::string_view)>(&AnalyticManager::CustomEvent));
    type.Method("OnInitComplete", &AnalyticManager::OnInitComplete);
}

void AnalyticManager::OnCreate() {
    InitializeAnalyticsApplications();
    _service.emplace();
    _working = true;
    _workingThread = std::thread(&AnalyticManager::Work, this);
}

Task AnalyticManager::WaitForFacebook() {
    co_await Until([this] { return isFBInitialized; });
}

void AnalyticManager::CustomEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    for (const auto& [name, value] : parameters) AddEventParameter(eventName, name, value);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::WallClock().time_since_epoch());
    AddEventParameter(eventName, "event_timestamp", std::int64_t{now.count()});

    // The worker gets its own table, so the dictionary needs no guard and the lock covers only the
    // push.
    Event event{std::string(eventName), _parametersDictionary[std::string(eventName)]};
    const std::scoped_lock locked(_lock);
    pendingEvents.push_back(std::move(event));
    _changed.notify_one();
}

void AnalyticManager::AddEventParameter(std::string_view eventName, std::string_view parameterName,
                                        AnalyticsValue parameterValue) {
    AnalyticsParameters& table = _parametersDictionary[std::string(eventName)];
    // Keeps one entry for each name: adding "level" as 1 and then as 2 leaves a single entry, 2,
    // in its first place.
    const auto entry = std::ranges::find(table, parameterName, &AnalyticsParameters::value_type::first);
    if (entry == table.end()) {
        table.emplace_back(parameterName, std::move(parameterValue));
    } else {
        entry->second = std::move(parameterValue);
    }
}

void AnalyticManager::SendEvent(std::string_view eventName, const AnalyticsParameters& parameters) const {
    _service.value().Send(eventName, parameters);
}

void AnalyticManager::Work() {
    for (auto batch = TakeBatch(); !batch.empty(); batch = TakeBatch()) {
        for (const Event& event : batch) {
            // An exception that left the thread's function would end the whole program.
            try {
                SendEvent(event.name, event.parameters);
            } catch (const std::exception& error) {
                // The runtime's log belongs to the main thread.
                fmt::print(stderr, "The analytics event {} was not sent: {}\n", event.name, error.what());
            }
        }
    }
}

std::vector<AnalyticManager::Event> AnalyticManager::TakeBatch() {
    std::unique_lock locked(_lock);
    // With 3 events pending at the stop, one call returns those 3 and the next returns none, which
    // ends Work.
    _changed.wait(locked, [this] { return !pendingEvents.empty() || !_working; });
    return std::exchange(pendingEvents, {});
}

void AnalyticManager::StopWorker() {
    // Both OnDestroy and the destructor come here; the second call finds the thread already
    // joined.
    if (!_workingThread.joinable()) return;
    {
        // The flag changes under the lock, or the worker could test it, miss the notification and
        // then sleep for good.
        const std::scoped_lock locked(_lock);
        _working = false;
    }
    _changed.notify_one();
    _workingThread.join();
}

}  // namespace game
