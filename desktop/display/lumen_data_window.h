#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "export/coefficient_export.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/plot_view.h"
#include "plot/viewed_design.h"
#include "session/design_session.h"
#include "ui/frame_window.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;

// The plot window "Lumen Data": shows a complex series of N points as one or
// two graphs (plot/plot_painter.h paints them on a QPainter). It has no
// controls; the display dialog creates it, feeds it data and settings, and
// destroys it. Its right-button menu holds the window's actions in the order
// they were added (addAction); each action's shortcut works while the window
// is active. The first is "Save Picture As..." (Ctrl+S); "Export Coefficients
// As..." follows once a design's coefficients are offered, with the "View"
// submenu, "Hold as Reference" (see below) and "Filter a Signal...", and the checkable "Float
// design" once a design with integer taps offers its float design.
class CLumenDataWindow : public CFrameWindow {
    Q_OBJECT

public:
    // `choices`: the run's choices the window starts from and writes back
    // (view, held reference, float design), which must outlive it. `owner`: the
    // dialog that drives the window (it is deleted with it at the latest, and
    // stays usable while the dialog runs modally).
    explicit CLumenDataWindow(PlotChoices& choices, QWidget* owner = nullptr);

    // re, im: n doubles each (n >= 1), owned by the caller, not copied, read
    // until the window is destroyed or given other data. Both display buffers
    // become n zeros.
    void SetData(const double* re, const double* im, int n);
    // Stores the thirteen display settings unchecked (see PlotData).
    void SetDisplaySettings(int mode, double fs, int kind1, int kind2, int xLog, int y1Log,
                            int y2Log, int xMin, int xMax, double y1Min, double y1Max, double y2Min,
                            double y2Max);
    // The same thirteen settings as one value.
    void SetDisplaySettings(const DisplaySettings& settings);
    // Fills the display buffers and finds their extents; does not repaint.
    void ComputeDisplay();
    // ComputeDisplay, then paints the window at once.
    void Refresh();

    // The computation behind the picture, with what painting wrote back.
    const PlotData& Display() const { return display_; }
    // The sizes the picture is laid out for: the outer (frame) rectangle and
    // the client area.
    PlotGeometry Geometry() const;

    // Asks for a file name and writes the current picture there, at the
    // window's size: SVG or PNG by the name's extension. Tells the user when
    // the file cannot be written.
    void SavePictureAs();

    // The targets drawn over the magnitude panel with their verdict, from the
    // next paint on (see PaintPlot).
    void SetMask(PlotMask mask);

    // Adds the checkable "Float design" to the menu (once; a later offer
    // replaces the magnitude) for the float design of integer taps: its
    // magnitude over the window's points, in the integer taps' units (see
    // PlotData::SetFloatMagnitude). Checked, the magnitude panel draws it and
    // so does Save Picture As; unchecked, the picture is the one without it.
    // The check starts as the choices' floatDesignShown and is kept there for
    // every later window. Without an offer the menu has no such entry: the
    // design's taps are the float design itself then.
    void OfferFloatDesign(std::vector<double> magnitude);

    // Adds "Export Coefficients As..." to the menu (once; a later offer
    // replaces the design it exports) for a copy of `design`. Without an
    // offer the menu has no such entry: the window shows no filter then.
    // `zeros`: the design's GroupedZeros when computed already, which the
    // Zeros view then draws instead of computing them while it paints.
    void OfferCoefficientExport(const ExportedDesign& design,
                                std::optional<std::vector<ZeroGroup>> zeros = std::nullopt);
    // The view the window paints and saves: the "View" submenu's checked item
    // (Response, Impulse, Step, Zeros, Group delay; each item's data() is its
    // PlotView as an int), which exists once a
    // design is offered (OfferCoefficientExport); a window without a design
    // shows the response. A new design's window starts with the choices'
    // chosenView, and a view chosen in it is kept there.
    //
    // "Hold as Reference" holds the offered design in the choices'
    // heldDesign, and every plot window with a design from then on draws it
    // under its own in every view, in PlotInk::kReference with its legend,
    // until "Release Reference (35 taps, ...)" (the same item, renamed after
    // the held design while there is one) lets it go.
    PlotView View() const { return view_; }

