#include "ui/app_icon.h"
#include "testing/widget_test_support.h"

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseTestEnvironment(settings_); }
    void everySizeIsDrawn();

private:
    QTemporaryDir settings_;
};

// Each size has a picture of its own, so no size is scaled from another.
void AppIconTest::everySizeIsDrawn() {
    const QIcon icon = ApplicationIcon();
    const QList<QSize> expected{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // Transparent corners, opaque middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
}

TAPFORGE_WIDGET_TEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
