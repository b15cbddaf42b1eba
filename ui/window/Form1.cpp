#include "ui/window/Form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "plot/PlotDescription.h"
#include "ui/access/Accessibility.h"
#include "ui/canvas/QtPlotCanvas.h"
#include "ui/canvas/VectorState.h"
#include "ui/controls/DisplayBox.h"
#include "ui/controls/Twips.h"
#include "ui/controls/WindowFont.h"
#include "ui/pictures/PackedPicture.h"
#include "ui/pictures/TerrainPicture.h"

namespace korbelin {

Form1::Form1(QWidget* parent) : QWidget(parent) {
  // Before anything here can ask for an accessible interface.
  installAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Korbelin"));
  setWindowIcon(
      QIcon(QPixmap::fromImage(unpackPicture(QStringLiteral(":/korbelin/icon/korbelin.rgba")))));
  setFixedSize(innerWidthTwips / twipsPerPixel, innerHeightTwips / twipsPerPixel);
  // Of a window of fixed size, only what works: move, minimize and close,
  // with no maximize for the window manager to offer.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFont(windowFont(Face::standard));
  createControls();
  // Readers hear what the plot shows: the model and the record of what the
  // plot drew.
  describePlotBy(*Picture1, [this] {
    return plotDescription(handlers->model(), *Picture1, Picture1->displayList());
  });
  TerrainPictureView& pictures = *this;
  ScrollBarMover& bars = *this;
  handlers = std::make_unique<FormHandlers>(*Picture1, displays, pictures, bars);
  connectHandlers();
  handlers->Form_Load();
}

Form1::~Form1() = default;

void Form1::adoptWindowFont() { QApplication::setFont(windowFont(Face::standard)); }

// Connected only once every bar stands at its laid-out position, so that
// start-up raises exactly one change per bar.
void Form1::connectHandlers() {
  for (const BarRange& range : barRanges) {
    connect(scrollBar(range.bar), &QScrollBar::valueChanged, this,
            [this, bar = range.bar](int position) {
              runHandler([&] { handlers->changed(bar, position); });
            });
  }
  const auto redraw = [this] { runHandler([&] { handlers->Picture1_Click(); }); };
  connect(Picture1, &QtPlotCanvas::clicked, this, redraw);
  // F5, the desktop's key for refresh, is the plot's click wherever the
  // focus is, for whoever works without a mouse.
  auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
  refresh->setContext(Qt::WindowShortcut);
  connect(refresh, &QShortcut::activated, this, redraw);
}

// Runs a handler as every event runs one: in a clean vector state after Qt's
// event handling, then tells readers what it changed.
void Form1::runHandler(const std::function<void()>& handler) {
  clearUpperVectorState();
  handler();
  plotChanged(*Picture1);
  announceChanges(*this);
}

void Form1::moveScrollBar(Bar bar, int position) { scrollBar(bar)->setValue(position); }

void Form1::Displays::show(DisplayId display, std::string_view text) {
  QWidget* widget = widgets[static_cast<std::size_t>(display)];
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (auto* box = qobject_cast<DisplayBox*>(widget)) {
    const QString before = box->text();
    box->display(value);
    announceDisplay(*box, before);
  } else if (auto* caption = qobject_cast<QLabel*>(widget)) {
    const QString before = caption->text();
    if (value != before) {
      caption->setText(value);
      announceCaption(*caption, before);
    }
  }
}

void Form1::showTerrainPicture(int roughnessClass) {
  // The picture at the box's size in the pixels of the window's screen, so
  // that it shows unscaled.
  const qreal ratio = screen() != nullptr ? screen()->devicePixelRatio() : 1.0;
  const QSize box = (QSizeF(Image1->size()) * ratio).toSize();
  Image1->setPixmap(QPixmap::fromImage(loadTerrainPicture(roughnessClass, box)));
  const RoughnessClass* row = roughnessClassRow(roughnessClass);
  const QString terrain =
      row ? QString::fromUtf8(row->terrain.data(), static_cast<qsizetype>(row->terrain.size()))
          : QString();
  Image1->setToolTip(terrain);
  const QString picture =
      QStringLiteral("Terrain picture of class %1: %2").arg(roughnessClass).arg(terrain);
  if (Image1->accessibleName() != picture) {
    Image1->setAccessibleName(picture);
    noteChange(*Image1, picture);
  }
  if (row) {
    scrollBar(Bar::HScroll1)
        ->setToolTip(QStringLiteral("Roughness class %1 of 8: %2, roughness length %3 m")
                         .arg(roughnessClass)
                         .arg(terrain)
                         .arg(QString::fromStdString(displayNumber(row->z0))));
  }
}

}  // namespace korbelin
