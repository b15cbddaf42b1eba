/*
 * Builds the fixed-size main window and ties its scroll bars, plot, terrain picture and number
 * boxes to the handlers. A bar's valueChanged signal or a click on the plot calls into
 * FormHandlers, which is given the plot, the display table and the form itself to work on.
 * Displays::show, showTerrainPicture and moveScrollBar are the way back into the widgets. Start-up
 * depends on its order: controls first, then the handlers that refer to them, then the signal
 * connections, and Form_Load last. The widgets are children of the form, which deletes them, so
 * the stored pointers own nothing.
 */
#include "ui/Form1.h"

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "model/NumberForms.h"
#include "model/RoughnessClasses.h"
#include "ui/QtPlotCanvas.h"
#include "ui/ScrollBar.h"
#include "ui/TerrainPicture.h"
#include "ui/Twips.h"

namespace korbelin {

namespace {

// A rectangle given in twips, in logical pixels.
QRect twips(int left, int top, int width, int height) {
  // Integer division: 2175 twips at 15 to the pixel give 145 pixels. The layout below uses
  // multiples of 15; any other number would lose its remainder and shift the control by less than
  // a pixel.
  return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
          height / twipsPerPixel};
}

// The bold faces are named after their size in points. A further face needs its own size in
// faceFont, where every bold face other than bold12 gets 18 pixels.
enum class Face { standard, bold12, bold135 };

// "MS Sans Serif" bold, sized in pixels so that it fits the controls laid out
// in pixels whatever the screen's dots per inch; near relatives stand in
// where it is not installed.
QFont faceFont(Face face, const QFont& standard) {
  if (face == Face::standard) {
    return standard;
  }
  // The substitution table belongs to the whole application, not to this font. Running this again
  // for each bold label is harmless, because a name already in the list is not added twice.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arimo"), QStringLiteral("Arial"),
                              QStringLiteral("DejaVu Sans")});
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // Points become pixels as points * 96 / 72: 12 gives 16 and 13.5 gives 18.
  font.setPixelSize(face == Face::bold12 ? 16 : 18);  // 12 pt and 13.5 pt at 96 dpi
  return font;
}

// Index of a display in Displays::widgets. That array has Label24 + 1 places, so Label24 must stay
// the highest DisplayId; a higher one would index past the end.
std::size_t slot(DisplayId display) { return static_cast<std::size_t>(display); }

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Korbelin"));
  setWindowIcon(QIcon(QStringLiteral(":/korbelin/korbelin.png")));
  setFixedSize(innerWidthTwips / twipsPerPixel, innerHeightTwips / twipsPerPixel);
  createControls();
  // The handlers receive the form only through these two interfaces, one for showing the terrain
  // picture and one for moving bars, and so do not depend on the window class.
  TerrainPictureView& pictures = *this;
  ScrollBarMover& bars = *this;
  // Picture1 is dereferenced here, so createControls must have run before.
  handlers = std::make_unique<FormHandlers>(*Picture1, displays, pictures, bars);
  // The connected lambdas call through handlers, which therefore has to be set by now.
  connectHandlers();
  // Runs last, so that any bar it moves already reaches the handlers through the connections.
  handlers->Form_Load();
}

Form1::~Form1() = default;

