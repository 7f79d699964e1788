// "Selecione o Romaneio": an existing romaneio picked by its number.
#include "orders/shipping/TF_DigitacaoPedidoSelecionaRomaneio.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBControls.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

// Lets the user choose an existing romaneio by number, typed or picked from a lookup, and leaves
// the result in romaneio and cancela for the caller. One statement, in a region and a team
// variant, serves both ways: the lookup wraps it with a null number to list everything, and the
// confirmation runs it with the typed number to see whether a row comes back. A number is
// therefore accepted under the same conditions that put it in the list. The caller must set
// vFiltroDigitacaoPedido before the user acts if the default "R" is not wanted.
QString TF_DigitacaoPedidoSelecionaRomaneio::SqlRomaneios(const QString& filtro)
{
    if (filtro == u"R")
        return uR"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio, r.data, coalesce(rv.nome, rv.descricao) AS regiao_venda
  FROM tulva_ven.romaneio r
  JOIN tulva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = r.sequencial_regiao_venda AND ru.usuario = r.usuario_visto
  JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda
 WHERE r.numero_lacre IS NULL AND CAST(r.data AS date) >= current_date - 90
   AND (CAST(:ROMANEIO AS numeric) IS NULL OR r.sequencial_romaneio = CAST(:ROMANEIO AS numeric))
 ORDER BY r.sequencial_romaneio)"_s;
    // The join through pedido gives one row per order, so DISTINCT is needed: three orders of the
    // same team would otherwise list the romaneio three times. The casts give the parameter a type
    // even when it is null, and a null one switches the number condition off. A romaneio dated
    // exactly 90 days ago still passes.
    return uR"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio, r.data, e.descricao AS equipe_venda
  FROM tulva_ven.romaneio r
  JOIN tulva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
  JOIN tulva_ven.equipe_venda e ON e.id_equipe_venda = p.id_equipe_venda
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda AND u.username = r.usuario_visto
 WHERE r.numero_lacre IS NULL AND CAST(r.data AS date) >= current_date - 90
   AND (CAST(:ROMANEIO AS numeric) IS NULL OR r.sequencial_romaneio = CAST(:ROMANEIO AS numeric))
 ORDER BY r.sequencial_romaneio)"_s;
}

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_DigitacaoPedidoSelecionaRomaneio"_s);
    setWindowTitle(u"Selecione o Romaneio"_s);
    B_Sair->setVisible(false);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Row);
    NumEdit1 = corpo.numEdit(u"NumEdit1"_s, {}, u"Romaneio"_s);
    NumEdit1->Decimals = 0;
    // The separator makes 12345 appear as 12.345, which is why B_OkClick strips the dots before
    // converting.
    NumEdit1->ShowSeparator = true;
    B_Pesquisa = corpo.button(u"B_Pesquisa"_s, u"..."_s);
    B_Ok = corpo.button(u"B_Ok"_s, u"&Ok"_s);
    B_Cancel = corpo.button(u"B_Cancel"_s, u"&Cancel"_s);
    B_Ok->setDefault(true);
    Confirma1 = ui.item(ui.menu(u"MainMenu1"_s), u"Confirma1"_s, u"C&onfirma"_s, QKeySequence(Qt::Key_Return), B_Ok);
    ui.on(B_Pesquisa, [this] { B_PesquisaClick(); });
    ui.on(B_Ok, [this] { B_OkClick(); });
    ui.on(B_Cancel, [this] { B_CancelClick(); });
}

// Only the third column depends on the mode, and its name must match the alias SqlRomaneios gives
// it: regiao_venda for "R", equipe_venda otherwise.
QString TF_DigitacaoPedidoSelecionaRomaneio::SqlPesquisa(const QString& filtro)
{
    const QString terceira = filtro == u"R" ? u"regiao_venda AS \"Região de Venda\""_s : u"equipe_venda AS \"Equipe de Venda\""_s;
    return u"SELECT sequencial_romaneio AS \"Romaneio\", data AS \"Data\", "_s + terceira + u" FROM (\n"_s + SqlRomaneios(filtro)
           + u"\n) romaneios"_s;
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_PesquisaClick()
{
    NumEdit1->setFocus();
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 pesquisa(this);
    // Word search, "Contendo" on the second column.
    pesquisa.Open(SqlPesquisa(vFiltroDigitacaoPedido), {{u"ROMANEIO"_s, QVariant()}}, 1, escolhido, QString(),
                  frame::pgWordSearch, 3, 2);
    // With nothing picked the variant stays null and a number typed earlier is kept.
    if (!escolhido.isNull()) NumEdit1->setValue(escolhido.toDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_OkClick()
{
    // A whole number: its dots are thousands separators (TNumEdit::Value would read one as a decimal point).
    bool ok = false;
    // "12.345" becomes 12345. Empty text or text with a comma fails to convert, and the test below
    // then shows the message without querying.
    const double numero = NumEdit1->text().remove(u'.').trimmed().toDouble(&ok);
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    if (!ok || banco.exec(SqlRomaneios(vFiltroDigitacaoPedido), {{u"ROMANEIO"_s, numero}}).rowCount() == 0) {
        platform::Messages::informacao(u"Atenção! Romaneio não encontrado."_s);
        return;
    }
    // The results are set before accept(), as the caller may read them as soon as the dialog ends.
    // Since cancela starts at 1, a first use closed by other means counts as cancelled.
    romaneio = numero;
    cancela = 0;
    accept();
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_CancelClick()
{
    cancela = 1;
    reject();
}

} // namespace tulva::orders::shipping
