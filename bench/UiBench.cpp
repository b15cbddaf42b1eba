// The window's costs beside their floors:
// - the full redraw on the Qt canvas, rendered and presented, at device pixel
//   ratios 1 and 2 (the canvas in a window on a screen of that ratio), beside
//   its content floor: the law evaluations of the redraw, and clearing and
//   presenting the back buffer with the same dots written as plain pixel
//   blocks; beside the pixels alone too;
// - each handler at the worst settings (scale 20, class 8, a 1000 m building,
//   60 m/s) beside the power-function floor of its force sum;
// - start-up to the first frame, and its peak memory, beside a window of the
//   same size with one text label in the standard font, each in a process of
//   its own.
// Every floor runs with the upper vector halves cleared, as the program runs
// its own arithmetic (ui/VectorState.h).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "RedrawLawEvaluations.h"
#include "model/RoughnessClasses.h"
#include "model/WindModel.h"
#include "plot/PlotMapping.h"
#include "plot/ProfilePlot.h"
#include "support/Screens.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/canvas/VectorState.h"
#include "ui/window/Form1.h"

extern char** environ;

namespace {

using korbelin::PlotCanvas;
using korbelin::PrintItem;
using korbelin::Rgb;
using korbelin::WindModel;

const QSize plotSize(361, 289);

class NoDisplays final : public korbelin::DisplaySink {
 public:
  void show(korbelin::DisplayId, std::string_view) override {}
};

// Remembers where the redraw puts its dots, for the floor to write them again.
class DotPositions final : public PlotCanvas {
 public:
  void clear() override {}
  void drawLine(float, float, float, float) override {}
  void drawLineBy(float, float) override {}
  void fillBox(float, float, float, float, Rgb) override {}
  void plotPoint(float x, float y, Rgb colour) override { dots.push_back({x, y, colour, pen}); }
  void setPenWidth(int width) override { pen = width; }
  void setCurrentX(float) override {}
  void setCurrentY(float) override {}
  void printItems(std::span<const PrintItem>, bool) override {}
  [[nodiscard]] float outerWidth() const override { return 5415; }
  [[nodiscard]] float outerHeight() const override { return 4335; }

