#include "ui/window/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "ui/access/Accessibility.h"
#include "ui/access/PlotDescription.h"
#include "ui/access/PlotTextRecord.h"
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
  setFont(windowFont(Face::standard));
  createControls();
  // The plot is drawn through a record of its texts, which tells readers
  // what it shows.
  plotText = std::make_unique<PlotTextRecord>(*Picture1);
  describePlotBy(*Picture1, [this] {
    return plotDescription(handlers->model(), *plotText, plotText->lines());
  });
  TerrainPictureView& pictures = *this;
  ScrollBarMover& bars = *this;
  handlers = std::make_unique<FormHandlers>(*plotText, displays, pictures, bars);
  connectHandlers();
  handlers->Form_Load();
}

Form1::~Form1() = default;

// Connected only once every bar stands at its laid-out position, so that
// start-up raises exactly one change per bar.
void Form1::connectHandlers() {
  for (const BarRange& range : barRanges) {
    connect(scrollBar(range.bar), &QScrollBar::valueChanged, this,
            [this, bar = range.bar](int position) {
              runHandler([&] { handlers->changed(bar, position); });
            });
  }
  connect(Picture1, &QtPlotCanvas::clicked, this,
          [this] { runHandler([&] { handlers->Picture1_Click(); }); });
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
  Image1->setPixmap(QPixmap::fromImage(loadTerrainPicture(roughnessClass)));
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
