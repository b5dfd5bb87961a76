// Prints ratios that are measured within one run, so that the machine's speed cancels out.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/apartment.h"
#include "tests/bench/bare_listing.h"
#include "tests/stand_in/cad.h"
#include "tests/stand_in/monitor.h"
#include "tests/stand_in/registration.h"
#include "tests/support/local_form1.h"
#include "tests/support/program.h"

namespace quistrel::test {
namespace {

using Sample = std::function<double()>;

// Starts true and can only turn false, because Verdict ANDs each result into it. One missed limit
// therefore fails the run through main's exit code, while the later measurements still go ahead.
bool all_met = true;

// Besides choosing the word to print, this records the result in `all_met`, so it should be called
// once for each limit.
const char* Verdict(bool met) {
  all_met = all_met && met;
  return met ? "ok" : "MISSED";
}

// Uses the steady clock, which does not jump when the system time is set.
double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes a copy, since sorting reorders the values. Of 21 values it gives the one at index 10, the
// true middle; of an even number it gives the upper of the two middle ones. The list must not be
// empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The two take turns, so that a change in the machine's load hits both.
void Compare(const char* what, double limit, int rounds, const Sample& subject,
             const Sample& yardstick) {
  std::vector<double> ours;
  std::vector<double> theirs;
  while (rounds-- > 0) {
    ours.push_back(subject());
    theirs.push_back(yardstick());
  }
  // Medians keep a single slow round from deciding the result. `rounds` must be at least 1, or
  // Median would have nothing to index.
  const double ratio = Median(ours) / Median(theirs);
  std::printf("%-44s %7.1f / %6.1f ms = %5.2f  (at most %g)  %s\n", what, Median(ours),
              Median(theirs), ratio, limit, Verdict(ratio <= limit));
}

// PartWith(2) gives "V0 = 12.50 mm" and "V1 = 12.50 mm", each ended by a newline.
std::string PartWith(int variables) {
  std::string text;
  for (int index = 0; index < variables; ++index) {
    text.append("V").append(std::to_string(index)).append(" = 12.50 mm\n");
  }
  return text;
}

// A time counts only if the work was done.
void Require(HWND list, UINT count_message, int count) {
  if (SendMessageW(list, count_message, 0, 0) != count) {
    throw std::runtime_error("A list has the wrong number of entries");
  }
}

// Relies on a file named after its number of variables, such as "100.par", in the folder that the
// window shows; Measure writes these. Without clearing the rows first, a repeated listing of the
// same part would seem finished before it began.
double TimeListing(const MainControls& window, int variables) {
  SendMessageW(window.lv1, LVM_DELETEALLITEMS, 0, 0);  // So that the rows tell that it has run.
  return Milliseconds([&] {
    SendPick(window.file1, std::to_wstring(variables) + L".par");
    // Both conditions are needed: the list stays disabled until a listing has ended, so the right
    // number of rows alone could be seen too early.
    WaitFor(L"the listing's rows", [&] {
      return IsWindowEnabled(window.lv1) &&
             SendMessageW(window.lv1, LVM_GETITEMCOUNT, 0, 0) == variables;
    });
    // Brings the pending paint into the measured time.
    UpdateWindow(window.lv1);
  });
}

// Counts a window's paints, and paints whenever it can, as COM does while it waits for a call.
class PaintCounter {
 public:
  explicit PaintCounter(HWND window) : window_(window) {
    // The subclass keeps the address of `paints_`, so the counter has to stay in place until its
    // destructor detaches it. A window can be subclassed this way only from its own thread, hence
    // the use with LocalForm1.
    SetWindowSubclass(window, Count, 0, reinterpret_cast<DWORD_PTR>(&paints_));
  }
  ~PaintCounter() { RemoveWindowSubclass(window_, Count, 0); }

  int Paints() const { return paints_; }

 private:
  static LRESULT CALLBACK Count(HWND window, UINT id, WPARAM wparam, LPARAM lparam,
                                UINT_PTR /*subclass*/, DWORD_PTR paints) {
    *reinterpret_cast<int*>(paints) += id == WM_PAINT ? 1 : 0;
    // The list handles the message first, so that the new entry is already in place when a paint
    // is forced below.
    const LRESULT result = DefSubclassProc(window, id, wparam, lparam);
    // UpdateWindow paints at once, but only if some part of the window is invalid. A list that
    // invalidates itself as entries arrive is thus caught painting over and over, while one that
    // holds its drawing back is not.
    if (id == LVM_INSERTITEMW || id == LB_ADDSTRING) {
      UpdateWindow(window);
    }
    return result;
  }

