/*
 * Edits the warm-light, hot-key, display-range, sign-in and rest settings, starting from the
 * settings the main window has in use. Open fills the controls, and the bound events keep them
 * consistent as the user edits: the place and coordinates follow each other, the mode greys out
 * entries, and the slider previews on the displays. Apply checks the entries with Entered, saves
 * them, and hands them to the main window; Cancel puts the displays back. The filling_ flag is
 * raised whenever code sets controls, so their change events can tell that from user edits.
 */
#include "view/more_settings_window.h"

#include <algorithm>
#include <cmath>

#include "light/display_status.h"
#include "settings/more_settings_hot_key.h"
#include "settings/more_settings_values.h"
#include "view/window_texts.h"
#include "warmth/cities.h"
#include "warmth/sun_note.h"
#include "warmth/sun_times.h"

namespace muan {

namespace {

constexpr const char* kWidenQuestion =
    "扩大调节范围会修改注册表中的一个值（GdiICMGammaRange，设为 256），对本机所有用户有效，"
    "注销并重新登录后生效。之后深度调暗和 3300 K 以下的暖色也能显示。\n\n"
    "修改需要管理员权限，系统会请您确认。要继续吗？";
constexpr const char* kDefaultQuestion =
    "恢复默认范围会删除注册表中的 GdiICMGammaRange 值，对本机所有用户有效，注销并重新登录后生效。"
    "\n\n修改需要管理员权限，系统会请您确认。要继续吗？";
constexpr const char* kRangeChanged = "已修改。注销并重新登录后生效。";
constexpr const char* kRangeNotChanged = "未能修改：未获得管理员权限，或系统拒绝了修改。";

std::string TimeText(int minuteOfDay) { return FormatClockTime(minuteOfDay); }

std::string Degrees(double value) { return FormatDecimal(value); }

// HH:MM as muan.ini holds it, or H:MM as people write it.
std::optional<int> MinuteOfDay(const std::string& text) {
  // Pads a four-character entry so that "9:30" is read as "09:30".
  return ReadClockTime(text.size() == 4 ? "0" + text : text);
}

std::optional<int> WholeNumber(const std::string& text) { return ReadWholeNumber(text); }

std::optional<double> Decimal(const std::string& text) { return ReadDecimal(text); }

const char* KeyName(HotKeyId id) {
  switch (id) {
    case HotKeyId::Darker:
      return "调暗";
    case HotKeyId::Lighter:
      return "调亮";
    case HotKeyId::RestoreLight:
      return "恢复";
    case HotKeyId::ToggleWarm:
      return "暖色";
  }
  // Reached only for a value outside the four named keys; the note then shows no name for it.
  return "";
}

}  // namespace

void MoreSettingsWindow::BindEvents() {
  warmMode.onChange = [this] {
    ShowMode();
    ShowSunNote();
  };
  // The temperature shows on the displays while the slider moves; 取消 puts back what was shown.
  nightKelvin.onMove = [this] {
    ShowNightValue();
    parts_.light.SetWarmth(nightKelvin.Value() * 100);
  };
  nightKelvin.onChange = [this] { ShowNightValue(); };
  place.onChange = [this] {
    // The place box is also set by ChoosePlaceFromCoordinates; its text must not be taken back as
    // a choice.
    if (filling_) return;
    if (const std::optional<City> city = FindCity(place.Text())) {
      // Keeps the coordinate boxes' change events from picking the place again while they are
      // filled from the city.
      filling_ = true;
      latitude.SetText(Degrees(city->latitude));
      longitude.SetText(Degrees(city->longitude));
      filling_ = false;
    }
    // A name that is not in the list, such as kOwnPlace, leaves the typed coordinates as they are.
    ShowSunNote();
  };
  latitude.onChange = [this] { ChoosePlaceFromCoordinates(); };
  longitude.onChange = [this] { ChoosePlaceFromCoordinates(); };
  widenRangeButton.onClick = [this] { WidenRange(); };
  defaultRangeButton.onClick = [this] { DefaultRange(); };
  okButton.onClick = [this] { Confirm(); };
  cancelButton.onClick = [this] { Cancel(); };
  applyButton.onClick = [this] { Apply(); };
}

void MoreSettingsWindow::Open() {
  if (!window.Visible()) {
    // The controls are refilled only when the window is hidden, so calling Open again keeps the
    // user's unapplied edits.
    ShowSettings(main_.MoreSettingsInUse());
    signInStart.SetValue(parts_.signIn.Enabled() ? 1 : 0);
    ShowDisplays();
  }
  window.SetVisible(true);
  window.SetState(WindowState::Normal);
}

void MoreSettingsWindow::ShowSettings(const MoreSettings& settings) {
  // With filling_ raised, the place and coordinate handlers skip their work. The derived displays
  // are brought up to date once at the end, with every value in place.
  filling_ = true;
  const WarmPreferences& warm = settings.warm;
  warmMode.Choose(static_cast<int>(warm.mode));
  // Integer division: a stored 3450 K shows as 34.
  nightKelvin.SetValue(warm.nightKelvin / 100);
  fromTime.SetText(TimeText(warm.fromMinute));
  toTime.SetText(TimeText(warm.toMinute));
  fadeMinutes.SetText(std::to_string(warm.fadeMinutes));
  latitude.SetText(Degrees(warm.latitude));
  longitude.SetText(Degrees(warm.longitude));
  darkerKey.SetKey(settings.keys.darker);
  lighterKey.SetKey(settings.keys.lighter);
  restoreKey.SetKey(settings.keys.restore);
  warmKey.SetKey(settings.keys.warm);
  quietFullScreen.SetValue(settings.rhythm.quietWhenFullscreen ? 1 : 0);
  breakMinutes.SetText(std::to_string(settings.rhythm.naturalBreakMinutes));
  filling_ = false;
  ChoosePlaceFromCoordinates();
  ShowNightValue();
  ShowMode();
  ShowSunNote();
  ShowKeysNote();
}

// The place is the city whose coordinates the boxes hold, else the user's own.
void MoreSettingsWindow::ChoosePlaceFromCoordinates() {
  if (filling_) return;
  const std::optional<double> north = Decimal(latitude.Text());
  const std::optional<double> east = Decimal(longitude.Text());
  // Stays kOwnPlace when either box does not parse or no city is close enough.
  std::string chosen = kOwnPlace;
  for (const City& city : Cities()) {
    // A city counts when both coordinates lie within 0.005 degrees of it; typing 39.904 and 116.41
    // chooses 北京. The first match in list order wins.
    if (north && east && std::abs(*north - city.latitude) < 0.005 &&
        std::abs(*east - city.longitude) < 0.005) {
      chosen = std::string(city.name);
      break;
    }
  }
  // Without this, place.onChange would overwrite the typed coordinates with the city's rounded
  // ones.
  filling_ = true;
  place.SetText(chosen);
  filling_ = false;
  ShowSunNote();
}

void MoreSettingsWindow::ShowNightValue() {
  nightValue.SetCaption(std::to_string(nightKelvin.Value() * 100) + " K");
}

// The times count for the clock, the place for the sun; the temperature and the fade for both
// and for "on".
void MoreSettingsWindow::ShowMode() {
  const int mode = warmMode.Chosen();
  const bool clock = mode == static_cast<int>(WarmMode::Clock);
  const bool sun = mode == static_cast<int>(WarmMode::Sun);
  // Set times count only in Clock mode and the place only in Sun mode. The temperature counts in
  // every mode except Off, and the fade in Clock and Sun.
  for (Control* control : std::vector<Control*>{&fromTime, &toTime}) control->SetEnabled(clock);
  for (Control* control : std::vector<Control*>{&place, &latitude, &longitude}) {
    control->SetEnabled(sun);
  }
  nightKelvin.SetEnabled(mode != static_cast<int>(WarmMode::Off));
  fadeMinutes.SetEnabled(clock || sun);
}

// In sun mode: today's sunset and tomorrow's sunrise at the place, or what the light does where
// the sun does not set or rise today.
void MoreSettingsWindow::ShowSunNote() {
  std::string note;
  const std::optional<double> north = Decimal(latitude.Text());
  const std::optional<double> east = Decimal(longitude.Text());
  // In any other mode, or with an unparsable coordinate, the note is set to empty and so cleared.
  if (warmMode.Chosen() == static_cast<int>(WarmMode::Sun) && north && east) {
    const CivilTime now = CivilTimeOf(parts_.services.clock.Now());
    WarmSettings settings;
    settings.mode = WarmMode::Sun;
    settings.latitude = *north;
    settings.longitude = *east;
    // PolarNote gets only the mode and coordinates; when it gives text, no times are shown.
    if (const std::optional<std::string> polar = PolarNote(settings, now)) {
      note = *polar;
    } else {
      const CivilDate today{now.year, now.month, now.day};
      const SunDay evening = SunTimesOn(today, *north, *east, now.utcOffsetMinutes);
      const SunDay morning =
          SunTimesOn(CivilFromDays(DaysFromCivil(today) + 1), *north, *east, now.utcOffsetMinutes);
      const auto clock = [](double minutes) {
        // Sun times are minutes from local midnight and may fall outside one day. They are wrapped
        // into 0..1439, so -30 shows as 23:30 and 1500 as 01:00.
        const int whole = static_cast<int>(std::lround(minutes)) % 1440;
        return TimeText(whole < 0 ? whole + 1440 : whole);
      };
      note = "今天 " + clock(evening.sunset) + " 日落，明天 " + clock(morning.sunrise) + " 日出";
    }
  }
  sunNote.SetCaption(note);
}

void MoreSettingsWindow::ShowKeysNote() {
  std::string note;
  // A key taken by another program but with no combination chosen is listed with an empty
  // combination.
  for (HotKeyId id : parts_.hotKeys.HeldElsewhere()) {
    const auto& chosen = parts_.hotKeys.Chosen();
    const auto found = chosen.find(id);
    const std::string combination =
        found != chosen.end() && found->second ? FormatHotKey(*found->second) : "";
    note += (note.empty() ? "" : "；") + combination + "（" + KeyName(id) + "）";
  }
  keysNote.SetCaption(note.empty() ? std::string() : note + " 已被其他程序占用");
}

void MoreSettingsWindow::ShowDisplays() {
  const std::vector<DisplayStatusLine> lines = DisplayStatuses(
      parts_.light.Displays(), parts_.services.displays, parts_.services.registry.GammaRange());
  displaysList.SetText(DisplaysListText(lines));
}

std::optional<MoreSettings> MoreSettingsWindow::Entered(std::string& problem) const {
  // Starting from the settings in use keeps any field this window does not show.
  MoreSettings settings = main_.MoreSettingsInUse();
  WarmPreferences& warm = settings.warm;
  // A negative index, with no item chosen, becomes 0.
  warm.mode = static_cast<WarmMode>(std::max(warmMode.Chosen(), 0));
  warm.nightKelvin = nightKelvin.Value() * 100;
  const std::optional<int> from = MinuteOfDay(fromTime.Text());
  const std::optional<int> to = MinuteOfDay(toTime.Text());
  // The checks run in order: times, fade, coordinates, rest minutes. The first failure sets
  // problem and stops the rest. The times and coordinates are checked whatever mode is chosen.
  if (!from || !to) {
    problem = "“从”和“到”请填写 00:00 到 23:59 之间的时间，如 21:00。";
    return std::nullopt;
  }
  warm.fromMinute = *from;
  warm.toMinute = *to;
  const std::optional<int> fade = WholeNumber(fadeMinutes.Text());
  if (!fade || *fade < 0 || *fade > 60) {
    problem = "“渐变”请填写 0 到 60 之间的分钟数。";
    return std::nullopt;
  }
  warm.fadeMinutes = *fade;
  const std::optional<double> north = Decimal(latitude.Text());
  const std::optional<double> east = Decimal(longitude.Text());
  if (!north || *north < -90 || *north > 90 || !east || *east < -180 || *east > 180) {
    problem = "纬度请填写 -90 到 90、经度请填写 -180 到 180 之间的度数（北纬、东经为正）。";
    return std::nullopt;
  }
  warm.latitude = *north;
  warm.longitude = *east;
  settings.keys.darker = darkerKey.Key();
  settings.keys.lighter = lighterKey.Key();
  settings.keys.restore = restoreKey.Key();
  settings.keys.warm = warmKey.Key();
  settings.rhythm.quietWhenFullscreen = quietFullScreen.Value() == 1;
  const std::optional<int> pause = WholeNumber(breakMinutes.Text());
  // Zero turns the rest off; otherwise only 3 to 60 is accepted, so 2 is rejected.
  if (!pause || (*pause != 0 && (*pause < 3 || *pause > 60))) {
    problem = "“自然休息”请填写 0（不用）或 3 到 60 之间的分钟数。";
    return std::nullopt;
  }
  settings.rhythm.naturalBreakMinutes = *pause;
  return settings;
}

bool MoreSettingsWindow::Apply() {
  std::string problem;
  const std::optional<MoreSettings> settings = Entered(problem);
  if (!settings) {
    parts_.services.notices.InfoBox({problem, kMoreSettingsTitle});
    return false;
  }
  // A failed save is reported, but the settings are still put to use and Apply returns true.
  if (const std::optional<Notice> failed = parts_.moreSettingsFile.Save(*settings)) {
    parts_.services.notices.InfoBox(*failed);
  }
  main_.UseMoreSettings(*settings);
  main_.ShowWarmth();
  // Sign-in start is written only when the box differs from the system. If writing fails, the box
  // is put back to the actual state.
  if ((signInStart.Value() == 1) != parts_.signIn.Enabled() &&
      !parts_.signIn.Set(signInStart.Value() == 1)) {
    parts_.services.notices.InfoBox({kSignInNotWritten, kSignInTitle});
    signInStart.SetValue(parts_.signIn.Enabled() ? 1 : 0);
  }
  // Refreshed after UseMoreSettings, so the note reflects the keys just registered.
  ShowKeysNote();
  return true;
}

void MoreSettingsWindow::Confirm() {
  // A rejected entry keeps the window open so the user can mend it.
  if (Apply()) window.SetVisible(false);
}

void MoreSettingsWindow::Cancel() {
  window.SetVisible(false);
  // The light the settings in use make, whatever the slider showed meanwhile.
  parts_.light.SetWarmth(parts_.warmth.Shown());
  main_.ShowWarmth();
}

void MoreSettingsWindow::WidenRange() {
  // Declining leaves the registry untouched.
  if (!parts_.services.notices.Ask({kWidenQuestion, kMoreSettingsTitle})) return;
  const bool changed = parts_.services.registry.ChangeGammaRange(kFullGammaRange);
  parts_.services.notices.InfoBox({changed ? kRangeChanged : kRangeNotChanged, kMoreSettingsTitle});
  // Refreshed so the list reflects the range value as the registry now holds it.
  ShowDisplays();
}

void MoreSettingsWindow::DefaultRange() {
  if (!parts_.services.notices.Ask({kDefaultQuestion, kMoreSettingsTitle})) return;
  // No value removes the range setting instead of writing one.
  const bool changed = parts_.services.registry.ChangeGammaRange(std::nullopt);
  parts_.services.notices.InfoBox({changed ? kRangeChanged : kRangeNotChanged, kMoreSettingsTitle});
  ShowDisplays();
}

}  // namespace muan
