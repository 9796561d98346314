// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A joystick that may show up on more than one route (the event device,
// SDL): the reads go to the route whose joystick is open, and while none
// is, each route is looked for in turn, so that a stick plugged in after
// the start is taken up wherever it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "joystick/driver.h"

namespace tavrel {

class FirstOpenDriver : public AcquisitionDriver {
 public:
  static constexpr std::int16_t kStatusNoJoystick = -1;

  struct Route {
    std::string name;  // for the developer's details: "event devices", "SDL"
    std::unique_ptr<AcquisitionDriver> driver;
    std::function<bool()> isOpen;
    // Looks again, without blocking; true when its joystick is there.
    std::function<bool()> reopen;
    // Why it has none, in a line.
    std::function<std::string()> why;
  };

  // The first route whose joystick is open is read. `reconnecting`: the
  // report of a missing stick says it is taken up once plugged in, not
  // that the program must be started again.
  FirstOpenDriver(std::vector<Route> routes, std::ostream& reports, bool reconnecting);

  bool IsOpen() const { return m_current < m_routes.size(); }
  // The route read now; nullptr while none has a joystick.
  AcquisitionDriver* Current() const;
  // After a failed read: true when a route has its joystick (again), in
  // the routes' order; the next failure is reported afresh.
  bool Reopen();

  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;
  DriverChange NextChange() override;

 private:
  void Choose();

  std::vector<Route> m_routes;
  std::ostream& m_reports;
  bool m_reconnecting;
  std::size_t m_current;
  bool m_reported = false;
};

}  // namespace tavrel
