#include "engine/render/pixel_workers.h"

#include <pthread.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/render/texture.h"

namespace qm {

struct PixelWorkers::Job {
    enum class State { Queued, Making, Made };

    Job(std::shared_ptr<const Texture> source, bool withinBudget)
        : source(std::move(source)), bytes(withinBudget ? this->source->RasterizingBytes() : 0) {}

    // Neither changes once the job is made.
    const std::shared_ptr<const Texture> source;
    const std::size_t bytes;
    // Guarded by the workers' mutex.
    State state = State::Queued;
    Bitmap pixels;
    std::exception_ptr error;
};

PixelWorkers::PixelWorkers(int count, std::size_t budget) : budget(budget) {
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([this] { Work(); });
        // Named for the profiler and the debugger.
        pthread_setname_np(threads.back().native_handle(), "pixels");
    }
}

PixelWorkers::~PixelWorkers() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

PixelWorkers::Ticket PixelWorkers::Request(std::shared_ptr<const Texture> source, bool withinBudget) {
    auto job = std::make_shared<Job>(std::move(source), withinBudget);
    {
        const std::lock_guard lock(mutex);
        queue.push_back(job);
    }
    changed.notify_one();
    return Ticket(*this, std::move(job));
}

bool PixelWorkers::CanBegin() const {
    return !queue.empty() && (bytesInMaking == 0 || bytesInMaking + queue.front()->bytes <= budget);
}

void PixelWorkers::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || CanBegin(); });
        if (stopping) return;
        // Held here too, so that a ticket let go meanwhile does not free the job under the worker.
        const std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        Make(*job, lock);
    }
}

void PixelWorkers::Make(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = Job::State::Making;
    bytesInMaking += job.bytes;
    lock.unlock();
    Bitmap pixels;
    std::exception_ptr error;
    try {
        pixels = job.source->Rasterize();
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    job.pixels = std::move(pixels);
    job.error = error;
    job.state = Job::State::Made;
    bytesInMaking -= job.bytes;
    // Both a waiting ticket and a worker that the budget held back may go on.
    changed.notify_all();
}

PixelWorkers::Ticket::Ticket(Ticket&& other) noexcept
    : workers(std::exchange(other.workers, nullptr)), job(std::exchange(other.job, nullptr)) {}

PixelWorkers::Ticket& PixelWorkers::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        Cancel();
        workers = std::exchange(other.workers, nullptr);
        job = std::exchange(other.job, nullptr);
    }
    return *this;
}

bool PixelWorkers::Ticket::ready() const {
    if (!job) return false;
    const std::lock_guard lock(workers->mutex);
    return job->state == Job::State::Made;
}

Bitmap PixelWorkers::Ticket::Take() {
    std::unique_lock lock(workers->mutex);
    if (job->state == Job::State::Queued) {
        std::erase(workers->queue, job);
        workers->Make(*job, lock);
    }
    workers->changed.wait(lock, [&] { return job->state == Job::State::Made; });
    const std::shared_ptr<Job> made = std::exchange(job, nullptr);
    lock.unlock();
    if (made->error) std::rethrow_exception(made->error);
    return std::move(made->pixels);
}

void PixelWorkers::Ticket::Cancel() {
    if (!job) return;
    const std::lock_guard lock(workers->mutex);
    if (job->state == Job::State::Queued) std::erase(workers->queue, job);
    job = nullptr;
}

}  // namespace qm
