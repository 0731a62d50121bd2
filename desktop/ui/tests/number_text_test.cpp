/*
 * Checks how the text of a number field is read and written: whole texts as doubles or ints,
 * beginnings of numbers while the user types, and the text shown for a value. The tables of
 * accepted and refused texts fix the rules, such as 31 characters read at most, blanks and tabs
 * allowed around a number, and a zero that must start with the digit 0. The last test joins both
 * directions by reading back what FormatFieldNumber writes. No widgets are involved.
 */
#include <QTest>
#include <string>

#include "ui/number_text.h"

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void recognisesStartsOfNumbers_data();
    void recognisesStartsOfNumbers();
    void readsIntegers_data();
    void readsIntegers();
    void writesNumbers_data();
    void writesNumbers();
    void writtenNumbersReadBack();
};

void NumberTextTest::readsNumbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    QTest::newRow("zero with point") << QByteArray("0.0") << true << 0.0;
    QTest::newRow("zero with exponent") << QByteArray("0e7") << true << 0.0;
    QTest::newRow("negative exponent") << QByteArray("5e-2") << true << 0.05;
    QTest::newRow("capital exponent with sign") << QByteArray("2.5E+3") << true << 2500.0;
    QTest::newRow("plus sign") << QByteArray("+0.25") << true << 0.25;
    QTest::newRow("minus sign") << QByteArray("-1.5") << true << -1.5;
    QTest::newRow("leading point on a nonzero value") << QByteArray(".5") << true << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("blanks and tabs around") << QByteArray(" \t 0.5\t ") << true << 0.5;
    QTest::newRow("leading blank before zero") << QByteArray("  0") << true << 0.0;
    // "0." and 29 digits fill the 31 characters, so the "x" is the 32nd and goes unseen. The
    // digits missing from the expected value are too small to change the double.
    QTest::newRow("garbage after the 31st character is not read")
        << QByteArray("0.12345678901234567890123456789x") << true << 0.1234567890123456789;
    // The digit is again the 32nd character; what is read is 31 blanks, which count as empty.
    QTest::newRow("31 characters of blanks then a digit is empty")
        << QByteArray(31, ' ').append('1') << false << 0.0;

    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("blanks only") << QByteArray(" \t ") << false << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("trailing garbage") << QByteArray("1.5x") << false << 0.0;
    // Signs are fine on other values, as "+0.25" above shows. A zero is accepted only if its text,
    // after blanks, starts with the digit 0.
    QTest::newRow("zero with plus sign") << QByteArray("+0") << false << 0.0;
    QTest::newRow("zero with minus sign") << QByteArray("-0.0") << false << 0.0;
    // The same rule for zeros: ".5" is accepted, ".0" is not.
    QTest::newRow("zero with leading point") << QByteArray(".0") << false << 0.0;
    QTest::newRow("lone sign") << QByteArray("-") << false << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0.0;
    // Only spaces and tabs count as blanks; a line end is a stray character.
    QTest::newRow("newline after") << QByteArray("1\n") << false << 0.0;
    QTest::newRow("comma as point") << QByteArray("0,5") << false << 0.0;
    QTest::newRow("not a number") << QByteArray("nan") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0.0;
    QTest::newRow("too large for a double") << QByteArray("1e999") << false << 0.0;
    // The value shrinks to zero while the text starts with "1", so the rule for zeros refuses it.
    QTest::newRow("too small for a double reads as zero") << QByteArray("1e-999") << false << 0.0;
}

void NumberTextTest::readsNumbers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    // 42 is in none of the rows, so it shows whether the variable was written. Refused text must
    // leave it as it was.
    double read = 42.0;
    QCOMPARE(ParseFieldNumber(text.toStdString(), read), accepted);
    QCOMPARE(read, accepted ? value : 42.0);
}

