#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "tests/stand_in/cad.h"
#include "tests/support/system.h"

namespace quistrel::test {

// Several for one event strike at its successive occurrences; S_OK lets one pass.
using Faults = std::multimap<std::wstring, HRESULT>;

// Records the stand-in's events, and tells it when to fail.
struct Script {
  stand_in::Observer Observer() {
    return [this](const std::wstring& event) {
      events.push_back(event);
      if (const auto action = actions.extract(event)) {
        action.mapped()();
      }
      const auto fault = faults.extract(event);
      return fault ? fault.mapped() : S_OK;
    };
  }

  // The events that contain any of these texts.
  Texts Matching(const Texts& texts) const {
    Texts matching;
    std::copy_if(events.begin(), events.end(), std::back_inserter(matching),
                 [&](const auto& event) {
                   return std::any_of(texts.begin(), texts.end(), [&](const std::wstring& text) {
                     return event.find(text) != std::wstring::npos;
                   });
                 });
    return matching;
  }

  // What could cost a user's work or settings, and what a real server might take amiss.
  Texts Effects() const { return Matching({L": put", L": close", L": quit", L": bad call"}); }

  // Each of these happens once, at the first event with its text.
  Faults faults;
  std::map<std::wstring, std::function<void()>> actions;

  Texts events;
};

}  // namespace quistrel::test
