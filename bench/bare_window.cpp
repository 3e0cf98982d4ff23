// The yardstick for the translator's start-up: a bare Qt window holding two text areas side by
// side, built with the same compiler and flags, started and timed the same way.

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(new QPlainTextEdit(central));
    layout->addWidget(new QPlainTextEdit(central));
    window.setCentralWidget(central);
    window.resize(660, 470);
    window.show();
    return app.exec();
}
