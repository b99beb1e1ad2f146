// Starts the driver when the program makes its application object: the
// driver's thread then runs the road (KD7_DRIVE_ROAD, a script) or the
// crawl (KD7_DRIVE_CRAWL) while the program runs as it always does.
#include "Drive.h"
#include "Road.h"
#include "Crawl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace drive {
void InstallMarker();
}

namespace {

std::atomic<long long> heartbeat{0};

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A program that handles no event for this long is taken to hang.
int hangLimitMs() {
    const char* s = std::getenv("KD7_DRIVE_HANG_MS");
    return s ? std::atoi(s) : 10000;
}

void watchdog() {
    const int limit = hangLimitMs();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const long long last = heartbeat.load();
        if (last && nowMs() - last > limit) {
            drive::Log(QString("HANG no event handled for %1 ms").arg(nowMs() - last));
            std::fflush(nullptr);
            _exit(4);
        }
    }
}

void driverThread() {
    drive::Hands hands;
    if (!hands.ok()) drive::Fail("no X display for the driver");
    // The program's first window comes before any step.
    int rc = 0;
    if (const char* road = std::getenv("KD7_DRIVE_ROAD")) rc = drive::RunRoad(hands, road);
    else if (std::getenv("KD7_DRIVE_CRAWL")) rc = drive::RunCrawl(hands);
    drive::Log(QString("DRIVER-END %1").arg(rc));
    std::fflush(nullptr);
    // A road that ends with the program still running ends it here; one
    // that quit the program never comes here.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    _exit(rc);
}

void start() {
    if (!std::getenv("KD7_DRIVE_ROAD") && !std::getenv("KD7_DRIVE_CRAWL")) return;
    // Once the event loop runs (the program's first dialog may run its own).
    QTimer::singleShot(0, qApp, [] {
        drive::InstallMarker();
        auto* beat = new QTimer(qApp);
        QObject::connect(beat, &QTimer::timeout, [] { heartbeat.store(nowMs()); });
        beat->start(100);
        heartbeat.store(nowMs());
        std::thread(watchdog).detach();
        std::thread(driverThread).detach();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
