// The error window and its two messages.

#include "state/error_report.h"
#include "state/main_state.h"
#include "qt/qt_desktop.h"

#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(ErrorWindowTest, ShowsTheLatestMessageInOneWindow)
{
    QtDesktop desktop;
    auto world = std::make_unique<MAIN>(desktop);
    MAIN& m = *world;
    knerr(m, 0);
    ErrorWindow* first = desktop.errorWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("err"));
    EXPECT_EQ(first->size(), QSize(200, 150));
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ保存に失敗しました"));
    knerr(m, 1);
    EXPECT_EQ(desktop.errorWindow(), first);
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ開きに失敗しました"));
    knerr(m, 7);
    EXPECT_EQ(first->message(), QStringLiteral("シナリオ開きに失敗しました")) << "other numbers keep the text";

    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desktop.errorWindow(), nullptr) << "OK closes the window";

    knerr(m, 5);
    ASSERT_NE(desktop.errorWindow(), nullptr);
    EXPECT_EQ(desktop.errorWindow()->message(), QString()) << "a fresh window starts empty";
    desktop.errorWindow()->close();
}

} // namespace
