#pragma once

#include <string>
#include <string_view>

#include "base/gamma_ramp.h"

namespace muan {

// The backup file "data": 768 lines, entry-major (entry 0 red, green, blue, entry 1 red, ...),
// each the word's signed 16-bit value in decimal followed by CR LF.
inline constexpr int kBackupLines = GammaRamp::kWords;

std::string FormatRampBackup(const GammaRamp& ramp);

enum class BackupProblem {
  None,
  TooShort,      // fewer than 768 values
  NotANumber,    // a line that is not a decimal integer (a blank line among the values too)
  OutOfRange,    // a value outside -32768..32767
  ExtraContent,  // something other than blank lines after the 768th value
  NotADisplay,   // in the other displays' backup: values before any display is named
};

struct BackupReading {
  BackupProblem problem = BackupProblem::None;
  int line = 0;    // 1-based line of a NotANumber, OutOfRange or ExtraContent problem
  int values = 0;  // lines holding values, when TooShort
  GammaRamp ramp;  // complete only when problem is None
};

// Reads what FormatRampBackup writes, and forgives what a hand edit may add: LF without CR,
// blanks around a value, a "+" sign, leading zeros, a UTF-8 byte-order mark and blank lines at
// the end.
BackupReading ParseRampBackup(std::string_view text);

}  // namespace muan
