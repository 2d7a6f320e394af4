#include "core/clock_key.h"
#include "core/form1.h"
#include "core/number_text.h"
#include "shell/window_texts.h"

namespace muan {

namespace {

constexpr const char* kReminderTitle = "定时";
constexpr const char* kArmed = "开启提示";
constexpr const char* kNotANumber = "“时”和“分”须填写数字（如 7 和 5），提示未开启。";

}  // namespace

// Command8: arms the reminder at the hour and minute typed into Text3 and Text5.
void Form1::Arm() {
  const std::optional<double> hour = ToNumber(Text3.Text());
  const std::optional<double> minute = ToNumber(Text5.Text());
  if (!hour || !minute) {
    services.InfoBox(kNotANumber, kReminderTitle);
    return;
  }
  // Out of range becomes "0"; anything else stays as typed, so "07" never matches the clock.
  if (*hour > 23 || *hour < 0) Text3.SetText("0");
  if (*minute > 59 || *minute < 0) Text5.SetText("0");
  Text3.SetEnabled(false);
  Text5.SetEnabled(false);
  Command8.SetEnabled(false);
  services.InfoBox(kArmed, kReminderTitle);
}

// Command7: disarms the reminder.
void Form1::Reset() {
  Text3.SetText("0");
  Text5.SetText("0");
  Text3.SetEnabled(true);
  Text5.SetEnabled(true);
  Command8.SetEnabled(true);
}

// Command6: empties the reminder text and puts the default hint back; an armed reminder stays.
void Form1::Clear() {
  Text2.SetText("");
  Text1.SetText(kDefaultHint);
}

// The tick's check while the reminder is armed: it fires in every tick of the matching minute.
void Form1::ReminderCheck() {
  if (ReminderKey(Text3.Text(), Text5.Text()) != ClockKey(services.Now())) return;
  Text1.SetText(Text2.Text());
  ShowAssistant();
}

}  // namespace muan
