#pragma once

#include <QLabel>
#include <QString>
#include <utility>

namespace korbelin {

// A label of the window with what a reader needs to understand it on its
// own: the context said before its caption and the unit after it, so that
// "30" under "d2" reads "Top of the wall layer: 30 m". A caption that needs
// neither reads as it stands.
class Caption final : public QLabel {
  Q_OBJECT

 public:
  Caption(const QString& text, QString context, QString unit, QWidget* parent = nullptr)
      : QLabel(text, parent), context_(std::move(context)), unit_(std::move(unit)) {}

  [[nodiscard]] const QString& context() const { return context_; }
  [[nodiscard]] const QString& unit() const { return unit_; }

 private:
  QString context_;
  QString unit_;
};

}  // namespace korbelin