  struct Dot {
    float x, y;
    Rgb colour;
    int pen;
  };
  std::vector<Dot> dots;
  int pen = 1;
};

WindModel scale20Class3() {
  WindModel m;  // 7.5 m building
  m.scaleSetting = 20;
  korbelin::applyRoughnessClass(m);
  return m;
}

QImage backingStore(qreal ratio) {
  QImage image(plotSize * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

// A top-level window on a screen of the given ratio, for the canvas to live
// in as it does in the program's window.
class WindowOnScreen {
 public:
  explicit WindowOnScreen(qreal ratio) {
    if (QScreen* screen = korbelin::test::screenOfRatio(ratio)) {
      window.setScreen(screen);
      window.move(screen->geometry().topLeft());
    }
  }
  QWidget window;
};

void BM_RedrawOnQtCanvas(benchmark::State& state) {
  const qreal ratio = static_cast<qreal>(state.range(0));
  WindowOnScreen host(ratio);
  korbelin::QtPlotCanvas canvas(plotSize, &host.window);
  if (canvas.devicePixelRatio() != ratio || canvas.bufferDevicePixelRatio() != ratio) {
    state.SkipWithError("no screen of this pixel ratio");
    return;
  }
  QImage screen = backingStore(ratio);
  WindModel m = scale20Class3();
  korbelin::updatePlotScale(m, canvas);
  NoDisplays displays;
  for (auto _ : state) {
    korbelin::redrawProfile(m, canvas, displays);
    canvas.render(&screen, QPoint(), QRegion(), {});
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_RedrawOnQtCanvas)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The dots of the redraw as plain pixel blocks on a cleared buffer, which is
// then presented; with the law evaluations too where lawsToo.
void redrawFloor(benchmark::State& state, bool lawsToo) {
  const qreal ratio = static_cast<qreal>(state.range(0));
  DotPositions positions;
  WindModel m = scale20Class3();
  korbelin::updatePlotScale(m, positions);
  NoDisplays displays;
  korbelin::redrawProfile(m, positions, displays);

  QImage buffer(plotSize * ratio, QImage::Format_RGB32);
  buffer.setDevicePixelRatio(ratio);
  QImage screen = backingStore(ratio);
  const int stride = static_cast<int>(buffer.bytesPerLine() / 4);
  for (auto _ : state) {
    buffer.fill(0xFFFFFFFF);
    korbelin::clearUpperVectorState();
    if (lawsToo) {
      korbelin::bench::lawEvaluationsOfOneRedraw(m);
    }
    auto* bits = reinterpret_cast<QRgb*>(buffer.bits());
    for (const auto& dot : positions.dots) {
      const int side = static_cast<int>(dot.pen * ratio);
      const int x0 = static_cast<int>(std::lround(dot.x / 15.0 * ratio)) - side / 2;
      const int y0 = static_cast<int>(std::lround(dot.y / 15.0 * ratio)) - side / 2;
      if (x0 < 0 || y0 < 0 || x0 + side > buffer.width() || y0 + side > buffer.height()) {
        continue;
      }
      const QRgb colour = qRgb(dot.colour.red, dot.colour.green, dot.colour.blue);
      for (int y = y0; y < y0 + side; ++y) {
        std::fill_n(bits + y * stride + x0, side, colour);
      }
    }
    QPainter(&screen).drawImage(QPointF(0, 0), buffer);
    benchmark::DoNotOptimize(screen.constBits());
  }
  state.counters["dots"] = static_cast<double>(positions.dots.size());
}
void BM_RedrawOnQtCanvasFloor(benchmark::State& state) { redrawFloor(state, true); }
void BM_RedrawOnQtCanvasPixelsFloor(benchmark::State& state) { redrawFloor(state, false); }
BENCHMARK(BM_RedrawOnQtCanvasFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawOnQtCanvasPixelsFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The window at scale 20, class 8, 60 m/s, with a 1000 m building.
korbelin::Form1& worstWindow() {
  static korbelin::Form1* form = [] {
    auto* f = new korbelin::Form1;
    f->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(20);
    f->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(8);
    f->findChild<QScrollBar*>(QStringLiteral("HScroll2"))->setValue(1200);
    f->findChild<QScrollBar*>(QStringLiteral("VScroll2"))->setValue(10000);
    return f;
  }();
  return *form;
}

// Moves one bar between its worst position and the one next to it, so that
// every iteration runs the handler once.
void runHandler(benchmark::State& state, const char* bar, int worst) {
  QScrollBar* scrollBar = worstWindow().findChild<QScrollBar*>(QLatin1String(bar));
  const int other = worst == scrollBar->maximum() ? worst - 1 : worst + 1;
  bool atWorst = scrollBar->value() == worst;
  for (auto _ : state) {
    atWorst = !atWorst;
    scrollBar->setValue(atWorst ? worst : other);
  }
  scrollBar->setValue(worst);
}

void BM_Handler_VScroll1(benchmark::State& state) { runHandler(state, "VScroll1", 20); }
void BM_Handler_HScroll1(benchmark::State& state) { runHandler(state, "HScroll1", 8); }
void BM_Handler_HScroll2(benchmark::State& state) { runHandler(state, "HScroll2", 1200); }
void BM_Handler_VScroll2(benchmark::State& state) { runHandler(state, "VScroll2", 10000); }
void BM_Handler_HScroll3(benchmark::State& state) { runHandler(state, "HScroll3", 1000); }
void BM_Handler_Picture1(benchmark::State& state) {
  QWidget* plot = worstWindow().findChild<QWidget*>(QStringLiteral("Picture1"));
  for (auto _ : state) {
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(100, 100));
  }
}
BENCHMARK(BM_Handler_VScroll1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Handler_HScroll1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Handler_HScroll2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Handler_VScroll2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Handler_HScroll3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Handler_Picture1)->Unit(benchmark::kMicrosecond);

// The power function once per boundary-layer slice of the 1000 m building in
// class 8: the heaviest work any handler must do.
void BM_HandlerFloor(benchmark::State& state) {
  WindModel m;
  m.roughnessClass = 8;
  korbelin::applyRoughnessClass(m);
  double alpha = m.alpha;
  korbelin::clearUpperVectorState();
  for (auto _ : state) {
    benchmark::DoNotOptimize(alpha);
    double sum = 0;
    for (double z = m.d2; z <= 1000; z += 0.01) {
      sum += std::pow(z, alpha);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_HandlerFloor)->Unit(benchmark::kMicrosecond);

std::string selfPath;

// Runs this program as a child that opens one window and ends at its first
// frame; reports the wall time and the child's peak resident memory, which
// the child writes to its standard output (the kernel's own count for a
// spawned child starts from the parent's).
void startUp(benchmark::State& state, const char* which) {
  std::string mode = std::string("--first-frame=") + which;
  char* argv[] = {selfPath.data(), mode.data(), nullptr};
  long peakKib = 0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, selfPath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("cannot start the child");
      return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    char report[64] = {};
    const ssize_t got = read(out[0], report, sizeof report - 1);
    close(out[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got <= 0) {
      state.SkipWithError("the child failed");
      return;
    }
    state.SetIterationTime(elapsed.count());
    peakKib = std::max(peakKib, std::strtol(report, nullptr, 10));
  }
  state.counters["peak_rss_kib"] = static_cast<double>(peakKib);
}
void BM_StartUpToFirstFrame(benchmark::State& state) { startUp(state, "form"); }
void BM_StartUpToFirstFrameFloor(benchmark::State& state) { startUp(state, "bare"); }
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpToFirstFrameFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// A window that quits once it has painted its first frame.
template <class Window>
int showFirstFrame(Window& window) {
  class FirstFrame final : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
      }
      return QObject::eventFilter(watched, event);
    }
  } firstFrame;
  window.installEventFilter(&firstFrame);
  window.show();
  const int result = QApplication::exec();
  // The peak resident memory, in KiB, for the parent to read.
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmHWM:")) {
        std::printf("%s\n", line.mid(6).trimmed().split(' ').front().constData());
      }
    }
  }
  std::fflush(stdout);
  return result;
}

}  // namespace

