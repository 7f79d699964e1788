// "Copiar Configuração do Boleto de um Banco para Outro": a barcode type copied to a bank.
#include "payables/banks/TF_Copia_Config_Boleto.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "platform/Connection.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Asks for a destination bank and copies one barcode type to it. Origem must be called before the
// dialog is confirmed, since it stores the type that B_OKClick copies. The destination is kept
// only as the text of the edit; bancoDestino turns it into a code each time it is needed, for the
// name label and for the final check. The result is left in idTipoCopiado, which FormShow empties
// and only a successful copy fills.
TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(platform::Connection& banco, QWidget* parent)
    : frame::TFilter(parent), banco_(banco)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Copia_Config_Boleto"_s);
    setWindowTitle(u"Copiar Configuração do Boleto de um Banco para Outro"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    lblBancoOrigem = corpo.display(u"lblBancoOrigem"_s, u"Banco Origem"_s, at(0, 1, 1, 3));
    lblTipoCodBar = corpo.display(u"lblTipoCodBar"_s, u"Tipo CodBar"_s, at(1, 1, 1, 3));
    edtBancoDestino = corpo.lineEdit(u"edtBancoDestino"_s, u"Banco Destino"_s, at(2, 1));
    // Restricts typing to whole numbers from 0 to 99999, but an empty edit can still reach
    // B_OKClick, which handles it.
    edtBancoDestino->setValidator(new QIntValidator(0, 99999, edtBancoDestino));
    edtBancoDestino->setMaximumWidth(80);
    psqBancoDestino = corpo.button(u"psqBancoDestino"_s, u"..."_s, at(2, 2), u"Pesquisa Banco"_s);
    lblNomeBancoDestino = corpo.label(u"lblNomeBancoDestino"_s, {}, at(2, 3));
    corpo.stretchColumn(3);
    ui.on(psqBancoDestino, [this] { PesquisaBancoDestino(); });
    // editingFinished comes with Enter or when the focus leaves, so the bank's name is looked up
    // once per entry and not at each key.
    ui.on(edtBancoDestino, &QLineEdit::editingFinished, [this] { SaiBancoDestino(); });
    edtBancoDestino->installEventFilter(this);
    resize(520, 170);
}

void TF_Copia_Config_Boleto::Origem(const QVariant& codigoBanco, const QVariant& idTipoCodBar)
{
    codigoBancoOrigem = codigoBanco;
    idTipoCodBarOrigem = idTipoCodBar;
    // The names are read only for display, while the copy works with the ids stored above. Bank 12
    // named ABC shows as "12 - ABC"; a null name leaves "12 - ".
    const QVariant nome = frame::BuscaValor(banco_, u"TULVA_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, codigoBanco);
    const QVariant descricao =
        frame::BuscaValor(banco_, u"TULVA_FIN.TIPO_CODBAR"_s, u"DESCRICAO"_s, u"ID_TIPO_CODBAR"_s, idTipoCodBar);
    lblBancoOrigem->setText(codigoBanco.toString() + u" - "_s + nome.toString());
    lblTipoCodBar->setText(idTipoCodBar.toString() + u" - "_s + descricao.toString());
}

void TF_Copia_Config_Boleto::FormShow()
{
    // Drops the result of an earlier showing, so a cancelled or failed copy cannot be taken for
    // the previous one.
    idTipoCopiado = {};
    edtBancoDestino->setFocus();
}

bool TF_Copia_Config_Boleto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtBancoDestino && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        psqBancoDestino->click();
        return true;
    }
    return frame::TFilter::eventFilter(watched, event);
}

QVariant TF_Copia_Config_Boleto::bancoDestino() const
{
    bool numero = false;
    const qlonglong codigo = edtBancoDestino->text().trimmed().toLongLong(&numero);
    // Null stands for "no number", which keeps an empty edit apart from a typed 0: " 12 " gives
    // 12, "0" gives 0 and "" gives null.
    return numero ? QVariant(codigo) : QVariant();
}

void TF_Copia_Config_Boleto::SaiBancoDestino()
{
    const QVariant codigo = bancoDestino();
    // Without a code, or with 0, the label is emptied and no query runs.
    if (codigo.isNull() || codigo.toLongLong() == 0) {
        lblNomeBancoDestino->clear();
        return;
    }
    // An unknown bank raises no message at this point; a null name just blanks the label, and the
    // refusal is left to B_OKClick.
    lblNomeBancoDestino->setText(
        frame::BuscaValor(banco_, u"TULVA_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, codigo).toString());
}

void TF_Copia_Config_Boleto::PesquisaBancoDestino()
{
    edtBancoDestino->setFocus();
    const QVariant codigo = frame::PesquisaPalavra(uR"(
SELECT /* PRG #3564 */ b.nome AS "Nome", b.codigo_banco AS "Código"
  FROM tulva_fin.banco b
 WHERE upper(b.nome) LIKE :wordsearch
 ORDER BY b.nome)"_s,
                                                   {}, 2);
    if (codigo.isNull()) return;
    edtBancoDestino->setText(codigo.toString());
    // setText does not emit editingFinished, so the name has to be refreshed by hand after a pick.
    SaiBancoDestino();
}

void TF_Copia_Config_Boleto::B_OKClick()
{
    const QVariant destino = bancoDestino();
    // The bank is looked up again instead of trusting the name label. The null test comes first,
    // so no query is made without a number.
    const bool existe = !destino.isNull()
                        && banco_.scalar(u"SELECT EXISTS (SELECT 1 FROM tulva_fin.banco WHERE codigo_banco = :banco)"_s,
                                         {{u"banco"_s, destino}})
                               .toBool();
    if (!existe) {
        platform::Messages::advertencia(u"Banco Destino informado ("_s + edtBancoDestino->text()
                                        + u") não encontrado !\nInforme um Banco válido!"_s);
        edtBancoDestino->setFocus();
        // Returning before accept() keeps the dialog open, with the focus on the code to correct.
        return;
    }
    try {
        // The assignment happens only if the copy returns. When it throws, idTipoCopiado keeps the
        // null from FormShow.
        idTipoCopiado = CopiaTipoCodBar(banco_, idTipoCodBarOrigem, destino);
    } catch (const std::exception& e) {
        // The copy's unit is rolled back: nothing of it stays.
        platform::Messages::advertencia(u"Problemas ao Copiar Tipo. Processo Cancelado!\n\n"_s + QString::fromUtf8(e.what()));
    }
    // Reached after a failed copy too, so the dialog closes as accepted in both cases; a caller
    // tells them apart by whether idTipoCopiado is null.
    accept();
}

} // namespace tulva::payables::banks
