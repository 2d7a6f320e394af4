// What the user documents quote from the program is the program's own text: every text in “…”
// or 「…」 in the help document and in 使用说明.txt is a message, caption, menu item or notice
// the program shows, so that a changed text cannot leave the documents quoting one the program
// no longer shows. The program's texts are taken from its headers, its two windows and what the
// program says when it is used on fake services.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/start_options.h"
#include "fakes/app_fixture.h"
#include "light/display_status.h"
#include "light/light_texts.h"
#include "light/ramp_backup_file.h"
#include "rhythm/rhythm_texts.h"
#include "rhythm/uptime.h"
#include "settings/more_settings_hot_key.h"
#include "settings/more_settings_texts.h"
#include "view/more_settings_window.h"
#include "view/window_texts.h"
#include "warmth/cities.h"
#include "warmth/sun_note.h"

namespace muan {
namespace {

using testing::AppFixture;
using testing::IdentityRamp;

constexpr int kRightButtonUp = 517;

// Quotes in the documents that are not the program's texts, each with the reason it is quoted;
// none at present. Keep it so: quote only what the program shows.
struct NotProgramText {
  const char* quote;
  const char* reason;
};
constexpr std::array<NotProgramText, 0> kNotProgramTexts{};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A caption as the user reads it: the access key's mark gone ("保护(&B)" is 保护, "&&" an
// ampersand), and a frame's or a label's closing colon ("光控:" is 光控).
std::string AsRead(std::string caption) {
  for (std::size_t at = caption.find("(&"); at != std::string::npos; at = caption.find("(&")) {
    if (at + 3 < caption.size() && caption[at + 3] == ')') {
      caption.erase(at, 4);
    } else {
      break;
    }
  }
  std::string read;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  for (const std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
    if (read.size() > colon.size() && read.ends_with(colon))
      read.resize(read.size() - colon.size());
  }
  return read;
}

// Every number (a level, a time, a count) as N, which is also how a document writes a number
// the program fills in (“光控设为:N”).
std::string WithNumbersAsN(const std::string& text) {
  static const std::regex kNumber("-?[0-9]+");
  return std::regex_replace(text, kNumber, "N");
}

// The program's texts, each also by its lines and as read from a caption. A text into which the
// program puts numbers of the moment matches a quote with other numbers in those places; every
// other text matches only as it is.
class ProgramTexts {
 public:
  void Add(const std::string& text, bool numbersVary = false) {
    std::vector<std::string> forms = {text};
    for (const std::string& line : Lines(text)) forms.push_back(line);
    for (const std::string& form : forms) {
      const std::string trimmed = Trimmed(form);
      if (trimmed.empty()) continue;
      for (const std::string& shown : {trimmed, AsRead(trimmed)}) {
        exact_.insert(shown);
        if (numbersVary) withNumbers_.insert(WithNumbersAsN(shown));
      }
    }
  }
  void Add(const Notice& notice, bool numbersVary = false) {
    Add(notice.text, numbersVary);
    Add(notice.title);
  }

  bool Hold(const std::string& quote) const {
    return exact_.count(quote) != 0 || withNumbers_.count(WithNumbersAsN(quote)) != 0;
  }

