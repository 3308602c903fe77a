// Figures of the host: the page store's size, the time to decompress all of it, and the time
// from starting the host to the home page's first paint. Prints a small table.
//
// The paint figure needs an X server: without DISPLAY the program runs itself again under
// xvfb-run. Each start is a fresh process with empty storage folders (a first start), measured
// from just before the process is created to the page's first contentful paint as the page's
// own Paint Timing reports it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/handler.h"
#include "host/gtk/gtk_window.h"

namespace {

using namespace vornelo::host;
using Clock = std::chrono::steady_clock;

double epochMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void storeFigures() {
  const PageStore& store = pageStore();
  size_t raw = 0, compressed = 0;
  for (const auto& f : store.files) raw += f.rawSize, compressed += f.data.size();
  std::printf("page store: %zu files, %zu bytes compressed, %zu bytes raw\n", store.files.size(),
              compressed, raw);
  std::vector<double> times;
  for (int round = 0; round < 15; ++round) {
    auto start = Clock::now();
    size_t total = 0;
    for (const auto& f : store.files) total += decompress(f)->size();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (total != raw) std::printf("decompressed size mismatch\n");
  }
  std::printf("decompress whole store: %.2f ms (median of %zu)\n", median(times), times.size());
}

// In the child: open the window, wait for the home page's first contentful paint and print its
// wall-clock time in milliseconds since the epoch.
int paintChild() {
  std::string error;
  auto w = GtkHostWindow::make(WindowConfig{}, &error);
  if (!w) return 2;
  w->serve([](std::string_view target) { return respond(pageStore(), target); });
  w->start();
  struct State {
    bool done = false;
    double paintEpochMs = 0;
  } state;
  auto end = Clock::now() + std::chrono::seconds(30);
  while (!state.done && Clock::now() < end) {
    webkit_web_view_call_async_javascript_function(
        w->view(),
        "const e = performance.getEntriesByType('paint')"
        ".find(p => p.name === 'first-contentful-paint');"
        "return e ? performance.timeOrigin + e.startTime : 0;",
        -1, nullptr, nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* res, gpointer p) {
          auto* s = static_cast<State*>(p);
          if (JSCValue* v = webkit_web_view_call_async_javascript_function_finish(
                  WEBKIT_WEB_VIEW(view), res, nullptr)) {
            double t = jsc_value_to_double(v);
            if (t > 0) s->paintEpochMs = t, s->done = true;
            g_object_unref(v);
          }
        },
        &state);
    auto poll = Clock::now() + std::chrono::milliseconds(20);
    while (Clock::now() < poll) g_main_context_iteration(nullptr, FALSE), g_usleep(500);
  }
  if (!state.done) return 3;
  std::printf("%.3f\n", state.paintEpochMs);
  return 0;
}

// Starts this program as a paint child in fresh folders; the time from spawn to paint, or -1.
double timeOneStart(const std::filesystem::path& self) {
  std::string dir = (std::filesystem::temp_directory_path() / "vornelo-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return -1;
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::filesystem::create_directories(dir + "/cache");  // else Mesa complains it has no cache
  double start = epochMs();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
    setenv("VORNELO_BENCH_CHILD", "paint", 1);
    setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus under Xvfb; its warnings are noise
    execl(self.c_str(), "host_bench", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[128];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::strtod(out.c_str(), nullptr) - start;
}

}  // namespace

int main() {
  if (std::getenv("VORNELO_BENCH_CHILD") != nullptr) return paintChild();
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  if (std::getenv("DISPLAY") == nullptr) {
    // No X server: run again under a virtual one (the paint figure is measured under Xvfb).
    setenv("VORNELO_BENCH_NO_XVFB", "1", 1);
    execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", self.c_str(),
           static_cast<char*>(nullptr));
    std::perror("xvfb-run");
  }
  std::printf("host\n");
  storeFigures();
  std::vector<double> starts;
  for (int i = 0; i < 5; ++i) {
    double t = timeOneStart(self);
    if (t >= 0) starts.push_back(t);
  }
  if (starts.empty()) {
    std::printf("start to first paint: not measured (no paint reported)\n");
    return 1;
  }
  std::printf(
      "start to first paint of the home page: %.0f ms (median of %zu first starts, %.0f..%.0f)\n",
      median(starts), starts.size(), *std::min_element(starts.begin(), starts.end()),
      *std::max_element(starts.begin(), starts.end()));
  return 0;
}