  HWND window_;
  int paints_ = 0;
};

// The time that `fill` returns is ignored; up to four paints are accepted, however many entries
// come in.
void ReportPaints(const char* what, HWND list, const Sample& fill) {
  const PaintCounter counter(list);
  fill();
  std::printf("%-44s %7d  %s\n", what, counter.Paints(), Verdict(counter.Paints() < 5));
}

// Wine's own counters for these always say zero, so every possible value is tried.
int OpenHandles() {
  // Kernel handles are multiples of four and their low two bits are ignored, so without the `value
  // % 4` test one handle would be counted four times. GDI objects have no such spacing, and so
  // every value is tried for them.
  int count = 0;
  for (UINT_PTR value = 1; value <= 0xFFFF; ++value) {
    auto* const handle = reinterpret_cast<HANDLE>(value);
    DWORD flags = 0;
    count += value % 4 == 0 && GetHandleInformation(handle, &flags) ? 1 : 0;
    count += GetObjectType(handle) != 0 ? 1 : 0;
  }
  return count;
}

// `system_leak` is what the bare calls lose per listing, which no program could avoid.
void ReportGrowth(const char* where, const MainControls& window,
                  const std::function<int()>& server_objects, size_t system_leak = 0) {
  struct Use {
    int objects;
    int handles;
    size_t bytes;
  };
  // The calls add up: 10 listings and then 990 more make the 1,000 that the report names.
  const auto after = [&](int listings) {
    while (listings-- > 0) {
      TimeListing(window, 1);
    }
    // Braced values are evaluated from left to right, so `server_objects`, which may run a listing
    // of its own, has finished before the handles and the heap are read.
    return Use{server_objects(), OpenHandles(), HeapInUse().bytes};
  };
  // The first ten listings let one-time allocations and caches settle, so that they don't count as
  // growth.
  const Use early = after(10);
  const Use late = after(990);
  // The sizes are unsigned, so a heap that shrank would wrap to a huge number without the max. The
  // division drops the remainder: 1,980 more bytes make 2 a listing, and 989 make 0.
  const size_t leak = (std::max(late.bytes, early.bytes) - early.bytes) / 990;
  // Handles may become fewer but not more, whereas the server's objects have to match exactly.
  const bool steady =
      leak <= system_leak && late.handles <= early.handles && late.objects == early.objects;
  std::printf(
      "After 10 and 1,000 listings, %s:\n"
      "  handles %d and %d, server objects %d and %d,\n"
      "  heap %zu and %zu bytes = %zu a listing  (at most %zu)  %s\n",
      where, early.handles, late.handles, early.objects, late.objects, early.bytes, late.bytes,
      leak, system_leak, Verdict(steady));
}

// Finds the allowance for ReportGrowth in the same way, with 10 calls to settle and 100 to
// measure. Growth of 1,650 bytes over those 100 gives 16.
size_t LeakOfBareCalls(HWND list, const std::wstring& part) {
  const auto heap_after = [&](int listings) {
    while (listings-- > 0) {
      ListBare(list, part.c_str());
    }
    return HeapInUse().bytes;
  };
  const size_t early = heap_after(10);
  return (std::max(heap_after(100), early) - early) / 100;
}

void MeasureStart(const TempFolder& folder) {
  const auto start = [&](const wchar_t* name) {
    // Declared outside the timed work, so that ending the program falls after the clock has
    // stopped and only its start is measured.
    std::optional<Program> program;
    return Milliseconds([&] { program.emplace(folder.Path(), BuiltFile(name)); });
  };
  Compare(
      "Start, against bare", 1.5, 21, [&] { return start(L"Quistrel.exe"); },
      [&] { return start(L"Bare.exe"); });
}

void MeasureOutOfProcess(const TempFolder& folder) {
  const Process user(BuiltFile(L"StandInCad.exe"), L"/user");
  // The listings below are meant to find this server running, so none may start before it is in
  // the running object table.
  WaitFor(L"the server", [] { return GetRunningObject(kCadClassName).Get() != nullptr; });
  {
    // Both programs stay open for all rounds and are closed at the end of the block, before any
    // growth is measured.
    const Program ours(folder.Path());
    const Program bare(folder.Path(), BuiltFile(L"Bare.exe"));
    Compare(
        "100 variables out of process, against bare", 1.15, 7,
        [&] { return TimeListing(ours, 100); }, [&] { return TimeListing(bare, 100); });
  }
  const LocalForm1 window(folder.Path());
  const auto server_objects = [&] {
    const stand_in::Monitor monitor([](const std::wstring&) { return S_OK; });
    TimeListing(window, 1);  // The server tells its count with every event.
    return monitor.ServerObjects();
  };
  ReportGrowth("out of process, against bare", window, server_objects,
               LeakOfBareCalls(window.lv1, folder.Path() + L"\\1.par"));
}

void MeasureInProcess(const TempFolder& folder) {
  // The server lives in the benchmark's own process here, so the registration has to last through
  // all three measurements.
  const stand_in::ClassRegistration server(CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, [] {
    return stand_in::NewApplication(L"", [](const std::wstring&) { return S_OK; });
  });
  const LocalForm1 window(folder.Path());
  // `count` is captured by value because the inner function outlives the call that makes it; a
  // reference would dangle.
  const auto list = [&](int count) { return [&, count] { return TimeListing(window, count); }; };
  // Ten times the variables may take at most 12 times as long. Linear work gives about 10,
  // quadratic work about 100.
  Compare("10,000 variables, against 1,000", 12, 5, list(10'000), list(1'000));
  ReportPaints("Paints for 10,000 variables", window.lv1, list(10'000));
  ReportGrowth("in process", window, stand_in::LiveObjects);
}

void MeasureFolders(const TempFolder& folder) {
  for (const int count : {1'000, 10'000}) {
    const std::wstring name = std::to_wstring(count);
    folder.AddFolder(name);
    for (int index = 0; index < count; ++index) {
      // 7919 shares no factor with 1,000 or 10,000, so the remainders hit each number below
      // `count` once, but out of order: for 1,000 they begin 0, 919, 838. The files are thus not
      // created in sorted order.
      folder.AddFile(name + L"\\Part " + std::to_wstring(index * 7919 % count) + L".par");
    }
  }
  const LocalForm1 window(folder.Path());
  const auto open = [&](int count) {
    return [&, count] {
      const double time = Milliseconds([&] {
        SendPick(window.dir1, std::to_wstring(count), LBN_DBLCLK);
        UpdateWindow(window.file1);
      });
      // Checking the count and going back up to "test" happen after the time is taken. The way
      // back is needed because the next round picks the folder from the list of "test".
      Require(window.file1, LB_GETCOUNT, count);
      SendPick(window.dir1, L"test", LBN_DBLCLK);
      return time;
    };
  };
  Compare("10,000 part files, against 1,000", 12, 5, open(10'000), open(1'000));
  ReportPaints("Paints for 10,000 part files", window.file1, open(10'000));
}

void Measure() {
  // Declared first so that COM outlives everything below that uses it.
  const Apartment apartment;
  stand_in::RegisterServer();
  const TempFolder folder;
  // The names have to equal the counts, since TimeListing builds the file name from the number of
  // rows it expects.
  for (const int variables : {1, 100, 1'000, 10'000}) {
    folder.AddFile(std::to_wstring(variables) + L".par", PartWith(variables));
  }
  MeasureStart(folder);
  MeasureInProcess(folder);
  MeasureFolders(folder);
  MeasureOutOfProcess(folder);
}

}  // namespace
}  // namespace quistrel::test

int main() {
  if (!quistrel::test::CheckTestPrefix()) {
    return EXIT_FAILURE;
  }
  // Without a buffer each line appears as soon as it is measured, and the lines already printed
  // survive a crash.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // A failed wait or a wrong count ends the run as a failure, even if every limit so far was met.
  try {
    quistrel::test::Measure();
    return quistrel::test::all_met ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::printf("The benchmark failed: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