// Two screens, the first the primary, at device pixel ratios 1 and 2 by
// Qt's own scale factors: from Qt 6.8 on, the offscreen platform gives its
// windows ratio 1 whatever ratio its screens report.
constexpr char twoScreens[] = R"({"screens": [
  {"name": "ratio1", "x": 0, "y": 0, "width": 1920, "height": 1080,
   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "ratio2", "x": 1920, "y": 0, "width": 3840, "height": 2160,
   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
constexpr char twoScreensScales[] = "ratio1=1;ratio2=2";

int main(int argc, char* argv[]) {
  // Without a platform named, the offscreen one with a screen of each ratio.
  std::optional<QTemporaryDir> platformConfig;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    platformConfig.emplace();
    QFile config(platformConfig->filePath(QStringLiteral("screens.json")));
    if (platformConfig->isValid() && config.open(QIODevice::WriteOnly) &&
        config.write(twoScreens) == static_cast<qint64>(sizeof twoScreens - 1)) {
      config.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
      qputenv("QT_SCREEN_SCALE_FACTORS", twoScreensScales);
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  selfPath = argv[0];
  if (argc == 2 && std::strncmp(argv[1], "--first-frame=", 14) == 0) {
    QApplication app(argc, argv);
    if (std::strcmp(argv[1] + 14, "form") == 0) {
      // As the program starts it.
      korbelin::Form1::adoptWindowFont();
      korbelin::Form1 window;
      return showFirstFrame(window);
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korbelin"));
    window.setFixedSize(570, 551);
    QLabel text(QStringLiteral("Velocity m/sec"), &window);
    text.move(10, 10);
    return showFirstFrame(window);
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
