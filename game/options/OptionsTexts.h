/*
 * Holds the page's wording as compile-time constants, with no state or logic. Plain labels are
 * shown as they stand, while the names ending in Format are patterns whose {} are filled in order.
 */
#pragma once
// OptionsTexts: every text the Options page shows, in one place, so each can be looked up by the
// language tables. The Chinese texts are the defaults; formats take fmt's {} arguments.

namespace game {

struct OptionsTexts {
    static constexpr const char* kTitle = "选项";
    // The wording promises that assists start off and that the HUD marks them, so it has to change
    // if either does.
    static constexpr const char* kAssists = "辅助功能（默认关闭，开启时 HUD 上有标记）";
    static constexpr const char* kGameSpeed = "辅助：游戏速度";
    static constexpr const char* kInvincible = "辅助：无敌";
    static constexpr const char* kInfiniteJump = "辅助：无限跳跃";
    static constexpr const char* kDisplay = "显示";
    static constexpr const char* kReducedFlashing = "减少闪烁";
    static constexpr const char* kShowTimer = "显示计时器";
    static constexpr const char* kShowInputs = "显示按键";
    static constexpr const char* kLanguage = "语言";
    static constexpr const char* kOn = "开";
    static constexpr const char* kOff = "关";
    static constexpr const char* kChinese = "中文";
    static constexpr const char* kEnglish = "English";
    // Takes a whole percentage: 75 gives "75%".
    static constexpr const char* kPercentFormat = "{}%";

    static constexpr const char* kControls = "按键设置";
    static constexpr const char* kKeyboard = "键盘 / 鼠标";
    static constexpr const char* kGamepad = "手柄";
    static constexpr const char* kNone = "—";
    static constexpr const char* kWaiting = "请按键…";
    static constexpr const char* kWaitingKeyHint = "按下新的按键或鼠标右键、中键（Esc 取消）";
    static constexpr const char* kWaitingPadHint = "按下手柄上的新按钮（Esc 取消）";
    // The action's label comes first, then its new input.
    static constexpr const char* kBoundFormat = "「{}」已设为 {}";
    // The third {} is the action that received the replaced input. A translation using plain {}
    // has to keep this argument order.
    static constexpr const char* kSwappedFormat = "「{}」已设为 {}；原按键已换给「{}」";
    static constexpr const char* kCancelled = "已取消";
    static constexpr const char* kResetDone = "已恢复默认按键";
    static constexpr const char* kReset = "恢复默认按键";
    static constexpr const char* kBack = "返回";
    static constexpr const char* kOpen = "选项";

    // Left, right, middle: the order InputLabels::MouseWords expects.
    static constexpr const char* kMouseLeft = "鼠标左键";
    static constexpr const char* kMouseRight = "鼠标右键";
    static constexpr const char* kMouseMiddle = "鼠标中键";
};

} // namespace game
