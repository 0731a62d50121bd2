/*
 * Shows a filter's plot in its own window and offers what can be done with it from a context menu.
 * Data and settings pass through to display_, which ComputeDisplay brings up to date before a
 * paint uses them; the screen and saved pictures are both painted through PaintView. Menu entries
 * that need a design appear with its first offer, and later offers only replace what they act on.
 * Choices that should outlive the window, such as the view and the held design, are written to the
 * shared choices_.
 */
#include "display/lumen_data_window.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

#include "display/export_options_dlg.h"
#include "display/painter_canvas.h"
#include "display/plot_picture_file.h"
#include "display/signal_filter_command.h"
#include "plot/signal_spectrum_bins.h"
#include "plot/view_painter.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

struct ViewItem {
    PlotView view;
    const char* text;
};
constexpr ViewItem kViewItems[] = {{PlotView::kResponse, "Response"},
                                   {PlotView::kImpulse, "Impulse"},
                                   {PlotView::kStep, "Step"},
                                   {PlotView::kZeros, "Zeros"},
                                   {PlotView::kGroupDelay, "Group delay"}};

}  // namespace

CLumenDataWindow::CLumenDataWindow(PlotChoices& choices, QWidget* owner)
    : CFrameWindow(QStringLiteral("Lumen Data"), owner),
      choices_(choices),
      savePictureAction_(new QAction(QStringLiteral("Save Picture As..."), this)) {
    // With this policy Qt builds the context menu from the widget's own action list, so adding an
    // action is all it takes to put it in the menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    savePictureAction_->setShortcut(QKeySequence::Save);
    savePictureAction_->setShortcutContext(Qt::WindowShortcut);
    connect(savePictureAction_, &QAction::triggered, this, &CLumenDataWindow::SavePictureAs);
    addAction(savePictureAction_);
    // Last in the menu: the items offered later go before it.
    zoomOutAction_ = new QAction(QStringLiteral("Zoom Out"), this);
    zoomOutAction_->setShortcut(Qt::Key_Home);
    zoomOutAction_->setShortcutContext(Qt::WindowShortcut);
    connect(zoomOutAction_, &QAction::triggered, this, &CLumenDataWindow::ZoomOut);
    addAction(zoomOutAction_);
    // Without tracking, Qt sends move events only while a button is held, and the read-out could
    // not follow a free mouse. Strong focus lets the window take the keys after a click as well as
    // by Tab.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CLumenDataWindow::AddMenuAction(QAction* action) {
    // Each new action goes directly before Zoom Out, so the menu keeps the order of the calls.
    insertAction(zoomOutAction_, action);
}

void CLumenDataWindow::SetData(const double* re, const double* im, int n) {
    display_.SetData(re, im, n);
}

void CLumenDataWindow::SetDisplaySettings(int mode, double fs, int kind1, int kind2, int xLog,
                                          int y1Log, int y2Log, int xMin, int xMax, double y1Min,
                                          double y1Max, double y2Min, double y2Max) {
    SetDisplaySettings(DisplaySettingsOf(mode, fs, kind1, kind2, xLog, y1Log, y2Log, xMin, xMax,
                                         y1Min, y1Max, y2Min, y2Max));
}

void CLumenDataWindow::SetDisplaySettings(const DisplaySettings& settings) {
    settings_ = settings;
    display_.SetDisplaySettings(settings);
}

void CLumenDataWindow::ComputeDisplay() {
    display_.ComputeDisplay();
}

void CLumenDataWindow::Refresh() {
    ComputeDisplay();
    repaint();
}

void CLumenDataWindow::SetStale(bool stale) {
    setWindowTitle(stale ? QStringLiteral("Lumen Data (stale)") : QStringLiteral("Lumen Data"));
}

QSize CLumenDataWindow::sizeHint() const {
    return {800, 600};
}

PlotGeometry CLumenDataWindow::Geometry() const {
    const QRect outer = frameGeometry();
    return {outer.width(), outer.height(), width(), height()};
}

void CLumenDataWindow::paintEvent(QPaintEvent*) {
    // The desktop may ask for a picture before the dialog has handed over any
    // data; the window then shows its background only.
    if (display_.PointCount() == 0) {
        return;
    }
    QPainter painter(this);
    {
        // The inner scope ends the canvas before the overlay uses the same painter. The overlay
        // stays out of PaintView because saved pictures go through PaintView too.
        PainterCanvas canvas(painter);
        PaintView(display_, canvas, Geometry());
    }
    PaintOverlay(painter);
}