    // Asks for a file name, then for the format's options (CExportOptionsDlg:
    // a polyphase bank, or an HDL filter's rate and input width, starting from
    // and kept in the choices' exportChoices), and writes the offered
    // coefficients there in the format of the filter chosen or the name's
    // extension (.h, .csv, .coe, .json, .v, .vhd; ExportCoefficients). Nothing
    // is written when either dialog is cancelled; tells the user why when
    // nothing was written otherwise.
    void ExportCoefficientsAs();

    // "Filter a Signal..." (in the menu once a design is offered): runs a
    // file of the user's through the offered design (FilterSignalThrough) and
    // draws its input and output spectra over the magnitude, in the Response
    // view and its saved pictures, until the next design is offered.
    void FilterSignal();

    // Titles the window "Lumen Data (stale)" while what it shows no longer
    // matches the specification being edited, "Lumen Data" again once it does.
    void SetStale(bool stale);

    // The size the window opens at, unless its owner sets one: 800 x 600, as
    // the command line's pictures (the desktop keeps it within the screen).
    QSize sizeHint() const override;

    // The shown design's sampling rate in Hz (0: none, as at first), which the
    // read-out adds to its frequencies in UnitForRate's unit.
    void SetSampleRate(double rateHz);

    // Zoom (Response view only), with the mouse or the keys: a rectangle
    // dragged on a panel sets X Min, X Max and that panel's Y limits
    // (ZoomedToRectangle); the wheel scales the index range about the cursor;
    // a double-click, Home or "Zoom Out" (the menu's last item) gives the
    // full range with automatic limits. Keys: Left and Right move the read-out
    // a point (a zero in the Zeros view); Shift with them marks a range from
    // where the read-out was, which Return zooms to and Escape drops; + and -
    // halve and double the range about the read-out; Escape without a marked
    // range zooms out. Each zoom applies the settings to the plot and emits
    // DisplayZoomed with them, for the display settings to take as if typed.
    //
    // While the mouse is over a panel (or after Left or Right) a read-out line
    // under the panels names the point and its values (plot/plot_readout.h).
    // Neither it nor the dragged rectangle is part of Save Picture As's picture.
    QString ReadoutText() const { return readout_; }

signals:
    void DisplayZoomed(const DisplaySettings& settings);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PlotChoices& choices_;
    PlotData display_;
    QAction* savePictureAction_;
    QAction* exportCoefficientsAction_ = nullptr;
    std::optional<ExportedDesign> coefficients_;
    QAction* floatDesignAction_ = nullptr;
    std::vector<double> floatMagnitude_;

    void ShowFloatDesign(bool shown);

    // The offered design's views, the held one's, and the menu that picks them.
    std::optional<ViewedDesign> design_;
    std::shared_ptr<ViewedDesign> reference_;
    PlotView view_ = PlotView::kResponse;
    QActionGroup* viewChoices_ = nullptr;
    QAction* holdAction_ = nullptr;

    void AddViewEntries();
    void ShowView(PlotView view);
    void ToggleHold();
    // Takes the held design (or none) as this window's reference, in the
    // response's data too, and names the hold item after it.
    void UseHeldReference();
    void PaintView(PlotData& data, PlotCanvas& canvas, const PlotGeometry& geometry);

    // Zoom and read-out (lumen_data_window_zoom.cpp).
    DisplaySettings settings_;
    double sampleRate_ = 0.0;
    QAction* zoomOutAction_ = nullptr;
    std::optional<QPoint> dragFrom_;
    std::optional<QPoint> dragTo_;
    std::optional<int> readoutPoint_;  // the point (or zero) read out
    std::optional<int> markedFrom_;    // the key-driven range's other end
    QString readout_;

    void AddMenuAction(QAction* action);
    void ApplyZoom(const DisplaySettings& settings);
    void ZoomOut();
    // The number of points (or zeros) the read-out steps through in the view.
    int ReadoutCount();
    void ReadAt(QPoint position);
    void ReadPoint(int point);
    void PaintOverlay(QPainter& painter);
};
