#pragma once

#include <windows.h>

#include <string>

#include "common/window.h"
#include "tests/stand_in/cad.h"

namespace quistrel::stand_in {

// Observes every StandInCad.exe from another process. The server waits for each verdict, so the
// observer can act at an exact point of a listing. Its thread must keep handling messages.
class Monitor final : public Window {
 public:
  explicit Monitor(Observer observer);

  // The server's side: the observer that passes events to a monitor, if there is one.
  static HRESULT Notify(const std::wstring& event);

  // As of the latest event: its server's process, and how many objects lived there.
  DWORD ServerProcess() const { return process_; }
  int ServerObjects() const { return objects_; }

 private:
  LRESULT OnMessage(const Message& message) override;

  Observer observer_;
  DWORD process_ = 0;
  int objects_ = 0;
};

}  // namespace quistrel::stand_in