void CLumenDataWindow::PaintView(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry) {
    ::PaintView(view_, data, design_ ? &*design_ : nullptr, reference_.get(), canvas, geometry);
}

void CLumenDataWindow::SavePictureAs() {
    const std::optional<QString> path =
        ChooseFile({FileDialogRequest::Mode::kSave,
                    QStringLiteral("PNG Picture (.png)|*.png|SVG Picture (.svg)|*.svg|"),
                    QStringLiteral(".png"), QString()},
                   this);
    if (!path) {
        return;
    }
    // The file gets a copy, so that writing it changes nothing the window shows.
    PlotData picture = display_;
    const PlotGeometry geometry = Geometry();
    // Painting is passed as a function, since the kind of canvas depends on the file's extension.
    // It refers to local variables, so it must not be kept beyond this call.
    const auto paint = [&](PlotCanvas& canvas) { PaintView(picture, canvas, geometry); };
    switch (WritePlotPicture(paint, geometry, *path)) {
        case PictureWriteResult::kWritten:
            return;
        case PictureWriteResult::kUnknownFormat:
            ShowMessage(
                QStringLiteral("Pictures are saved as .png or .svg files, not as %1").arg(*path),
                this);
            return;
        case PictureWriteResult::kNotWritten:
            ShowMessage(QStringLiteral("Cannot write the picture to %1").arg(*path), this);
            return;
    }
}

void CLumenDataWindow::SetMask(PlotMask mask) {
    display_.SetMask(std::move(mask));
    update();
}

void CLumenDataWindow::OfferFloatDesign(std::vector<double> magnitude) {
    floatMagnitude_ = std::move(magnitude);
    if (floatDesignAction_ == nullptr) {
        floatDesignAction_ = new QAction(QStringLiteral("Float design"), this);
        floatDesignAction_->setCheckable(true);
        connect(floatDesignAction_, &QAction::toggled, this, [this](bool checked) {
            choices_.floatDesignShown = checked;
            ShowFloatDesign(checked);
        });
        AddMenuAction(floatDesignAction_);
    }
    // setChecked emits toggled only when the state changes. A later offer with the item already
    // checked would therefore leave the previous magnitude drawn, so ShowFloatDesign is called
    // here as well.
    floatDesignAction_->setChecked(choices_.floatDesignShown);
    ShowFloatDesign(choices_.floatDesignShown);
}

void CLumenDataWindow::ShowFloatDesign(bool shown) {
    // An empty magnitude takes the curve away; floatMagnitude_ keeps the values, so that checking
    // the item again needs no new offer.
    display_.SetFloatMagnitude(shown ? floatMagnitude_ : std::vector<double>{});
    update();
}

void CLumenDataWindow::OfferCoefficientExport(const ExportedDesign& design,
                                              std::optional<std::vector<ZeroGroup>> zeros) {
    // coefficients_ serves the export and the signal filter, design_ the views; both are replaced
    // at each offer, so they describe the same filter.
    coefficients_ = design;
    design_.emplace(PlottedDesign{design.taps, design.bitWidth, design.summary}, std::move(zeros));
    if (exportCoefficientsAction_ == nullptr) {
        exportCoefficientsAction_ = new QAction(QStringLiteral("Export Coefficients As..."), this);
        connect(exportCoefficientsAction_, &QAction::triggered, this,
                &CLumenDataWindow::ExportCoefficientsAs);
        AddMenuAction(exportCoefficientsAction_);
        AddViewEntries();
        auto* filterSignal = new QAction(QStringLiteral("Filter a Signal..."), this);
        connect(filterSignal, &QAction::triggered, this, &CLumenDataWindow::FilterSignal);
        AddMenuAction(filterSignal);
    }
    // A signal's spectra belong to the design it went through.
    display_.SetSignalSpectra({});
    // This comes after AddViewEntries, which creates the hold item without a text, and after
    // design_ is set, without which a held design is not taken as the reference.
    UseHeldReference();
}

void CLumenDataWindow::AddViewEntries() {
    auto* viewMenu = new QMenu(QStringLiteral("View"), this);
    viewChoices_ = new QActionGroup(this);
    viewChoices_->setExclusive(true);
    for (const ViewItem& item : kViewItems) {
        QAction* choice = viewMenu->addAction(QString::fromLatin1(item.text));
        choice->setCheckable(true);
        choice->setData(static_cast<int>(item.view));
        viewChoices_->addAction(choice);
        // triggered comes from the user's choice and not from setChecked, so the check marks that
        // ShowView sets do not write chosenView back.
        connect(choice, &QAction::triggered, this, [this, view = item.view] {
            choices_.chosenView = view;
            ShowView(view);
        });
    }
    AddMenuAction(viewMenu->menuAction());
    holdAction_ = new QAction(this);
    connect(holdAction_, &QAction::triggered, this, &CLumenDataWindow::ToggleHold);
    AddMenuAction(holdAction_);
    ShowView(choices_.chosenView);
}

