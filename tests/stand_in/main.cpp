// StandInCad.exe, an out-of-process stand-in for the CAD application.
//
//   /register         registers it
//   -Embedding        how COM starts it: serves one new instance and ends with its last object
//   /user [PART...]   runs as the user's instance, with these parts open, until told to quit
//   /only [PART...]   the same, but also hands that instance to whoever asks for a new one

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/apartment.h"
#include "common/error.h"
#include "tests/stand_in/cad.h"
#include "tests/stand_in/monitor.h"
#include "tests/stand_in/registration.h"

namespace quistrel::stand_in {
namespace {

void ServeUntil(const std::function<bool()>& done) {
  for (MSG message{}; !done() && GetMessageW(&message, nullptr, 0, 0) > 0;) {
    DispatchMessageW(&message);
  }
}

void ServeNewInstance() {
  bool asked = false;
  const ClassRegistration registration(CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, [&] {
    asked = true;
    CheckCall(Monitor::Notify(L"create"));
    return NewApplication(L"new", Monitor::Notify);
  });
  ServeUntil([&] { return asked && LiveObjects() == 0; });
}

void ServeUserInstance(const std::vector<std::wstring>& parts, bool only_instance) {
  static bool quit = false;
  const auto observer = [](const std::wstring& event) {
    quit = quit || event == L"user: quit";
    return Monitor::Notify(event);
  };
  const Object application = NewApplication(L"user", observer, parts);
  const RunningRegistration running(application);
  std::optional<ClassRegistration> registration;
  if (only_instance) {
    registration.emplace(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, [&] {
      CheckCall(Monitor::Notify(L"create"));
      return Object(application);
    });
  }
  Monitor::Notify(L"ready");
  ServeUntil([] { return quit; });
}

void Run(const std::vector<std::wstring>& arguments) {
  const Apartment apartment;
  TolerateUnwantedResults();
  const std::wstring mode = arguments.empty() ? L"" : arguments.front();
  if (mode == L"/register") {
    RegisterServer();
  } else if (mode == L"-Embedding") {
    ServeNewInstance();
  } else if (mode == L"/user" || mode == L"/only") {
    ServeUserInstance({arguments.begin() + 1, arguments.end()}, mode == L"/only");
  } else {
    throw Error(E_INVALIDARG, L"Usage: StandInCad /register | /user [PART...] | /only [PART...]");
  }
}

}  // namespace
}  // namespace quistrel::stand_in

int WINAPI wWinMain(HINSTANCE /*program*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
  try {
    quistrel::stand_in::Run({__wargv + 1, __wargv + __argc});
    return EXIT_SUCCESS;
  } catch (const quistrel::Error& error) {
    std::fprintf(stderr, "%ls\n", error.Describe().c_str());
    return EXIT_FAILURE;
  }
}
