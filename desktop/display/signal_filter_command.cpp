/*
 * Runs one signal file through a design's taps on a worker while the caller waits in a nested
 * event loop. Both file names are asked for before anything starts; the worker then opens the
 * input, creates the output and filters, with progress posted back to the window. One stop source
 * links the parts: Cancel sets it, the filter's control reads its token and the task is given it.
 * When the completion has stored the outcome and ended the loop, the outcome becomes messages and
 * the returned spectra.
 */
#include "display/signal_filter_command.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProgressBar>

#include <memory>
#include <stop_token>
#include <string>
#include <utility>

#include "audio/signal_files.h"
#include "display/signal_progress_dlg.h"
#include "files/file_extension.h"
#include "ui/design_worker.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

// The save dialog's entries, in the order FormatOfEntry reads them.
constexpr const char* kOutputFilter =
    "WAV 32-bit float (.wav)|*.wav|WAV 16-bit PCM (.wav)|*.wav|WAV 24-bit PCM (.wav)|*.wav|"
    "CSV (.csv)|*.csv|";

// The format of the save dialog's entry `index` for a file named `path`: a
// CSV file has one format, whichever entry it was typed under.
SignalOutputFormat FormatOfEntry(int index, const QString& path) {
    if (LowerCaseExtension(QFile::encodeName(path).toStdString()) != ".wav") {
        return SignalOutputFormat::kDefault;
    }
    // Entries count from 0, so out.wav under entry 1 is 16-bit PCM. Entry 0, and entry 3 (CSV)
    // with a name typed as .wav, both give 32-bit float.
    switch (index) {
        case 1:
            return SignalOutputFormat::kPcm16;
        case 2:
            return SignalOutputFormat::kPcm24;
        default:
            return SignalOutputFormat::kFloat;
    }
}

// Undoes QFile::encodeName for messages from the worker, which may hold file names in the file
// system's encoding.
QString Native(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

// Reads `input`, filters it and writes `output` (paths in the file system's
// encoding), at `sampleRate` (Hz, 0: none) when the input names no rate; runs
// on the worker.
Result<ApplyFilterOutcome> RunSignal(const std::string& input, const std::string& output,
                                     SignalOutputFormat format, double sampleRate,
                                     const ApplyFilterRequest& request) {
    // The input is opened before the output is created, so an input that cannot be read creates no
    // output file.
    Result<std::unique_ptr<SignalSource>> source = OpenSignalFile(input);
    if (!source) {
        return Failure{source.Message()};
    }
    SignalFormat written = (*source)->Format();
    // Only a missing rate is filled in. A rate the input names is kept even when it differs from
    // the design's.
    if (written.sampleRate == 0.0) {
        written.sampleRate = sampleRate;
    }
    Result<std::unique_ptr<SignalSink>> sink = CreateSignalFile(output, written, format);
    if (!sink) {
        return Failure{sink.Message()};
    }
    return ApplyFilter(**source, **sink, request);
}

}  // namespace

std::optional<SignalSpectra> FilterSignalThrough(const ExportedDesign& design, double sampleRate,
                                                 QWidget& window) {
    const std::optional<QString> input = ChooseFile(
        {FileDialogRequest::Mode::kOpen,
         QStringLiteral("Signal (.wav, .csv)|*.wav;*.csv|WAV (.wav)|*.wav|CSV (.csv)|*.csv|"),
         QString(), QString()},
        &window);
    if (!input) {
        return std::nullopt;
    }
    const std::optional<ChosenFile> output =
        ChooseFileAndFilter({FileDialogRequest::Mode::kSave, QString::fromLatin1(kOutputFilter),
                             QStringLiteral(".wav"), QString()},
                            &window);
    if (!output) {
        return std::nullopt;
    }

    // Declared before the window, which keeps a reference to it, so that it is destroyed after the
    // window.
    std::stop_source stop;
    CSignalProgressDlg progress(stop, &window);
    ApplyFilterRequest request;
    request.taps = design.taps;
    request.bitWidth = design.bitWidth;
    request.spectra = true;
    // The progress callback leaves the window alone and queues the update to the application
    // object's thread. Such an update may be delivered after the window has gone, so the QPointer
    // is tested inside the queued call, not when it is posted.
    request.control =
        DesignControl(stop.get_token(),
                      [shown = QPointer<CSignalProgressDlg>(&progress)](const DesignProgress& p) {
                          QMetaObject::invokeMethod(
                              QCoreApplication::instance(),
                              [shown, p] {
                                  if (shown != nullptr) {
                                      shown->ShowProgress(p.done, p.total);
                                  }
                              },
                              Qt::QueuedConnection);
                      });

    std::optional<WorkOutcome<Result<ApplyFilterOutcome>>> outcome;
    QEventLoop loop;
    // Names and format are worked out here and captured by value, so the work itself reads no
    // dialog result or widget.
    const DesignTask task(
        stop,
        [in = QFile::encodeName(*input).toStdString(),
         out = QFile::encodeName(output->path).toStdString(),
         format = FormatOfEntry(output->filterIndex, output->path), sampleRate,
         request = std::move(request)](std::stop_token) {
            return RunSignal(in, out, format, sampleRate, request);
        },
        [&outcome, &loop](WorkOutcome<Result<ApplyFilterOutcome>> done) {
            outcome = std::move(done);
            loop.quit();
        });
    progress.ShowModeless();
    // The completion may have run already. A quit before exec has no effect, so entering the loop
    // then would wait for a quit that never comes.
    if (!outcome) {
        loop.exec();
    }
    progress.Finish(kIdOk);

    // `failure` is tested first, because `value` is dereferenced only when it is not set. A
    // cancelled run comes this way too and is told from a real failure by its message,
    // kStoppedMessage.
    if (outcome->failure || !*outcome->value) {
        const QString why = outcome->failure ? QStringLiteral("the filter ran out of memory")
                            : outcome->value->Message() == kStoppedMessage
                                ? QStringLiteral("stopped")
                                : Native(outcome->value->Message());
        ShowMessage(QStringLiteral("%1 was not written: %2").arg(output->path, why), &window);
        return std::nullopt;
    }
    ApplyFilterOutcome& done = outcome->value->Value();
    if (done.saturated > 0) {
        ShowMessage(
            QStringLiteral("%1 samples saturated in %2").arg(done.saturated).arg(output->path),
            &window);
    }
    if (const std::string note = RateMismatchNote(done.sampleRate, sampleRate); !note.empty()) {
        ShowMessage(QStringLiteral("%1: %2").arg(*input, Native(note)), &window);
    }
    return std::move(done.spectra);
}