void CLumenDataWindow::ShowView(PlotView view) {
    view_ = view;
    // The read-out and the marked range are indices of points, or of zeros in the Zeros view, so
    // they mean nothing once the view changes.
    readoutPoint_.reset();
    markedFrom_.reset();
    readout_.clear();
    for (QAction* choice : viewChoices_->actions()) {
        choice->setChecked(choice->data().toInt() == static_cast<int>(view));
    }
    update();
}

void CLumenDataWindow::ToggleHold() {
    // This refers to the pointer in choices_ itself, so the change reaches windows opened later. A
    // window that has already taken the design shares its ownership and can go on drawing it after
    // a release here.
    std::shared_ptr<ViewedDesign>& held = choices_.heldDesign;
    if (held) {
        held.reset();
    } else if (design_) {
        held = std::make_shared<ViewedDesign>(*design_);
    }
    UseHeldReference();
    // The reference is part of the data in display_, so the display is computed again before the
    // repaint.
    display_.ComputeDisplay();
    update();
}

void CLumenDataWindow::UseHeldReference() {
    const std::shared_ptr<ViewedDesign>& held = choices_.heldDesign;
    if (held && design_) {
        reference_ = held;
        // The held response is asked for at this design's bit width and bin count rather than its
        // own, so that both curves fit the same panel.
        display_.SetReference(ResponseReference(*reference_, design_->Design().bitWidth,
                                                DisplayBinsOf(design_->Design().taps.size())));
    } else {
        reference_.reset();
        display_.SetReference({});
    }
    if (holdAction_ != nullptr) {
        holdAction_->setText(held ? QStringLiteral("Release Reference (%1)")
                                        .arg(QString::fromStdString(held->Design().summary))
                                  : QStringLiteral("Hold as Reference"));
    }
}

void CLumenDataWindow::FilterSignal() {
    if (!coefficients_) {
        return;
    }
    const std::optional<SignalSpectra> spectra =
        FilterSignalThrough(*coefficients_, sampleRate_, *this);
    if (!spectra) {
        return;
    }
    // Both spectra are laid on the display's points at the design's bit width, to match the
    // magnitude they are drawn over.
    const int bins = display_.PointCount();
    const int bitWidth = coefficients_->bitWidth;
    display_.SetSignalSpectra({SignalSpectrumOnBins(spectra->inputDb, bins, bitWidth),
                               SignalSpectrumOnBins(spectra->outputDb, bins, bitWidth)});
    update();
}

void CLumenDataWindow::ExportCoefficientsAs() {
    if (!coefficients_) {
        return;
    }
    const std::optional<QString> path =
        ChooseFile({FileDialogRequest::Mode::kSave,
                    QStringLiteral("C Header (.h)|*.h|CSV (.csv)|*.csv|Xilinx COE (.coe)|*.coe|"
                                   "JSON (.json)|*.json|Verilog (.v)|*.v|VHDL (.vhd)|*.vhd|"),
                    QStringLiteral(".h"), QString()},
                   this);
    if (!path) {
        return;
    }
    const std::string file = QFile::encodeName(*path).toStdString();
    // The choices go into a copy, so one export does not affect the next: after a Verilog
    // decimator by 4, a CSV export starts from the offered design again.
    ExportedDesign design = *coefficients_;
    // A name of no format is refused by the export itself, without asking more.
    if (const std::optional<CoefficientFormat> format = CoefficientFormatOf(file)) {
        CExportOptionsDlg options(*format, design.taps.size(), choices_.exportChoices, this);
        if (options.DoModal() != kIdOk) {
            return;
        }
        // Kept before the export is tried, so values it refuses are in the fields when the dialog
        // opens next.
        choices_.exportChoices = options.Choices();
        design = WithExportChoices(std::move(design), *format, options.Choices());
    }
    const std::string error = ExportCoefficients(file, design);
    if (!error.empty()) {
        ShowMessage(QStringLiteral("Could not export the coefficients: %1")
                        .arg(QFile::decodeName(QByteArray::fromStdString(error))),
                    this);
    }
}