 private:
  std::set<std::string> exact_;
  std::set<std::string> withNumbers_;
};

// The texts in “…” and in 「…」 (whose own “…” belong to the text they quote). A quote the
// line wraps is joined again; in HTML, tags inside a quote are left out and the few entities
// read. An opening mark without its closing one is reported as such.
std::vector<std::string> QuotesIn(std::string_view text, bool html) {
  struct Marks {
    std::string_view open;
    std::string_view close;
  };
  constexpr Marks kMarks[] = {{"“", "”"}, {"「", "」"}};
  std::vector<std::string> quotes;
  std::size_t at = 0;
  while (true) {
    const Marks* marks = nullptr;
    std::size_t open = std::string_view::npos;
    for (const Marks& candidate : kMarks) {
      const std::size_t found = text.find(candidate.open, at);
      if (found < open) {
        open = found;
        marks = &candidate;
      }
    }
    if (marks == nullptr) break;
    const std::size_t start = open + marks->open.size();
    const std::size_t close = text.find(marks->close, start);
    if (close == std::string_view::npos) {
      quotes.push_back("(no closing mark after) " + std::string(text.substr(start, 40)));
      break;
    }
    std::string quote;
    std::string_view inside = text.substr(start, close - start);
    for (std::size_t i = 0; i < inside.size(); ++i) {
      if (inside[i] == '\n') {
        while (i + 1 < inside.size() && (inside[i + 1] == ' ' || inside[i + 1] == '\t')) ++i;
      } else if (html && inside[i] == '<') {
        i = inside.find('>', i);
        if (i == std::string_view::npos) break;
      } else if (inside[i] != '\r') {
        quote += inside[i];
      }
    }
    if (html) {
      for (const auto& [entity, character] :
           {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
        for (std::size_t e = quote.find(entity); e != std::string::npos; e = quote.find(entity)) {
          quote.replace(e, std::string_view(entity).size(), character);
        }
      }
    }
    quotes.push_back(quote);
    at = close + marks->close.size();
  }
  return quotes;
}

// What the program shows in a window: captions, list items, texts, tooltips, and the names
// pictures have for screen readers.
void AddWindow(ProgramTexts& texts, FormView& view) {
  texts.Add(view.Form().Caption());
  for (const Control* control : view.Controls()) {
    texts.Add(control->ToolTip());
    switch (control->Kind()) {
      case ControlKind::Frame:
      case ControlKind::BorderlessFrame:
        texts.Add(static_cast<const Frame&>(*control).Caption());
        break;
      case ControlKind::Label:
        texts.Add(static_cast<const Label&>(*control).Caption());
        break;
      case ControlKind::CommandButton:
        texts.Add(static_cast<const CommandButton&>(*control).Caption());
        break;
      case ControlKind::CheckBox:
        texts.Add(static_cast<const CheckBox&>(*control).Caption());
        break;
      case ControlKind::OptionButton:
        texts.Add(static_cast<const OptionButton&>(*control).Caption());
        break;
      case ControlKind::TextBox:
        texts.Add(static_cast<const TextBox&>(*control).Text());
        break;
      case ControlKind::ComboBox: {
        const auto& list = static_cast<const ComboBox&>(*control);
        texts.Add(list.Text());
        for (const std::string& item : list.Items()) texts.Add(item);
        break;
      }
      case ControlKind::Image:
        texts.Add(static_cast<const Image&>(*control).AccessibleName());
        break;
      case ControlKind::Trackbar:
      case ControlKind::WebBrowser:
      case ControlKind::HotKeyBox:
        break;
    }
  }
}

// The program used as a person uses it, on fake services; every box, question and short notice
// it shows, and its windows as they then stand, go into the texts.
void AddWhatTheProgramSays(ProgramTexts& texts) {
  AppFixture f;
  f.fake.files.files["data"] = FormatRampBackup(IdentityRamp());
  // Line 3 holds a temperature out of range.
  f.fake.files.files["muan.ini"] = "[warm]\r\nmode = sun\r\nnight = 1234\r\n";
  f.fake.registry.gammaRange = kFullGammaRange;
  f.fake.hotKeys.heldElsewhere = {HotKey{kHotKeyControl | kHotKeyAlt, kKeyEnd}};
  f.fake.clock.now = {21, 30};

  const auto says = [&](const std::function<void()>& action, bool numbersVary = false) {
    f.fake.notices.shown.clear();
    f.fake.notices.asked.clear();
    f.fake.notices.flashes.clear();
    action();
    for (const Notice& notice : f.fake.notices.shown) texts.Add(notice, numbersVary);
    for (const Notice& question : f.fake.notices.asked) texts.Add(question);
    for (const std::string& flash : f.fake.notices.flashes) texts.Add(flash, numbersVary);
  };

  says([&] {
    f.Start();
    f.app.OnFirstDrawn();
  });
  if (f.fake.tray.icon) texts.Add(f.fake.tray.icon->tip);
  AssistantWindow& w = f.window;
  for (const MenuItem& item : w.trayMenu.items) texts.Add(item.caption);

  says([&] { w.applyLightButton.Click(); }, true);
  says([&] { w.restoreButton.Click(); });
  says([&] { w.fixButton.Click(); });
  says([&] { w.saveButton.Click(); });
  says([&] {
    w.reminderHour.UserEdited("7");
    w.reminderMinute.UserEdited("5");
    w.armReminderButton.Click();
  });
  says(
      [&] {
        for (int step = 0; step < 3; ++step) f.app.OnHotKey(HotKeyId::Darker);
        f.app.OnHotKey(HotKeyId::Lighter);
      },
      true);
  says([&] {
    f.app.OnHotKey(HotKeyId::RestoreLight);
    f.app.OnHotKey(HotKeyId::ToggleWarm);
    f.app.OnHotKey(HotKeyId::ToggleWarm);
  });
  AddWindow(texts, w);

  MoreSettingsWindow& more = f.app.MoreSettingsView();
  says([&] {
    f.fake.tray.choose = "更多设置(&M)…";
    f.app.OnTrayEvent(kRightButtonUp);
  });
  // Today's sunset and tomorrow's sunrise, at times of the fake clock's day.
  texts.Add(more.sunNote.Caption(), true);
  AddWindow(texts, more);
  says([&] { more.widenRangeButton.Click(); });
  says([&] { more.defaultRangeButton.Click(); });
  f.fake.registry.elevationAccepted = false;
  says([&] { more.widenRangeButton.Click(); });
  for (const auto& [field, typed] :
       std::initializer_list<std::pair<TextBox*, const char*>>{{&more.fromTime, "25:00"},
                                                               {&more.fadeMinutes, "90"},
                                                               {&more.latitude, "91"},
                                                               {&more.breakMinutes, "2"}}) {
    // Named again: clang 14 lets no lambda capture a structured binding.
    TextBox* const box = field;
    const char* const entry = typed;
    const std::string before = box->Text();
    says([&] {
      box->UserEdited(entry);
      more.applyButton.Click();
    });
    box->UserEdited(before);
  }
  f.fake.registry.refuses = true;
  says([&] {
    f.fake.tray.choose = "开机启动(&S)";
    f.app.OnTrayEvent(kRightButtonUp);
  });
}

ProgramTexts AllProgramTexts() {
  ProgramTexts texts;
  for (const char* text : {kLightTitle,
                           kRestoreTitle,
                           kProtectTitle,
                           kFixTitle,
                           kRestored,
                           kSoundRestored,
                           kRestartAfterProtect,
                           kFixed,
                           kDisplayUnreadable,
                           kDisplayRefused,
                           kProtectUnreadable,
                           kProtectNotOrdinary,
                           kProtectPrimaryFailed,
                           kProtectOthersFailed,
                           kBackupMissing,
                           kDisplayUnchanged,
                           kMoreSettingsReadTitle,
                           kMoreSettingsSaveTitle,
                           kMoreSettingsProblemsIntro,
                           kMoreSettingsUnreadable,
                           kMoreSettingsNotWritten,
                           kMoreSettingsNotReadForSave,
                           kAcceptedLine,
                           kAcceptedMode,
                           kAcceptedNight,
                           kAcceptedFrom,
                           kAcceptedTo,
                           kAcceptedLatitude,
                           kAcceptedLongitude,
                           kAcceptedFade,
                           kAcceptedDarker,
                           kAcceptedLighter,
                           kAcceptedRestore,
                           kAcceptedWarm,
                           kAcceptedQuietWhenFullscreen,
                           kAcceptedNaturalBreak,
                           kReminderTitle,
                           kReminderArmed,
                           kReminderNotANumber,
                           kDefaultHint,
                           kSignInTitle,
                           kSignInNotWritten,
                           kRunningCopySilent,
                           kProgramTitle,
                           kOwnPlace,
                           kMoreSettingsTitle}) {
    texts.Add(text);
  }
  texts.Add(AboutText());
  for (const DisplayHindrance hindrance :
       {DisplayHindrance::None, DisplayHindrance::NoGammaRamp, DisplayHindrance::Hdr,
        DisplayHindrance::RemoteSession, DisplayHindrance::LimitedRange}) {
    texts.Add(DescribeHindrance(hindrance));
    texts.Add(LikelyReason(hindrance));
  }
  texts.Add(UptimeCaption(75), true);
  for (const City& city : Cities()) texts.Add(std::string(city.name));
  // Where the sun does not set in June, nor rise in December.
  WarmSettings north;
  north.mode = WarmMode::Sun;
  north.latitude = 78.22;
  north.longitude = 15.65;
  for (const int month : {6, 12}) {
    if (const auto note = PolarNote(north, CivilTime{2026, month, 21, 12, 0, 0, 60})) {
      texts.Add(*note);
    }
  }
  AddWhatTheProgramSays(texts);
  return texts;
}

struct Document {
  const char* path;  // in the source tree
  bool html;
};
constexpr Document kDocuments[] = {
    {"resources/help/index.html", true},
    {"resources/release/使用说明.txt", false},
};

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(MUAN_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Listed(const std::string& quote) {
  for (const NotProgramText& entry : kNotProgramTexts) {
    if (quote == entry.quote) return true;
  }
  return false;
}

TEST(HelpQuotedTexts, EveryQuoteInTheUserDocumentsIsAProgramText) {
  const ProgramTexts texts = AllProgramTexts();
  std::string unknown;
  std::set<std::string> quotedAnywhere;
  for (const Document& document : kDocuments) {
    const std::string content = SourceFile(document.path);
    ASSERT_FALSE(content.empty()) << document.path << " could not be read";
    const std::vector<std::string> quotes = QuotesIn(content, document.html);
    EXPECT_FALSE(quotes.empty()) << document.path << " quotes nothing: are its marks read?";
    std::set<std::string> reported;
    for (const std::string& quote : quotes) {
      quotedAnywhere.insert(quote);
      if (!texts.Hold(quote) && !Listed(quote) && reported.insert(quote).second) {
        unknown += std::string("\n  ") + document.path + ": “" + quote + "”";
      }
    }
  }
  EXPECT_TRUE(unknown.empty()) << "quoted, but not a text the program shows (mend the document, "
                                  "or the program's text if that is what changed):"
                               << unknown;
  // The list of quotes that are no program texts stays true: each is quoted, and is no program
  // text after all.
  for (const NotProgramText& entry : kNotProgramTexts) {
    EXPECT_TRUE(quotedAnywhere.count(entry.quote) != 0)
        << "“" << entry.quote << "” is no longer quoted: take it off the list";
    EXPECT_FALSE(texts.Hold(entry.quote))
        << "“" << entry.quote << "” is a program text: take it off the list";
  }
}

// How a quote matches the program's texts: as a caption reads, a whole line of a message, a
// number only where the program puts one; a text changed by a character does not match.
TEST(HelpQuotedTexts, AQuoteMatchesOnlyTheTextAsTheProgramShowsIt) {
  ProgramTexts texts;
  texts.Add("保护(&B)");
  texts.Add("光控:");
  texts.Add("扩大调节范围(&E)…");
  texts.Add("纠错完成\n有问题请查看帮助");
  texts.Add("调节范围受 Windows 限制，深度调暗和 3300 K 以下的暖色可能无效");
  texts.Add("光控设为:0", true);
  const struct {
    const char* quote;
    bool matches;
  } cases[] = {
      {"保护", true},
      {"保护(&B)", true},
      {"保护(B)", false},
      {"光控", true},
      {"扩大调节范围…", true},
      {"扩大调节范围", false},
      {"纠错完成", true},
      {"有问题请查看帮助", true},
      {"纠错", false},
      {"纠错完成有问题请查看帮助", false},
      {"调节范围受 Windows 限制，深度调暗和 3300 K 以下的暖色可能无效", true},
      {"调节范围受 Windows 限制，深度调暗和 3200 K 以下的暖色可能无效", false},
      {"调节范围受 Windows 限制，深度调暗和 N K 以下的暖色可能无效", false},
      {"光控设为:N", true},
      {"光控设为:-3", true},
      {"光控设为：N", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts.Hold(c.quote), c.matches) << "“" << c.quote << "”";
  }
}

TEST(HelpQuotedTexts, QuotesAreReadWhereverTheDocumentsPutThem) {
  const struct {
    const char* text;
    bool html;
    std::vector<std::string> quotes;
  } cases[] = {
      {"按“保护”，再按“退出”。", false, {"保护", "退出"}},
      // A quote that holds quotes of its own is one quote.
      {"例如 「“渐变”请填写数字。」 和 “确定”", false, {"“渐变”请填写数字。", "确定"}},
      // Wrapped in a plain text: the line break and the next line's indent are no part of it.
      {"选“更多设\n     置…”打开", false, {"更多设置…"}},
      {"提示 <span class=\"quote\">“光控设为:N”</span>", true, {"光控设为:N"}},
      {"“<b>A&amp;B</b>”", true, {"A&B"}},
      {"“没有结束", false, {"(no closing mark after) 没有结束"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotesIn(c.text, c.html), c.quotes) << c.text;
  }
}

}  // namespace
}  // namespace muan
