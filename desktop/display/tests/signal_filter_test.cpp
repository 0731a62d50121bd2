// "Filter a Signal..." from its two file dialogs to the file it writes, the
// spectra it returns and the traces the plot window draws of them.
#include <QAction>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio/signal_files.h"
#include "display/lumen_data_window.h"
#include "display/signal_filter_command.h"
#include "display/signal_progress_dialog_template.h"
#include "display/signal_progress_dlg.h"
#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

// The save dialog's entries: WAV float, WAV 16-bit, WAV 24-bit, CSV.
constexpr int kCsvEntry = 3;

ExportedDesign DesignOf(std::vector<double> taps, int bitWidth = 0) {
    ExportedDesign design;
    design.taps = std::move(taps);
    design.bitWidth = bitWidth;
    design.summary = std::to_string(design.taps.size()) + " taps";
    return design;
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `frames` of a full-scale sine at the normalised frequency `f`, one column.
QByteArray SineCsv(int frames, double f) {
    QByteArray text;
    for (int n = 0; n < frames; ++n) {
        text += QByteArray::number(std::sin(2.0 * std::numbers::pi * f * n), 'g', 17) + '\n';
    }
    return text;
}

// Writes `frames` of 16-bit PCM noise-like samples into a mono WAV file.
void WritePcm16Wav(const QString& path, long long frames) {
    Result<std::unique_ptr<SignalSink>> sink =
        CreateSignalFile(QFile::encodeName(path).toStdString(), SignalFormat{1, 48000.0, 16},
                         SignalOutputFormat::kPcm16);
    QVERIFY2(sink, sink ? "" : sink.Message().c_str());
    std::vector<double> block(65536);
    unsigned state = 1;
    for (long long done = 0; done < frames; done += static_cast<long long>(block.size())) {
        for (double& sample : block) {
            state = state * 1103515245u + 12345u;
            sample = static_cast<int>((state >> 16) & 0x7fff) / 32768.0 - 0.5;
        }
        QVERIFY((*sink)->Write(block));
    }
    QVERIFY((*sink)->Finish());
}

}  // namespace

class SignalFilterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QWidget owner_;

    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // FilterSignalThrough with `input` and `output` typed into its two dialogs.
    std::optional<SignalSpectra> Run(const ExportedDesign& design, const QString& input,
                                     const QString& output, int outputEntry,
                                     double sampleRate = 48000.0) {
        FileDialogScript files;
        files.Choose(input);
        files.Choose(output, outputEntry);
        return FilterSignalThrough(design, sampleRate, owner_);
    }

