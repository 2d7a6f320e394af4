/*
 * Turns what the display service reports into numbered status lines, then into the texts the user
 * reads. DisplayStatuses reads the session once, then each attached display's limits, and ranks
 * each display with HindranceOf. DisplaysListText joins the lines with DescribeHindrance;
 * LikelyReason gives the reason text for a refused change.
 */
#include "light/display_status.h"

namespace muan {

DisplayHindrance HindranceOf(const DisplayLimits& limits, bool remoteSession,
                             std::optional<std::uint32_t> gammaRange, bool tookARamp) {
  // The checks run in this order and the first match wins, so an HDR display in a remote session
  // reports Hdr. A display that took a ramp passes this check even when its limits say it has no
  // gamma ramp.
  if (!limits.hasGammaRamp && !tookARamp) return DisplayHindrance::NoGammaRamp;
  if (limits.hdr) return DisplayHindrance::Hdr;
  if (remoteSession) return DisplayHindrance::RemoteSession;
  // An unknown range counts as limited too: 255 or no value gives LimitedRange, and only 256 or
  // more gives None.
  if (!gammaRange || *gammaRange < kFullGammaRange) return DisplayHindrance::LimitedRange;
  return DisplayHindrance::None;
}

std::vector<DisplayStatusLine> DisplayStatuses(const DisplaySet& displays, DisplayService& service,
                                               std::optional<std::uint32_t> gammaRange) {
  std::vector<DisplayStatusLine> lines;
  const bool remote = service.RemoteSession();
  const auto add = [&](const DisplayLight& light) {
    DisplayStatusLine line;
    // Numbers follow the order of the lines, so they run 1, 2, 3 with no gap. Without an attached
    // primary, the first other display gets 1.
    line.number = static_cast<int>(lines.size()) + 1;
    line.primary = light.display.primary;
    line.device = light.display.device;
    line.tookARamp = light.tookARamp;
    line.hindrance =
        HindranceOf(service.Limits(light.display), remote, gammaRange, light.tookARamp);
    lines.push_back(line);
  };
  if (const DisplayLight* primary = displays.Primary(); primary != nullptr && primary->attached) {
    add(*primary);
  }
  for (const DisplayLight& light : displays.All()) {
    // The primary is skipped here because it was already added first.
    if (light.attached && !light.display.primary) add(light);
  }
  return lines;
}

std::string DescribeHindrance(DisplayHindrance hindrance) {
  switch (hindrance) {
    case DisplayHindrance::None:
      return "可以调节";
    case DisplayHindrance::NoGammaRamp:
      return "不支持伽马（Gamma）曲线，无法调节";
    case DisplayHindrance::Hdr:
      return "已开启 HDR，Windows 不对它应用伽马曲线";
    case DisplayHindrance::RemoteSession:
      return "远程会话中，调节只对本地显示器有效";
    case DisplayHindrance::LimitedRange:
      return "调节范围受 Windows 限制，深度调暗和 3300 K 以下的暖色可能无效";
  }
  return {};
}

std::string LikelyReason(DisplayHindrance hindrance) {
  switch (hindrance) {
    case DisplayHindrance::None:
      return {};
    case DisplayHindrance::NoGammaRamp:
      return "可能原因：显示器不支持伽马曲线";
    case DisplayHindrance::Hdr:
      return "可能原因：显示器已开启 HDR";
    case DisplayHindrance::RemoteSession:
      return "可能原因：当前为远程会话";
    case DisplayHindrance::LimitedRange:
      return "可能原因：调节范围受 Windows 限制，可在“更多设置”中扩大调节范围";
  }
  return {};
}

std::string DisplaysListText(const std::vector<DisplayStatusLine>& lines) {
  std::string text;
  for (const DisplayStatusLine& line : lines) {
    // CRLF goes between lines, with none after the last.
    if (!text.empty()) text += "\r\n";
    text += "显示器 " + std::to_string(line.number) + (line.primary ? "（主）" : "") + "：" +
            DescribeHindrance(line.hindrance);
  }
  return text.empty() ? std::string("系统未列出显示器") : text;
}

}  // namespace muan