// What a user passes through while typing a number counts as its start; what
// no further characters can make readable does not.
void NumberTextTest::recognisesStartsOfNumbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("start");

    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("blanks only") << QByteArray(" \t") << true;
    QTest::newRow("lone minus") << QByteArray("-") << true;
    QTest::newRow("lone plus after a blank") << QByteArray(" +") << true;
    QTest::newRow("lone point") << QByteArray(".") << true;
    QTest::newRow("minus and point") << QByteArray("-.") << true;
    QTest::newRow("exponent mark") << QByteArray("1e") << true;
    QTest::newRow("exponent mark and minus") << QByteArray("1e-") << true;
    QTest::newRow("exponent mark and plus") << QByteArray("2.5E+") << true;
    // ParseFieldNumber refuses a signed zero, yet the typing must be let through here because
    // "-0.5" starts this way.
    QTest::newRow("signed zero on the way to -0.5") << QByteArray("-0") << true;
    QTest::newRow("signed zero with point") << QByteArray("-0.") << true;
    QTest::newRow("zero with leading point on the way to .05") << QByteArray(".0") << true;
    QTest::newRow("a number") << QByteArray("-60") << true;
    QTest::newRow("a number with blanks after") << QByteArray("-60 ") << true;

    QTest::newRow("stray letter") << QByteArray("1x") << false;
    QTest::newRow("two signs") << QByteArray("--") << false;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << false;
    // An exponent needs a digit before it, and no digit typed after the "e" can supply one.
    QTest::newRow("point and exponent without digits") << QByteArray(".e") << false;
    // Blanks may stand before the sign or after the number. After a lone sign no digit can follow
    // a blank.
    QTest::newRow("blank after a lone sign") << QByteArray("- ") << false;
    QTest::newRow("blank inside") << QByteArray("-6 0") << false;
    QTest::newRow("comma as point") << QByteArray("0,") << false;
    // Unlike "-0", this cannot become a nonzero value: whatever the exponent, +0e5 is zero, and a
    // zero with a sign is refused.
    QTest::newRow("signed zero with exponent") << QByteArray("+0e") << false;
    // More digits only make the exponent larger, so the value stays out of range. In the next row
    // they only make it smaller.
    QTest::newRow("exponent too large, growing") << QByteArray("1e999") << false;
    QTest::newRow("exponent too small, shrinking") << QByteArray("1e-999") << false;
    // 30 blanks and the minus fill the 31 characters, so a digit typed next would not be read.
    QTest::newRow("lone minus after 30 blanks is the last character read")
        << QByteArray(30, ' ').append('-') << false;
    // One blank less leaves room for one digit, and "-5" behind 29 blanks is readable.
    QTest::newRow("lone minus after 29 blanks") << QByteArray(29, ' ').append('-') << true;
}

void NumberTextTest::recognisesStartsOfNumbers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, start);
    QCOMPARE(IsNumberPrefix(text.toStdString()), start);
}

void NumberTextTest::readsIntegers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("blanks around") << QByteArray(" \t1023 ") << true << 1023;
    QTest::newRow("signs") << QByteArray("-600") << true << -600;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
    QTest::newRow("largest int") << QByteArray("2147483647") << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: the plain literal would
    // have a wider type than the column.
    QTest::newRow("smallest int") << QByteArray("-2147483648") << true << (-2147483647 - 1);

    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("lone minus") << QByteArray("-") << false << 0;
    QTest::newRow("point") << QByteArray("1.0") << false << 0;
    // Refused although 1e3 is a whole number: integers take digits and a sign, no exponent or
    // point.
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("trailing garbage") << QByteArray("12a") << false << 0;
    // One above the largest int. It must be refused and not wrap round to a negative value.
    QTest::newRow("beyond int") << QByteArray("2147483648") << false << 0;
    // Too long for 64 bits as well, so reading into a wider integer first would not be enough to
    // catch it.
    QTest::newRow("far beyond int") << QByteArray("99999999999999999999999") << false << 0;
}

void NumberTextTest::readsIntegers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    // As for doubles, 42 is in no row and must survive a refused text.
    int read = 42;
    QCOMPARE(ParseFieldInteger(text.toStdString(), read), accepted);
    QCOMPARE(read, accepted ? value : 42);
}

// Expected texts are those of C's printf("%.15g").
void NumberTextTest::writesNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("half") << 0.5 << QByteArray("0.5");
    QTest::newRow("one") << 1.0 << QByteArray("1");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // The one row that departs from printf, which would write "-0".
    QTest::newRow("negative zero shows as zero") << -0.0 << QByteArray("0");
    QTest::newRow("negative") << -0.125 << QByteArray("-0.125");
    // The sum is 0.30000000000000004 as a double; the 4 is the 17th significant digit and is
    // rounded away at 15.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << QByteArray("0.3");
    QTest::newRow("third") << 1.0 / 3.0 << QByteArray("0.333333333333333");
    QTest::newRow("small uses an exponent") << 1e-5 << QByteArray("1e-05");
    QTest::newRow("large uses an exponent") << 2.5e20 << QByteArray("2.5e+20");
    // 15 digits just fit the precision of %.15g; a number with one more digit before the point
    // would get an exponent.
    QTest::newRow("large integer stays plain")
        << 123456789012345.0 << QByteArray("123456789012345");
}

void NumberTextTest::writesNumbers() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FormatFieldNumber(value)), text);
}

// What a field shows must read back without a complaint. Negative zero is the
// trap: "-0" would be refused as a zero that does not start with the digit 0.
void NumberTextTest::writtenNumbersReadBack() {
    // Besides both zeros the values cover a sign, very small and very large exponents, and a
    // fraction that 15 digits cannot hold exactly.
    for (double value : {0.0, -0.0, 0.5, -0.05, 1e-300, -2.5e300, 1.0 / 3.0}) {
        const std::string text = FormatFieldNumber(value);
        double read = 42.0;
        QVERIFY2(ParseFieldNumber(text, read), text.c_str());
        // Compared with the text's own value and not with the original, because writing rounds:
        // 1/3 comes back as 0.333333333333333.
        QCOMPARE(read, std::stod(text));
    }
}

// Runs with a core application alone, so this test needs no display.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
