#include "engine/render/pixel_workers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/base/error.h"
#include "engine/render/texture.h"

namespace qm {
namespace {

// How many textures are being made at once, and the most there were.
struct Overlap {
    std::atomic<int> now{0}, most{0};
};

// Square pixels of one colour, made slowly enough that jobs overlap, and held back until `go` is ready if
// given. Black ones cannot be made.
class Solid final : public Texture {
public:
    Solid(int side, std::uint32_t color, Overlap* overlap = nullptr, std::shared_future<void> go = {})
        : Texture(side, side), color(color), overlap(overlap), go(std::move(go)) {}

    Bitmap Rasterize() const override {
        if (color == 0) Fail("There is no such sheet");
        if (overlap) {
            const int now = ++overlap->now;
            overlap->most = std::max(overlap->most.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (go.valid()) go.wait();
        Bitmap pixels(width(), height());
        std::fill(pixels.pixels.begin(), pixels.pixels.end(), color);
        if (overlap) --overlap->now;
        return pixels;
    }
    bool RasterizesAnywhere() const override { return true; }

private:
    std::uint32_t color;
    Overlap* overlap;
    std::shared_future<void> go;
};

// A sheet and a copy of it at half its size, made from it, as an atlas's smaller copies are: the copy's
// making passes through the sheet's pixels. Counts the sheet's makings.
class Sheet final : public Texture {
public:
    explicit Sheet(std::atomic<int>& makings) : Texture(4, 4), makings(makings) {}
    Bitmap Rasterize() const override {
        ++makings;
        return Solid(width(), 0xffff0000).Rasterize();
    }
    bool RasterizesAnywhere() const override { return true; }

private:
    std::atomic<int>& makings;
};

class HalfOf final : public Texture {
public:
    explicit HalfOf(std::shared_ptr<const Sheet> sheet) : Texture(2, 2), sheet(std::move(sheet)) {}
    Bitmap Rasterize() const override {
        Bitmap ignored;
        return RasterizeWith(ignored);
    }
    bool RasterizesAnywhere() const override { return true; }
    const Texture* OnTheWay() const override { return sheet.get(); }
    Bitmap RasterizeWith(Bitmap& onTheWay) const override {
        onTheWay = sheet->Rasterize();
        return onTheWay.Halved();
    }

private:
    std::shared_ptr<const Sheet> sheet;
};

TEST(PixelWorkersTest, PixelsAndErrorsComeBackToTheTicketThatAskedForThem) {
    PixelWorkers workers(2, 1 << 20);
    std::vector<PixelWorkers::Ticket> tickets;
    for (std::uint32_t color = 1; color <= 6; ++color) {
        tickets.push_back(workers.Request(std::make_shared<Solid>(static_cast<int>(color), 0xff000000 | color)));
    }
    PixelWorkers::Ticket failing = workers.Request(std::make_shared<Solid>(4, 0));
    // Taken in the reverse order, so that some are taken while others are still being made.
    for (std::uint32_t color = 6; color >= 1; --color) {
        const Bitmap pixels = tickets[color - 1].Take();
        EXPECT_EQ(pixels.width, static_cast<int>(color));
        EXPECT_THAT(pixels.pixels, testing::Each(0xff000000 | color));
        EXPECT_FALSE(tickets[color - 1]);
    }
    EXPECT_THAT([&] { failing.Take(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no such sheet")));
}

// With no worker free, or none at all, the one who waits makes the pixels rather than wait behind the queue.
TEST(PixelWorkersTest, AJobThatNoWorkerHasBegunIsMadeByTheOneWhoWaits) {
    PixelWorkers workers(0, 1 << 20);
    PixelWorkers::Ticket ticket = workers.Request(std::make_shared<Solid>(2, 0xff00ff00));
    EXPECT_FALSE(ticket.ready());
    EXPECT_THAT(ticket.Take().pixels, testing::ElementsAre(0xff00ff00, 0xff00ff00, 0xff00ff00, 0xff00ff00));
}

// A scene may go while its pictures are still being made: what it asked for goes too, and nothing waits for it.
TEST(PixelWorkersTest, TicketsLetGoBeforeOrWhileTheirJobsAreMadeFreeTheirSources) {
    std::promise<void> go;
    Overlap overlap;
    std::weak_ptr<const Texture> running, queued;
    {
        PixelWorkers workers(1, 1 << 20);
        auto first = std::make_shared<Solid>(8, 0xffffffff, &overlap, go.get_future().share());
        auto second = std::make_shared<Solid>(8, 0xffffffff);
        running = first, queued = second;
        PixelWorkers::Ticket held = workers.Request(std::move(first));
        PixelWorkers::Ticket waiting = workers.Request(std::move(second));
        // The one worker is held on the first, so the second is still queued.
        while (overlap.now == 0) std::this_thread::yield();
        waiting = {};
        EXPECT_TRUE(queued.expired());
        held = {};
        EXPECT_FALSE(running.expired()) << "the worker is still on it";
        go.set_value();
    }
    EXPECT_TRUE(running.expired());
}

TEST(PixelWorkersTest, LargeSheetsAreMadeOneAtATimeWithinTheBudgetButAreAllMade) {
    Overlap overlap;
    constexpr int kSide = 64;
    PixelWorkers workers(3, kSide * kSide * 4 / 2);
    std::vector<PixelWorkers::Ticket> tickets;
    for (int i = 0; i < 4; ++i) tickets.push_back(workers.Request(std::make_shared<Solid>(kSide, ~0u, &overlap)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::all_of(tickets.begin(), tickets.end(), [](auto& ticket) { return ticket.ready(); }) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (PixelWorkers::Ticket& ticket : tickets) EXPECT_EQ(ticket.Take().width, kSide);
    EXPECT_EQ(overlap.most, 1);
}

// Before anything is held, as the window opens, sheets are made side by side, whatever their size.
TEST(PixelWorkersTest, SheetsOutsideTheBudgetAreMadeSideBySide) {
    Overlap overlap;
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    constexpr int kSide = 64;
    PixelWorkers workers(3, kSide * kSide * 4 / 2);
    std::vector<PixelWorkers::Ticket> tickets;
    for (int i = 0; i < 3; ++i) {
        tickets.push_back(workers.Request(std::make_shared<Solid>(kSide, ~0u, &overlap, released), false));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (overlap.now < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(overlap.now, 3);
    go.set_value();
    for (PixelWorkers::Ticket& ticket : tickets) EXPECT_EQ(ticket.Take().width, kSide);
}

// Asked for together, in either order, a sheet and the copy made from it come of one making, each to its own
// ticket; the workers begin nothing while the asking goes on, so that the two find each other.
TEST(PixelWorkersTest, ASheetAndTheCopyMadeFromItAskedForTogetherAreMadeInOneGo) {
    for (const bool sheetFirst : {true, false}) {
        SCOPED_TRACE(sheetFirst ? "the sheet asked for first" : "the copy asked for first");
        std::atomic<int> makings = 0;
        const auto sheet = std::make_shared<Sheet>(makings);
        const auto half = std::make_shared<HalfOf>(sheet);
        PixelWorkers workers(2, 1 << 20);
        PixelWorkers::Ticket sheetTicket, halfTicket;
        {
            const PixelWorkers::Gathering gathering(workers);
            if (sheetFirst) sheetTicket = workers.Request(sheet);
            halfTicket = workers.Request(half);
            if (!sheetFirst) sheetTicket = workers.Request(sheet);
        }
        const Bitmap halfPixels = halfTicket.Take(), sheetPixels = sheetTicket.Take();
        EXPECT_EQ(makings, 1);
        EXPECT_EQ(sheetPixels.width, 4);
        EXPECT_THAT(sheetPixels.pixels, testing::Each(0xffff0000));
        EXPECT_EQ(halfPixels.width, 2);
        EXPECT_THAT(halfPixels.pixels, testing::Each(0xffff0000));
    }
}

// One of the two let go before their job begins frees its source, and the other is made alone.
TEST(PixelWorkersTest, TheTextureLeftOfAJointJobIsMadeAlone) {
    for (const bool keepSheet : {true, false}) {
        SCOPED_TRACE(keepSheet ? "the copy let go" : "the sheet let go");
        std::atomic<int> makings = 0;
        auto sheet = std::make_shared<Sheet>(makings);
        auto half = std::make_shared<HalfOf>(sheet);
        const std::weak_ptr<const Texture> halfLeft = half;
        PixelWorkers workers(0, 1 << 20);
        PixelWorkers::Ticket sheetTicket = workers.Request(sheet), halfTicket = workers.Request(std::move(half));
        if (keepSheet) {
            halfTicket = {};
            EXPECT_TRUE(halfLeft.expired());
            EXPECT_EQ(sheetTicket.Take().width, 4);
        } else {
            sheetTicket = {};
            EXPECT_EQ(halfTicket.Take().width, 2);
        }
        EXPECT_EQ(makings, 1);
    }
}

}  // namespace
}  // namespace qm
