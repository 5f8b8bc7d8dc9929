#pragma once

struct MAIN;

// The error window's messages.
inline constexpr int kSaveFailedMessage = 0; // "シナリオ保存に失敗しました"
inline constexpr int kOpenFailedMessage = 1; // "シナリオ開きに失敗しました"

// Shows the error window with message n: 0 saving failed, 1 opening failed;
// any other n shows the window with its text unchanged.
void knerr(MAIN& m, int n);
