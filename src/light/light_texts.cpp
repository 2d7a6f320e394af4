/*
 * Builds the messages shown to the user for display failures and for backup files that cannot be
 * loaded, using the fixed texts in the header.
 */
#include "light/light_texts.h"

namespace muan {

std::string DescribeLightProblems(const LightResult& result, const std::string& reason) {
  std::string text;
  if (result.unreadable) text = kDisplayUnreadable;
  if (result.refused) {
    // A refusal goes on its own line after any unreadable message, and the known reason, if any,
    // goes on the line below it.
    text += (text.empty() ? "" : "\n") + std::string(kDisplayRefused);
    if (!reason.empty()) text += "\n" + reason;
  }
  return text;
}

std::string DescribeBackupProblem(const std::string& name, BackupProblem problem, int line,
                                  int values) {
  const std::string file = "备份文件 " + name + " ";
  const std::string at = "第 " + std::to_string(line) + " 行";
  switch (problem) {
    case BackupProblem::TooShort:
      // When the line is zero, the shortfall is reported for the whole file rather than for a
      // line.
      return file + (line > 0 ? at + "的显示器" : "") + "不完整：只有 " + std::to_string(values) +
             " 个数值，应有 " + std::to_string(kBackupLines) + " 个";
    case BackupProblem::NotANumber:
      return file + at + "不是整数";
    case BackupProblem::OutOfRange:
      return file + at + "的数值超出 -32768 到 32767";
    case BackupProblem::ExtraContent:
      return file + at + "起多出了内容，应只有 " + std::to_string(kBackupLines) + " 行";
    case BackupProblem::NotADisplay:
      return file + at + "应写明是哪个显示器";
    case BackupProblem::None:
      break;
  }
  return {};
}

}  // namespace muan