private slots:
    void initTestCase() { UseTestEnvironment(folder_); }

    // Worked by hand: y[n] = (x[n] + x[n - 1]) / 2 per channel, with x[-1] = 0;
    // the names row of the input is not the output's.
    void csvIsFilteredFrameByFrameIntoTheChosenFile() {
        const QString input = Path("two-channels.csv");
        WriteText(input, "left,right\n0.5,0\n0.25,1\n-0.5,0\n1,-0.75\n");
        const QString output = Path("two-channels-out.csv");
        MessageBoxInterceptor messages;
        const std::optional<SignalSpectra> spectra =
            Run(DesignOf({0.5, 0.5}), input, output, kCsvEntry);
        QVERIFY(spectra.has_value());
        QVERIFY(messages.Texts().isEmpty());
        QCOMPARE(ReadText(output), QByteArray("ch1,ch2\n0.25,0\n0.375,0.5\n-0.125,0.5\n"
                                              "0.25,-0.375\n"));
    }

    // A sine at 1/8 of the rate through the two-tap average, whose gain there
    // is cos(pi / 8): the output's spectrum stands that far below the input's
    // at the sine's bin (512 of 4,096), and the input's reads 0 dB.
    void spectraAreTheInputsAndTheOutputs() {
        const QString input = Path("sine.csv");
        WriteText(input, SineCsv(16384, 0.125));
        MessageBoxInterceptor messages;
        const std::optional<SignalSpectra> spectra =
            Run(DesignOf({0.5, 0.5}), input, Path("sine-out.wav"), 0);
        QVERIFY2(messages.Texts().isEmpty(), qPrintable(messages.Texts().join('|')));
        QVERIFY(spectra.has_value());
        QCOMPARE(spectra->segmentLength, 4096);
        QCOMPARE(spectra->inputDb.size(), std::size_t{2049});
        QCOMPARE(spectra->outputDb.size(), std::size_t{2049});
        QVERIFY2(std::abs(spectra->inputDb[512]) < 0.01,
                 qPrintable(QString::number(spectra->inputDb[512])));
        const double gainDb = 20.0 * std::log10(std::cos(std::numbers::pi / 8.0));
        const double measured = spectra->outputDb[512] - spectra->inputDb[512];
        QVERIFY2(std::abs(measured - gainDb) < 0.01, qPrintable(QString::number(measured)));
    }

    // A WAV file at 48 kHz through a design at 44.1 kHz: the user is told the
    // design's frequencies scale with the signal's rate; at 48 kHz nothing.
    void signalAtAnotherRateThanTheDesignsIsNoted() {
        const QString csv = Path("quiet.csv");
        WriteText(csv, "0.1\n0.2\n-0.1\n");
        const QString wav = Path("at-48k.wav");
        QVERIFY(Run(DesignOf({1.0}), csv, wav, 0, 48000.0).has_value());
        MessageBoxInterceptor messages;
        QVERIFY(Run(DesignOf({1.0}), wav, Path("same-rate.csv"), kCsvEntry, 48000.0).has_value());
        QCOMPARE(messages.Texts(), QStringList());
        QVERIFY(Run(DesignOf({1.0}), wav, Path("other-rate.csv"), kCsvEntry, 44100.0).has_value());
        QCOMPARE(messages.Texts(),
                 QStringList{wav + QStringLiteral(": the signal is sampled at 48000 Hz, the design "
                                                  "at 44100 Hz: its frequencies scale with the "
                                                  "signal's rate")});
    }

    void outputFormatIsTheChosenEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pcmBits");
        QTest::addColumn<QString>("message");
        QTest::newRow("WAV 32-bit float") << 0 << "float.wav" << 0 << QString();
        QTest::newRow("WAV 16-bit PCM saturates full scale")
            << 1 << "pcm16.wav" << 16 << QStringLiteral("1 samples saturated in %1");
        QTest::newRow("WAV 24-bit PCM saturates full scale")
            << 2 << "pcm24.wav" << 24 << QStringLiteral("1 samples saturated in %1");
        QTest::newRow("a .wav typed under CSV stays WAV float")
            << kCsvEntry << "typed.wav" << 0 << QString();
    }
    void outputFormatIsTheChosenEntry() {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(int, pcmBits);
        QFETCH(QString, message);
        const QString input = Path("full-scale.csv");
        WriteText(input, "1\n0.5\n-0.25\n");
        const QString output = folder_.filePath(name);
        MessageBoxInterceptor messages;
        QVERIFY(Run(DesignOf({1.0}), input, output, entry).has_value());
        QCOMPARE(messages.Texts(),
                 message.isEmpty() ? QStringList() : QStringList{message.arg(output)});
        Result<std::unique_ptr<SignalSource>> written =
            OpenSignalFile(QFile::encodeName(output).toStdString());
        QVERIFY2(written, written ? "" : written.Message().c_str());
        QCOMPARE((*written)->Format().pcmBits, pcmBits);
        QCOMPARE((*written)->Format().sampleRate, 48000.0);
        std::vector<double> samples(8);
        Result<std::size_t> frames = (*written)->Read(samples);
        QVERIFY(frames);
        QCOMPARE(*frames, std::size_t{3});
        QCOMPARE(samples[1], 0.5);
        QCOMPARE(samples[2], -0.25);
    }

    // The message names the file not written and what is wrong, with the
    // file at fault; a file of the output's name from before is kept as it was.
    void badInputIsToldAndTheOldOutputKept_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("text");  // empty: no such file
        QTest::addColumn<QString>("output");
        QTest::addColumn<double>("sampleRate");
        QTest::addColumn<QString>("why");
        QTest::newRow("a word among the samples")
            << "word.csv" << QByteArray("0.5\nloud\n") << "kept.csv" << 48000.0 << "\"loud\"";
        QTest::newRow("rows of unequal width") << "ragged.csv" << QByteArray("0.5,0.5\n0.25\n")
                                               << "kept.csv" << 48000.0 << "ragged.csv";
        QTest::newRow("not a signal file")
            << "notes.txt" << QByteArray("0.5\n") << "kept.csv" << 48000.0 << "not a signal file";
        QTest::newRow("a WAV file that is not one")
            << "fake.wav" << QByteArray("RIFF0000WAVE") << "kept.csv" << 48000.0 << "fake.wav";
        QTest::newRow("a file that is not there")
            << "missing.csv" << QByteArray() << "kept.csv" << 48000.0 << "missing.csv";
        QTest::newRow("CSV to WAV without a rate")
            << "rateless.csv" << QByteArray("0.5\n") << "kept.wav" << 0.0 << "sampling rate";
    }
    void badInputIsToldAndTheOldOutputKept() {
        QFETCH(QString, input);
        QFETCH(QByteArray, text);
        QFETCH(QString, output);
        QFETCH(double, sampleRate);
        QFETCH(QString, why);
        const QString inputPath = folder_.filePath(input);
        if (!text.isEmpty()) {
            WriteText(inputPath, text);
        }
        const QString outputPath = folder_.filePath(output);
        WriteText(outputPath, "from before\n");
        MessageBoxInterceptor messages;
        QVERIFY(!Run(DesignOf({0.5, 0.5}), inputPath, outputPath, 0, sampleRate).has_value());
        QCOMPARE(messages.Texts().size(), 1);
        const QString shown = messages.Texts().first();
        QVERIFY2(shown.startsWith(QStringLiteral("%1 was not written: ").arg(outputPath)),
                 qPrintable(shown));
        QVERIFY2(shown.contains(why), qPrintable(shown));
        QCOMPARE(ReadText(outputPath), QByteArray("from before\n"));
    }

    // Cancel once the progress bar moves: the run stops between blocks and
    // no output file is written. Integer taps over PCM input take the exact
    // sum, whose 4,095 taps over two million frames run far longer than that.
    void cancelStopsTheRunAndWritesNoFile() {
        const QString input = Path("long.wav");
        WritePcm16Wav(input, 2 << 20);
        const QString output = Path("cancelled.wav");
        std::vector<double> taps(4095, 3.0);
        bool clicked = false;
        QTimer watcher;
        watcher.callOnTimeout([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<CSignalProgressDlg*>(window);
                if (progress != nullptr && progress->isVisible() && !clicked &&
                    progress->ControlAs<QProgressBar>(kSignalProgressBarId)->value() > 0) {
                    clicked = true;
                    QTest::mouseClick(progress->Button(kIdCancel), Qt::LeftButton);
                }
            }
        });
        watcher.start(10);
        MessageBoxInterceptor messages;
        QVERIFY(!Run(DesignOf(taps, 16), input, output, 1).has_value());
        QVERIFY(clicked);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("%1 was not written: stopped").arg(output)});
        QVERIFY(!QFile::exists(output));
    }

    // The plot window draws both spectra over the magnitude, in its saved
    // pictures too, until the next design is offered.
    void plotWindowShowsTheSpectraUntilTheNextDesign() {
        PlotChoices choices;
        CLumenDataWindow window(choices);
        std::vector<double> re(1024, 0.5);
        std::vector<double> im(1024, 0.0);
        window.SetData(re.data(), im.data(), 1024);
        window.SetDisplaySettings(0, 0.5, 0, 3, 0, 1, 0, 0, 1023, 0, 0, 0, 0);
        window.Refresh();
        window.OfferCoefficientExport(DesignOf({0.5, 0.5}));
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString input = Path("plot-sine.csv");
        WriteText(input, SineCsv(8192, 0.125));
        const auto savedSvg = [&] {
            FileDialogScript files;
            files.Choose(Path("plot.svg"));
            window.SavePictureAs();
            return ReadText(Path("plot.svg"));
        };
        const QByteArray before = savedSvg();
        {
            FileDialogScript files;
            files.Choose(input);
            files.Choose(Path("plot-sine-out.csv"), kCsvEntry);
            window.FilterSignal();
        }
        const QByteArray filtered = savedSvg();
        for (const char* needed :
             {"<line class=\"input\"", "<line class=\"output\"", ">Input<", ">Output<"}) {
            QVERIFY2(filtered.contains(needed), needed);
        }
        window.OfferCoefficientExport(DesignOf({0.5, 0.5}));
        QCOMPARE(savedSvg(), before);
    }
};

TAPFORGE_WIDGET_TEST_MAIN(SignalFilterTest)
#include "signal_filter_test.moc"
