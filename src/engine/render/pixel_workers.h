#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace qm {

class Texture;

// Makes the pixels of textures on threads of its own, so that decoding a sheet holds up no frame; turning them
// into a texture stays with the caller, as the renderer is not safe to share. Only textures that say they may
// be rasterized anywhere come here.
//
// A job is handed out as a ticket, which alone can take its pixels. A ticket let go before its job has begun
// takes the job out of the queue; one let go while a worker is on it leaves the pixels to be thrown away.
// Jobs begin in the order asked, and while some are being made, the next waits until the memory that all of
// them take fits in the budget, so that a few large sheets decoding side by side do not raise the peak.
//
// A texture asked for while the job of one whose making passes through it waits (Texture::OnTheWay), or the
// other way round, joins that job, so that the two are made in one go. While a Gathering lasts no job begins,
// so that the textures asked for meanwhile find each other.
class PixelWorkers {
public:
    class Ticket;
    class Gathering;

    PixelWorkers(int threads, std::size_t budget);
    // Drops what has not begun and waits for what has. Every ticket must have gone before.
    ~PixelWorkers();
    PixelWorkers(const PixelWorkers&) = delete;
    PixelWorkers& operator=(const PixelWorkers&) = delete;

    // A job outside the budget takes no room in it, for when nothing else is held.
    Ticket Request(std::shared_ptr<const Texture> source, bool withinBudget = true);

private:
    struct Job;

    // A waiting job that makes the pixels on the way to this texture's, or the other way round, and has no
    // other texture joined yet.
    std::shared_ptr<Job> Joinable(const Texture& texture, bool withinBudget) const;
    bool CanBegin() const;
    void Work();
    // Makes a job's pixels with the lock let go meanwhile.
    void Make(Job& job, std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex, as are the jobs' states and results.
    std::deque<std::shared_ptr<Job>> queue;
    std::size_t budget, bytesInMaking = 0;
    int gatherings = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

class PixelWorkers::Ticket {
public:
    Ticket() = default;
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&& other) noexcept;
    ~Ticket() { Cancel(); }

    explicit operator bool() const { return job != nullptr; }
    // Whether the pixels can be taken without waiting.
    bool ready() const;
    // The pixels, once they are made: if no worker has begun them, this thread makes them, rather than wait
    // behind the queue. Raises what making them raised. The ticket is empty afterwards.
    Bitmap Take();

private:
    friend class PixelWorkers;
    Ticket(PixelWorkers& workers, std::shared_ptr<Job> job, const Texture* texture)
        : workers(&workers), job(std::move(job)), texture(texture) {}
    void Cancel();

    PixelWorkers* workers = nullptr;
    std::shared_ptr<Job> job;
    const Texture* texture = nullptr;  // which of the job's textures is this ticket's
};

class PixelWorkers::Gathering {
public:
    explicit Gathering(PixelWorkers& workers);
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

private:
    PixelWorkers& workers;
};

}  // namespace qm
