// The assessments list at 12 (the demo's), 100, 1 000 and 10 000 rows, each row with a picture
// of its own, against a bare ListView of the same rows: how long after the backend sends the
// list its rows are on screen, the peak memory, and the CPU time and frames while the list is
// flicked up and down. The rows are the demo's assessments copied out, served by a loopback
// backend that holds the list until the page has asked for it. Runs are interleaved, medians
// are shown, each run starts with empty caches.
//   bench_assessment_list [--runs N] [--rows N,N...] [--warmup-ms MS] [--measure-ms MS] [--check]
// --check fails when the 10 000 rows miss their budgets: on screen within 1 s, peak memory
// within 60 MiB of the 12-row list's, CPU while flicking within 1.5 x the bare ListView's.

#include "child_runs.h"
#include "test_backend.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <map>

using namespace mh::bench;
using mh::Json;
using mh::test::Delivery;
using mh::test::TestBackend;

namespace {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A thumbnail of the size the demo's pictures have.
QByteArray picture() {
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 360);
    gradient.setColorAt(0, QColor(0x2a, 0x6f, 0x97));
    gradient.setColorAt(1, QColor(0xf4, 0xa2, 0x61));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// A backend of the demo's assessments copied out to the number of rows, none in a series, each
// with a picture at an address of its own. The list is held until released.
struct ListBackend {
    TestBackend backend;

    ListBackend(const Json& seed, int rows, const QByteArray& thumbnail) {
        const Json& demo = seed.at("assessments");
        Json list = Json::array();
        for (int i = 0; i < rows; ++i) {
            Json row = demo.at(size_t(i) % demo.size());
            const std::string path = "/thumbs/" + std::to_string(i + 1) + ".jpg";
            row["id"] = i + 1;
            row["label"] = row.at("label").get<std::string>() + " " + std::to_string(i + 1);
            row["assessment_series_id"] = nullptr;
            // At its full address, as the backends give their media.
            row["assessment_thumbnail"] = backend.baseUrl().toStdString() + path;
            list.push_back(std::move(row));
            backend.setReply("GET", QString::fromStdString(path),
                             {.body = thumbnail, .contentType = "image/jpeg"});
        }
        backend.setReply("GET", "/api/v1/assessments",
                         {.body = QByteArray::fromStdString(Json{{"result", list}}.dump())},
                         Delivery::held);
        backend.setResult("GET", "/api/v1/assessments_dimensions",
                          seed.at("assessments_dimensions"));
        backend.setResult("GET", "/api/v1/assessment_values", Json::array());
    }
};

struct Sample {
    double shownMs = 0; // from the release of the list to the frame that shows its rows
    double peakMiB = 0;
    double cpuPercent = 0;
    double fps = 0;
};

// One run of the child against the backend: the list is released as soon as it was asked for.
std::optional<Sample> run(ListBackend& list, const QStringList& arguments, int warmupMs,
                          int measureMs) {
    QTemporaryDir cache;
    qint64 releasedNs = 0;
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (list.backend.heldCount() == 0)
            return;
        releasedNs = monotonicNs();
        list.backend.releaseHeld();
        release.stop();
    });
    release.start(1);
    const qint64 startedNs = monotonicNs();
    const auto report = runProbe(
        QStringLiteral(MH_LIST_WINDOW),
        arguments + QStringList{"--probe", QStringLiteral("%1,%2").arg(warmupMs).arg(measureMs)},
        childEnvironment(cache.path()), warmupMs + measureMs + 60000);
    list.backend.clearRequests();
    if (!report || releasedNs == 0)
        return std::nullopt;
    return Sample{.shownMs = report->firstFrameMs - double(releasedNs - startedNs) / 1e6,
                  .peakMiB = double(report->peakRssKb) / 1024,
                  .cpuPercent = report->cpuPercent(),
                  .fps = report->fps()};
}

struct Medians {
    Sample module;
    Sample bare;
};

