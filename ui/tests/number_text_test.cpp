/*
 * Sets up a Qt Test program without a GUI, with one slot and its data function.
 */
#include <QTest>

#include "ui/number_text.h"

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void parsesNumbers_data();
    void parsesNumbers();
};

void NumberTextTest::parsesNumbers_data() {}
void NumberTextTest::parsesNumbers() {}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
