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
        : source(std::move(source)), withinBudget(withinBudget) {}

    // What the budget counts of the job: what its source's making holds, and the pixels on the way, which it
    // keeps.
    std::size_t Bytes() const {
        if (!withinBudget) return 0;
        const std::size_t kept = onTheWay ? static_cast<std::size_t>(onTheWay->width()) * onTheWay->height() * 4 : 0;
        return source->RasterizingBytes() + kept;
    }

    // The texture whose pixels the job makes, and the one on their way if that was asked for too; guarded by
    // the workers' mutex until the job begins, and unchanged after.
    std::shared_ptr<const Texture> source, onTheWay;
    const bool withinBudget;
    // Guarded by the workers' mutex.
    State state = State::Queued;
    Bitmap pixels, onTheWayPixels;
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
    const Texture* texture = source.get();
    std::shared_ptr<Job> job;
    {
        const std::lock_guard lock(mutex);
        job = Joinable(*texture, withinBudget);
        if (!job) {
            job = std::make_shared<Job>(std::move(source), withinBudget);
            queue.push_back(job);
        } else if (job->source->OnTheWay() == texture) {
            job->onTheWay = std::move(source);
        } else {
            job->onTheWay = std::exchange(job->source, std::move(source));
        }
    }
    changed.notify_one();
    return Ticket(*this, std::move(job), texture);
}

std::shared_ptr<PixelWorkers::Job> PixelWorkers::Joinable(const Texture& texture, bool withinBudget) const {
    for (const std::shared_ptr<Job>& job : queue) {
        if (job->onTheWay || job->withinBudget != withinBudget) continue;
        if (job->source->OnTheWay() == &texture || texture.OnTheWay() == job->source.get()) return job;
    }
    return nullptr;
}

bool PixelWorkers::CanBegin() const {
    return gatherings == 0 && !queue.empty() &&
           (bytesInMaking == 0 || bytesInMaking + queue.front()->Bytes() <= budget);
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
    const std::size_t bytes = job.Bytes();
    bytesInMaking += bytes;
    lock.unlock();
    Bitmap pixels, onTheWayPixels;
    std::exception_ptr error;
    try {
        pixels = job.onTheWay ? job.source->RasterizeWith(onTheWayPixels) : job.source->Rasterize();
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    job.pixels = std::move(pixels);
    job.onTheWayPixels = std::move(onTheWayPixels);
    job.error = error;
    job.state = Job::State::Made;
    bytesInMaking -= bytes;
    // Both a waiting ticket and a worker that the budget held back may go on.
    changed.notify_all();
}

PixelWorkers::Ticket::Ticket(Ticket&& other) noexcept
    : workers(std::exchange(other.workers, nullptr)),
      job(std::exchange(other.job, nullptr)),
      texture(std::exchange(other.texture, nullptr)) {}

PixelWorkers::Ticket& PixelWorkers::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        Cancel();
        workers = std::exchange(other.workers, nullptr);
        job = std::exchange(other.job, nullptr);
        texture = std::exchange(other.texture, nullptr);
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
    // The job's other ticket, if it has one, takes the other pixels.
    return std::move(made->source.get() == texture ? made->pixels : made->onTheWayPixels);
}

void PixelWorkers::Ticket::Cancel() {
    if (!job) return;
    const std::lock_guard lock(workers->mutex);
    if (job->state == Job::State::Queued) {
        // The other texture of a joint job is still wanted: it is made alone.
        if (job->onTheWay.get() == texture) {
            job->onTheWay = nullptr;
        } else if (job->onTheWay) {
            job->source = std::move(job->onTheWay);
        } else {
            std::erase(workers->queue, job);
        }
    }
    job = nullptr;
}

PixelWorkers::Gathering::Gathering(PixelWorkers& workers) : workers(workers) {
    const std::lock_guard lock(workers.mutex);
    ++workers.gatherings;
}

PixelWorkers::Gathering::~Gathering() {
    {
        const std::lock_guard lock(workers.mutex);
        --workers.gatherings;
    }
    workers.changed.notify_all();
}

}  // namespace qm