Sample medians(const std::vector<Sample>& samples) {
    std::vector<double> shown, peak, cpu, fps;
    for (const Sample& s : samples) {
        shown.push_back(s.shownMs);
        peak.push_back(s.peakMiB);
        cpu.push_back(s.cpuPercent);
        fps.push_back(s.fps);
    }
    return {.shownMs = median(shown),
            .peakMiB = median(peak),
            .cpuPercent = median(cpu),
            .fps = median(fps)};
}

QList<int> rowCounts(const QString& text) {
    QList<int> counts;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const int n = part.toInt();
        if (n > 0)
            counts.push_back(n);
    }
    return counts;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv); // for the picture
    const QStringList arguments = app.arguments();
    const int runs = intArgument(arguments, QStringLiteral("--runs"), 5);
    const int warmupMs = intArgument(arguments, QStringLiteral("--warmup-ms"), 1000);
    const int measureMs = intArgument(arguments, QStringLiteral("--measure-ms"), 4000);
    const QList<int> counts = rowCounts(
        textArgument(arguments, QStringLiteral("--rows"), QStringLiteral("12,100,1000,10000")));
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable())
        return kSkipped;
    QFile seedFile(QStringLiteral(MH_DEMO_SEED "/assessments.json"));
    if (counts.isEmpty() || !seedFile.open(QIODevice::ReadOnly))
        return 2;
    const Json seed = Json::parse(seedFile.readAll().toStdString());
    const QByteArray thumbnail = picture();

    QTemporaryDir folder;
    std::map<int, std::unique_ptr<ListBackend>> backends;
    std::map<int, QString> settings;
    for (int rows : counts) {
        auto backend = std::make_unique<ListBackend>(seed, rows, thumbnail);
        const QString file = folder.filePath(QStringLiteral("settings-%1.json").arg(rows));
        QFile out(file);
        const QByteArray text = QStringLiteral(R"({"apiKey":"bench-key","userId":"bench-user",)"
                                               R"("apiBaseUrl":"%1","startingPage":"assessments"})")
                                    .arg(backend->backend.baseUrl())
                                    .toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
        settings[rows] = file;
        backends[rows] = std::move(backend);
    }

    std::map<int, std::vector<Sample>> module, bare;
    for (int i = 0; i < runs; ++i) {
        for (int rows : counts) {
            ListBackend& backend = *backends[rows];
            const auto b = run(backend, {"--bare", backend.backend.baseUrl()}, warmupMs, measureMs);
            const auto m = run(backend, {"--settings", settings[rows]}, warmupMs, measureMs);
            if (!b || !m)
                return 1;
            bare[rows].push_back(*b);
            module[rows].push_back(*m);
        }
    }

    std::printf("the assessments list against a bare ListView of the same rows, medians of %d "
                "interleaved runs, flicked for %d ms:\n",
                runs, measureMs);
    std::map<int, Medians> figures;
    for (int rows : counts) {
        const Medians f{.module = medians(module[rows]), .bare = medians(bare[rows])};
        figures[rows] = f;
        std::printf("  %5d rows: on screen %4.0f ms after the data (bare %4.0f ms); peak RSS "
                    "%6.1f MiB (bare %6.1f MiB); CPU flicking %3.0f %% (bare %3.0f %%, ratio "
                    "%.2f), %2.0f frames/s (bare %2.0f)\n",
                    rows, f.module.shownMs, f.bare.shownMs, f.module.peakMiB, f.bare.peakMiB,
                    f.module.cpuPercent, f.bare.cpuPercent, f.module.cpuPercent / f.bare.cpuPercent,
                    f.module.fps, f.bare.fps);
    }
    if (figures.count(10000) && figures.count(12)) {
        const Medians& large = figures[10000];
        const double growth = large.module.peakMiB - figures[12].module.peakMiB;
        const double ratio = large.module.cpuPercent / large.bare.cpuPercent;
        std::printf("10 000 rows: on screen %.0f ms after the data (budget 1000), peak RSS 12-row "
                    "list %+.1f MiB (budget 60), CPU flicking %.2f x the bare ListView (budget "
                    "1.50)\n",
                    large.module.shownMs, growth, ratio);
        if (check && (large.module.shownMs > 1000 || growth > 60 || ratio > 1.5))
            return 1;
    }
    return 0;
}
