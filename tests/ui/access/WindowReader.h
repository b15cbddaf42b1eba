/*
 * A test fixture that shows a new Form1 for each test and finds its widgets by object name,
 * handing them out as plain widgets, scroll bars or accessible interfaces.
 */
#pragma once

// The window as a reader finds it: the controls' accessible interfaces, by
// their layout names.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "ui/window/Form1.h"

namespace korbelin::test {

inline std::string str(const QString& text) { return text.toStdString(); }

class WindowReader : public testing::Test {
 protected:
  WindowReader() : form(std::make_unique<Form1>()) {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  QWidget* control(const char* name) const {
    // findChild looks only below the form, so the form itself needs its own case.
    if (name == std::string("Form1")) {
      return form.get();
    }
    auto* widget = form->findChild<QWidget*>(QLatin1String(name));
    // This marks the test as failed but does not stop it; the caller still gets null.
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
    }
    return widget;
  }
  QAccessibleInterface* reader(const char* name) const {
    return QAccessible::queryAccessibleInterface(control(name));
  }
  // Null as well when the named control is not a scroll bar.
  QScrollBar* bar(const char* name) const { return qobject_cast<QScrollBar*>(control(name)); }
  std::string nameOf(const char* control) const {
    return str(reader(control)->text(QAccessible::Name));
  }

  std::unique_ptr<Form1> form;
};

}  // namespace korbelin::test
