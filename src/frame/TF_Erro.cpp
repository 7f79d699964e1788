// The library's error form: the message, the technical text, and copies of both.
#include "frame/TF_Erro.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace tulva::frame {

namespace {

QString traduz(const QString& texto)
{
    // Only a connection that is already open: an error is never the moment to connect.
    platform::Connection* banco = DataModule_Library ? DataModule_Library->Data_Base.currentConnection() : nullptr;
    if (!banco) return texto;
    try {
        return MensagemErro(*banco, texto);
    } catch (...) {
        return texto; // the connection is lost or its transaction aborted: the text says enough
    }
}

} // namespace

TextoErro TextoDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const platform::DatabaseError*>(&erro)) {
        const QString tecnica = banco->sqlState().isEmpty()
                                    ? banco->message()
                                    : QStringLiteral("SQLSTATE %1: %2").arg(banco->sqlState(), banco->message());
        return {traduz(banco->message()), tecnica};
    }
    if (const auto* nosso = dynamic_cast<const platform::Error*>(&erro)) return {nosso->message(), nosso->message()};
    const QString texto = QString::fromUtf8(erro.what());
    return {texto, texto};
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setMinimumWidth(460);

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(40, 40));
    icone->setAlignment(Qt::AlignTop);
    L_Mensagem = new QLabel(this);
    L_Mensagem->setObjectName(QStringLiteral("L_Mensagem"));
    L_Mensagem->setWordWrap(true);
    L_Mensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    L_Mensagem->setTextFormat(Qt::PlainText);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone);
    topo->addWidget(L_Mensagem, 1);

    auto* rotulo = new QLabel(QStringLiteral("Detalhes técnicos:"), this);
    M_Detalhes = new QPlainTextEdit(this);
    M_Detalhes->setObjectName(QStringLiteral("M_Detalhes"));
    M_Detalhes->setReadOnly(true);
    M_Detalhes->setMaximumHeight(90);

    B_CopiaMensagem = new QPushButton(QStringLiteral("Copiar &mensagem"), this);
    B_CopiaMensagem->setObjectName(QStringLiteral("B_CopiaMensagem"));
    B_CopiaDetalhes = new QPushButton(QStringLiteral("Copiar &detalhes"), this);
    B_CopiaDetalhes->setObjectName(QStringLiteral("B_CopiaDetalhes"));
    B_OK = new QPushButton(QStringLiteral("&OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    for (QPushButton* b : {B_CopiaMensagem, B_CopiaDetalhes}) b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(B_CopiaMensagem);
    botoes->addWidget(B_CopiaDetalhes);
    botoes->addStretch(1);
    botoes->addWidget(B_OK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(rotulo);
    layout->addWidget(M_Detalhes);
    layout->addLayout(botoes);

    connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_CopiaMensagem, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(texto_.mensagem); });
    connect(B_CopiaDetalhes, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(texto_.tecnica); });
}

void TF_Erro::Mostra(const TextoErro& texto)
{
    texto_ = texto;
    L_Mensagem->setText(texto.mensagem);
    M_Detalhes->setPlainText(texto.tecnica);
    B_OK->setFocus();
    platform::Dialogs::exec(*this);
}

namespace {

void mostra(const TextoErro& texto)
{
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s\n", texto.tecnica.toLocal8Bit().constData());
            return;
        }
        // The shared form, unless it is showing an earlier error (an error raised while that one
        // is on screen gets a form of its own).
        std::unique_ptr<TF_Erro> proprio;
        TF_Erro* form = F_Erro;
        if (!form || form->isVisible()) {
            proprio = std::make_unique<TF_Erro>();
            form = proprio.get();
        }
        form->Mostra(texto);
    } catch (...) {
        // The handler of last resort has nowhere further to send a failure of its own.
    }
}

} // namespace

void MostraErro(std::exception_ptr erro) noexcept
{
    try {
        std::rethrow_exception(erro);
    } catch (const platform::Abort&) {
        // The silent abort: the handler has already said what was wrong, or declined quietly.
    } catch (const std::exception& e) {
        try {
            mostra(TextoDoErro(e));
        } catch (...) {
        }
    } catch (...) {
        mostra({QStringLiteral("Erro desconhecido"), QStringLiteral("exceção que não deriva de std::exception")});
    }
}

} // namespace tulva::frame
