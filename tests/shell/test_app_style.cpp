/*
 * Draws standard icons through AppStyle and through a separately created Fusion style, then
 * compares the images pixel by pixel at two sizes, so an icon that differs from Fusion's fails its
 * own data row.
 */
#include "shell/app_style.h"
#include "support/test_env.h"

#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using quintaro::AppStyle;

class TestAppStyle : public QObject {
    Q_OBJECT
private slots:
    // The extension buttons' icons, made late, look exactly like the base
    // style's; every other icon comes straight from the base style.
    void iconsMatchTheBaseStyle_data() {
        // The enum travels as int, which the data table takes without registration, and is cast
        // back in the test.
        QTest::addColumn<int>("icon");
        QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
    }
    void iconsMatchTheBaseStyle() {
        QFETCH(int, icon);
        const auto which = static_cast<QStyle::StandardPixmap>(icon);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));

        const QIcon made = style.standardIcon(which);
        const QIcon expected = base->standardIcon(which);
        // Two null icons would give equal empty images and pass the comparisons below, so this has
        // to be ruled out first.
        QVERIFY(!made.isNull());
        for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
            QCOMPARE(made.actualSize(size), expected.actualSize(size));
            QCOMPARE(made.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
        // Copies of the icon draw the same.
        const QIcon copy = made;
        QCOMPARE(copy.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
    }
};

QUINTARO_TEST_MAIN(TestAppStyle)
#include "test_app_style.moc"