// Creates every child widget and then fills the display table. Siblings created later lie on top
// of earlier ones, and some places overlap by a pixel: Label2 ends at 2175 twips while HScroll2
// starts at 2160, so the bar covers the label's last pixel column. Reordering the calls can change
// which of two neighbours shows there.
void Form1::createControls() {
  const QFont standard = font();

  // Makes a caption at a fixed place. The callers give only the horizontal alignment, as the text
  // always starts at the top, and long captions wrap within the given width. Most callers drop the
  // returned pointer; it is kept where a label is a display target or gets an accessible name.
  const auto label = [&](const char* name, QRect place, const QString& caption,
                         Qt::Alignment align = Qt::AlignLeft, Face face = Face::standard) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(align | Qt::AlignTop);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    l->setFont(faceFont(face, standard));
    return l;
  };
  const auto textBox = [&](const char* name, QRect place, Qt::Alignment align,
                           const QString& accessibleName) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(place);
    t->setAlignment(align | Qt::AlignVCenter);
    // A disabled box takes neither focus nor typing, so its text changes only from code, through
    // Displays::show.
    t->setEnabled(false);
    // Disabled, yet as legible as any display.
    QPalette palette = t->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    t->setPalette(palette);
    t->setAccessibleName(accessibleName);
    return t;
  };
  // Makes a bar with its range, steps and starting position. Within this function the name hides
  // the member function scrollBar(Bar), which looks up an existing bar instead.
  const auto scrollBar = [&](const char* name, Qt::Orientation orientation, QRect place,
                             int minimum, int maximum, int largeChange, int initial,
                             const QString& accessibleName) {
    auto* bar = new ScrollBar(orientation, this);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(place);
    // The range has to come before the value, because setValue clamps to the range in force and a
    // new QScrollBar runs from 0 to 99. Setting a range can itself move the bar: with 1 to 8 the
    // initial 0 becomes 1. No handler hears of it, since nothing is connected yet.
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(largeChange);
    bar->setValue(initial);
    bar->setAccessibleName(accessibleName);
    bar->setToolTip(accessibleName);
    return bar;
  };

  // Top: the gradient velocity and its Beaufort caption.
  label("Label2", twips(0, 360, 2175, 375), QStringLiteral("Velocity m/sec"), Qt::AlignLeft,
        Face::bold135);
  HScroll2 = scrollBar("HScroll2", Qt::Horizontal, twips(2160, 360, 4695, 375), 0, 1200, 20, 0,
                       QStringLiteral("Gradient velocity, m/s"));
  // Starts empty; its text arrives through Displays::show, as the label is one of the targets
  // listed at the end of this function.
  QLabel* Label24 = label("Label24", twips(2160, 720, 4695, 375), QString(), Qt::AlignHCenter,
                          Face::bold12);
  Label24->setAccessibleName(QStringLiteral("Beaufort force"));

  // Left column: the velocity table.
  label("Label13", twips(0, 855, 375, 255), QStringLiteral("m"), Qt::AlignHCenter);
  label("Label14", twips(360, 840, 735, 255), QStringLiteral("m/sec"), Qt::AlignHCenter);
  // The captions d3, d2 and d1 hold only until a height is shown in their place. These three
  // labels are display targets, whereas 20, 10 and 1 are fixed heights that stay as written.
  QLabel* Label5 = label("Label5", twips(0, 1080, 375, 375), QStringLiteral("d3"), Qt::AlignHCenter);
  QLabel* Label6 = label("Label6", twips(0, 1800, 375, 375), QStringLiteral("d2"), Qt::AlignHCenter);
  label("Label7", twips(0, 2520, 375, 375), QStringLiteral("20"), Qt::AlignHCenter);
  label("Label8", twips(0, 3240, 375, 375), QStringLiteral("10"), Qt::AlignHCenter);
  QLabel* Label9 = label("Label9", twips(0, 3960, 375, 375), QStringLiteral("d1"), Qt::AlignHCenter);
  label("Label12", twips(0, 4680, 375, 375), QStringLiteral("1"), Qt::AlignHCenter);
  Label5->setAccessibleName(QStringLiteral("Top of the boundary layer, m"));
  Label6->setAccessibleName(QStringLiteral("Top of the wall layer, m"));
  Label9->setAccessibleName(QStringLiteral("Top of the lowest layer, m"));
  QLineEdit* Text2 = textBox("Text2", twips(360, 1080, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at the top of the boundary layer, m/s"));
  QLineEdit* Text4 = textBox("Text4", twips(360, 1800, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at the top of the wall layer, m/s"));
  QLineEdit* Text5 = textBox("Text5", twips(360, 2520, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at 20 m, m/s"));
  QLineEdit* Text6 = textBox("Text6", twips(360, 3240, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at 10 m, m/s"));
  QLineEdit* Text7 = textBox("Text7", twips(360, 3960, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at the top of the lowest layer, m/s"));
  QLineEdit* Text8 = textBox("Text8", twips(360, 4680, 735, 375), Qt::AlignRight,
                             QStringLiteral("Velocity at 1 m, m/s"));

  // Centre: the plot with the units of its axes.
  label("Label11", twips(1080, 1080, 375, 375), QStringLiteral("m "), Qt::AlignRight);
  // The canvas fixes its own size, here 361 by 289 pixels, in its constructor, so it only needs to
  // be moved into place afterwards, to (96, 72).
  Picture1 = new QtPlotCanvas(twips(1440, 1080, 5415, 4335).size(), this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(twips(1440, 1080, 0, 0).topLeft());
  Picture1->setAccessibleName(QStringLiteral("Wind profile plot"));
  Picture1->setAccessibleDescription(QStringLiteral("Click to redraw the plot"));
  Picture1->setToolTip(QStringLiteral("Wind profile: height in m against velocity in m/s. Click to redraw."));
  label("Label10", twips(6120, 5400, 735, 375), QStringLiteral("m/sec"), Qt::AlignLeft);

  // Bottom left: the display scale.
  label("Label4", twips(300, 5460, 765, 315), QStringLiteral("Scale"), Qt::AlignRight, Face::bold12);
  QLineEdit* Text3 =
      textBox("Text3", twips(360, 5760, 735, 375), Qt::AlignRight, QStringLiteral("Display scale"));
  VScroll1 = scrollBar("VScroll1", Qt::Vertical, twips(360, 6120, 735, 1815), 1, 20, 1, 1,
                       QStringLiteral("Display scale, 1 to 20"));

  // Under the plot: the roughness class and the terrain picture.
  label("Label1", twips(1440, 5760, 1815, 375), QStringLiteral("Roughness"), Qt::AlignLeft,
        Face::bold135);
  QLineEdit* Text1 =
      textBox("Text1", twips(3240, 5760, 375, 375), Qt::AlignLeft, QStringLiteral("Roughness class"));
  HScroll1 = scrollBar("HScroll1", Qt::Horizontal, twips(3600, 5760, 3255, 375), 1, 8, 1, 1,
                       QStringLiteral("Roughness class, 1 to 8"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twips(1440, 6480, 5415, 1455));
  // Stretches whatever pixmap is set to the label's 361 by 97 pixels, without keeping the
  // picture's proportions.
  Image1->setScaledContents(true);
  Image1->setAccessibleName(QStringLiteral("Terrain picture"));

  // Right column: the building.
  label("Label15", twips(7200, 360, 1215, 375), QStringLiteral("Building"), Qt::AlignLeft,
        Face::bold135);
  QLineEdit* Text9 =
      textBox("Text9", twips(7200, 1095, 735, 375), Qt::AlignRight, QStringLiteral("Building height, m"));
  label("Label20", twips(7920, 1260, 375, 195), QStringLiteral("m"), Qt::AlignHCenter);
  label("Label16", twips(7200, 1470, 1095, 345), QStringLiteral("Height"), Qt::AlignLeft, Face::bold12);
  // The building height runs from 1000 m at the top down to 0 at the bottom.
  ScrollBar* buildingHeight = scrollBar("VScroll2", Qt::Vertical, twips(7200, 1800, 1095, 2175), 0,
                                        10000, 10, 0, QStringLiteral("Building height, m"));
  // setReversed belongs to ScrollBar, not to QScrollBar, so it is called through the local pointer
  // before the bar is stored in the plainer member. Position 0 then lies at the bottom, while
  // value() keeps its meaning.
  buildingHeight->setReversed(true);
  VScroll2 = buildingHeight;
  HScroll3 = scrollBar("HScroll3", Qt::Horizontal, twips(7200, 4320, 1095, 375), 0, 1000, 100, 0,
                       QStringLiteral("Building width, m"));
  label("Label17", twips(7200, 4740, 1095, 315), QStringLiteral("Width"), Qt::AlignLeft, Face::bold12);
  QLineEdit* Text10 =
      textBox("Text10", twips(7200, 5040, 735, 375), Qt::AlignRight, QStringLiteral("Building width, m"));
  label("Label21", twips(7920, 5250, 375, 165), QStringLiteral("m"), Qt::AlignHCenter);
  label("Label22", twips(7155, 5745, 1305, 450), QStringLiteral("If this roughness extends endless"),
        Qt::AlignLeft);
  label("Label18", twips(7200, 6150, 1095, 345), QStringLiteral("Force"), Qt::AlignLeft, Face::bold12);
  QLineEdit* Text11 =
      textBox("Text11", twips(7200, 6480, 1080, 375), Qt::AlignRight, QStringLiteral("Force, N"));
  label("Label19", twips(7200, 6840, 1095, 375), QStringLiteral("kg*m*sec^2 = Newton"), Qt::AlignLeft);
  label("Label23", twips(7200, 7380, 1095, 195), QStringLiteral("kgf:"), Qt::AlignLeft);
  QLineEdit* Text12 =
      textBox("Text12", twips(7200, 7560, 1095, 375), Qt::AlignRight, QStringLiteral("Force, kgf"));

  // Ties each display id to the widget that shows it. An id without an entry keeps the null
  // pointer from the array's initialiser, and Displays::show then does nothing for it, so a new
  // display has to be added here to become visible.
  const std::pair<DisplayId, QWidget*> targets[] = {
      {DisplayId::Text1, Text1},   {DisplayId::Text2, Text2},     {DisplayId::Text3, Text3},
      {DisplayId::Text4, Text4},   {DisplayId::Text5, Text5},     {DisplayId::Text6, Text6},
      {DisplayId::Text7, Text7},   {DisplayId::Text8, Text8},     {DisplayId::Text9, Text9},
      {DisplayId::Text10, Text10}, {DisplayId::Text11, Text11},   {DisplayId::Text12, Text12},
      {DisplayId::Label5, Label5}, {DisplayId::Label6, Label6},   {DisplayId::Label9, Label9},
      {DisplayId::Label24, Label24},
  };
  for (const auto& [display, widget] : targets) {
    displays.widgets[slot(display)] = widget;
  }
}

// Connected only once every bar stands at its laid-out position, so that
// start-up raises exactly one change per bar.
void Form1::connectHandlers() {
  // One connection for each entry of barRanges; a bar without an entry would move without any
  // effect on the model. The bar's id is copied into the lambda, since the loop variable is gone
  // by the time the signal arrives.
  for (const BarRange& range : barRanges) {
    connect(scrollBar(range.bar), &QScrollBar::valueChanged, this,
            [this, bar = range.bar](int position) { handlers->changed(bar, position); });
  }
  connect(Picture1, &QtPlotCanvas::clicked, this, [this] { handlers->Picture1_Click(); });
}

// Maps a bar's id to its widget. There is no default case, so that a compiler can warn when a new
// Bar is not handled. The null at the end is for values outside the enumeration, and moveScrollBar
// uses the result without testing it.
QScrollBar* Form1::scrollBar(Bar bar) const {
  switch (bar) {
    case Bar::HScroll1:
      return HScroll1;
    case Bar::HScroll2:
      return HScroll2;
    case Bar::HScroll3:
      return HScroll3;
    case Bar::VScroll1:
      return VScroll1;
    case Bar::VScroll2:
      return VScroll2;
  }
  return nullptr;
}

// Moves a bar from code with the same effect as a move by the user. setValue clamps to the bar's
// range, so 9 on HScroll1 ends at 8. If the position really changes, the connected handler runs
// before this call returns; if it stays the same, no signal is raised, which also ends any chain
// of handlers setting the same position again.
void Form1::moveScrollBar(Bar bar, int position) { scrollBar(bar)->setValue(position); }

// Writes one display, whichever of the two widget kinds it is. The casts give null for a null or
// different widget, in which case the text is dropped.
void Form1::Displays::show(DisplayId display, std::string_view text) {
  QWidget* widget = widgets[slot(display)];
  // A string_view need not end in a zero byte, so the length is passed along with the pointer.
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    box->setText(value);
  } else if (auto* caption = qobject_cast<QLabel*>(widget)) {
    caption->setText(value);
  }
}

void Form1::showTerrainPicture(int roughnessClass) {
  // For class 3 the loader tries 3.gif first and falls back to the built-in class3.rgb. If neither
  // yields an image, the null pixmap leaves the label empty.
  Image1->setPixmap(QPixmap::fromImage(loadTerrainPicture(roughnessClass)));
  // The row is null for a class without an entry. The picture's tool tip is then emptied, while
  // the bar keeps the tool tip it had.
  const RoughnessClass* row = roughnessClassRow(roughnessClass);
  const QString terrain = row ? QString::fromUtf8(row->terrain.data(), static_cast<qsizetype>(row->terrain.size()))
                              : QString();
  Image1->setToolTip(terrain);
  if (row) {
    HScroll1->setToolTip(QStringLiteral("Roughness class %1 of 8: %2, roughness length %3 m")
                             .arg(roughnessClass)
                             .arg(terrain)
                             .arg(QString::fromStdString(displayNumber(row->z0))));
  }
}

}  // namespace korbelin
