#include "help.h"

#include "design.h"
#include "dialogs.h"
#include "guarded.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QVariant>

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent)
{
    fHelp = this;
    setupUi(this);
    // A title bar without buttons: the window is closed by its Close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Where Consolas is missing a fixed-pitch face stands in. Faces, hint and stored pixel
    // size in one change: each one has the font looked up again, fallbacks and all. The
    // design then finds the memo's size already in place.
    QFont font = HelpText->font();
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    if (const QVariant size = HelpText->property("fontPixelSize"); size.isValid())
        font.setPixelSize(size.toInt());
    // The memo's document takes the face only when the window is first shown: finding it,
    // fallbacks and all, is most of this window's cost, and the window starts hidden.
    MemoFontHeld = true;
    HelpText->installEventFilter(this);
    HelpText->setFont(font);
    ApplyStoredDesign(this);
    KeepOnScreen(this, QStringLiteral("help"), HelpDesign);
    // Escape closes the window as its Close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfHelp::btCloseClick);
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::setText(const QString& text)
{
    DeliverMemoFont();
    HelpText->setPlainText(text);
}

void TfHelp::DeliverMemoFont()
{
    if (!MemoFontHeld)
        return;
    MemoFontHeld = false;
    QEvent change(QEvent::FontChange);
    QCoreApplication::sendEvent(HelpText, &change);
}

bool TfHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HelpText && MemoFontHeld) {
        if (event->type() == QEvent::FontChange)
            return true;
        if (event->type() == QEvent::Show)
            DeliverMemoFont();
    }
    return QWidget::eventFilter(watched, event);
}

void TfHelp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const bool captioned = windowTitle() != QLatin1String("fHelp");
        retranslateUi(this);
        if (captioned)
            setWindowTitle(HelpCaption());
    }
    QWidget::changeEvent(event);
}

QString HelpCaption() { return TfHelp::tr("Resonance RLC circuits - Application Help."); }

void TfHelp::btCloseClick()
{
    Guarded(this, [this] { close(); });
}

std::unique_ptr<QMessageBox> BuildAboutBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, TfHelp::tr("About \"Quorvel\""),
                                             TfHelp::tr("Electronics:\n"
                                                        "RLC resonance circuits exercice generator.\n\n"
                                                        "Version 1.0, April 2022"),
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}
