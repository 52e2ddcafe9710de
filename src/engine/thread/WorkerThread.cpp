/*
 * Runs the body on a jthread, catching what it throws, since an exception leaving a thread
 * function would terminate the process.
 */
#include "engine/thread/WorkerThread.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/thread/BackgroundThread.h"

namespace Engine {

WorkerThread::~WorkerThread() {
    RequestStop();
    Join();
}

void WorkerThread::Start(Body body) {
    // A thread whose body has returned stays joinable, so a restart needs Join first.
    if (thread_.joinable()) {
        throw std::logic_error("worker thread already started");
    }
    // Set before the launch: a short body could otherwise clear the flag first and leave it stuck
    // at true.
    running_.store(true);
    thread_ = std::jthread([this, body = std::move(body)](const std::stop_token& stop) {
        BackgroundThread::MarkCurrent();
        try {
            body(stop);
        } catch (const std::exception& e) {
            Log::Error(std::string("worker thread failed: ") + e.what());
        } catch (...) {
            Log::Error("worker thread failed with an unknown error");
        }
        running_.store(false);
    });
}

void WorkerThread::RequestStop() {
    thread_.request_stop();
}

void WorkerThread::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace Engine
